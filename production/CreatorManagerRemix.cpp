// CreatorManagerRemix: the remix creator.
//
// Sections: rules - showing and hiding - carousels and pages - costs and creation - layout.
#include "production/CreatorManagerRemix.h"

#include <algorithm>
#include <cmath>

#include "core/FeatRequestDatabase.h"
#include "core/ArtistsDatabase.h"
#include "core/DailyStatDB.h"
#include "core/FeatHandOver.h"
#include "core/HandOver.h"
#include "core/Kit.h"
#include "core/MoneyText.h"
#include "core/Panels.h"
#include "core/PlayerProfileDB.h"
#include "core/ReleasesDatabase.h"
#include "core/RemixTitle.h"
#include "core/SaveUpgradeData.h"
#include "core/ScenesController.h"
#include "core/SongDataManager.h"
#include "core/Today.h"
#include "core/Wallet.h"
#include "industry/LabelManager.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/NumberFormat.h"
#include "platform/ui/Ui.h"
#include "production/CostRules.h"
#include "production/CreatorLayout.h"
#include "production/ProductionRules.h"
#include "production/ProductionTables.h"
#include "core/StudioDatabase.h"
#include "production/UpgradeSong.h"

// ---------------------------------------------------------------- rules

std::string CreatorManagerRemix::GenreThemeLine(const SongReleased& source) {
    // Joins the source's two texts with a spaced slash; the remix takes both over unchanged.
    return source.Genre.ToString() + "  /  " + source.Theme.ToString();
}

// ---------------------------------------------------------------- showing and hiding

void CreatorManagerRemix::Awake() {
    // Only producer and studio are chosen for a remix. Genre and theme come from the source song
    // and no lyrics are bought, so there are no lists for them.
    amounts2 = production::Labels(production::kProducer);
    amounts3 = production::Labels(production::kStudio);
    amountsMoneyProducer = production::Prices(production::kProducer);
    amountsMoneyStudio = production::Prices(production::kStudio);
    OneScreenCreator::Awake();
}

// Finds the chosen song again on every visit and builds the screen around it. The song must be
// known before its feats, title and genre line are set, and the label before the carousels are
// drawn.
void CreatorManagerRemix::OnEnable() {
    Game& g = game();
    // 1. Both carousels start at the own options, with the feats panel closed.
    OneScreenCreator::OnEnable();
    if (SongTitleExists) SongTitleExists->SetActive(false);
    // Cleared because CheckIndexs leaves them alone when a producer choice has no row; figures
    // from the last visit would otherwise carry over.
    Arrange = Mastering = 0;
    currentIndex = {0, 0};
    // Label and price indexes start level and Turn steps them by the same delta, which keeps each
    // price beside its label.
    moneyIndex = {0, 0};
    ShowPage(1);
    // 2. The song to remix.
    NameArtist = g.Get<PlayerProfileDB>().NameArtist();
    SavedSongs = g.Get<ReleasesDatabase>().LoadSongs();
    // The picked song arrives as a name in the preferences and is looked up in the catalogue by
    // exact match.
    const std::string selected = hand_over::kSelectedName.Read(g.Prefs());
    // Without this, a name that is not found would leave the previous visit's song in place, and
    // that one would be remixed.
    Song.reset();
    if (!SavedSongs.IsNull())
        for (const auto& s : SavedSongs)
            if (s.SongName == selected) {
                // Song holds its own copy, so reloading SavedSongs in CreateSong does not disturb
                // it. The first match wins.
                Song = s;
                break;
            }
    if (!Song) g.Logger().Warning("The song to remix is not in the catalogue: \"" + selected + "\"");
    // The note and the create button move in opposite ways: with no source the note covers the
    // song card and the button is dead.
    if (missingNote) missingNote->SetActive(!Song);
    if (createButton) createButton->SetInteractable(Song.has_value());
    // 3, 4. Its feats come along for free; its title, genre and theme are the remix's.
    CheckFeats();
    if (SongNameTxt) SongNameTxt->SetText(Song ? remix::Title(Song->SongName.View()) : std::string());
    if (GenreThemeTxt) GenreThemeTxt->SetText(Song ? GenreThemeLine(*Song) : std::string());
    // 5. The own options' points.
    g.Get<SongDataManager>().LoadSongsFromFile();
    auto& studio = g.Get<StudioDatabase>();
    studio.LoadData();
    auto& skills = g.Get<SaveUpgradeData>();
    skills.Load();
    // Kept apart from studioPoints, which CheckIndexs overwrites with the points of the chosen
    // studio each time the costs are worked out.
    homeStudioShown_ = production::HomeStudioShownPoints(studio.StudioOVR);
    prodPoints = skills.UpgradePoints4;
    // 6.
    CheckLabel();
    // Drawn last, since both calls need the artist's name, the points and the refitted studio
    // list.
    UpdateDisplayMoney(kProducer);
    UpdateDisplayMoney(kStudio);
}


// Writes the source's feats into the preferences, where TotalCosts and CreateSong read them.
// Without a song the preferences are left as they were.
void CreatorManagerRemix::CheckFeats() {
    // Marked as carried too, so the feats panel keeps them on the remix.
    if (Song) FeatHandOver::CarrySourceFeats(game().Prefs(), *Song);
}


// Returns to the picker instead of only hiding the panel, so the player can choose another song.
void CreatorManagerRemix::Close() { NextSceneManager::NextSceneSt(game(), panels::kRemixCreator, panels::kRemixPicker); }

// ---------------------------------------------------------------- carousels and pages

void CreatorManagerRemix::CheckLabel() {
    // No index needs correcting after the refit: OnEnable has already set both carousels to 0, the
    // own option.
    Label = production::SignedLabel(game());
    production::FitStudioNames(amounts3, Label ? std::optional<std::int32_t>(Label->Studio) : std::nullopt);
    production::FitStudioPrices(amountsMoneyStudio, Label.has_value());
}

void CreatorManagerRemix::ApplyMyUpg(int carousel) {
    ui::Text* t = displayText[static_cast<std::size_t>(carousel)];
    if (!t) return;
    const bool producer = carousel == kProducer;
    // The own producer option carries the artist's name, the own studio the first name in the
    // list. at() throws should that list be empty.
    t->SetText(production::OwnPointsLabel(producer ? NameArtist.View() : std::string_view(amounts3.at(0)),
                                          producer ? prodPoints : homeStudioShown_));
}

// Redraws one carousel, both label and price. Index 0 gets its label from the own points, the
// other indexes from the list; an index outside a list leaves the old text.
void CreatorManagerRemix::UpdateDisplayMoney(int carousel) {
    const auto c = static_cast<std::size_t>(carousel);
    const auto& labels = carousel == kProducer ? amounts2 : amounts3;
    const auto& prices = carousel == kProducer ? amountsMoneyProducer : amountsMoneyStudio;
    const auto i = static_cast<std::size_t>(currentIndex[c]);
    if (i == 0) ApplyMyUpg(carousel);
    else if (displayText[c] && i < labels.size()) displayText[c]->SetText(labels[i]);
    const auto m = static_cast<std::size_t>(moneyIndex[c]);
    if (displayTextMoney[c] && m < prices.size()) displayTextMoney[c]->SetText(prices[m]);
}

void CreatorManagerRemix::Next(int i) { Turn(i, +1); }
void CreatorManagerRemix::Previous(int i) { Turn(i, -1); }

void CreatorManagerRemix::Turn(int i, int delta) {
    // Any other number would reach past the two-entry arrays or pick the wrong list.
    if (i != kProducer && i != kStudio) return;
    const auto c = static_cast<std::size_t>(i);
    const auto& labels = i == kProducer ? amounts2 : amounts3;
    const auto& prices = i == kProducer ? amountsMoneyProducer : amountsMoneyStudio;
    currentIndex[c] = production::Step(currentIndex[c], delta, static_cast<int>(labels.size()));
    moneyIndex[c] = production::Step(moneyIndex[c], delta, static_cast<int>(prices.size()));
    // Only the carousel that turned is redrawn; the other one's text has not changed.
    UpdateDisplayMoney(i);
    // Needed for the quality as well as the price, since TotalCosts also refreshes the points
    // behind the quality line.
    TotalCosts();
    // Even numbers are the next arrows and odd ones the previous arrows, as in Buttons: studio (1)
    // gives 2 forward and 3 back.
    StartAnimation(delta > 0 ? 2 * i : 2 * i + 1);
}




// ---------------------------------------------------------------- costs and creation

std::int64_t CreatorManagerRemix::PriceOf(int carousel) const {
    // Reads the amount out of the price text shown on the carousel, so screen and charge cannot
    // drift apart. An index outside the list costs nothing.
    const auto& prices = carousel == kProducer ? amountsMoneyProducer : amountsMoneyStudio;
    const auto i = static_cast<std::size_t>(moneyIndex[static_cast<std::size_t>(carousel)]);
    return i < prices.size() ? production::PriceAmount(prices[i]) : 0;
}

// Without a source the points are 0, which lets the quality line be worked out even when the song
// was not found.
std::int32_t CreatorManagerRemix::SourcePoints() const { return Song ? production::RemixSourcePoints(Song->SongOVR) : 0; }

// Sets the points of both choices. Mind the order of the arguments: the studio comes first, though
// the producer is the first carousel.
void CreatorManagerRemix::CheckIndexs(int StudioValue, int prodValue) {
    using namespace production;
    const LabelData* label = Label ? &*Label : nullptr;
    // A studio choice without points keeps the former studioPoints.
    studioPoints = StudioChoicePoints(StudioValue, game().Get<StudioDatabase>().StudioOVR, label).value_or(studioPoints);
    // A producer choice gives two figures at once. When there is no row for it, both stay as they
    // were.
    if (const auto row = RemixProducerChoice(prodValue)) {
        Arrange = row->arrange;
        Mastering = row->mastering;
    }
}

// Works out the costs and, unlike the song creator, also stores the points the quality is made of.
// CreateSong relies on this: it calls here first and then uses Arrange, Mastering and studioPoints
// directly.
void CreatorManagerRemix::TotalCosts() {
    using namespace production;
    const auto& prefs = game().Prefs();
    const std::int64_t a = PriceOf(kProducer), b = PriceOf(kStudio);
    const std::int64_t c = FeatHandOver::Price(prefs, 1), d = FeatHandOver::Price(prefs, 2);
    // The first place is the lyrics price, which is 0 because a remix buys none. The discount
    // touches the total only.
    AllCosts = TotalCost(0, a, b, c, d, LabelManager::CalculateDiscounts(game()));
    // Four texts in the order of costsText: producer, studio, the two feats as one sum, and the
    // total with its discount tag when a label is signed.
    const std::array<std::string, 4> texts{CostText(a), CostText(b), money_text::OneScreenSummaryCost(c + d),
                                           money_text::OneScreenSummaryCost(AllCosts) + (Label ? DiscountTag(Label->Discount) : "")};
    for (std::size_t k = 0; k < texts.size(); ++k)
        if (costsText[k]) costsText[k]->SetText(texts[k]);
    // Stored for the draft, which CreateSong fills from here.
    game().Get<Statics>().indexsUpg = {currentIndex[kProducer], currentIndex[kStudio]};
    // Must come before the quality is shown, or the line would still describe the previous choice.
    CheckIndexs(currentIndex[kStudio], currentIndex[kProducer]);
    creator_layout::ShowStartingQuality(qualityText, RemixQuality(Arrange, Mastering, SourcePoints(), studioPoints));
}

// Runs from checks to draft, then the mark on the source, then payment. Each return comes before
// the wallet is touched, so a remix that is not made costs neither money nor energy.
void CreatorManagerRemix::CreateSong() {
    using namespace production;
    Game& g = game();
    auto& log = g.Logger();
    auto& wallet = g.Get<Wallet>();
    TotalCosts();
    // The create button is off in this case, but everything below reads Song, so the test stays
    // here too.
    if (!Song) {
        log.Warning("There is no song to remix; nothing was made");
        return;
    }
    // 1, 2. Money first (also when the total is 0), then energy.
    if (creator_layout::RefuseShort(wallet, wallet.money() < AllCosts, wallet.energy() < kEnergyCost)) return;
    // The player does not type a title: it is derived from the source's name, exactly as OnEnable
    // showed it.
    const std::string title = remix::Title(Song->SongName.View());
    auto& drafts = g.Get<SongDataManager>();
    auto& releases = g.Get<ReleasesDatabase>();
    // Looks through drafts, releases and accepted feat requests. With a derived title there is
    // nothing to correct, so the method just stops.
    if (IsSongNameTaken(drafts, releases, Text(title), g.Get<FeatRequestDatabase>().AcceptedTitles())) {
        // Only a save written by hand can hold a remix of a song not marked as remixed.
        log.Warning("A song called \"" + title + "\" already exists; no second remix is made");
        return;
    }

    // 3. The feats and their fees.
    const FeatHandOver handOver = FeatHandOver::Read(g.Prefs(), log);
    log.Info("Feat1 = " + handOver.feat1);
    log.Info("YourShare = " + std::to_string(handOver.share));
    const Array<ArtistData> roster = g.Get<ArtistsDatabase>().LoadArtists();
    // Both fees come from the same random source, first feat first. They are recorded in the
    // draft, while the amount paid is AllCosts, which takes the feats' price from the preferences.
    const std::int64_t fee1 = DrawFee(g.Random(), roster, handOver.feat1, hand_over::kFeat1.name, log);
    const std::int64_t fee2 = DrawFee(g.Random(), roster, handOver.feat2, hand_over::kFeat2.name, log);
    log.Info(Fmt("FeatPrice1 = {0} / FeatPrice2 = {1}", std::to_string(fee1), std::to_string(fee2)));

    // 4. The quality.
    const std::int32_t source = SourcePoints();
    // Uses the points TotalCosts has just stored, so the quality equals the one on the summary
    // page.
    const float quality = RemixQuality(Arrange, Mastering, source, studioPoints);
    log.Info(Fmt("studioPoints = {0} / sourcePoints = {1} / Arrange = {2} / Mastering = {3}", std::to_string(studioPoints),
                 std::to_string(source), std::to_string(Arrange), std::to_string(Mastering)));
    log.Info("SongOVR = " + NumberFormat::ToString(quality));

    // 6 before 5: the draft is kept first, so a draft that cannot be saved leaves the source
    // unmarked and nothing paid.
    const auto& idx = g.Get<Statics>().indexsUpg;
    // Genre and theme are the source's. The four points are the figures that went into the
    // quality, and the two indexes are producer and studio.
    const SongData draft = MakeDraft(NewDraft{.title = Text(title),
                                              .genre = Song->Genre,
                                              .theme = Song->Theme,
                                              .remix = true,
                                              .quality = quality,
                                              .points = {Arrange, Mastering, source, studioPoints},
                                              .indexes = {idx[0], idx[1]},
                                              .created = Today(g)}
                                         .WithFeats(handOver, fee1, fee2));
    if (!KeepDraft(drafts, draft)) {
        log.Error("The new remix could not be saved; nothing was spent");
        return;
    }
    // 5. The source is marked, so it is not offered for a remix again. The table is read
    // afresh: a day may have passed since the screen was shown, and its figures must stay.
    SavedSongs = releases.LoadSongs();
    // A null table is skipped. The match is by name because Song is a copy, so changing it would
    // not reach the catalogue.
    if (!SavedSongs.IsNull())
        for (auto& s : SavedSongs)
            if (s.SongName == Song->SongName) {
                s.Remixed = Text("Remixed");
                // Saved only once the song has been found and marked; without a match the file is
                // not written.
                releases.SaveSongs(SavedSongs);
                break;
            }
    // 7.
    if (UpgradeSong* bench = UpgradeSong::Current(g); bench && bench->IsEnabled()) bench->SetCurrentSongName(title);
    // 8. Paid for, and booked as production spending.
    if (AllCosts > 0) {
        // The wallet and the day's production figure get the same amount, and a free remix changes
        // neither.
        wallet.SpendMoney(AllCosts);
        g.Get<DailyStatDB>().Book(&DailyStat::Production, AllCosts);
    }
    // Taken for free remixes too, which is why it stands outside the test for costs.
    wallet.SubtractEnergy(kEnergyCost);
    // 9.
    ShowPage(1);
    // Closed before leaving, so the feats panel is not still open behind the song list.
    if (SceneList) SceneList->SetActive(false);
    NextSceneManager::NextSceneSt(g, panels::kRemixCreator, panels::kSongList);
}

// ---------------------------------------------------------------- layout

using namespace creator_layout;

// Creates the song card and two pages, keeps the links the other methods write to and connects the
// buttons.
CreatorManagerRemix& CreatorManagerRemix::Build(ui::Node& panel) {
    auto scope = panel.ui().Building();
    ui::Node& root = kit::Fill(panel, "RemixCreator");
    root.Add<ui::Image>().SetColor(theme::kBackground);
    auto& m = root.Add<CreatorManagerRemix>();

    ui::Button& close = kit::IconButton(root, "Close", "fa:chevron-left", 96);
    close.node().Place({0, 1}, {theme::kMargin + 48, -theme::kSpace5 - 48}, {96, 96});
    // Goes through Back and not straight to Close, as the song creator's cross does.
    close.onClick.AddListener([&m] { m.Back(); });
    ui::Text& heading = kit::LocalLabel(root, "Title", "NewRemix", "New remix", theme::kTitle, theme::kText);
    heading.bold = true;
    heading.node().Place({0.5f, 1}, {0, -theme::kSpace5 - 48}, {640, 80});

    // What is remixed: the remix's title and the source's genre and theme.
    ui::Node& song = root.AddChild("Song");
    song.Place({0.5f, 1}, {0, -160}, {kWidth, 176}, {0.5f, 1});
    kit::Card(song);
    ui::Text& name = kit::Label(song, "Name", "", theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft);
    name.bold = true;
    name.wrap = false;
    // A long title shrinks, down to the caption size, because wrapping is off and the card has
    // room for a single line.
    name.autoSize = true;
    name.minFontSize = theme::kCaption;
    name.node().Place({0, 0.5f}, {kInner, 28}, {kWidth - 2 * kInner, 60}, {0, 0.5f});
    ui::Text& genre = kit::Label(song, "GenreTheme", "", theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
    genre.wrap = false;
    genre.node().Place({0, 0.5f}, {kInner, -30}, {kWidth - 2 * kInner, 50}, {0, 0.5f});
    m.SongNameTxt = &name;
    m.GenreThemeTxt = &genre;
    // Fills the whole card and is added after the two labels, so that the message takes their
    // place when the source is gone. OnEnable decides whether it shows.
    ui::Node& missing = kit::Fill(song, "Missing");
    kit::Card(missing, theme::kRaised);
    ui::Text& missingText = kit::LocalLabel(missing, "Text", "RemixSourceMissing", "This release can no longer be found",
                                            theme::kBody, theme::kWarning);
    missingText.node().SetStretch(kInner, 0, kInner, 0);
    missing.SetActive(false);
    m.missingNote = &missing;
    ui::Node& notice = Notice(root, "SongTitleExists", 0, "SongTitleExists", "A song with this title already exists");
    m.SongTitleExists = &notice;

    // The song card starts 160 from the top and is 176 high, so the pages begin at 336 plus one
    // gap.
    const float top = 160 + 176 + theme::kCardGap;
    const std::array<ui::Node*, 2> pages = m.BuildPages(root, top);

    // Page 1: who produces it and where.
    {
        ui::Node& page = *pages[0];
        const CarouselParts producer = CarouselCard(page, "Producer", 0, "Producer", "Producer", true);
        const CarouselParts studio = CarouselCard(page, "Studio", kProductionCarousel + theme::kCardGap, "ProdStudio", "Studio", true);
        const std::array<const CarouselParts*, 2> parts{&producer, &studio};
        // Here k is the carousel's own number, with no shift as in the song creator: k = 1, the
        // studio, fills Buttons[2] and [3].
        for (std::size_t k = 0; k < 2; ++k) {
            m.displayText[k] = parts[k]->label;
            m.displayTextMoney[k] = parts[k]->price;
            m.Buttons[2 * k] = parts[k]->next;
            m.Buttons[2 * k + 1] = parts[k]->prev;
            // Copied for each round, so a listener keeps its own carousel and does not depend on
            // the loop's counter.
            const int i = static_cast<int>(k);
            parts[k]->next->onClick.AddListener([&m, i] { m.Next(i); });
            parts[k]->prev->onClick.AddListener([&m, i] { m.Previous(i); });
        }
        FootButton(page, "Continue", "Next", "Next", true, 0).onClick.AddListener([&m] { m.OnOffScene(12); });
    }

    // Page 2: what it costs, with the feats.
    {
        ui::Node& page = *pages[1];
        // The feats panel carries the source's feats (through the remix's title).
        const SummaryPage summary = BuildSummaryPage(
            page, {{"ProducerCost", "Producer", "Producer"}, {"StudioCost", "ProdStudio", "Studio"}}, kEnergyCost, "CreateRemix",
            "Create remix", &name, [&m] {
                // The costs follow the feats the panel left.
                if (m.IsEnabled() && m.node().ActiveInHierarchy()) m.TotalCosts();
            });
        // Two production rows, the feats and the total, matching the four texts TotalCosts writes.
        std::copy(summary.costs.begin(), summary.costs.end(), m.costsText.begin());
        m.qualityText = summary.quality;
        summary.create->onClick.AddListener([&m] { m.CreateSong(); });
        // Kept so that OnEnable can switch the button off when there is no song to remix.
        m.createButton = summary.create;
        m.TakeSummary(summary);
        m.SceneList = summary.featsPanel;
    }
    return m;
}
