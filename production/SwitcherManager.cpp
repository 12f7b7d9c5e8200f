// SwitcherManager: the step-by-step song creator.
//
// Sections: rules - showing and hiding - carousels - steps 1 and 2 - the summary - paying
// and creating - building the steps.
#include "production/SwitcherManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/DailyStatDB.h"
#include "core/Kit.h"
#include "core/Localization.h"
#include "core/MoneyText.h"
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
#include "production/nextscene.h"
#include "sim/TimeManager.h"

// ---------------------------------------------------------------- rules

namespace {

// Fixed-point text with a point for the decimal mark, whatever the device's number format.
std::string Fixed(double v, int decimals) {
    std::string s = NumberFormat::Format(v, decimals == 0 ? "F0" : "F1");
    std::replace(s.begin(), s.end(), ',', '.');
    return s;
}

}  // namespace

std::string SwitcherManager::FormatMoney(std::int64_t a) {
    const auto fl = [](double x) { return std::floor(x); };
    const double d = static_cast<double>(a);
    if (a <= 0) return "0";
    if (a < 1000) return std::to_string(a);
    if (a < 10000) return Fixed(fl(d / 100) / 10, 1) + "K";
    if (a < 1000000) {
        const bool decimal = a <= 99999 && a % 1000 != 0;
        return Fixed(fl(d / 100) / 10, decimal ? 1 : 0) + "K";
    }
    if (a < 100000000) return Fixed(fl(d / 10000) / 100, 1) + "M";
    if (a < 1000000000) return Fixed(fl(d / 1000000), 0) + "M";
    return Fixed(fl(d / 10000000) / 100, 1) + "B";
}

float SwitcherManager::ParseMoneyValue(std::string_view text) {
    std::string s;
    for (const char c : text)
        if (c != ',') s += c;
    if (s.empty()) return 0;
    s.erase(0, 1);
    float v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return 0;
    return v;
}

std::string SwitcherManager::GetMoneyValue(std::string_view text) {
    return "$" + std::string(text.empty() ? text : text.substr(1));
}

std::string SwitcherManager::SummaryPrice(std::string_view priceText) {
    // The paid tiers read "$1,200" and show as they are; the own options' "0$" would read "$$".
    if (!priceText.empty() && priceText.front() == '$') return GetMoneyValue(priceText);
    return CreatorManager::CostText(production::PriceAmount(priceText));
}

std::string SwitcherManager::FeatsCostText(std::int64_t featsCost) {
    if (featsCost <= 99999) return "$" + NumberFormat::Format(featsCost, "N0");
    return "$" + FormatMoney(featsCost);
}

std::int32_t SwitcherManager::TotalAmount(float sum, float discount) {
    const float d = std::isnan(discount) ? 1.0f : std::max(discount, 0.0f);
    const float total = std::ceil(d * std::max(sum, 0.0f));
    if (!(total < static_cast<float>(std::numeric_limits<std::int32_t>::max()))) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(total);
}

std::string SwitcherManager::TotalText(float sum, float discount) {
    const auto n0 = [](double v) { return NumberFormat::Format(v, "N0"); };
    if (sum == 0 || (discount == 1.0f && sum < 100000)) return "$" + n0(sum);
    if (discount == 1.0f) return "$" + FormatMoney(static_cast<std::int64_t>(sum));
    const std::int32_t total = TotalAmount(sum, discount);
    const std::string amount = sum < 100000 ? n0(total) : FormatMoney(total);
    const auto off = static_cast<std::int32_t>(100.0f - std::ceil(discount * 100.0f));
    return Fmt("${0} <size=80%><color=#007906>(-{1}%)", amount, std::to_string(off));
}

std::string SwitcherManager::OwnLabel(std::string_view name, float value) {
    return std::string(name) + " (" + Fixed(static_cast<double>(value), 1) + ")";
}

int SwitcherManager::Step(int index, int delta, int n) { return CreatorManager::Step(index, delta, n); }

void SwitcherManager::DelPrefs(Game& game) { CreatorManager::DelPrefs(game); }

// ---------------------------------------------------------------- showing and hiding

void SwitcherManager::FindWallet() {
    moneyManager = MoneyManager::Hud(game());
    energyManager = moneyManager ? moneyManager->node().Get<EnergyManager>() : nullptr;
    timeManager = moneyManager ? moneyManager->node().Get<TimeManager>() : nullptr;
}

void SwitcherManager::OnEnable() {
    Game& g = game();
    FindWallet();
    // 1. Fresh records, the title carried from step 1.
    tempSongData = TempSongData{};
    tempMoneyData = TempMoneyData{};
    tempSongData->DeserializeAndLoad(g);
    // 2 to 4.
    g.Get<SongDataManager>().LoadSongsFromFile();
    CheckLabel();
    NameArtist = g.Get<PlayerProfileDB>().NameArtist();
    if (SongTitleExists) SongTitleExists->SetActive(false);
    if (SongTitleInvalid) SongTitleInvalid->SetActive(false);
    // 5 to 10.
    if (SummaryLinked()) {
        LoadAndDisplayMoneyValues();
        UpdateTotalAmountText();
    }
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
    DelPrefs(game());
    // A fade cut short by the hiding ends on its resting colour.
    if (textMoneyColor) textMoneyColor->SetColor(originalColor);
    if (textEnergyColor) textEnergyColor->SetColor(originalColor2);
    if (imageComponent) imageComponent->SetColor(originalColor2);
}

void SwitcherManager::OnDestroy() { DelPrefs(game()); }

void SwitcherManager::ShowWallet() {
    if (walletMoneyText && moneyManager) walletMoneyText->SetText(money_text::FormatMoney(static_cast<float>(moneyManager->money())));
}

// ---------------------------------------------------------------- carousels

std::string SwitcherManager::GetCurrentValue() const {
    if (currentIndex < 0 || static_cast<std::size_t>(currentIndex) >= amounts.size()) return {};
    return amounts[static_cast<std::size_t>(currentIndex)];
}

void SwitcherManager::UpdateDisplay() {
    if (displayText && !amounts.empty()) displayText->SetText(GetCurrentValue());
}

void SwitcherManager::UpdateDisplayMoney() {
    const auto at = [](const std::vector<std::string>& list, int i) {
        return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)] : std::string();
    };
    if (displayTextMoney) displayTextMoney->SetText(at(amountsMoneyLyrics, currentIndexMoney));
    if (displayTextMoney2) displayTextMoney2->SetText(at(amountsMoneyProducer, currentIndexMoney2));
    if (displayTextMoney3) displayTextMoney3->SetText(at(amountsMoneyStudio, currentIndexMoney3));
}

void SwitcherManager::Next() {
    currentIndex = Step(currentIndex, +1, static_cast<int>(amounts.size()));
    UpdateDisplay();
    if (upgradeManager) NextUpdate();
}

void SwitcherManager::Previous() {
    currentIndex = Step(currentIndex, -1, static_cast<int>(amounts.size()));
    UpdateDisplay();
    if (upgradeManager) NextUpdate();
}

void SwitcherManager::StepMoney(int which, int delta) {
    if (!PricesLinked()) return;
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

void SwitcherManager::NextUpdate() {
    Game& g = game();
    auto& skills = g.Get<SaveUpgradeData>();
    skills.Load();
    prodPoints = skills.UpgradePoints4;
    lyricsPoints = skills.UpgradePoints;
    const float studioAvg = g.Get<StudioDatabase>().StudioOVR;
    const auto has = [this](const char* entry) { return std::find(amounts.begin(), amounts.end(), entry) != amounts.end(); };
    if (!displayText || currentIndex != 0) return;
    if (has(production::kProducer[1].label)) displayText->SetText(OwnLabel(NameArtist.View(), static_cast<float>(prodPoints) / 10.0f));
    if (has(production::kLyrics[1].label)) displayText->SetText(OwnLabel(NameArtist.View(), static_cast<float>(lyricsPoints) / 10.0f));
    if (has(production::kStudio[1].label) && !amounts.empty()) {
        displayText->SetText(OwnLabel(amounts[0], studioAvg));
        g.Logger().Info("StudioAVG: " + NumberFormat::ToString(studioAvg));
    }
}

// The label's studio is on offer while a contract is signed; it is checked each time the
// part is shown, so a contract signed or ended since is seen.
void SwitcherManager::CheckLabel() {
    const auto labels = game().Get<LabelDatabase>().LoadLabels();
    const LabelData* label = LabelDatabase::FirstSigned(labels);
    const bool studioNames = amounts.size() > 1 && amounts[1] == production::kStudio[1].label;
    const bool studioPrices = amountsMoneyStudio.size() > 1 && amountsMoneyStudio[1] == production::kStudio[1].price;
    constexpr std::size_t kRows = production::kStudio.size();
    if (studioNames) {
        if (label) {
            amounts.resize(std::max(amounts.size(), kRows + 1));
            amounts[kRows] = CreatorManager::LabelStudioLabel(label->Studio);
        } else if (amounts.size() > kRows) {
            amounts.resize(kRows);
        }
        if (static_cast<std::size_t>(currentIndex) >= amounts.size()) currentIndex = 0;
    }
    if (studioPrices) {
        if (label) {
            amountsMoneyStudio.resize(std::max(amountsMoneyStudio.size(), kRows + 1));
            amountsMoneyStudio[kRows] = production::kLabelStudioPrice;
        } else if (amountsMoneyStudio.size() > kRows) {
            amountsMoneyStudio.resize(kRows);
        }
        if (static_cast<std::size_t>(currentIndexMoney3) >= amountsMoneyStudio.size()) currentIndexMoney3 = 0;
    }
}

// ---------------------------------------------------------------- steps 1 and 2

void SwitcherManager::SetTempSongData(std::string_view title, std::string_view genre, std::string_view theme) {
    tempSongData = TempSongData{Text(title), Text(genre), Text(theme)};
}

void SwitcherManager::SetTempMoneyData(std::string_view lyrics, std::string_view producer, std::string_view studio) {
    tempMoneyData = TempMoneyData{std::string(lyrics), std::string(producer), std::string(studio)};
}

void SwitcherManager::TempSongDataSave() {
    // The song is called what the title check accepts: the typed text without blanks at its ends.
    const std::string title = CreatorManager::TrimTitle(songNameInput ? songNameInput->GetText() : std::string());
    SetTempSongData(title, genreSwitcher ? genreSwitcher->GetCurrentValue() : std::string(),
                    themeSwitcher ? themeSwitcher->GetCurrentValue() : std::string());
    tempSongData->SerializeAndSave(game());
    game().Logger().Info("songName: " + title);
}

void SwitcherManager::MoneySummary() {
    Game& g = game();
    tempSongData = TempSongData{};
    tempSongData->DeserializeAndLoad(g);
    const std::int32_t lyrics = LyricsMoneySwitcher ? LyricsMoneySwitcher->currentIndexMoney : 0;
    const std::int32_t producer = ProducerMoneySwitcher ? ProducerMoneySwitcher->currentIndexMoney2 : 0;
    const std::int32_t studio = StudioMoneySwitcher ? StudioMoneySwitcher->currentIndexMoney3 : 0;
    auto& prefs = g.Prefs();
    prefs.SetInt("SelectedLyricsIndex", lyrics);
    prefs.SetInt("SelectedProducerIndex", producer);
    prefs.SetInt("SelectedStudioIndex", studio);
    g.Get<Statics>().indexsUpg = std::array<std::int32_t, 3>{lyrics, producer, studio};
    g.Logger().Info(Fmt("indexUpg[0] = {0} / indexUpg[1] = {1} / indexUpg[2] = {2}", std::to_string(lyrics), std::to_string(producer),
                        std::to_string(studio)));
}

void SwitcherManager::TempMoneyDataSave() {
    const auto at = [](const std::vector<std::string>& list, int i) {
        return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)] : std::string();
    };
    SetTempMoneyData(at(amountsMoneyLyrics, currentIndexMoney), at(amountsMoneyProducer, currentIndexMoney2),
                     at(amountsMoneyStudio, currentIndexMoney3));
    game().Logger().Info(Fmt("TempMoneyData: {0} / {1}", tempSongData ? tempSongData->songName.ToString() : std::string(),
                             std::to_string(currentIndexMoney)));
}

// ---------------------------------------------------------------- the summary

void SwitcherManager::LoadAndDisplayMoneyValues() {
    Game& g = game();
    auto& prefs = g.Prefs();
    const auto at = [](const std::vector<std::string>& list, int i) {
        return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)] : std::string();
    };
    const std::string lyrics = at(amountsMoneyLyrics, prefs.GetInt("SelectedLyricsIndex", 0));
    const std::string producer = at(amountsMoneyProducer, prefs.GetInt("SelectedProducerIndex", 0));
    const std::string studio = at(amountsMoneyStudio, prefs.GetInt("SelectedStudioIndex", 0));
    if (lyricsText) lyricsText->SetText(SummaryPrice(lyrics));
    if (producerText) producerText->SetText(SummaryPrice(producer));
    if (studioText) studioText->SetText(SummaryPrice(studio));
    if (!prefs.GetString("Feat1", "").empty()) {
        // A fee below 0 (only a damaged preference holds one) counts as no fee.
        featsCost = std::max<std::int64_t>(prefs.GetInt("Feat1Price", 0), 0) + std::max<std::int64_t>(prefs.GetInt("Feat2Price", 0), 0);
        if (featsText) featsText->SetText(FeatsCostText(featsCost));
    } else {
        featsCost = 0;
        if (featsText) featsText->SetText("$0");
    }
    sum_ = ParseMoneyValue(lyrics) + ParseMoneyValue(producer) + ParseMoneyValue(studio) + static_cast<float>(featsCost);
}

void SwitcherManager::UpdateTotalAmountText() {
    const float m = LabelManager::CalculateDiscounts(game());
    totalAmountInt = TotalAmount(sum_, m);
    game().Logger().Info("TotalText: " + std::to_string(totalAmountInt));
    if (totalAmountText) totalAmountText->SetText(TotalText(sum_, m));
}

// ---------------------------------------------------------------- paying and creating

std::string SwitcherManager::CannotCreate() {
    Game& g = game();
    if (!tempSongData || tempSongData->songName.IsNullOrEmpty()) return "no song title was carried from step 1";
    auto& drafts = g.Get<SongDataManager>();
    drafts.LoadSongsFromFile();
    const std::string title = tempSongData->songName.ToString();
    switch (CreatorManager::CheckTitle(title, g.Get<ReleasesDatabase>().LoadSongs(), drafts.songsList)) {
        case CreatorManager::TitleCheck::Ok: break;
        case CreatorManager::TitleCheck::Taken: return "the title \"" + title + "\" is already taken";
        default: return "the carried title \"" + title + "\" is not a title a song can have";
    }
    if (!g.Get<Statics>().indexsUpg) return "the production choices of step 2 are missing";
    return {};
}

void SwitcherManager::SpendMoneySong() {
    nextscene::Pay(*this, kEnergyCost, "song");
    ShowWallet();
}

void SwitcherManager::CheckIndexs(int ProdValue, int LyricsValue, int StudioValue) {
    Game& g = game();
    if (ProdValue == 0) {
        auto& skills = g.Get<SaveUpgradeData>();
        skills.Load();
        producerPoints = skills.UpgradePoints4;
    } else if (ProdValue >= 1 && ProdValue <= 12) {
        producerPoints = production::kProducer[static_cast<std::size_t>(ProdValue)].points;
    }
    if (LyricsValue >= 0 && LyricsValue <= 12) ghostwriterPoints = production::kLyrics[static_cast<std::size_t>(LyricsValue)].points;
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

// A featured artist's fee as the roster lists it; an artist no longer on it costs nothing.
std::int64_t RosterFee(Game& game, const Array<ArtistData>& roster, const std::string& name) {
    if (name.empty()) return 0;
    if (!roster.IsNull())
        for (const auto& a : roster)
            if (a.artistName == name) return a.fitCost;
    game.Logger().Warning("\"" + name + "\" is not on the roster; no fee is kept for the feat");
    return 0;
}

}  // namespace

void SwitcherManager::CreateSong() {
    if (!tempSongData || !tempMoneyData || MoneyCheck) return;
    Game& g = game();
    auto& log = g.Logger();
    auto& prefs = g.Prefs();
    const std::string title = tempSongData->songName.ToString();
    // 1 to 4.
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
    // 5 to 7.
    auto& skills = g.Get<SaveUpgradeData>();
    skills.Load();
    voicePoints = skills.UpgradePoints3;
    const std::array<std::int32_t, 3> idx = g.Get<Statics>().indexsUpg.value_or(std::array<std::int32_t, 3>{});
    CheckIndexs(prefs.GetInt("SelectedProducerIndex", 0), prefs.GetInt("SelectedLyricsIndex", 0), prefs.GetInt("SelectedStudioIndex", 0));
    const float quality = CreatorManager::SongQuality(producerPoints, ghostwriterPoints, studioPoints, voicePoints);
    // 8.
    const DateTime date = Today(g);
    createDate = date.ToString();
    prefs.SetString(title + "_DateIndex", createDate);
    // 9.
    auto& drafts = g.Get<SongDataManager>();
    drafts.LoadSongsFromFile();
    drafts.AddSong(SongData(Text(title), tempSongData->genre, tempSongData->theme, TextLiteral<"%singlestatus%">(), 0,
                            TextLiteral<"false">(), TextLiteral<"false">(), feat1.empty() ? Text::Empty() : Text(feat1),
                            feat2.empty() ? Text::Empty() : Text(feat2), fee1, fee2, share, quality, Array<std::int32_t>{0, 0},
                            Array<std::int32_t>{idx[0], idx[1], idx[2]}, Array<std::int32_t>{0, 0, 0, 0}, date));
    if (!drafts.SaveList(drafts.songsList)) {
        // Paid for above: a song that could not be kept is given back, and the step stays.
        drafts.songsList.RemoveAt(static_cast<std::size_t>(drafts.songsList.Count() - 1));
        for (const char* suffix : {"Feat1", "Feat2", "_DateIndex"}) prefs.DeleteKey(title + suffix);
        if (moneyManager) moneyManager->AddMoney(totalAmountInt);
        g.Get<DailyStatDB>().Book(&DailyStat::Production, -static_cast<std::int64_t>(totalAmountInt));
        if (energyManager) energyManager->AddEnergy(kEnergyCost);
        log.Error("The new song could not be saved; what it cost was given back");
        MoneyCheck = true;
        ShowWallet();
        return;
    }
    // 10, 11.
    if (UpgradeSong* bench = UpgradeSong::Current(g); bench && bench->IsEnabled()) bench->SetCurrentSongName(title);
    drafts.SaveSongsToFile();
    log.Info(Fmt("Feat1 = {0} / Feat2 = {1} / YourShare = {2}", feat1, feat2, std::to_string(share)));
    log.Info(Fmt("indexsUpg = {0}, {1}, {2}", std::to_string(idx[0]), std::to_string(idx[1]), std::to_string(idx[2])));
    log.Info(Fmt("producerPoints = {0} / ghostwriterPoints = {1} / studioPoints = {2} / voicePoints = {3}",
                 std::to_string(producerPoints), std::to_string(ghostwriterPoints), std::to_string(studioPoints),
                 std::to_string(voicePoints)));
    log.Info("songOVR saves: " + NumberFormat::ToString(quality));
}

// ---------------------------------------------------------------- building the steps

namespace {

using namespace creator_layout;

constexpr const char* kRootName = "SongCreatorSteps";
constexpr const char* kOneScreenName = "SongCreator";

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
template <std::size_t N>
std::vector<std::string> Names(const std::array<const char*, N>& names) {
    return std::vector<std::string>(names.begin(), names.end());
}

void GivePrices(SwitcherManager& part) {
    part.amountsMoneyLyrics = Prices(production::kLyrics);
    part.amountsMoneyProducer = Prices(production::kProducer);
    part.amountsMoneyStudio = Prices(production::kStudio);
}

ui::Node* PanelTen(Game& game) {
    auto& panels = game.Get<ScenesController::Statics>().scenesSt;
    return panels.size() > 10 ? panels[10] : nullptr;
}

// Esc steps back: the artist picker, the feats panel, step 3, step 2, then the panel closes.
class StepsBack : public ui::Component {
public:
    SongsCreatorCont* cont = nullptr;
    std::array<ui::Node*, 3> steps{};

protected:
    void OnEnable() override {
        ui().PushBackHandler(this, [this] {
            if (cont && cont->artistsObject && cont->artistsObject->ActiveInHierarchy()) cont->ArtistsOff();
            else if (cont && cont->featsObject && cont->featsObject->ActiveInHierarchy()) cont->FeatsOff();
            else if (cont && steps[2]->ActiveSelf()) cont->songs3Off();
            else if (cont && steps[1]->ActiveSelf()) cont->songs2Off();
            else SwitcherManager::CloseSteps(game());
            return true;
        });
    }
    void OnDisable() override { ui().RemoveBackHandlers(this); }
};

// A step's page: opaque over the step below it, with the header of the three steps.
ui::Node& StepPage(ui::Node& root, int step) {
    ui::Node& page = kit::Fill(root, "Step" + std::to_string(step));
    page.Add<ui::Image>().SetColor(theme::kBackground);
    ui::Text& title = kit::LocalLabel(page, "Title", "NewSong", "New song", theme::kTitle, theme::kText);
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
    ui::Text& stepText = kit::Label(page, "StepText", "", theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
    stepText.node().Place({0.5f, 1}, {0, -196}, {kWidth, 40});
    return page;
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

ui::Node& Body(ui::Node& page) { return kit::Fill(page, "Body", 0, 0, 0, kHeader); }

}  // namespace

ui::Node& SwitcherManager::BuildSteps(ui::Node& panel) {
    auto scope = panel.ui().Building();
    ui::Node& root = kit::Fill(panel, kRootName);
    root.SetActive(false);
    root.Add<ui::Image>().SetColor(theme::kBackground);
    auto& cont = root.Add<SongsCreatorCont>();
    std::array<ui::Node*, 3> pages{};
    for (int k = 0; k < 3; ++k) {
        ui::Node& page = StepPage(root, k + 1);
        page.Add<StepLine>(page.At("StepText").Require<ui::Text>(), k + 1);
        page.SetActive(k == 0);
        pages[static_cast<std::size_t>(k)] = &page;
    }
    cont.homeObject = pages[0];
    cont.Songs2Object = pages[1];
    cont.Songs3Object = pages[2];
    auto& back = root.Add<StepsBack>();
    back.cont = &cont;
    back.steps = pages;

    // Step 1: the title, the genre and the theme.
    {
        ui::Node& page = *pages[0];
        ui::Button& close = kit::IconButton(page, "Close", "fa:xmark", 96);
        close.node().Place({0, 1}, {theme::kMargin + 48, -theme::kSpace5 - 48}, {96, 96});
        Game* game = &panel.ui().game();
        close.onClick.AddListener([game] { SwitcherManager::CloseSteps(*game); });

        ui::Node& body = Body(page);
        auto& step = body.Add<SwitcherManager>();
        ui::Node& card = body.AddChild("TitleCard");
        card.Place({0.5f, 1}, {0, 0}, {kWidth, 232}, {0.5f, 1});
        kit::Card(card);
        Caption(card, "SongTitle", "Title");
        ui::Node& field = card.AddChild("TitleInput");
        field.Place({0.5f, 0}, {0, kInner}, {kWidth - 2 * kInner, theme::kPrimaryButton}, {0.5f, 0});
        auto& fieldBack = kit::Card(field, theme::kRaised, theme::kChipRadius);
        fieldBack.outline = theme::kOutline;
        fieldBack.outlineColor = theme::kLine;
        auto& input = field.Add<ui::InputField>();
        input.characterLimit = static_cast<int>(CreatorManager::kTitleLimit);
        ui::Text& typed = kit::Label(field, "Text", "", theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft);
        typed.wrap = false;
        typed.node().SetStretch(theme::kSpace4, 0, theme::kSpace4, 0);
        ui::Text& hint = kit::LocalLabel(field, "Placeholder", "SongTitleHint", "Name your song", theme::kHeading, kMoneyRest,
                                         ui::TextAnchor::MiddleLeft);
        hint.wrap = false;
        hint.node().SetStretch(theme::kSpace4, 0, theme::kSpace4, 0);
        input.textComponent = &typed;
        input.placeholder = &hint;
        step.songNameInput = &input;
        step.SongTitleExists = &Notice(body, "SongTitleExists", 232 + theme::kSpace2, "SongTitleExists", "A song with this title already exists");
        step.SongTitleInvalid = &Notice(body, "SongTitleInvalid", 232 + theme::kSpace2, "SongTitleInvalid",
                                        "A title cannot contain < or > or control characters");
        const float top = 232 + theme::kSpace2 + 88 + theme::kSpace2;
        const CarouselParts genre = CarouselCard(body, "Genre", top, "Genre", "Genre", false);
        const CarouselParts themeParts = CarouselCard(body, "Theme", top + kCarousel + theme::kCardGap, "Theme", "Theme", false);
        auto& genrePart = body.At("Genre").Add<SwitcherManager>();
        genrePart.amounts = Names(production::kGenres);
        genrePart.displayText = genre.label;
        auto& themePart = body.At("Theme").Add<SwitcherManager>();
        themePart.amounts = Names(production::kThemes);
        themePart.displayText = themeParts.label;
        step.genreSwitcher = &genrePart;
        step.themeSwitcher = &themePart;
        genre.next->onClick.AddListener([&genrePart] { genrePart.Next(); });
        genre.prev->onClick.AddListener([&genrePart] { genrePart.Previous(); });
        themeParts.next->onClick.AddListener([&themePart] { themePart.Next(); });
        themeParts.prev->onClick.AddListener([&themePart] { themePart.Previous(); });

        ui::Button& next = FootButton(body, "Continue", "Next", "Next", true, 0);
        auto& button = next.node().Add<nextscene>();
        button.switcherManager = &step;
        button.songsCreatorCont = &cont;
        button.textToChange = &hint;
        next.onClick.AddListener([&step, &button] {
            step.TempSongDataSave();
            button.NextSceneSwitcher();
        });
    }

    // Step 2: who writes, produces and records it.
    {
        ui::Node& page = *pages[1];
        ui::Node& body = Body(page);
        auto& prices = body.Add<SwitcherManager>();
        GivePrices(prices);
        prices.LyricsMoneySwitcher = prices.ProducerMoneySwitcher = prices.StudioMoneySwitcher = &prices;
        using Row = PriceRow<SwitcherManager>;
        const std::array<Row, 3> rows{{
            {"Lyrics", "ProdLyrics", "Lyrics", Labels(production::kLyrics), &SwitcherManager::NextMoney, &SwitcherManager::PreviousMoney},
            {"Producer", "Producer", "Producer", Labels(production::kProducer), &SwitcherManager::NextMoney2, &SwitcherManager::PreviousMoney2},
            {"Studio", "ProdStudio", "Studio", Labels(production::kStudio), &SwitcherManager::NextMoney3, &SwitcherManager::PreviousMoney3},
        }};
        const std::array<ui::Text*, 3> priceTexts = PriceCarousels(body, prices, rows, &SwitcherManager::switcherManager1);
        prices.displayTextMoney = priceTexts[0];
        prices.displayTextMoney2 = priceTexts[1];
        prices.displayTextMoney3 = priceTexts[2];
        FootButton(body, "Back", "Back", "Back", false, -1).onClick.AddListener([&cont] { cont.songs2Off(); });
        FootButton(body, "Continue", "Next", "Next", true, 1).onClick.AddListener([&prices, &cont] {
            prices.MoneySummary();
            prices.TempMoneyDataSave();
            cont.songs3On();
        });
    }

    // Step 3: what it costs, with the feats, and the song.
    {
        ui::Node& page = *pages[2];
        ui::Node& body = Body(page);
        auto& summary = body.Add<SwitcherManager>();
        GivePrices(summary);
        ui::Node& card = body.AddChild("Summary");
        const float rowsHeight = 4 * kRow + theme::kSpace2 + kRow + 24 + theme::kSpace2 + 2 * kRow;
        card.Place({0.5f, 1}, {0, 0}, {kWidth, rowsHeight + 2 * kInner}, {0.5f, 1});
        kit::Card(card);
        float top = kInner;
        summary.lyricsText = &SummaryRow(card, "LyricsCost", top, "ProdLyrics", "Lyrics");
        summary.producerText = &SummaryRow(card, "ProducerCost", top += kRow, "Producer", "Producer");
        summary.studioText = &SummaryRow(card, "StudioCost", top += kRow, "ProdStudio", "Studio");
        summary.featsText = &SummaryRow(card, "FeatsCost", top += kRow, "Feats", "Feats");
        summary.totalAmountText = &TotalRow(card, top);
        ui::Text& wallet = SummaryRow(card, "YourMoney", top, "YourMoney", "Your money");
        wallet.SetColor(kMoneyRest);
        summary.walletMoneyText = &wallet;
        summary.textMoneyColor = &wallet;
        ui::Text& energy = SummaryRow(card, "EnergyCost", top += kRow, "EnergyCost", "Energy");
        energy.SetText(std::to_string(kEnergyCost));
        energy.SetColor(kEnergyRest);
        energy.node().SetStretch(320, 0, 56, 0);
        ui::Image& bolt = kit::Icon(*energy.node().Parent(), "Icon", "fa:bolt", 40, kEnergyRest);
        bolt.node().Place({1, 0.5f}, {-20, 0}, {40, 40});
        summary.textEnergyColor = &energy;
        summary.imageComponent = &bolt;

        ui::Button& featsButton = FeatsButton(body, rowsHeight + 2 * kInner + theme::kCardGap);
        featsButton.onClick.AddListener([&cont] { cont.FeatsOn(); });

        FootButton(body, "Back", "Back", "Back", false, -1).onClick.AddListener([&cont] { cont.songs3Off(); });
        ui::Button& create = FootButton(body, "Create", "CreateSong", "Create song", true, 1);
        auto& after = create.node().Add<nextscene>();
        after.switcherManager = &summary;
        after.songsCreatorCont = &cont;
        create.onClick.AddListener([&summary, &after] {
            summary.SpendMoneySong();
            summary.CreateSong();
            after.NextSceneSong();
        });

        // The feats panel comes up over the summary; whenever it closes the summary is brought
        // up to date with the feats it left.
        const ArtistListManager::Panels panels = ArtistListManager::Build(page, cont);
        cont.ListObj = panels.featsPanel;
        summary.songsCreatorCont = &cont;
        if (panels.featsPanel) panels.featsPanel->Add<WhenHidden>([&summary] {
            if (summary.IsEnabled() && summary.node().ActiveInHierarchy()) {
                summary.LoadAndDisplayMoneyValues();
                summary.UpdateTotalAmountText();
            }
        });
    }
    return root;
}

void SwitcherManager::OpenMultiStep(Game& game) {
    ui::Node* panel = PanelTen(game);
    if (!panel) {
        game.Logger().Warning("The song-creator panel is not in this scene");
        return;
    }
    ui::Node* steps = panel->Child(kRootName);
    if (!steps) steps = &BuildSteps(*panel);
    if (ui::Node* one = panel->Child(kOneScreenName)) one->SetActive(false);
    if (auto* cont = steps->Get<SongsCreatorCont>()) cont->resetScenes();
    // A fresh visit starts with an empty title.
    if (ui::Node* field = steps->Find("Step1/Body/TitleCard/TitleInput"))
        if (auto* input = field->Get<ui::InputField>()) input->SetTextWithoutNotify("");
    steps->SetActive(true);
    panel->SetActive(true);
}

void SwitcherManager::OpenOneScreen(Game& game) {
    ui::Node* panel = PanelTen(game);
    if (!panel) {
        game.Logger().Warning("The song-creator panel is not in this scene");
        return;
    }
    if (ui::Node* steps = panel->Child(kRootName)) steps->SetActive(false);
    if (ui::Node* one = panel->Child(kOneScreenName)) one->SetActive(true);
    panel->SetActive(true);
}

void SwitcherManager::CloseSteps(Game& game) {
    ui::Node* panel = PanelTen(game);
    if (!panel) return;
    panel->SetActive(false);
    // Hidden, the panel is set back to the one-screen creator that opens it by default.
    if (ui::Node* steps = panel->Child(kRootName)) steps->SetActive(false);
    if (ui::Node* one = panel->Child(kOneScreenName)) one->SetActive(true);
}
