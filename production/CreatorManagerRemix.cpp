// CreatorManagerRemix: the remix creator.
//
// Sections: rules - showing and hiding - carousels and pages - costs and creation - layout.
#include "production/CreatorManagerRemix.h"

#include <algorithm>
#include <cmath>

#include "core/Animations.h"
#include "core/ColorsManager.h"
#include "core/DailyStatDB.h"
#include "core/Kit.h"
#include "core/PlayerProfileDB.h"
#include "core/ReleasesDatabase.h"
#include "core/SaveUpgradeData.h"
#include "core/ScenesController.h"
#include "core/SongDataManager.h"
#include "core/Today.h"
#include "core/Wallet.h"
#include "industry/ArtistListManager.h"
#include "industry/ArtistsDatabase.h"
#include "industry/LabelDatabase.h"
#include "industry/LabelManager.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/NumberFormat.h"
#include "platform/ui/Ui.h"
#include "production/CreatorLayout.h"
#include "production/CreatorManager.h"
#include "production/ProductionTables.h"
#include "industry/SongsCreatorCont.h"
#include "production/StudioDatabase.h"
#include "production/UpgradeSong.h"
#include "sim/TimeManager.h"

// ---------------------------------------------------------------- rules

std::string CreatorManagerRemix::RemixTitle(const std::string& source) { return source + production::kRemixTag; }

std::string CreatorManagerRemix::GenreThemeLine(const SongReleased& source) {
    return source.Genre.ToString() + "  /  " + source.Theme.ToString();
}

namespace {

const ui::Color kDarkRed{0.588f, 0, 0, 1};
constexpr float kFlashSeconds = 0.5f;

template <std::size_t N>
std::vector<std::string> RowLabels(const std::array<production::TierRow, N>& rows) {
    std::vector<std::string> v;
    for (const auto& r : rows) v.emplace_back(r.label);
    return v;
}
template <std::size_t N>
std::vector<std::string> RowPrices(const std::array<production::TierRow, N>& rows) {
    std::vector<std::string> v;
    for (const auto& r : rows) v.emplace_back(r.price);
    return v;
}

std::string F1(float v) {
    std::string s = NumberFormat::Format(v, "F1");
    std::replace(s.begin(), s.end(), ',', '.');
    return s;
}

}  // namespace

void CreatorManagerRemix::DelPrefs() { CreatorManager::DelPrefs(game()); }

// ---------------------------------------------------------------- showing and hiding

void CreatorManagerRemix::Awake() {
    amounts2 = RowLabels(production::kProducer);
    amounts3 = RowLabels(production::kStudio);
    amountsMoneyProducer = RowPrices(production::kProducer);
    amountsMoneyStudio = RowPrices(production::kStudio);
    for (std::size_t k = 0; k < Buttons.size(); ++k)
        if (Buttons[k]) StartPos[k] = Buttons[k]->node().LocalPosition();
}

void CreatorManagerRemix::FindWallet() {
    const CreatorManager::Hud h = CreatorManager::FindHud(game());
    moneyManager = h.money;
    energyManager = h.energy;
    timeManager = h.time;
    EnergyImage = h.energyIcon;
    if (EnergyImage && energyIcon_.Get() != &EnergyImage->node()) {
        energyIcon_ = EnergyImage->node().Ref();
        energyIconColor_ = EnergyImage->GetColor();
    }
}

void CreatorManagerRemix::OnEnable() {
    Game& g = game();
    FindWallet();
    ui().PushBackHandler(this, [this] { return Back(); });
    // 1. Both carousels start at the own options.
    if (SongTitleExists) SongTitleExists->SetActive(false);
    if (featsPanel) featsPanel->SetActive(false);
    if (artistsPanel) artistsPanel->SetActive(false);
    Arrange = Mastering = 0;
    currentIndex = {0, 0};
    moneyIndex = {0, 0};
    ShowPage(1);
    // 2. The song to remix.
    NameArtist = g.Get<PlayerProfileDB>().NameArtist();
    SavedSongs = g.Get<ReleasesDatabase>().LoadSongs();
    const std::string selected = g.Prefs().GetString("SelectedName", "");
    Song.reset();
    if (!SavedSongs.IsNull())
        for (const auto& s : SavedSongs)
            if (s.SongName == selected) {
                Song = s;
                break;
            }
    if (!Song) g.Logger().Warning("The song to remix is not in the catalogue: \"" + selected + "\"");
    if (missingNote) missingNote->SetActive(!Song);
    if (createButton) createButton->SetInteractable(Song.has_value());
    // 3, 4. Its feats come along for free; its title, genre and theme are the remix's.
    CheckFeats();
    if (SongNameTxt) SongNameTxt->SetText(Song ? RemixTitle(Song->SongName.ToString()) : std::string());
    if (GenreThemeTxt) GenreThemeTxt->SetText(Song ? GenreThemeLine(*Song) : std::string());
    // 5. The own options' points.
    g.Get<SongDataManager>().LoadSongsFromFile();
    auto& studio = g.Get<StudioDatabase>();
    studio.LoadData();
    auto& skills = g.Get<SaveUpgradeData>();
    skills.Load();
    homeStudioShown_ = CreatorManager::StudioShownPoints(studio.StudioOVR);
    prodPoints = skills.UpgradePoints4;
    // 6.
    CheckLabel();
    UpdateDisplayMoney(kProducer);
    UpdateDisplayMoney(kStudio);
}

void CreatorManagerRemix::OnDisable() {
    ui().RemoveBackHandlers(this);
    DelPrefs();
    RestoreArrows();
    if (energyFlash_) {
        ui().Sequences().Stop(energyFlash_);
        energyFlash_ = 0;
        if (ui::Node* icon = energyIcon_.Get())
            if (auto* image = icon->Get<ui::Image>()) image->SetColor(energyIconColor_);
    }
}

void CreatorManagerRemix::OnDestroy() { DelPrefs(); }

void CreatorManagerRemix::CheckFeats() {
    if (!Song) return;
    auto& prefs = game().Prefs();
    if (Song->Feat1.IsNullOrEmpty()) return;
    // Marked as carried too, so the feats panel keeps them on the remix.
    prefs.SetString("Feat1", Song->Feat1.View());
    prefs.SetInt("Feat1Price", 0);
    prefs.SetInt("Feat1Remix", 1);
    if (Song->Feat2.IsNullOrEmpty()) return;
    prefs.SetString("Feat2", Song->Feat2.View());
    prefs.SetInt("Feat2Price", 0);
    prefs.SetInt("Feat2Remix", 1);
}

bool CreatorManagerRemix::Back() {
    if (artistsPanel && artistsPanel->ActiveInHierarchy()) {
        if (feats) feats->ArtistsOff();
        else artistsPanel->SetActive(false);
        return true;
    }
    if (featsPanel && featsPanel->ActiveInHierarchy()) {
        if (feats) feats->FeatsOff();
        else featsPanel->SetActive(false);
        return true;
    }
    if (CurrentPage() == 2) OnOffScene(21);
    else Close();
    return true;
}

// Back to the list of songs that can be remixed.
void CreatorManagerRemix::Close() { NextSceneManager::NextSceneSt(game(), kPanel, kPickerPanel); }

// ---------------------------------------------------------------- carousels and pages

void CreatorManagerRemix::CheckLabel() {
    const auto labels = game().Get<LabelDatabase>().LoadLabels();
    const LabelData* found = LabelDatabase::FirstSigned(labels);
    Label = found ? std::optional<LabelData>(*found) : std::nullopt;
    if (!Label) {
        if (amounts3.size() == 11) amounts3.pop_back();
        if (amountsMoneyStudio.size() == 11) amountsMoneyStudio.pop_back();
    } else {
        amounts3.resize(11);
        amountsMoneyStudio.resize(11);
        amounts3[10] = CreatorManager::LabelStudioLabel(Label->Studio);
        amountsMoneyStudio[10] = production::kLabelStudioPrice;
    }
}

void CreatorManagerRemix::ApplyMyUpg(int carousel) {
    ui::Text* t = displayText[static_cast<std::size_t>(carousel)];
    if (!t) return;
    if (carousel == kProducer) t->SetText(CreatorManager::OwnLabel(NameArtist.View(), prodPoints));
    else t->SetText(CreatorManager::OwnLabel(amounts3.at(0), homeStudioShown_));
}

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
    if (i != kProducer && i != kStudio) return;
    const auto c = static_cast<std::size_t>(i);
    const auto& labels = i == kProducer ? amounts2 : amounts3;
    const auto& prices = i == kProducer ? amountsMoneyProducer : amountsMoneyStudio;
    currentIndex[c] = CreatorManager::Step(currentIndex[c], delta, static_cast<int>(labels.size()));
    moneyIndex[c] = CreatorManager::Step(moneyIndex[c], delta, static_cast<int>(prices.size()));
    UpdateDisplayMoney(i);
    TotalCosts();
    StartAnimation(delta > 0 ? 2 * i : 2 * i + 1);
}

int CreatorManagerRemix::CurrentPage() const {
    for (std::size_t k = 0; k < scenes.size(); ++k)
        if (scenes[k] && scenes[k]->ActiveSelf()) return static_cast<int>(k) + 1;
    return 0;
}

void CreatorManagerRemix::ShowPage(int page) {
    for (std::size_t k = 0; k < scenes.size(); ++k)
        if (scenes[k]) scenes[k]->SetActive(static_cast<int>(k) + 1 == page);
}

void CreatorManagerRemix::OnOffScene(int code) {
    const int from = code / 10, to = code % 10;
    if (to < 1 || to > 2) return;
    if (from >= 1 && from <= 2 && scenes[static_cast<std::size_t>(from - 1)]) scenes[static_cast<std::size_t>(from - 1)]->SetActive(false);
    ShowPage(to);
    if (to == 2) TotalCosts();
}

void CreatorManagerRemix::StartAnimation(int arrow) {
    if (arrow < 0 || arrow >= static_cast<int>(Buttons.size())) return;
    ui::Button* b = Buttons[static_cast<std::size_t>(arrow)];
    if (!b) return;
    arrowsPopped_ = true;
    StartSequence(Animations::ScaleAnimation(b->node(), LocalScale, StartPos[static_cast<std::size_t>(arrow)], 1.35f, 0.08f));
}

void CreatorManagerRemix::RestoreArrows() {
    if (!arrowsPopped_) return;
    arrowsPopped_ = false;
    for (std::size_t k = 0; k < Buttons.size(); ++k) {
        if (!Buttons[k]) continue;
        Buttons[k]->node().SetLocalScale(LocalScale);
        Buttons[k]->node().SetLocalPosition(StartPos[k]);
    }
}

// ---------------------------------------------------------------- costs and creation

std::int64_t CreatorManagerRemix::PriceOf(int carousel) const {
    const auto& prices = carousel == kProducer ? amountsMoneyProducer : amountsMoneyStudio;
    const auto i = static_cast<std::size_t>(moneyIndex[static_cast<std::size_t>(carousel)]);
    return i < prices.size() ? production::PriceAmount(prices[i]) : 0;
}

std::int32_t CreatorManagerRemix::SourcePoints() const { return Song ? production::RemixSourcePoints(Song->SongOVR) : 0; }

void CreatorManagerRemix::CheckIndexs(int StudioValue, int prodValue) {
    if (StudioValue == 0) studioPoints = CreatorManager::StudioCountedPoints(game().Get<StudioDatabase>().StudioOVR);
    else if (StudioValue >= 1 && StudioValue <= 9) studioPoints = production::kStudio[static_cast<std::size_t>(StudioValue)].points;
    else if (StudioValue == 10 && Label) studioPoints = Label->Studio;
    if (prodValue >= 0 && prodValue <= 12) {
        Arrange = production::kRemixProducer[static_cast<std::size_t>(prodValue)].arrange;
        Mastering = production::kRemixProducer[static_cast<std::size_t>(prodValue)].mastering;
    }
}

void CreatorManagerRemix::TotalCosts() {
    auto& prefs = game().Prefs();
    const std::int64_t a = PriceOf(kProducer), b = PriceOf(kStudio);
    const std::int64_t c = std::max<std::int64_t>(prefs.GetInt("Feat1Price", 0), 0);
    const std::int64_t d = std::max<std::int64_t>(prefs.GetInt("Feat2Price", 0), 0);
    AllCosts = CreatorManager::TotalCost(0, a, b, c, d, LabelManager::CalculateDiscounts(game()));
    const std::array<std::string, 4> texts{
        CreatorManager::CostText(a), CreatorManager::CostText(b), CreatorManager::CompactCostText(c + d),
        CreatorManager::CompactCostText(AllCosts) + (Label ? CreatorManager::DiscountTag(Label->Discount) : "")};
    for (std::size_t k = 0; k < texts.size(); ++k)
        if (costsText[k]) costsText[k]->SetText(texts[k]);
    game().Get<Statics>().indexsUpg = {currentIndex[kProducer], currentIndex[kStudio]};
    CheckIndexs(currentIndex[kStudio], currentIndex[kProducer]);
    if (qualityText) {
        const float q = production::RemixQuality(Arrange, Mastering, SourcePoints(), studioPoints);
        qualityText->SetText(F1(q));
        qualityText->SetColor(ColorsManager::ApplyColorUpg(static_cast<int>(std::floor(q * 10))));
    }
}

void CreatorManagerRemix::FlashMoney() {
    if (moneyManager) moneyManager->FlashShort(kFlashSeconds);
}

void CreatorManagerRemix::FlashEnergy() {
    if (energyManager) energyManager->FlashShort(kFlashSeconds);
    if (!EnergyImage) return;
    if (energyFlash_) ui().Sequences().Stop(energyFlash_);
    energyFlash_ = StartSequence(creator_layout::ColorFade(EnergyImage->node().Ref(), *EnergyImage, kDarkRed, energyIconColor_, kFlashSeconds));
}

void CreatorManagerRemix::CreateSong() {
    Game& g = game();
    auto& log = g.Logger();
    TotalCosts();
    if (!Song) {
        log.Warning("There is no song to remix; nothing was made");
        return;
    }
    FindWallet();
    if (!moneyManager || !energyManager) {
        log.Warning("No wallet on screen: the remix cannot be paid for");
        return;
    }
    // 1, 2. Money first (also when the total is 0), then energy.
    const bool energyShort = energyManager->energy() < kEnergyCost;
    if (moneyManager->money() < AllCosts) {
        FlashMoney();
        if (energyShort) FlashEnergy();
        return;
    }
    if (energyShort) {
        FlashEnergy();
        return;
    }
    const std::string title = RemixTitle(Song->SongName.ToString());
    auto& drafts = g.Get<SongDataManager>();
    auto& releases = g.Get<ReleasesDatabase>();
    if (IsSongNameTaken(drafts, releases, Text(title))) {
        // Only a save written by hand can hold a remix of a song not marked as remixed.
        log.Warning("A song called \"" + title + "\" already exists; no second remix is made");
        return;
    }

    // 3. The feats and their fees.
    auto& prefs = g.Prefs();
    const std::string feat1 = prefs.GetString("Feat1", "");
    const std::string feat2 = prefs.GetString("Feat2", "");
    const std::int32_t share = std::clamp(prefs.GetInt("YourShare", 100), 0, 100);
    log.Info("Feat1 = " + feat1);
    log.Info("YourShare = " + std::to_string(share));
    const Array<ArtistData> roster = g.Get<ArtistsDatabase>().LoadArtists();
    const std::int64_t fee1 = feat1.empty() ? 0 : CreatorManager::DrawFee(g, roster, feat1, "Feat1");
    const std::int64_t fee2 = feat2.empty() ? 0 : CreatorManager::DrawFee(g, roster, feat2, "Feat2");
    log.Info(Fmt("FeatPrice1 = {0} / FeatPrice2 = {1}", std::to_string(fee1), std::to_string(fee2)));

    // 4. The quality.
    const std::int32_t source = SourcePoints();
    const float quality = production::RemixQuality(Arrange, Mastering, source, studioPoints);
    log.Info(Fmt("studioPoints = {0} / sourcePoints = {1} / Arrange = {2} / Mastering = {3}", std::to_string(studioPoints),
                 std::to_string(source), std::to_string(Arrange), std::to_string(Mastering)));
    log.Info("SongOVR = " + NumberFormat::ToString(quality));

    // 6 before 5: the draft is kept first, so a draft that cannot be saved leaves the source
    // unmarked and nothing paid.
    const auto& idx = g.Get<Statics>().indexsUpg;
    const DateTime date = Today(g);
    drafts.AddSong(SongData(Text(title), Song->Genre, Song->Theme, TextLiteral<"%singlestatus%">(), 0, Text("true"),
                            TextLiteral<"false">(), feat1.empty() ? Text::Empty() : Text(feat1),
                            feat2.empty() ? Text::Empty() : Text(feat2), fee1, fee2, share, quality,
                            Array<std::int32_t>{Arrange, Mastering, source, studioPoints}, Array<std::int32_t>{idx[0], idx[1]},
                            Array<std::int32_t>{0, 0, 0, 0}, date));
    if (!drafts.SaveList(drafts.songsList)) {
        drafts.songsList.RemoveAt(static_cast<std::size_t>(drafts.songsList.Count() - 1));
        log.Error("The new remix could not be saved; nothing was spent");
        return;
    }
    // 5. The source is marked, so it is not offered for a remix again. The table is read
    // afresh: a day may have passed since the screen was shown, and its figures must stay.
    SavedSongs = releases.LoadSongs();
    if (!SavedSongs.IsNull())
        for (auto& s : SavedSongs)
            if (s.SongName == Song->SongName) {
                s.Remixed = Text("Remixed");
                releases.SaveSongs(SavedSongs);
                break;
            }
    // 7.
    if (UpgradeSong* bench = UpgradeSong::Current(g); bench && bench->IsEnabled()) bench->SetCurrentSongName(title);
    // 8. Paid for, and booked as production spending.
    if (AllCosts > 0) {
        moneyManager->SpendMoney(AllCosts);
        g.Get<DailyStatDB>().Book(&DailyStat::Production, AllCosts);
    }
    energyManager->SubtractEnergy(kEnergyCost);
    // 9.
    ShowPage(1);
    if (SceneList) SceneList->SetActive(false);
    NextSceneManager::NextSceneSt(g, kPanel, kListPanel);
}

// ---------------------------------------------------------------- layout

using namespace creator_layout;

CreatorManagerRemix& CreatorManagerRemix::Build(ui::Node& panel) {
    auto scope = panel.ui().Building();
    ui::Node& root = kit::Fill(panel, "RemixCreator");
    root.Add<ui::Image>().SetColor(theme::kBackground);
    auto& m = root.Add<CreatorManagerRemix>();

    ui::Button& close = kit::IconButton(root, "Close", "fa:chevron-left", 96);
    close.node().Place({0, 1}, {theme::kMargin + 48, -theme::kSpace5 - 48}, {96, 96});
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
    name.autoSize = true;
    name.minFontSize = theme::kCaption;
    name.node().Place({0, 0.5f}, {kInner, 28}, {kWidth - 2 * kInner, 60}, {0, 0.5f});
    ui::Text& genre = kit::Label(song, "GenreTheme", "", theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
    genre.wrap = false;
    genre.node().Place({0, 0.5f}, {kInner, -30}, {kWidth - 2 * kInner, 50}, {0, 0.5f});
    m.SongNameTxt = &name;
    m.GenreThemeTxt = &genre;
    ui::Node& missing = kit::Fill(song, "Missing");
    kit::Card(missing, theme::kRaised);
    ui::Text& missingText = kit::LocalLabel(missing, "Text", "RemixSourceMissing", "This release can no longer be found",
                                            theme::kBody, theme::kWarning);
    missingText.node().SetStretch(kInner, 0, kInner, 0);
    missing.SetActive(false);
    m.missingNote = &missing;
    ui::Node& notice = Notice(root, "SongTitleExists", 0, "SongTitleExists", "A song with this title already exists");
    m.SongTitleExists = &notice;

    const float top = 160 + 176 + theme::kCardGap;
    std::array<ui::Node*, 2> pages{};
    for (std::size_t k = 0; k < 2; ++k) {
        pages[k] = &kit::Fill(root, "Page" + std::to_string(k + 1), 0, 0, 0, top);
        pages[k]->SetActive(k == 0);
        m.scenes[k] = pages[k];
    }

    // Page 1: who produces it and where.
    {
        ui::Node& page = *pages[0];
        const CarouselParts producer = CarouselCard(page, "Producer", 0, "Producer", "Producer", true);
        const CarouselParts studio = CarouselCard(page, "Studio", kProductionCarousel + theme::kCardGap, "ProdStudio", "Studio", true);
        const std::array<const CarouselParts*, 2> parts{&producer, &studio};
        for (std::size_t k = 0; k < 2; ++k) {
            m.displayText[k] = parts[k]->label;
            m.displayTextMoney[k] = parts[k]->price;
            m.Buttons[2 * k] = parts[k]->next;
            m.Buttons[2 * k + 1] = parts[k]->prev;
            const int i = static_cast<int>(k);
            parts[k]->next->onClick.AddListener([&m, i] { m.Next(i); });
            parts[k]->prev->onClick.AddListener([&m, i] { m.Previous(i); });
        }
        FootButton(page, "Continue", "Next", "Next", true, 0).onClick.AddListener([&m] { m.OnOffScene(12); });
    }

    // Page 2: what it costs, with the feats.
    {
        ui::Node& page = *pages[1];
        ui::Node& card = page.AddChild("Summary");
        float y = kInner;
        const float rowsHeight = 3 * kRow + theme::kSpace2 + kRow + 24 + theme::kSpace2 + 2 * kRow;
        card.Place({0.5f, 1}, {0, 0}, {kWidth, rowsHeight + 2 * kInner}, {0.5f, 1});
        kit::Card(card);
        m.costsText[0] = &SummaryRow(card, "ProducerCost", y, "Producer", "Producer");
        m.costsText[1] = &SummaryRow(card, "StudioCost", y += kRow, "ProdStudio", "Studio");
        m.costsText[2] = &SummaryRow(card, "FeatsCost", y += kRow, "Feats", "Feats");
        m.costsText[3] = &TotalRow(card, y);
        SummaryRow(card, "EnergyCost", y, "EnergyCost", "Energy").SetText(std::to_string(kEnergyCost));
        m.qualityText = &SummaryRow(card, "Quality", y += kRow, "StartingQuality", "Starting quality");

        ui::Button& featsButton = FeatsButton(page, rowsHeight + 2 * kInner + theme::kCardGap);

        FootButton(page, "Back", "Back", "Back", false, -1).onClick.AddListener([&m] { m.OnOffScene(21); });
        ui::Button& create = FootButton(page, "Create", "CreateRemix", "Create remix", true, 1);
        create.onClick.AddListener([&m] { m.CreateSong(); });
        m.createButton = &create;

        // The feats panel carries the source's feats (through the remix's title) and leaves
        // the costs up to date whenever it closes.
        auto& cont = page.Add<SongsCreatorCont>();
        ArtistListManager::Setup setup;
        setup.remixText = &name;
        const ArtistListManager::Panels panels = ArtistListManager::Build(page, cont, setup);
        m.feats = &cont;
        m.featsPanel = panels.featsPanel;
        m.artistsPanel = panels.artistsPanel;
        m.SceneList = panels.featsPanel;
        if (panels.featsPanel) panels.featsPanel->Add<WhenHidden>([&m] {
            if (m.IsEnabled() && m.node().ActiveInHierarchy()) m.TotalCosts();
        });
        featsButton.onClick.AddListener([&m] {
            if (m.feats) m.feats->FeatsOn();
        });
    }
    return m;
}
