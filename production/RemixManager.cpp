// RemixManager: the remix setup scene.
//
// Sections: rules - showing - carousels - steps 1 and 2 - the summary - paying and
// creating - building the scene.
#include "production/RemixManager.h"

#include <algorithm>
#include <cmath>

#include "core/DailyStatDB.h"
#include "core/Kit.h"
#include "core/Localization.h"
#include "core/MoneyText.h"
#include "core/Panels.h"
#include "core/PlayerProfileDB.h"
#include "core/ReleasesDatabase.h"
#include "core/SaveUpgradeData.h"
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
#include "production/SwitcherManager.h"
#include "production/UpgradeSong.h"
#include "production/nextscene.h"
#include "sim/TimeManager.h"

// ---------------------------------------------------------------- rules

std::string RemixManager::RemixTitle(std::string_view source) { return std::string(source) + production::kRemixTag; }

std::optional<std::string> RemixManager::SubstringKey2(std::string_view text) {
    auto key = production::SourceKey(text);
    if (key) game().Logger().Info("OriginalKey: " + *key);
    return key;
}

namespace {

std::string At(const std::vector<std::string>& list, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)] : std::string();
}

}  // namespace

// ---------------------------------------------------------------- showing

void RemixManager::FindWallet() {
    moneyManager = MoneyManager::Hud(game());
    energyManager = moneyManager ? moneyManager->node().Get<EnergyManager>() : nullptr;
}

void RemixManager::OnEnable() {
    Game& g = game();
    FindWallet();
    if (!setUp_) {
        CheckLabel();
        NameArtist = g.Get<PlayerProfileDB>().NameArtist();
    }
    tempSongData = TempSongData{};
    tempMoneyData = TempMoneyData{};
    tempSongData->DeserializeAndLoad(g);
    g.Get<SongDataManager>().LoadSongsFromFile();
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
        const std::string name = g.Prefs().GetString("SelectedName", "");
        songNameInput->SetText(RemixTitle(name));
        // The remix keeps its source's genre and theme.
        Array<SongReleased> releases = g.Get<ReleasesDatabase>().LoadSongs();
        const auto source = Source(releases);
        if (!source) g.Logger().Warning("No release is named \"" + name + "\"; there is nothing to remix");
        GenreText->SetText(source ? source->Genre.ToString() : std::string());
        ThemeTxt->SetText(source ? source->Theme.ToString() : std::string());
    }
    if (songNameInput) CheckFeats();
}

void RemixManager::OnDisable() {
    // Hiding keeps the feat hand-over: the carried feats live as long as the scene.
    if (textMoneyColor) textMoneyColor->SetColor(originalColor);
    if (textEnergyColor) textEnergyColor->SetColor(originalColor2);
    if (imageComponent) imageComponent->SetColor(originalColor2);
}

void RemixManager::OnDestroy() { SwitcherManager::DelPrefs(game()); }

void RemixManager::ShowWallet() {
    if (walletMoneyText && moneyManager) walletMoneyText->SetText(money_text::FormatMoney(static_cast<float>(moneyManager->money())));
}

std::optional<SongReleased> RemixManager::Source(Array<SongReleased>& releases, std::size_t* at) {
    const std::string name = game().Prefs().GetString("SelectedName", "");
    if (releases.IsNull() || name.empty()) return std::nullopt;
    for (std::size_t i = 0; i < releases.Length(); ++i)
        if (releases[i].SongName == name) {
            if (at) *at = i;
            return releases[i];
        }
    return std::nullopt;
}

void RemixManager::CheckFeats() {
    if (!songNameInput) return;
    const auto key = SubstringKey2(songNameInput->GetText());
    if (!key) return;
    const Array<SongReleased> releases = game().Get<ReleasesDatabase>().LoadSongs();
    if (releases.IsNull()) return;
    for (const auto& song : releases) {
        if (!(song.SongName == *key)) continue;
        auto& prefs = game().Prefs();
        const bool first = !song.Feat1.IsNullOrEmpty(), second = !song.Feat2.IsNullOrEmpty();
        if (first && !second) {
            prefs.SetString("Feat1", song.Feat1.View());
            prefs.SetInt("Feat1Price", 0);
            prefs.SetInt("Feat1Remix", 1);
        } else if (first && second) {
            prefs.SetString("Feat1", song.Feat1.View());
            prefs.SetInt("Feat1Price", 0);
            prefs.SetString("Feat2", song.Feat2.View());
            prefs.SetInt("Feat2Price", 0);
            prefs.SetInt("Feat1Remix", 1);
            prefs.SetInt("Feat2Remix", 1);
        }
        return;
    }
}

// ---------------------------------------------------------------- carousels

std::string RemixManager::GetCurrentValue() const { return At(amounts, currentIndex); }

void RemixManager::UpdateDisplay() {
    if (displayText && !amounts.empty()) displayText->SetText(GetCurrentValue());
}

void RemixManager::UpdateDisplayMoney() {
    if (displayTextMoney2) displayTextMoney2->SetText(At(amountsMoneyProducer, currentIndexMoney2));
    if (displayTextMoney3) displayTextMoney3->SetText(At(amountsMoneyStudio, currentIndexMoney3));
}

void RemixManager::Next() {
    currentIndex = SwitcherManager::Step(currentIndex, +1, static_cast<int>(amounts.size()));
    UpdateDisplay();
    if (upgradeManager) NextUpdate();
}

void RemixManager::Previous() {
    currentIndex = SwitcherManager::Step(currentIndex, -1, static_cast<int>(amounts.size()));
    UpdateDisplay();
    if (upgradeManager) NextUpdate();
}

void RemixManager::StepMoney(int which, int delta) {
    if (!PricesLinked()) return;
    if (which == 2) currentIndexMoney2 = SwitcherManager::Step(currentIndexMoney2, delta, static_cast<int>(amountsMoneyProducer.size()));
    else currentIndexMoney3 = SwitcherManager::Step(currentIndexMoney3, delta, static_cast<int>(amountsMoneyStudio.size()));
    UpdateDisplayMoney();
}

void RemixManager::NextMoney2() { StepMoney(2, +1); }
void RemixManager::NextMoney3() { StepMoney(3, +1); }
void RemixManager::PreviousMoney2() { StepMoney(2, -1); }
void RemixManager::PreviousMoney3() { StepMoney(3, -1); }

void RemixManager::NextUpdate() {
    Game& g = game();
    auto& skills = g.Get<SaveUpgradeData>();
    skills.Load();
    prodPoints = skills.UpgradePoints4;
    const float studioAvg = g.Get<StudioDatabase>().StudioOVR;
    const auto has = [this](const char* entry) { return std::find(amounts.begin(), amounts.end(), entry) != amounts.end(); };
    if (!displayText || currentIndex != 0) return;
    if (has(production::kProducer[1].label)) {
        g.Logger().Info("prodPoints: " + std::to_string(prodPoints));
        displayText->SetText(SwitcherManager::OwnLabel(NameArtist.View(), static_cast<float>(prodPoints) / 10.0f));
    }
    if (has(production::kStudio[1].label) && !amounts.empty()) {
        displayText->SetText(SwitcherManager::OwnLabel(amounts[0], studioAvg));
        g.Logger().Info("StudioAVG: " + NumberFormat::ToString(studioAvg));
    }
}

void RemixManager::CheckLabel() {
    const auto labels = game().Get<LabelDatabase>().LoadLabels();
    const LabelData* label = LabelDatabase::FirstSigned(labels);
    if (!label) return;
    constexpr std::size_t kRows = production::kStudio.size();
    if (amounts.size() == kRows && amounts[1] == production::kStudio[1].label)
        amounts.push_back(CreatorManager::LabelStudioLabel(label->Studio));
    if (amountsMoneyStudio.size() == kRows && amountsMoneyStudio[1] == production::kStudio[1].price)
        amountsMoneyStudio.emplace_back(production::kLabelStudioPrice);
}

// ---------------------------------------------------------------- steps 1 and 2

void RemixManager::SetTempSongData(std::string_view title, std::string_view genre, std::string_view theme) {
    tempSongData = TempSongData{Text(title), Text(genre), Text(theme)};
}

void RemixManager::SetTempMoneyData(std::string_view producer, std::string_view studio) {
    tempMoneyData = TempMoneyData{std::string(), std::string(producer), std::string(studio)};
}

void RemixManager::TempSongDataSave() {
    const std::string title = songNameInput ? songNameInput->GetText() : std::string();
    SetTempSongData(title, GenreText ? GenreText->GetText() : std::string(), ThemeTxt ? ThemeTxt->GetText() : std::string());
    tempSongData->SerializeAndSave(game());
    game().Logger().Info("songName: " + title);
}

void RemixManager::MoneySummary() {
    Game& g = game();
    tempSongData = TempSongData{};
    tempSongData->DeserializeAndLoad(g);
    const std::int32_t producer = ProducerMoneySwitcher ? ProducerMoneySwitcher->currentIndexMoney2 : 0;
    const std::int32_t studio = StudioMoneySwitcher ? StudioMoneySwitcher->currentIndexMoney3 : 0;
    g.Prefs().SetInt("SelectedProducerIndex", producer);
    g.Prefs().SetInt("SelectedStudioIndex", studio);
    g.Get<Statics>().indexsUpg = std::array<std::int32_t, 2>{producer, studio};
    g.Logger().Info(Fmt("indexUpg[0] = {0} / indexUpg[1] = {1}", std::to_string(producer), std::to_string(studio)));
}

void RemixManager::TempMoneyDataSave() {
    SetTempMoneyData(At(amountsMoneyProducer, currentIndexMoney2), At(amountsMoneyStudio, currentIndexMoney3));
    game().Logger().Info(Fmt("TempMoneyData: {0} / {1}", tempSongData ? tempSongData->songName.ToString() : std::string(),
                             std::to_string(currentIndexMoney2)));
}

// ---------------------------------------------------------------- the summary

void RemixManager::LoadAndDisplayMoneyValues() {
    auto& prefs = game().Prefs();
    const std::string producer = At(amountsMoneyProducer, prefs.GetInt("SelectedProducerIndex", 0));
    const std::string studio = At(amountsMoneyStudio, prefs.GetInt("SelectedStudioIndex", 0));
    if (producerText) producerText->SetText(SwitcherManager::SummaryPrice(producer));
    if (studioText) studioText->SetText(SwitcherManager::SummaryPrice(studio));
    if (!prefs.GetString("Feat1", "").empty()) {
        featsCost = std::max<std::int64_t>(prefs.GetInt("Feat1Price", 0), 0) + std::max<std::int64_t>(prefs.GetInt("Feat2Price", 0), 0);
        if (featsText) featsText->SetText(SwitcherManager::FeatsCostText(featsCost));
    } else {
        featsCost = 0;
        if (featsText) featsText->SetText("$0");
    }
    sum_ = SwitcherManager::ParseMoneyValue(producer) + SwitcherManager::ParseMoneyValue(studio) + static_cast<float>(featsCost);
}

void RemixManager::UpdateTotalAmountText() {
    const float m = LabelManager::CalculateDiscounts(game());
    totalAmountInt = SwitcherManager::TotalAmount(sum_, m);
    game().Logger().Info("TotalText: " + std::to_string(totalAmountInt));
    if (totalAmountText) totalAmountText->SetText(SwitcherManager::TotalText(sum_, m));
}

// ---------------------------------------------------------------- paying and creating

std::string RemixManager::CannotCreate() {
    Game& g = game();
    const std::string name = g.Prefs().GetString("SelectedName", "");
    if (!tempSongData || tempSongData->songName.IsNullOrEmpty()) return "no remix title was carried from step 1";
    Array<SongReleased> releases = g.Get<ReleasesDatabase>().LoadSongs();
    if (!Source(releases)) return "no release is named \"" + name + "\"";
    if (!(tempSongData->songName == RemixTitle(name))) return "the carried title \"" + tempSongData->songName.ToString() + "\" is not this remix's";
    if (!g.Get<Statics>().indexsUpg) return "the production choices of step 2 are missing";
    return {};
}

void RemixManager::SpendMoneySong() {
    nextscene::Pay(*this, kEnergyCost, "remix");
    ShowWallet();
}

void RemixManager::CheckIndexs(int StudioValue) {
    Game& g = game();
    if (StudioValue == 0) {
        studioPoints = CreatorManager::StudioCountedPoints(g.Get<StudioDatabase>().StudioOVR);
    } else if (StudioValue >= 1 && StudioValue <= 9) {
        studioPoints = production::kStudio[static_cast<std::size_t>(StudioValue)].points;
    } else if (StudioValue == 10) {
        const auto labels = g.Get<LabelDatabase>().LoadLabels();
        if (const LabelData* l = LabelDatabase::FirstSigned(labels)) studioPoints = l->Studio;
    }
}

namespace {

std::int64_t RosterFee(Game& game, const Array<ArtistData>& roster, const std::string& name) {
    if (name.empty()) return 0;
    if (!roster.IsNull())
        for (const auto& a : roster)
            if (a.artistName == name) return a.fitCost;
    game.Logger().Warning("\"" + name + "\" is not on the roster; no fee is kept for the feat");
    return 0;
}

}  // namespace

void RemixManager::CreateSong() {
    if (!tempSongData || !tempMoneyData || MoneyCheck) return;
    Game& g = game();
    auto& log = g.Logger();
    auto& prefs = g.Prefs();
    const std::string title = tempSongData->songName.ToString();
    // 1 to 3.
    const std::string feat1 = prefs.GetString("Feat1", "");
    const std::string feat2 = prefs.GetString("Feat2", "");
    prefs.SetString(title + "Feat1", feat1);
    prefs.SetString(title + "Feat2", feat2);
    std::int32_t share = prefs.GetInt("YourShare", 100);
    if (share < 0 || share > 100) {
        log.Warning(Fmt("YourShare {0} is outside 0..100; it is taken to the nearest end", std::to_string(share)));
        share = std::clamp(share, 0, 100);
    }
    const Array<ArtistData> roster = g.Get<ArtistsDatabase>().LoadArtists();
    const std::int64_t fee1 = RosterFee(g, roster, feat1);
    const std::int64_t fee2 = RosterFee(g, roster, feat2);
    log.Info(Fmt("featCost = {0} & featCost2 = {1}", std::to_string(fee1), std::to_string(fee2)));
    // 4 to 7.
    auto& releasesDb = g.Get<ReleasesDatabase>();
    Array<SongReleased> releases = releasesDb.LoadSongs();
    std::size_t at = 0;
    const auto source = Source(releases, &at);
    CheckIndexs(prefs.GetInt("SelectedStudioIndex", 0));
    const std::int32_t sourcePoints = production::RemixSourcePoints(source ? source->SongOVR : 0.0f);
    const float quality = production::RemixQuality(0, 0, sourcePoints, studioPoints);
    // 9, 10. The remix is kept first, so a table that cannot be written leaves the source as it was.
    const DateTime date = Today(g);
    createDate = date.ToString();
    prefs.SetString(title + "_DateIndex", createDate);
    const std::array<std::int32_t, 2> idx = g.Get<Statics>().indexsUpg.value_or(std::array<std::int32_t, 2>{});
    auto& drafts = g.Get<SongDataManager>();
    drafts.LoadSongsFromFile();
    drafts.AddSong(SongData(Text(title), tempSongData->genre, tempSongData->theme, TextLiteral<"%singlestatus%">(), 0, TextLiteral<"true">(),
                            TextLiteral<"false">(), feat1.empty() ? Text::Empty() : Text(feat1), feat2.empty() ? Text::Empty() : Text(feat2),
                            fee1, fee2, share, quality, Array<std::int32_t>{0, 0, sourcePoints, studioPoints},
                            Array<std::int32_t>{idx[0], idx[1]}, Array<std::int32_t>{0, 0, 0, 0}, date));
    if (!drafts.SaveList(drafts.songsList)) {
        drafts.songsList.RemoveAt(static_cast<std::size_t>(drafts.songsList.Count() - 1));
        for (const char* suffix : {"Feat1", "Feat2", "_DateIndex"}) prefs.DeleteKey(title + suffix);
        if (moneyManager) moneyManager->AddMoney(totalAmountInt);
        g.Get<DailyStatDB>().Book(&DailyStat::Production, -static_cast<std::int64_t>(totalAmountInt));
        if (energyManager) energyManager->AddEnergy(kEnergyCost);
        log.Error("The new remix could not be saved; what it cost was given back");
        MoneyCheck = true;
        ShowWallet();
        return;
    }
    log.Info("tempSongData.songName : " + title);
    // 8.
    if (source) {
        releases[at].Remixed = TextLiteral<"Remixed">();
        if (!releasesDb.Save(releases)) log.Error("The source release could not be marked as remixed");
    }
    // 11, 12.
    if (UpgradeSong* bench = UpgradeSong::Current(g); bench && bench->IsEnabled()) bench->SetCurrentSongName(title);
    log.Info("songOVR saves: " + NumberFormat::ToString(quality));
    g.Get<Statics>().openSongList = true;
}

// ---------------------------------------------------------------- building the scene

namespace {

using namespace creator_layout;

template <std::size_t N>
std::vector<std::string> Labels(const std::array<production::TierRow, N>& rows) {
    std::vector<std::string> v;
    for (const auto& r : rows) v.emplace_back(r.label);
    return v;
}
template <std::size_t N>
std::vector<std::string> Prices(const std::array<production::TierRow, N>& rows) {
    std::vector<std::string> v;
    for (const auto& r : rows) v.emplace_back(r.price);
    return v;
}

void GivePrices(RemixManager& part) {
    part.amountsMoneyProducer = Prices(production::kProducer);
    part.amountsMoneyStudio = Prices(production::kStudio);
}

// The step line reads the localised pattern each time its step shows.
class StepLine : public ui::Component {
public:
    StepLine(ui::Text& text, int step) : text_(text), step_(step) {}

protected:
    void OnEnable() override {
        const Text pattern = LocalizationCont::UpdateTextStatic(game(), "CreatorStep", "Step {0} of 3");
        text_.SetText(Fmt(pattern.View(), std::to_string(step_)));
    }

private:
    ui::Text& text_;
    int step_;
};

// A step's page under the status bar, opaque over the step below it.
ui::Node& StepPage(ui::Node& parent, int step) {
    ui::Node& page = kit::Fill(parent, "Step" + std::to_string(step));
    page.Add<ui::Image>().SetColor(theme::kBackground);
    ui::Text& title = kit::LocalLabel(page, "Title", "NewRemix", "New remix", theme::kTitle, theme::kText);
    title.bold = true;
    title.node().Place({0.5f, 1}, {0, -theme::kSpace5 - 48}, {640, 80});
    ui::Node& bars = page.AddChild("Steps");
    bars.Place({0.5f, 1}, {0, -160}, {kWidth, 12}, {0.5f, 0.5f});
    const float segment = (kWidth - 2 * theme::kSpace2) / 3;
    for (int k = 0; k < 3; ++k) {
        ui::Node& bar = bars.AddChild("Step" + std::to_string(k + 1));
        bar.Place({0, 0.5f}, {static_cast<float>(k) * (segment + theme::kSpace2), 0}, {segment, 12}, {0, 0.5f});
        kit::Card(bar, k < step ? theme::kAccent : theme::kLine, 6).raycastTarget = false;
    }
    ui::Text& line = kit::Label(page, "StepText", "", theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
    line.node().Place({0.5f, 1}, {0, -196}, {kWidth, 40});
    page.Add<StepLine>(line, step);
    return page;
}

ui::Node& Body(ui::Node& page) { return kit::Fill(page, "Body", 0, 0, 0, kHeader); }

// A card with a caption and one line of text: what step 1 shows of the remix.
ui::Text& InfoCard(ui::Node& body, const char* name, float top, const char* key, const char* english) {
    ui::Node& card = body.AddChild(name);
    card.Place({0.5f, 1}, {0, -top}, {kWidth, kCarousel}, {0.5f, 1});
    kit::Card(card);
    Caption(card, key, english);
    ui::Text& value = kit::Label(card, "Value", "", theme::kHeading, theme::kText);
    value.bold = true;
    value.wrap = false;
    value.autoSize = true;
    value.minFontSize = theme::kCaption;
    value.node().Place({0.5f, 0.5f}, {0, -28}, {kWidth - 2 * kInner, 64});
    return value;
}

// The status bar: cancel, the screen's name, and the wallet with money and energy.
void StatusBar(ui::Node& canvas) {
    ui::Node& bar = canvas.AddChild("StatusBar");
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, 1});
    bar.SetSizeDelta({0, theme::kStatusBarHeight});
    bar.SetAnchoredPosition({0, 0});
    bar.Add<ui::Image>().SetColor(theme::kBackground);
    ui::Button& cancel = kit::IconButton(bar, "Cancel", "fa:xmark", 96);
    cancel.node().Place({0, 0.5f}, {theme::kMargin + 48, 0}, {96, 96});
    ui::Ui* u = &canvas.ui();
    cancel.onClick.AddListener([u] { u->LoadScene(scenes::kPhone); });
    ui::Text& name = kit::LocalLabel(bar, "Title", "RemixASong", "Remix a song", theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft);
    name.bold = true;
    name.node().Place({0, 0.5f}, {theme::kMargin + 120, 0}, {420, 56}, {0, 0.5f});

    ui::Node& wallet = bar.AddChild("Wallet");
    wallet.Place({1, 0.5f}, {-theme::kMargin, 0}, {420, 96}, {1, 0.5f});
    auto& row = wallet.Add<ui::LinearLayout>(ui::LinearLayout::Axis::Horizontal);
    row.spacing = theme::kSpace3;
    row.childAlignment = ui::TextAnchor::MiddleRight;
    std::vector<ui::Text*> values;
    for (const auto& [chipName, icon, color] :
         {std::tuple{"Money", "fa:wallet", theme::kMoney}, std::tuple{"Energy", "fa:bolt", theme::kCaution}}) {
        ui::Node& chip = wallet.AddChild(chipName);
        chip.SetSizeDelta({190, 80});
        kit::Card(chip, theme::kSurface, theme::kChipRadius);
        kit::Icon(chip, "Icon", icon, 40, color).node().Place({0, 0.5f}, {42, 0}, {40, 40});
        ui::Text& value = kit::Label(chip, std::string(chipName) + "Text", "", theme::kCaption, theme::kText, ui::TextAnchor::MiddleRight);
        value.tabularFigures = true;
        value.wrap = false;
        value.node().Place({1, 0.5f}, {-20, 0}, {110, 50}, {1, 0.5f});
        values.push_back(&value);
    }
    // The wallet loads when shown and saves after every action that changed it.
    wallet.Add<EnergyManager>().energyText = values[1];
    wallet.Add<MoneyManager>().moneyText = values[0];
    ui::Node& line = bar.AddChild("Line");
    line.SetAnchors({0, 0}, {1, 0});
    line.SetPivot({0.5f, 0});
    line.SetSizeDelta({0, 2});
    line.Add<ui::Image>().SetColor(theme::kLine);
}

// Esc steps back through the panels and steps, then cancels.
class RemixBack : public ui::Component {
public:
    SongsCreatorCont* cont = nullptr;
    std::array<ui::Node*, 3> steps{};

protected:
    void OnEnable() override {
        ui().PushBackHandler(this, [this] {
            if (cont->artistsObject && cont->artistsObject->ActiveInHierarchy()) cont->ArtistsOff();
            else if (cont->featsObject && cont->featsObject->ActiveInHierarchy()) cont->FeatsOff();
            else if (steps[2]->ActiveSelf()) cont->songs3Off();
            else if (steps[1]->ActiveSelf()) cont->songs2Off();
            else ui().LoadScene(scenes::kPhone);
            return true;
        });
    }
    void OnDisable() override { ui().RemoveBackHandlers(this); }
};

}  // namespace

void RemixManager::BuildScene(ui::Node& root) {
    ui::Node& canvas = kit::CanvasLayer(root, "Canvas", 0);
    canvas.Add<ui::Image>().SetColor(theme::kBackground);
    StatusBar(canvas);
    ui::Node& area = kit::Fill(canvas, "RemixSetup", 0, 0, 0, theme::kStatusBarHeight);
    auto& cont = area.Add<SongsCreatorCont>();
    std::array<ui::Node*, 3> pages{};
    for (int k = 0; k < 3; ++k) {
        pages[static_cast<std::size_t>(k)] = &StepPage(area, k + 1);
        pages[static_cast<std::size_t>(k)]->SetActive(k == 0);
    }
    cont.homeObject = pages[0];
    cont.Songs2Object = pages[1];
    cont.Songs3Object = pages[2];
    auto& back = area.Add<RemixBack>();
    back.cont = &cont;
    back.steps = pages;

    // Step 1: the remix's title, genre and theme.
    ui::Text* titleText = nullptr;
    {
        ui::Node& body = Body(*pages[0]);
        auto& step = body.Add<RemixManager>();
        step.songNameInput = titleText = &InfoCard(body, "TitleCard", 0, "SongTitle", "Title");
        step.GenreText = &InfoCard(body, "Genre", kCarousel + theme::kCardGap, "Genre", "Genre");
        step.ThemeTxt = &InfoCard(body, "Theme", 2 * (kCarousel + theme::kCardGap), "Theme", "Theme");
        FootButton(body, "Continue", "Next", "Next", true, 0).onClick.AddListener([&step, &cont] {
            step.TempSongDataSave();
            cont.songs2On();
        });
    }

    // Step 2: who produces it and where.
    {
        ui::Node& body = Body(*pages[1]);
        auto& prices = body.Add<RemixManager>();
        GivePrices(prices);
        prices.ProducerMoneySwitcher = prices.StudioMoneySwitcher = &prices;
        using Row = PriceRow<RemixManager>;
        const std::array<Row, 2> rows{{
            {"Producer", "Producer", "Producer", Labels(production::kProducer), &RemixManager::NextMoney2, &RemixManager::PreviousMoney2},
            {"Studio", "ProdStudio", "Studio", Labels(production::kStudio), &RemixManager::NextMoney3, &RemixManager::PreviousMoney3},
        }};
        const std::array<ui::Text*, 2> priceTexts = PriceCarousels(body, prices, rows, &RemixManager::RemixManager1);
        prices.displayTextMoney2 = priceTexts[0];
        prices.displayTextMoney3 = priceTexts[1];
        FootButton(body, "Back", "Back", "Back", false, -1).onClick.AddListener([&cont] { cont.songs2Off(); });
        FootButton(body, "Continue", "Next", "Next", true, 1).onClick.AddListener([&prices, &cont] {
            prices.MoneySummary();
            prices.TempMoneyDataSave();
            cont.songs3On();
        });
    }

    // Step 3: what it costs, with the feats, and the remix.
    {
        ui::Node& page = *pages[2];
        ui::Node& body = Body(page);
        auto& summary = body.Add<RemixManager>();
        GivePrices(summary);
        ui::Node& card = body.AddChild("Summary");
        const float rowsHeight = 3 * kRow + theme::kSpace2 + kRow + 24 + theme::kSpace2 + 2 * kRow;
        card.Place({0.5f, 1}, {0, 0}, {kWidth, rowsHeight + 2 * kInner}, {0.5f, 1});
        kit::Card(card);
        float top = kInner;
        summary.producerText = &SummaryRow(card, "ProducerCost", top, "Producer", "Producer");
        summary.studioText = &SummaryRow(card, "StudioCost", top += kRow, "ProdStudio", "Studio");
        summary.featsText = &SummaryRow(card, "FeatsCost", top += kRow, "Feats", "Feats");
        summary.totalAmountText = &TotalRow(card, top);
        ui::Text& wallet = SummaryRow(card, "YourMoney", top, "YourMoney", "Your money");
        wallet.SetColor(summary.originalColor);
        summary.walletMoneyText = summary.textMoneyColor = &wallet;
        ui::Text& energy = SummaryRow(card, "EnergyCost", top += kRow, "EnergyCost", "Energy");
        energy.SetText(std::to_string(kEnergyCost));
        energy.SetColor(summary.originalColor2);
        energy.node().SetStretch(320, 0, 56, 0);
        ui::Image& bolt = kit::Icon(*energy.node().Parent(), "Icon", "fa:bolt", 40, summary.originalColor2);
        bolt.node().Place({1, 0.5f}, {-20, 0}, {40, 40});
        summary.textEnergyColor = &energy;
        summary.imageComponent = &bolt;

        ui::Button& featsButton = FeatsButton(body, rowsHeight + 2 * kInner + theme::kCardGap);
        featsButton.onClick.AddListener([&cont] { cont.FeatsOn(); });

        FootButton(body, "Back", "Back", "Back", false, -1).onClick.AddListener([&cont] { cont.songs3Off(); });
        ui::Button& create = FootButton(body, "Create", "CreateRemix", "Create remix", true, 1);
        auto& after = create.node().Add<nextscene>();
        after.SceneNumber = scenes::kPhone;
        after.remixManager = &summary;
        after.songsCreatorCont = &cont;
        create.onClick.AddListener([&summary, &after] {
            summary.SpendMoneySong();
            summary.CreateSong();
            after.NextSceneRemix();
        });

        ArtistListManager::Setup setup;
        setup.remixText = titleText;
        const ArtistListManager::Panels panels = ArtistListManager::Build(page, cont, setup);
        cont.ListObj = panels.featsPanel;
        if (panels.featsPanel) panels.featsPanel->Add<WhenHidden>([&summary] {
            if (summary.IsEnabled() && summary.node().ActiveInHierarchy()) {
                summary.LoadAndDisplayMoneyValues();
                summary.UpdateTotalAmountText();
            }
        });
    }
}
