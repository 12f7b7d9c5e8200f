// RemixManager: the remix setup scene.
//
// Sections: rules - showing - carousels - steps 1 and 2 - the summary - paying and
// creating - building the scene.
#include "production/RemixManager.h"

#include "core/FeatHandOver.h"
#include "core/HandOver.h"
#include "core/Kit.h"
#include "core/Panels.h"
#include "core/PlayerProfileDB.h"
#include "core/ReleasesDatabase.h"
#include "core/RemixTitle.h"
#include "core/SongDataManager.h"
#include "industry/FeatsPanel.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/NumberFormat.h"
#include "platform/ui/Ui.h"
#include "production/CostRules.h"
#include "production/CreatorLayout.h"
#include "production/CreatorSteps.h"
#include "production/ProductionRules.h"
#include "production/ProductionTables.h"
#include "core/StudioDatabase.h"
#include "production/UpgradeSong.h"
#include "production/nextscene.h"

using production::Entry;

// ---------------------------------------------------------------- rules

std::optional<std::string> RemixManager::SubstringKey2(std::string_view text) {
    auto key = remix::SourceKey(text);
    if (key) game().Logger().Info("OriginalKey: " + *key);
    return key;
}

// ---------------------------------------------------------------- showing

void RemixManager::OnEnable() {
    // The label check and the artist's name are read once, on the first showing; the carried data
    // and the song table are read again on each showing. SetUp comes after both, since it works on
    // what they loaded.
    Game& g = game();
    if (!setUp_) {
        CheckLabel();
        NameArtist = g.Get<PlayerProfileDB>().NameArtist();
    }
    CarryIn();
    g.Get<SongDataManager>().LoadSongsFromFile();
    // Repeated on later showings too, because step 2 may have stored other producer and studio
    // positions since the summary was last shown.
    if (SummaryLinked()) {
        LoadAndDisplayMoneyValues();
        UpdateTotalAmountText();
    }
    if (!setUp_) {
        setUp_ = true;
        SetUp();
    }
    ShowWallet();
}

// Once, after the part is first shown.
void RemixManager::SetUp() {
    // One class serves all three steps, so the linked widgets decide what runs here. BuildScene
    // links the two price texts on step 2's part and the title, genre and theme texts on step 1's;
    // a part without them skips those blocks.
    Game& g = game();
    g.Get<StudioDatabase>().LoadData();
    if (PricesLinked()) UpdateDisplayMoney();
    UpdateDisplay();
    if (SummaryLinked()) {
        LoadAndDisplayMoneyValues();
        UpdateTotalAmountText();
    }
    if (RemixManager1) RemixManager1->NextUpdate();
    if (songNameInput && GenreText && ThemeTxt) {
        const std::string name = hand_over::kSelectedName.Read(g.Prefs());
        songNameInput->SetText(remix::Title(name));
        // The remix keeps its source's genre and theme.
        Array<SongReleased> releases = g.Get<ReleasesDatabase>().LoadSongs();
        const auto source = Source(releases);
        // A missing source does not stop the screen: the title still shows, genre and theme stay
        // blank, and CannotCreate later gives the reason why no remix can be made.
        if (!source) g.Logger().Warning("No release is named \"" + name + "\"; there is nothing to remix");
        GenreText->SetText(source ? source->Genre.ToString() : std::string());
        ThemeTxt->SetText(source ? source->Theme.ToString() : std::string());
    }
    // Comes after the title is set, because CheckFeats works the source's name out of the text in
    // songNameInput.
    if (songNameInput) CheckFeats();
}

// Hiding keeps the feat hand-over: the carried feats live as long as the scene.

std::optional<SongReleased> RemixManager::Source(Array<SongReleased>& releases, std::size_t* at) {
    // Finds the release by exact name; of several with the same name the first wins. The result is
    // a separate SongReleased, so a caller that wants to change the table needs the position in
    // at. When nothing is found, at is left as it was and must not be used.
    const std::string name = hand_over::kSelectedName.Read(game().Prefs());
    if (releases.IsNull() || name.empty()) return std::nullopt;
    for (std::size_t i = 0; i < releases.Length(); ++i)
        if (releases[i].SongName == name) {
            if (at) *at = i;
            return releases[i];
        }
    return std::nullopt;
}

// Cuts the shown title back to the part before its colour tag and looks for a release of exactly
// that name, whose feats are then carried over. A title without a tag, an unreadable table or no
// match returns early and leaves the feat hand-over as it was.
void RemixManager::CheckFeats() {
    if (!songNameInput) return;
    const auto key = SubstringKey2(songNameInput->GetText());
    if (!key) return;
    const Array<SongReleased> releases = game().Get<ReleasesDatabase>().LoadSongs();
    if (releases.IsNull()) return;
    for (const auto& song : releases)
        if (song.SongName == *key) {
            FeatHandOver::CarrySourceFeats(game().Prefs(), song);
            return;
        }
}

// ---------------------------------------------------------------- carousels

void RemixManager::UpdateDisplayMoney() {
    // Entry gives empty text for a position outside the price list, so a part whose lists were not
    // filled shows blank prices instead of reading past the end.
    if (displayTextMoney2) displayTextMoney2->SetText(Entry(amountsMoneyProducer, currentIndexMoney2));
    if (displayTextMoney3) displayTextMoney3->SetText(Entry(amountsMoneyStudio, currentIndexMoney3));
}

// Moves the producer position when which is 2 and the studio position for any other value. The
// length is taken from the part's own price list, not from the constant table, so a list with the
// label's studio added as an eleventh row can be stepped through to its end.
void RemixManager::StepMoney(int which, int delta) {
    if (!PricesLinked()) return;
    using production::Step;
    if (which == 2) currentIndexMoney2 = Step(currentIndexMoney2, delta, static_cast<int>(amountsMoneyProducer.size()));
    else currentIndexMoney3 = Step(currentIndexMoney3, delta, static_cast<int>(amountsMoneyStudio.size()));
    UpdateDisplayMoney();
}

void RemixManager::NextMoney2() { StepMoney(2, +1); }
void RemixManager::NextMoney3() { StepMoney(3, +1); }
void RemixManager::PreviousMoney2() { StepMoney(2, -1); }
void RemixManager::PreviousMoney3() { StepMoney(3, -1); }

void RemixManager::ProducerSkillRead(std::int32_t skill) { game().Logger().Info("prodPoints: " + std::to_string(skill)); }

// ---------------------------------------------------------------- steps 1 and 2

void RemixManager::SetTempMoneyData(std::string_view producer, std::string_view studio) {
    // The first text is left empty because a remix has just two priced choices, the producer and
    // the studio.
    tempMoneyData = TempMoneyData{std::string(), std::string(producer), std::string(studio)};
}

// Step 1's part and step 2's part are separate objects and share no fields. The title, genre and
// theme therefore travel through saved data, which MoneySummary loads again when step 2 ends. A
// text that is not linked is saved as an empty string.
void RemixManager::TempSongDataSave() {
    const std::string title = songNameInput ? songNameInput->GetText() : std::string();
    SetTempSongData(title, GenreText ? GenreText->GetText() : std::string(), ThemeTxt ? ThemeTxt->GetText() : std::string());
    tempSongData->SerializeAndSave(game());
    game().Logger().Info("songName: " + title);
}

// Ends step 2. The two positions are stored twice: in the preferences, where the summary's prices
// and CheckIndexs read them, and in Statics, where CannotCreate and CreateSong read them. Both
// must be written together, or the price shown and the choice recorded in the draft would differ.
// Without a linked switcher the position is 0, the artist's own option.
void RemixManager::MoneySummary() {
    Game& g = game();
    tempSongData = TempSongData{};
    tempSongData->DeserializeAndLoad(g);
    const std::int32_t producer = ProducerMoneySwitcher ? ProducerMoneySwitcher->currentIndexMoney2 : 0;
    const std::int32_t studio = StudioMoneySwitcher ? StudioMoneySwitcher->currentIndexMoney3 : 0;
    hand_over::kSelectedProducerIndex.Write(g.Prefs(), producer);
    hand_over::kSelectedStudioIndex.Write(g.Prefs(), studio);
    g.Get<Statics>().indexsUpg = std::array<std::int32_t, 2>{producer, studio};
    g.Logger().Info(Fmt("indexUpg[0] = {0} / indexUpg[1] = {1}", std::to_string(producer), std::to_string(studio)));
}

// Runs after MoneySummary, which loads the tempSongData whose title is logged here. The price
// texts are taken from the same positions that MoneySummary has stored.
void RemixManager::TempMoneyDataSave() {
    SetTempMoneyData(Entry(amountsMoneyProducer, currentIndexMoney2), Entry(amountsMoneyStudio, currentIndexMoney3));
    game().Logger().Info(Fmt("TempMoneyData: {0} / {1}", tempSongData ? tempSongData->songName.ToString() : std::string(),
                             std::to_string(currentIndexMoney2)));
}

// ---------------------------------------------------------------- the summary

void RemixManager::LoadAndDisplayMoneyValues() {
    using namespace production;
    // Step 3's part has carousel positions of its own that nobody moves, so step 2's choice is
    // read from the preferences. Stored positions 3 and 4 pick the producer price "$500" and the
    // studio price "$450". The sum is parsed from these table texts, not from the wording
    // SummaryPrice puts on the screen.
    const auto& prefs = game().Prefs();
    const std::string producer = Entry(amountsMoneyProducer, hand_over::kSelectedProducerIndex.Read(prefs));
    const std::string studio = Entry(amountsMoneyStudio, hand_over::kSelectedStudioIndex.Read(prefs));
    if (producerText) producerText->SetText(SummaryPrice(producer));
    if (studioText) studioText->SetText(SummaryPrice(studio));
    ShowFeatsCost();
    sum_ = ParseMoneyValue(producer) + ParseMoneyValue(studio) + static_cast<float>(featsCost);
}

// ---------------------------------------------------------------- paying and creating

std::string RemixManager::CannotCreate() {
    // Gives the first reason why the remix cannot be made, or an empty string when nothing stands
    // in the way. The carried title is tested first because the later comparison reads it.
    Game& g = game();
    const std::string name = hand_over::kSelectedName.Read(g.Prefs());
    if (!tempSongData || tempSongData->songName.IsNullOrEmpty()) return "no remix title was carried from step 1";
    Array<SongReleased> releases = g.Get<ReleasesDatabase>().LoadSongs();
    if (!Source(releases)) return "no release is named \"" + name + "\"";
    // The title saved in step 1 must equal the one built from the release selected now. This turns
    // away a title left over from setting up another remix.
    if (!(tempSongData->songName == remix::Title(name))) return "the carried title \"" + tempSongData->songName.ToString() + "\" is not this remix's";
    // Statics holds no positions until MoneySummary has run, so an unset value means step 2 was
    // not finished.
    if (!g.Get<Statics>().indexsUpg) return "the production choices of step 2 are missing";
    return {};
}

void RemixManager::SpendMoneySong() { Pay(kEnergyCost, "remix"); }

// The table's rows are 0 to 9, so a value of 10, the table's size, means the label's studio, and
// just then the signed contract is looked up. When StudioChoicePoints has no answer, studioPoints
// keeps its earlier value. The contract is held in a local because only a pointer to it is passed
// on.
void RemixManager::CheckIndexs(int StudioValue) {
    using namespace production;
    Game& g = game();
    const std::optional<LabelData> label = StudioValue == static_cast<int>(kStudio.size()) ? SignedLabel(g) : std::nullopt;
    studioPoints = StudioChoicePoints(StudioValue, g.Get<StudioDatabase>().StudioOVR, label ? &*label : nullptr).value_or(studioPoints);
}

// Does nothing without a carried title and price texts, or while MoneyCheck is set. Otherwise it
// takes the feats, works out the quality, keeps the remix and last marks the source release.
void RemixManager::CreateSong() {
    if (!tempSongData || !tempMoneyData || MoneyCheck) return;
    Game& g = game();
    auto& log = g.Logger();
    const std::string title = tempSongData->songName.ToString();
    // 1 to 3.
    const Feats feats = TakeFeats(title);
    // 4 to 7.
    auto& releasesDb = g.Get<ReleasesDatabase>();
    // This same array is searched, changed and saved further down, so the position Source reports
    // stays right for it.
    Array<SongReleased> releases = releasesDb.LoadSongs();
    std::size_t at = 0;
    const auto source = Source(releases, &at);
    // Has to come before the quality is worked out, since it sets the studioPoints used there.
    CheckIndexs(hand_over::kSelectedStudioIndex.Read(g.Prefs()));
    // Without a source release the remix is rated as if the source had a quality of 0.
    const std::int32_t sourcePoints = production::RemixSourcePoints(source ? source->SongOVR : 0.0f);
    const float quality = production::RemixQuality(0, 0, sourcePoints, studioPoints);
    // 9, 10. The remix is kept first, so a table that cannot be written leaves the source as it was.
    const DateTime date = StampDate(title);
    const std::array<std::int32_t, 2> idx = g.Get<Statics>().indexsUpg.value_or(std::array<std::int32_t, 2>{});
    if (!KeepPaid(CarriedDraft(true, feats, quality, {0, 0, sourcePoints, studioPoints}, {idx[0], idx[1]}, date), title, kEnergyCost,
                  "remix"))
        return;
    log.Info("tempSongData.songName : " + title);
    // 8.
    if (source) {
        // One field of one row changes, but the whole table is written back. By now the remix has
        // been kept, so a failed save is logged and does not undo it.
        releases[at].Remixed = TextLiteral<"Remixed">();
        if (!releasesDb.Save(releases)) log.Error("The source release could not be marked as remixed");
    }
    // 11, 12.
    if (UpgradeSong* bench = UpgradeSong::Current(g); bench && bench->IsEnabled()) bench->SetCurrentSongName(title);
    log.Info("songOVR saves: " + NumberFormat::ToString(quality));
    // Reached only when KeepPaid has succeeded, as the earlier exits return first; a remix that
    // was not kept leaves this flag alone.
    g.Get<scenes::PhoneReturn>().openSongList = true;
}

// ---------------------------------------------------------------- building the scene

namespace {

using namespace creator_layout;

// Used for the parts of steps 2 and 3, each of which has its own lists: step 2 steps through them,
// and step 3 turns the stored positions back into prices. Both are filled from the same tables, so
// a position means the same row in each.
void GivePrices(RemixManager& part) {
    part.amountsMoneyProducer = production::Prices(production::kProducer);
    part.amountsMoneyStudio = production::Prices(production::kStudio);
}

// A card with a caption and one line of text: what step 1 shows of the remix.
ui::Text& InfoCard(ui::Node& body, const char* name, float top, const char* key, const char* english) {
    // The card hangs from the body's top edge, with top as the distance downwards. The returned
    // text is empty; SetUp fills it when the part is first shown.
    ui::Node& card = body.AddChild(name);
    card.Place({0.5f, 1}, {0, -top}, {kWidth, kCarousel}, {0.5f, 1});
    kit::Card(card);
    Caption(card, key, english);
    ui::Text& value = kit::Label(card, "Value", "", theme::kHeading, theme::kText);
    value.bold = true;
    // A remix title can be long. It stays on one line and shrinks, down to the caption size,
    // instead of breaking out of the card.
    value.wrap = false;
    value.autoSize = true;
    value.minFontSize = theme::kCaption;
    value.node().Place({0.5f, 0.5f}, {0, -28}, {kWidth - 2 * kInner, 64});
    return value;
}

}  // namespace

// Builds three pages with one RemixManager on each. The handlers keep references to these parts
// and to the step controller, so all of them belong to nodes of the scene and not to this
// function.
void RemixManager::BuildScene(ui::Node& root) {
    // Held as a pointer so that cancel copies it and does not refer to a local variable of this
    // function after it has returned.
    ui::Ui* u = &root.ui();
    const auto cancel = [u] { u->LoadScene(scenes::kPhone); };
    ui::Node& area = OwnScene(root, "RemixSetup", "RemixASong", "Remix a song", cancel);
    auto& cont = area.Add<CreatorSteps>();
    FeatsPanel& feats = feats_panel::Add(area);
    std::array<ui::Node*, 3> pages{};
    for (int k = 0; k < 3; ++k) {
        pages[static_cast<std::size_t>(k)] = &StepPage(area, k + 1, "NewRemix", "New remix");
        // Only the first page starts active.
        pages[static_cast<std::size_t>(k)]->SetActive(k == 0);
    }
    cont.homeObject = pages[0];
    cont.Songs2Object = pages[1];
    cont.Songs3Object = pages[2];
    auto& back = area.Add<StepsBack>();
    back.cont = &cont;
    back.feats = &feats;
    back.steps = pages;
    back.close = cancel;

    // Step 1: the remix's title, genre and theme.
    ui::Text* titleText = nullptr;
    {
        ui::Node& body = StepBody(*pages[0]);
        auto& step = body.Add<RemixManager>();
        step.songNameInput = titleText = &InfoCard(body, "TitleCard", 0, "SongTitle", "Title");
        step.GenreText = &InfoCard(body, "Genre", kCarousel + theme::kCardGap, "Genre", "Genre");
        step.ThemeTxt = &InfoCard(body, "Theme", 2 * (kCarousel + theme::kCardGap), "Theme", "Theme");
        // The title is saved before the page changes, so it is already stored when step 2 needs
        // it.
        FootButton(body, "Continue", "Next", "Next", true, 0).onClick.AddListener([&step, &cont] {
            step.TempSongDataSave();
            cont.songs2On();
        });
    }

    // Step 2: who produces it and where.
    {
        ui::Node& body = StepBody(*pages[1]);
        auto& prices = body.Add<RemixManager>();
        GivePrices(prices);
        // The carousels and the handler that reads them are on one part here, so it is its own
        // switcher. Without these links MoneySummary would store position 0 for both choices.
        prices.ProducerMoneySwitcher = prices.StudioMoneySwitcher = &prices;
        using Row = PriceRow<RemixManager>;
        // Producer first, studio second: the price texts come back in this order and are assigned
        // by position below. The labels come from the same tables as the prices, so label and
        // price stay on the same row.
        const std::array<Row, 2> rows{{
            {"Producer", "Producer", "Producer", production::Labels(production::kProducer), &RemixManager::NextMoney2,
             &RemixManager::PreviousMoney2},
            {"Studio", "ProdStudio", "Studio", production::Labels(production::kStudio), &RemixManager::NextMoney3,
             &RemixManager::PreviousMoney3},
        }};
        const std::array<ui::Text*, 2> priceTexts = PriceCarousels(body, prices, rows, &RemixManager::RemixManager1);
        prices.displayTextMoney2 = priceTexts[0];
        prices.displayTextMoney3 = priceTexts[1];
        FootButton(body, "Back", "Back", "Back", false, -1).onClick.AddListener([&cont] { cont.songs2Off(); });
        // The order matters: MoneySummary stores the positions and loads the title,
        // TempMoneyDataSave logs that title, and only then is step 3 shown, which reads the stored
        // positions.
        FootButton(body, "Continue", "Next", "Next", true, 1).onClick.AddListener([&prices, &cont] {
            prices.MoneySummary();
            prices.TempMoneyDataSave();
            cont.songs3On();
        });
    }

    // Step 3: what it costs, with the feats, and the remix.
    {
        ui::Node& page = *pages[2];
        auto& summary = StepBody(page).Add<RemixManager>();
        GivePrices(summary);
        ui::Button& create = BuildSummary(page, summary, cont, feats, {"CreateRemix", "Create remix", false, kEnergyCost, titleText}, nullptr);
        auto& after = create.node().Add<nextscene>();
        after.SceneNumber = scenes::kPhone;
        after.remixManager = &summary;
        after.songsCreatorCont = &cont;
        // Payment comes first because CreateSong looks at MoneyCheck before it does anything. The
        // scene change comes last, after CreateSong has set the flag in PhoneReturn.
        create.onClick.AddListener([&summary, &after] {
            summary.SpendMoneySong();
            summary.CreateSong();
            after.NextSceneRemix();
        });
    }
}
