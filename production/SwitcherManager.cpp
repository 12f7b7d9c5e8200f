// SwitcherManager: the step-by-step song creator.
//
// Sections: showing and hiding - carousels - steps 1 and 2 - the summary - paying and
// creating - building the steps.
#include "production/SwitcherManager.h"

#include <algorithm>

#include "core/FeatRequestDatabase.h"
#include "core/FeatHandOver.h"
#include "core/HandOver.h"
#include "core/Kit.h"
#include "core/Panels.h"
#include "core/PlayerProfileDB.h"
#include "core/ReleasesDatabase.h"
#include "core/SaveUpgradeData.h"
#include "core/ScenesController.h"
#include "core/SongDataManager.h"
#include "core/TitleRule.h"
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

// ---------------------------------------------------------------- showing and hiding

void SwitcherManager::OnEnable() {
    Game& g = game();
    // 1. Fresh records, the title carried from step 1.
    CarryIn();
    // 2 to 4.
    g.Get<SongDataManager>().LoadSongsFromFile();
    CheckLabel();
    NameArtist = g.Get<PlayerProfileDB>().NameArtist();
    // Only step 1's main part is given these two warnings by BuildSteps. The genre, theme, price
    // and summary parts share this class and leave them null, so each access is guarded.
    if (SongTitleExists) SongTitleExists->SetActive(false);
    if (SongTitleInvalid) SongTitleInvalid->SetActive(false);
    // 5 to 10.
    if (SummaryLinked()) {
        LoadAndDisplayMoneyValues();
        UpdateTotalAmountText();
    }
    // CheckIndexs reads StudioOVR from this same database without loading it again, so the rating
    // used for a song is the one read here.
    g.Get<StudioDatabase>().LoadData();
    if (PricesLinked()) UpdateDisplayMoney();
    UpdateDisplay();
    if (SummaryLinked()) {
        LoadAndDisplayMoneyValues();
        UpdateTotalAmountText();
    }
    if (switcherManager1) switcherManager1->NextUpdate();
    ShowWallet();
}

void SwitcherManager::OnDisable() {
    // This runs for each part of the class, not just the summary, so a feats choice held in the
    // prefs does not outlive a visit to the screen.
    FeatHandOver::Clear(game().Prefs());
    StepPart::OnDisable();
}

// ---------------------------------------------------------------- carousels

void SwitcherManager::UpdateDisplayMoney() {
    // One part can drive all three price carousels, each with its own index and table. A part that
    // lacks one of the texts simply skips it.
    if (displayTextMoney) displayTextMoney->SetText(Entry(amountsMoneyLyrics, currentIndexMoney));
    if (displayTextMoney2) displayTextMoney2->SetText(Entry(amountsMoneyProducer, currentIndexMoney2));
    if (displayTextMoney3) displayTextMoney3->SetText(Entry(amountsMoneyStudio, currentIndexMoney3));
}

// The value of which selects the carousel: 1 is lyrics, 2 is producer and any other value is
// studio. The bound given to Step is the size of that carousel's own table, so tables of different
// lengths can be mixed. Without linked prices nothing moves.
void SwitcherManager::StepMoney(int which, int delta) {
    if (!PricesLinked()) return;
    using production::Step;
    switch (which) {
        case 1: currentIndexMoney = Step(currentIndexMoney, delta, static_cast<int>(amountsMoneyLyrics.size())); break;
        case 2: currentIndexMoney2 = Step(currentIndexMoney2, delta, static_cast<int>(amountsMoneyProducer.size())); break;
        default: currentIndexMoney3 = Step(currentIndexMoney3, delta, static_cast<int>(amountsMoneyStudio.size())); break;
    }
    UpdateDisplayMoney();
}

void SwitcherManager::NextMoney() { StepMoney(1, +1); }
void SwitcherManager::NextMoney2() { StepMoney(2, +1); }
void SwitcherManager::NextMoney3() { StepMoney(3, +1); }
void SwitcherManager::PreviousMoney() { StepMoney(1, -1); }
void SwitcherManager::PreviousMoney2() { StepMoney(2, -1); }
void SwitcherManager::PreviousMoney3() { StepMoney(3, -1); }

// ---------------------------------------------------------------- steps 1 and 2

void SwitcherManager::SetTempMoneyData(std::string_view lyrics, std::string_view producer, std::string_view studio) {
    // CreateSong does nothing while tempMoneyData is empty. The three values are price texts as
    // the tables hold them, not numbers.
    tempMoneyData = TempMoneyData{std::string(lyrics), std::string(producer), std::string(studio)};
}

void SwitcherManager::TempSongDataSave() {
    // The song is called what the title check accepts: the typed text without blanks at its ends.
    const std::string title = titles::Trim(songNameInput ? songNameInput->GetText() : std::string());
    // The genre and theme come from two other parts of this same class, each holding its own
    // carousel. A missing link gives an empty text instead of stopping the save.
    SetTempSongData(title, genreSwitcher ? genreSwitcher->GetCurrentValue() : std::string(),
                    themeSwitcher ? themeSwitcher->GetCurrentValue() : std::string());
    // Step 2 is a separate object with its own tempSongData, so the title can reach it only
    // through this save, which MoneySummary loads back.
    tempSongData->SerializeAndSave(game());
    game().Logger().Info("songName: " + title);
}

void SwitcherManager::MoneySummary() {
    Game& g = game();
    // The optional must hold an object before anything can be loaded into it. The fresh one also
    // drops values left from an earlier song.
    tempSongData = TempSongData{};
    tempSongData->DeserializeAndLoad(g);
    // BuildSteps points all three links at the same part, which is why each choice is read from a
    // different index field. A missing link counts as choice 0.
    const std::int32_t lyrics = LyricsMoneySwitcher ? LyricsMoneySwitcher->currentIndexMoney : 0;
    const std::int32_t producer = ProducerMoneySwitcher ? ProducerMoneySwitcher->currentIndexMoney2 : 0;
    const std::int32_t studio = StudioMoneySwitcher ? StudioMoneySwitcher->currentIndexMoney3 : 0;
    auto& prefs = g.Prefs();
    // The prefs copy is what the later steps work from: LoadAndDisplayMoneyValues looks up the
    // prices by these indices and CreateSong rates the song by them.
    hand_over::kSelectedLyricsIndex.Write(prefs, lyrics);
    hand_over::kSelectedProducerIndex.Write(prefs, producer);
    hand_over::kSelectedStudioIndex.Write(prefs, studio);
    // The order is lyrics, producer, studio, and CreateSong copies it into the draft as it stands.
    // CannotCreate takes an empty indexsUpg to mean that step 2 was not completed.
    g.Get<Statics>().indexsUpg = std::array<std::int32_t, 3>{lyrics, producer, studio};
    g.Logger().Info(Fmt("indexUpg[0] = {0} / indexUpg[1] = {1} / indexUpg[2] = {2}", std::to_string(lyrics), std::to_string(producer),
                        std::to_string(studio)));
}

void SwitcherManager::TempMoneyDataSave() {
    // The part's own indices are used here, not the three links, which comes to the same thing in
    // step 2 because its links point to itself.
    SetTempMoneyData(Entry(amountsMoneyLyrics, currentIndexMoney), Entry(amountsMoneyProducer, currentIndexMoney2),
                     Entry(amountsMoneyStudio, currentIndexMoney3));
    game().Logger().Info(Fmt("TempMoneyData: {0} / {1}", tempSongData ? tempSongData->songName.ToString() : std::string(),
                             std::to_string(currentIndexMoney)));
}

// ---------------------------------------------------------------- the summary

void SwitcherManager::LoadAndDisplayMoneyValues() {
    using namespace production;
    // The summary is a different part from step 2's, so its own currentIndexMoney fields say
    // nothing about the choice made there. It reads the indices from the prefs and looks them up
    // in its own tables, which must therefore match those of step 2.
    const auto& prefs = game().Prefs();
    const std::string lyrics = Entry(amountsMoneyLyrics, hand_over::kSelectedLyricsIndex.Read(prefs));
    const std::string producer = Entry(amountsMoneyProducer, hand_over::kSelectedProducerIndex.Read(prefs));
    const std::string studio = Entry(amountsMoneyStudio, hand_over::kSelectedStudioIndex.Read(prefs));
    // SummaryPrice shapes the text for display only. The total below is parsed from the raw table
    // entry, so a change to the display format does not change what is added up.
    if (lyricsText) lyricsText->SetText(SummaryPrice(lyrics));
    if (producerText) producerText->SetText(SummaryPrice(producer));
    if (studioText) studioText->SetText(SummaryPrice(studio));
    ShowFeatsCost();
    // If the three prices parse to 100, 200 and 50 and featsCost is 30, sum_ becomes 380. It is
    // rebuilt from nothing on each call, so calling this twice, as OnEnable can, does not double
    // it.
    sum_ = ParseMoneyValue(lyrics) + ParseMoneyValue(producer) + ParseMoneyValue(studio) + static_cast<float>(featsCost);
}

// ---------------------------------------------------------------- paying and creating

std::string SwitcherManager::CannotCreate() {
    Game& g = game();
    // An empty result means the song may be created; any other result is the reason it may not.
    // The title is tested first because the checks below dereference tempSongData.
    if (!tempSongData || tempSongData->songName.IsNullOrEmpty()) return "no song title was carried from step 1";
    auto& drafts = g.Get<SongDataManager>();
    // The drafts are read from the file again so that the title is compared with what is saved
    // now.
    drafts.LoadSongsFromFile();
    const std::string title = tempSongData->songName.ToString();
    // A title must be free among the releases, the saved drafts and the accepted feat requests
    // alike.
    switch (production::CheckTitle(title, g.Get<ReleasesDatabase>().LoadSongs(), drafts.songsList, g.Get<FeatRequestDatabase>().AcceptedTitles())) {
        case production::TitleCheck::Ok: break;
        case production::TitleCheck::Taken: return "the title \"" + title + "\" is already taken";
        default: return "the carried title \"" + title + "\" is not a title a song can have";
    }
    // CreateSong would replace a missing array with three zeros and store choices nobody made, so
    // the gap has to be caught here.
    if (!g.Get<Statics>().indexsUpg) return "the production choices of step 2 are missing";
    return {};
}

// Called just before CreateSong, which gives up when MoneyCheck is set.
void SwitcherManager::SpendMoneySong() { Pay(kEnergyCost, "song"); }

// The order here is producer, lyrics, studio, while indexsUpg holds lyrics first. All are plain
// integers, so the compiler does not notice a swap.
void SwitcherManager::CheckIndexs(int ProdValue, int LyricsValue, int StudioValue) {
    using namespace production;
    Game& g = game();
    if (ProdValue == 0) g.Get<SaveUpgradeData>().Load();  // own production counts the skill as it is now
    // A choice that yields no points leaves the member at its previous value, and the same holds
    // for the two lines of points below.
    producerPoints = ProducerChoicePoints(ProdValue, g.Get<SaveUpgradeData>().UpgradePoints4).value_or(producerPoints);
    ghostwriterPoints = LyricsChoicePoints(LyricsValue).value_or(ghostwriterPoints);
    // The signed label is looked up only for the value one past the last index of kStudio: with
    // four entries, indices 0 to 3, that would be 4. For any other value the rule receives a null
    // label.
    const std::optional<LabelData> label = StudioValue == static_cast<int>(kStudio.size()) ? SignedLabel(g) : std::nullopt;
    // The pointer refers to the local optional, so it is valid only during this call.
    studioPoints = StudioChoicePoints(StudioValue, g.Get<StudioDatabase>().StudioOVR, label ? &*label : nullptr).value_or(studioPoints);
}

void SwitcherManager::CreateSong() {
    // A quiet return: nothing is taken, stored or logged. The data carried from steps 1 and 2 must
    // both be present.
    if (!tempSongData || !tempMoneyData || MoneyCheck) return;
    Game& g = game();
    auto& log = g.Logger();
    auto& prefs = g.Prefs();
    const std::string title = tempSongData->songName.ToString();
    // 1 to 4.
    const Feats feats = TakeFeats(title);
    // 5 to 7.
    auto& skills = g.Get<SaveUpgradeData>();
    // The skills must be loaded before the next line and before CheckIndexs, which loads them
    // itself only when the producer choice is 0.
    skills.Load();
    voicePoints = skills.UpgradePoints3;
    // These values go into the draft and the log. The points are worked out from the prefs below,
    // so MoneySummary has to write both copies together.
    const std::array<std::int32_t, 3> idx = g.Get<Statics>().indexsUpg.value_or(std::array<std::int32_t, 3>{});
    CheckIndexs(hand_over::kSelectedProducerIndex.Read(prefs), hand_over::kSelectedLyricsIndex.Read(prefs),
                hand_over::kSelectedStudioIndex.Read(prefs));
    // All four inputs are members set just above, so this must come after both voicePoints and
    // CheckIndexs.
    const float quality = production::SongQuality(producerPoints, ghostwriterPoints, studioPoints, voicePoints);
    // 8, 9.
    const DateTime date = StampDate(title);
    // The energy cost and the word "song" are the same as in SpendMoneySong. If the draft is not
    // kept, the workbench title, the save and the log lines below are all skipped.
    if (!KeepPaid(CarriedDraft(false, feats, quality, {0, 0}, {idx[0], idx[1], idx[2]}, date), title, kEnergyCost, "song"))
        return;
    // 10, 11.
    if (UpgradeSong* bench = UpgradeSong::Current(g); bench && bench->IsEnabled()) bench->SetCurrentSongName(title);
    g.Get<SongDataManager>().SaveSongsToFile();
    log.Info(Fmt("Feat1 = {0} / Feat2 = {1} / YourShare = {2}", feats.handOver.feat1, feats.handOver.feat2,
                 std::to_string(feats.handOver.share)));
    log.Info(Fmt("indexsUpg = {0}, {1}, {2}", std::to_string(idx[0]), std::to_string(idx[1]), std::to_string(idx[2])));
    log.Info(Fmt("producerPoints = {0} / ghostwriterPoints = {1} / studioPoints = {2} / voicePoints = {3}",
                 std::to_string(producerPoints), std::to_string(ghostwriterPoints), std::to_string(studioPoints),
                 std::to_string(voicePoints)));
    log.Info("songOVR saves: " + NumberFormat::ToString(quality));
}

// ---------------------------------------------------------------- building the steps

namespace {

using namespace creator_layout;

// These two names are also lookup keys: the open and close functions find the two creators with
// Child, so a renamed node would no longer be found.
constexpr const char* kRootName = "SongCreatorSteps";
constexpr const char* kOneScreenName = "SongCreator";

// Steps 2 and 3 both call this. Step 2 stores only an index and step 3 turns it back into a price,
// which works only if both hold the same tables in the same order.
void GivePrices(SwitcherManager& part) {
    part.amountsMoneyLyrics = production::Prices(production::kLyrics);
    part.amountsMoneyProducer = production::Prices(production::kProducer);
    part.amountsMoneyStudio = production::Prices(production::kStudio);
}

ui::Node* CreatorPanel(Game& game) {
    const auto& list = game.Get<ScenesController::Statics>().scenesSt;
    constexpr auto kPanel = static_cast<std::size_t>(panels::kSongCreator);
    // The size test covers a scene whose list is too short to contain the creator. Callers get
    // null then and must check for it.
    return list.size() > kPanel ? list[kPanel] : nullptr;
}

}  // namespace

ui::Node& SwitcherManager::BuildSteps(ui::Node& panel) {
    auto scope = panel.ui().Building();
    ui::Node& root = kit::Fill(panel, kRootName);
    // Hidden before any part is added, because the parts are linked only after Add and their
    // OnEnable depends on those links. OpenMultiStep shows the finished tree.
    root.SetActive(false);
    root.Add<ui::Image>().SetColor(theme::kBackground);
    auto& cont = root.Add<CreatorSteps>();
    FeatsPanel& feats = feats_panel::Add(root);
    std::array<ui::Node*, 3> pages{};
    // A plain pointer, so the close handlers can copy it and keep using it after this function has
    // returned.
    Game* game = &panel.ui().game();
    for (int k = 0; k < 3; ++k) {
        // Its own title, so the two ways of making a song never look alike; every step closes.
        ui::Node& page = StepPage(root, k + 1, "StepByStepSong", "Step-by-step song");
        page.SetActive(k == 0);
        pages[static_cast<std::size_t>(k)] = &page;
        ui::Button& close = kit::IconButton(page, "Close", "fa:xmark", 96);
        close.node().Place({0, 1}, {theme::kMargin + 48, -theme::kSpace5 - 48}, {96, 96});
        close.onClick.AddListener([game] { SwitcherManager::CloseSteps(*game); });
    }
    cont.homeObject = pages[0];
    cont.Songs2Object = pages[1];
    cont.Songs3Object = pages[2];
    auto& back = root.Add<StepsBack>();
    back.cont = &cont;
    back.feats = &feats;
    back.steps = pages;
    back.close = [game] { CloseSteps(*game); };

    // Step 1: the title, the genre and the theme.
    {
        ui::Node& page = *pages[0];
        ui::Node& body = StepBody(page);
        // Step 1 uses three parts of this class: this one for the title and the saving, and one on
        // each carousel node holding that carousel's values.
        auto& step = body.Add<SwitcherManager>();
        const TitleCard title = BuildTitleCard(body);
        step.songNameInput = title.input;
        step.SongTitleExists = title.exists;
        step.SongTitleInvalid = title.invalid;
        const CarouselParts genre = CarouselCard(body, "Genre", kBelowTitle, "Genre", "Genre", false);
        const CarouselParts themeParts = CarouselCard(body, "Theme", kBelowTitle + kCarousel + theme::kCardGap, "Theme", "Theme", false);
        // The node is found by the name given to CarouselCard above, so the card must be built
        // first and the two strings must agree.
        auto& genrePart = body.At("Genre").Add<SwitcherManager>();
        genrePart.amounts = production::Names(production::kGenres);
        genrePart.displayText = genre.label;
        auto& themePart = body.At("Theme").Add<SwitcherManager>();
        themePart.amounts = production::Names(production::kThemes);
        themePart.displayText = themeParts.label;
        step.genreSwitcher = &genrePart;
        step.themeSwitcher = &themePart;
        // The handlers outlive this function. Capturing by reference is sound because genrePart
        // and themePart refer to components in the tree, not to local objects.
        genre.next->onClick.AddListener([&genrePart] { genrePart.Next(); });
        genre.prev->onClick.AddListener([&genrePart] { genrePart.Previous(); });
        themeParts.next->onClick.AddListener([&themePart] { themePart.Next(); });
        themeParts.prev->onClick.AddListener([&themePart] { themePart.Previous(); });

        ui::Button& next = FootButton(body, "Continue", "Next", "Next", true, 0);
        auto& button = next.node().Add<nextscene>();
        button.switcherManager = &step;
        button.songsCreatorCont = &cont;
        button.textToChange = title.hint;
        // Saving comes first so that the move to step 2 works with the title now in the field, not
        // an earlier one.
        next.onClick.AddListener([&step, &button] {
            step.TempSongDataSave();
            button.NextSceneSwitcher();
        });
    }

    // Step 2: who writes, produces and records it.
    {
        ui::Node& page = *pages[1];
        ui::Node& body = StepBody(page);
        auto& prices = body.Add<SwitcherManager>();
        GivePrices(prices);
        prices.LyricsMoneySwitcher = prices.ProducerMoneySwitcher = prices.StudioMoneySwitcher = &prices;
        using Row = PriceRow<SwitcherManager>;
        // The order of the rows fixes the order of the returned texts, so row 0 must stay lyrics,
        // row 1 producer and row 2 studio to match the three assignments below.
        const std::array<Row, 3> rows{{
            {"Lyrics", "ProdLyrics", "Lyrics", production::Labels(production::kLyrics), &SwitcherManager::NextMoney,
             &SwitcherManager::PreviousMoney},
            {"Producer", "Producer", "Producer", production::Labels(production::kProducer), &SwitcherManager::NextMoney2,
             &SwitcherManager::PreviousMoney2},
            {"Studio", "ProdStudio", "Studio", production::Labels(production::kStudio), &SwitcherManager::NextMoney3,
             &SwitcherManager::PreviousMoney3},
        }};
        const std::array<ui::Text*, 3> priceTexts = PriceCarousels(body, prices, rows, &SwitcherManager::switcherManager1);
        prices.displayTextMoney = priceTexts[0];
        prices.displayTextMoney2 = priceTexts[1];
        prices.displayTextMoney3 = priceTexts[2];
        // The last argument places the button: step 1's single button uses 0, while this pair uses
        // -1 and 1.
        FootButton(body, "Back", "Back", "Back", false, -1).onClick.AddListener([&cont] { cont.songs2Off(); });
        // The order matters. MoneySummary loads the title that TempMoneyDataSave logs, and it
        // writes the indices to the prefs, which the summary reads when step 3 is enabled.
        FootButton(body, "Continue", "Next", "Next", true, 1).onClick.AddListener([&prices, &cont] {
            prices.MoneySummary();
            prices.TempMoneyDataSave();
            cont.songs3On();
        });
    }

    // Step 3: what it costs, with the feats, and the song.
    {
        ui::Node& page = *pages[2];
        auto& summary = StepBody(page).Add<SwitcherManager>();
        GivePrices(summary);
        // The button is given the same energy constant that SpendMoneySong charges, so the two
        // cannot drift apart.
        ui::Button& create = BuildSummary(page, summary, cont, feats, {"CreateSong", "Create song", true, kEnergyCost}, &summary.lyricsText);
        auto& after = create.node().Add<nextscene>();
        after.switcherManager = &summary;
        after.songsCreatorCont = &cont;
        // Payment comes before creation, as CreateSong looks at MoneyCheck. NextSceneSong runs in
        // either case, even when CreateSong has returned early.
        create.onClick.AddListener([&summary, &after] {
            summary.SpendMoneySong();
            summary.CreateSong();
            after.NextSceneSong();
        });
        summary.songsCreatorCont = &cont;
    }
    return root;
}

void SwitcherManager::OpenMultiStep(Game& game) {
    ui::Node* panel = CreatorPanel(game);
    if (!panel) {
        game.Logger().Warning("The song-creator panel is not in this scene");
        return;
    }
    ui::Node* steps = panel->Child(kRootName);
    // The steps are built on the first visit only. Later visits find them by name, so their state
    // has to be reset below.
    if (!steps) steps = &BuildSteps(*panel);
    if (ui::Node* one = panel->Child(kOneScreenName)) one->SetActive(false);
    if (auto* cont = steps->Get<CreatorSteps>()) cont->resetScenes();
    // A fresh visit starts with an empty title.
    if (ui::Node* field = steps->Find("Step1/Body/TitleCard/TitleInput"))
        if (auto* input = field->Get<ui::InputField>()) input->SetTextWithoutNotify("");
    // The steps are shown only after the page and title are reset, and the panel last, so nothing
    // from the previous visit appears.
    steps->SetActive(true);
    panel->SetActive(true);
}

void SwitcherManager::OpenOneScreen(Game& game) {
    ui::Node* panel = CreatorPanel(game);
    if (!panel) {
        game.Logger().Warning("The song-creator panel is not in this scene");
        return;
    }
    // The steps need not exist yet; unlike OpenMultiStep, this never builds them.
    if (ui::Node* steps = panel->Child(kRootName)) steps->SetActive(false);
    if (ui::Node* one = panel->Child(kOneScreenName)) one->SetActive(true);
    panel->SetActive(true);
}

void SwitcherManager::CloseSteps(Game& game) {
    ui::Node* panel = CreatorPanel(game);
    // No warning here, unlike the two open functions: with no panel there is nothing to close.
    if (!panel) return;
    // The panel is hidden before its contents are swapped, so the one-screen creator does not
    // flash up while closing.
    panel->SetActive(false);
    // Hidden, the panel is set back to the one-screen creator that opens it by default.
    if (ui::Node* steps = panel->Child(kRootName)) steps->SetActive(false);
    if (ui::Node* one = panel->Child(kOneScreenName)) one->SetActive(true);
}
