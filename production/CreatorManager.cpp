// CreatorManager: the song creator.
//
// Sections: rules - showing and hiding - carousels - pages and the title - costs and
// creation - flashes and pops - layout.
#include "production/CreatorManager.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "core/Animations.h"
#include "core/ColorsManager.h"
#include "core/DailyStatDB.h"
#include "core/Kit.h"
#include "core/Localization.h"
#include "core/PlayerProfileDB.h"
#include "core/ReleasesDatabase.h"
#include "core/SaveUpgradeData.h"
#include "core/ScenesController.h"
#include "core/SongDataManager.h"
#include "core/MoneyText.h"
#include "core/Today.h"
#include "core/Wallet.h"
#include "industry/ArtistListManager.h"
#include "industry/ArtistsDatabase.h"
#include "industry/LabelDatabase.h"
#include "industry/LabelManager.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/NumberFormat.h"
#include "platform/Unicode.h"
#include "platform/ui/Ui.h"
#include "production/CreatorLayout.h"
#include "production/ProductionTables.h"
#include "industry/SongsCreatorCont.h"
#include "production/StudioDatabase.h"
#include "production/UpgradeSong.h"
#include "sim/TimeManager.h"

// ---------------------------------------------------------------- rules

namespace {

// Blanks a title may not start or end with: ASCII white space and the Unicode spaces a
// keyboard or a paste can bring (no-break, the typographic spaces, zero-width ones).
bool IsBlank(char32_t c) {
    switch (c) {
        case U' ': case U'\t': case U'\v': case U'\f': case 0x00A0: case 0x1680: case 0x180E: case 0x2028: case 0x2029:
        case 0x202F: case 0x205F: case 0x3000: case 0x200B: case 0x200C: case 0x200D: case 0x2060: case 0xFEFF:
            return true;
        default:
            return c >= 0x2000 && c <= 0x200A;
    }
}

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029; }

// Strict UTF-8: decoding and encoding again gives the same bytes (no stray, truncated or
// overlong sequences), and no surrogate or value past U+10FFFF.
bool ValidUtf8(std::string_view s, const std::vector<char32_t>& cps) {
    if (unicode::Encode(cps) != s) return false;
    return std::none_of(cps.begin(), cps.end(), [](char32_t c) { return (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF; });
}

std::string F1(float v) {
    std::string s = NumberFormat::Format(v, "F1");
    std::replace(s.begin(), s.end(), ',', '.');
    return s;
}

}  // namespace

std::string CreatorManager::TrimTitle(std::string_view typed) {
    const std::vector<char32_t> cps = unicode::Decode(typed);
    if (!ValidUtf8(typed, cps)) {
        // Not text at all: only plain ASCII blanks are cut, so the check still sees the bad bytes.
        const auto first = typed.find_first_not_of(" \t");
        if (first == std::string_view::npos) return {};
        const auto last = typed.find_last_not_of(" \t");
        return std::string(typed.substr(first, last - first + 1));
    }
    std::size_t b = 0, e = cps.size();
    while (b < e && IsBlank(cps[b])) ++b;
    while (e > b && IsBlank(cps[e - 1])) --e;
    return unicode::Encode(std::vector<char32_t>(cps.begin() + static_cast<std::ptrdiff_t>(b), cps.begin() + static_cast<std::ptrdiff_t>(e)));
}

CreatorManager::TitleCheck CreatorManager::CheckTitle(std::string_view title, const Array<SongReleased>& releases,
                                                      const List<SongData>& drafts) {
    if (title.empty()) return TitleCheck::Empty;
    const std::vector<char32_t> cps = unicode::Decode(title);
    if (!ValidUtf8(title, cps)) return TitleCheck::Invalid;
    if (std::any_of(cps.begin(), cps.end(), [](char32_t c) { return c == U'<' || c == U'>' || IsControl(c); }))
        return TitleCheck::Invalid;
    if (!releases.IsNull())
        for (const auto& r : releases)
            if (r.SongName == title) return TitleCheck::Taken;
    if (!drafts.IsNull())
        for (int i = 0; i < drafts.Count(); ++i)
            if (drafts[static_cast<std::size_t>(i)].songName == title) return TitleCheck::Taken;
    return TitleCheck::Ok;
}

float CreatorManager::SongQuality(std::int64_t producer, std::int64_t lyrics, std::int64_t studio, std::int64_t voice) {
    return static_cast<float>(producer + lyrics + studio + voice) / 5.0f / 10.0f;
}

namespace {
// Damaged files aside, the rating runs from 0 to 10.
float SaneRating(float r) { return std::isnan(r) ? 0.0f : std::clamp(r, 0.0f, 10.0f); }
}  // namespace

std::int32_t CreatorManager::StudioShownPoints(float studioOVR) {
    return static_cast<std::int32_t>(std::ceil(SaneRating(studioOVR) * 10.0f));
}

std::int32_t CreatorManager::StudioCountedPoints(float studioOVR) {
    return static_cast<std::int32_t>(std::trunc(SaneRating(studioOVR) * 10.0f));
}

std::string CreatorManager::OwnLabel(std::string_view name, std::int32_t points) {
    return std::string(name) + " (" + F1(static_cast<float>(points) / 10.0f) + ")";
}

std::string CreatorManager::LabelStudioLabel(std::int32_t studio) {
    return Fmt(production::kLabelStudioFormat, NumberFormat::ToString(static_cast<float>(studio) / 10.0f));
}

std::int32_t CreatorManager::TotalCost(std::int64_t lyrics, std::int64_t producer, std::int64_t studio, std::int64_t feat1,
                                       std::int64_t feat2, float discount) {
    const std::int64_t sum = std::max<std::int64_t>(lyrics, 0) + std::max<std::int64_t>(producer, 0) +
                             std::max<std::int64_t>(studio, 0) + std::max<std::int64_t>(feat1, 0) + std::max<std::int64_t>(feat2, 0);
    const float d = std::isnan(discount) ? 1.0f : std::max(discount, 0.0f);
    const float total = std::ceil(d * static_cast<float>(sum));
    // Only absurd fees reach past what a cost holds; such a song is simply out of reach.
    if (total >= static_cast<float>(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(total);
}

std::string CreatorManager::CostText(std::int64_t amount) { return "$" + NumberFormat::Format(amount, "N0"); }

std::string CreatorManager::CompactCostText(std::int64_t amount) {
    if (amount < 100000) return CostText(amount);
    return "$" + MoneyManager::FormatString(static_cast<float>(amount));
}

std::string CreatorManager::DiscountTag(std::int32_t discount) {
    return Fmt(" <size=80%><color=#007906>(-{0}%)", std::to_string(discount));
}

int CreatorManager::Step(int index, int delta, int n) {
    if (n <= 0) return 0;
    const int i = ((index % n) + n) % n;
    return delta > 0 ? (i + 1) % n : (i + n - 1) % n;
}

void CreatorManager::DelPrefs(Game& game) {
    auto& p = game.Prefs();
    for (const char* key : {"Feat1", "Feat2", "Feat1Price", "Feat2Price", "YourShare", "Feat1Remix", "Feat2Remix"}) p.DeleteKey(key);
}

void CreatorManager::DelPrefs() { DelPrefs(game()); }

// ---------------------------------------------------------------- showing and hiding

namespace {

const Text& SingleStatus() { return TextLiteral<"%singlestatus%">(); }
const Text& False() { return TextLiteral<"false">(); }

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
template <std::size_t N>
std::vector<std::string> Names(const std::array<const char*, N>& names) {
    return std::vector<std::string>(names.begin(), names.end());
}

const ui::Color kDarkRed{0.588f, 0, 0, 1};
const ui::Color kPlaceholderGrey{0.588f, 0.588f, 0.588f, 1};
constexpr float kFlashSeconds = 0.5f;
constexpr float kNoticeSeconds = 3.0f;

}  // namespace

void CreatorManager::Awake() {
    amountsGenres = Names(production::kGenres);
    amountsThemes = Names(production::kThemes);
    amounts1 = RowLabels(production::kLyrics);
    amounts2 = RowLabels(production::kProducer);
    amounts3 = RowLabels(production::kStudio);
    amountsMoneyLyrics = RowPrices(production::kLyrics);
    amountsMoneyProducer = RowPrices(production::kProducer);
    amountsMoneyStudio = RowPrices(production::kStudio);
    for (std::size_t k = 0; k < Buttons.size(); ++k)
        if (Buttons[k]) StartPos[k] = Buttons[k]->node().LocalPosition();
}

CreatorManager::Hud CreatorManager::FindHud(Game& game) {
    Hud h;
    h.money = MoneyManager::Hud(game);
    if (!h.money) return h;
    h.energy = h.money->node().Get<EnergyManager>();
    h.time = h.money->node().Get<TimeManager>();
    if (ui::Node* icon = h.money->node().Find("Energy/Icon")) h.energyIcon = icon->Get<ui::Image>();
    return h;
}

void CreatorManager::FindWallet() {
    const Hud h = FindHud(game());
    moneyManager = h.money;
    energyManager = h.energy;
    timeManager = h.time;
    EnergyImage = h.energyIcon;
    // The icon's own colour, taken the first time this icon is seen (before any flash of ours).
    if (EnergyImage && energyIcon_.Get() != &EnergyImage->node()) {
        energyIcon_ = EnergyImage->node().Ref();
        energyIconColor_ = EnergyImage->GetColor();
    }
}

void CreatorManager::OnEnable() {
    FindWallet();
    ui().PushBackHandler(this, [this] { return Back(); });
    // 1. A fresh title; every visit starts on the first page with the feats panel closed.
    if (SongTitleExists) SongTitleExists->SetActive(false);
    if (SongTitleInvalid) SongTitleInvalid->SetActive(false);
    if (songNameInput) songNameInput->SetTextWithoutNotify("");
    if (featsPanel) featsPanel->SetActive(false);
    if (artistsPanel) artistsPanel->SetActive(false);
    ShowPage(1);
    // 2. The production carousels start at the own options; genre and theme stay.
    currentIndex[kLyrics] = currentIndex[kProducer] = currentIndex[kStudio] = 0;
    moneyIndex = {0, 0, 0};
    // 3. What the screen reads.
    NameArtist = game().Get<PlayerProfileDB>().NameArtist();
    SavedSongs = game().Get<ReleasesDatabase>().LoadSongs();
    game().Get<SongDataManager>().LoadSongsFromFile();
    auto& studio = game().Get<StudioDatabase>();
    studio.LoadData();
    auto& skills = game().Get<SaveUpgradeData>();
    skills.Load();
    // 4. The points the own options show.
    studioPoints = StudioShownPoints(studio.StudioOVR);
    prodPoints = skills.UpgradePoints4;
    lyricsPoints = skills.UpgradePoints;
    voicePoints = skills.UpgradePoints3;
    // 5, 6.
    CheckLabel();
    ShowAllLabels();
}

void CreatorManager::OnDisable() {
    ui().RemoveBackHandlers(this);
    DelPrefs();
    // The sequences stop with the screen: leave what they drive at its end state.
    FinishFlashes();
    RestoreArrows();
    noticeSequence_ = 0;
    if (SongTitleExists) SongTitleExists->SetActive(false);
    if (SongTitleInvalid) SongTitleInvalid->SetActive(false);
}

void CreatorManager::OnDestroy() { DelPrefs(); }

bool CreatorManager::Back() {
    if (artistsPanel && artistsPanel->ActiveInHierarchy()) {
        if (feats) feats->ArtistsOff();  // back to the feats panel
        else artistsPanel->SetActive(false);
        return true;
    }
    if (featsPanel && featsPanel->ActiveInHierarchy()) {
        if (feats) feats->FeatsOff();  // refuses while the feats take more than the whole song
        else featsPanel->SetActive(false);
        return true;
    }
    switch (CurrentPage()) {
        case 3: OnOffScene(32); break;
        case 2: OnOffScene(21); break;
        default: Close(); break;
    }
    return true;
}

void CreatorManager::Close() {
    if (ui::Node* panel = node().Parent()) panel->SetActive(false);
    else node().SetActive(false);
}

// ---------------------------------------------------------------- carousels

const std::vector<std::string>& CreatorManager::Labels(int carousel) const {
    switch (carousel) {
        case kGenre: return amountsGenres;
        case kTheme: return amountsThemes;
        case kLyrics: return amounts1;
        case kProducer: return amounts2;
        default: return amounts3;
    }
}

void CreatorManager::CheckLabel() {
    const auto labels = game().Get<LabelDatabase>().LoadLabels();
    const LabelData* found = LabelDatabase::FirstSigned(labels);
    Label = found ? std::optional<LabelData>(*found) : std::nullopt;
    if (!Label) {
        if (amounts3.size() == 11) amounts3.pop_back();
        if (amountsMoneyStudio.size() == 11) amountsMoneyStudio.pop_back();
    } else {
        if (amounts3.size() <= 10) amounts3.resize(11);
        if (amountsMoneyStudio.size() <= 10) amountsMoneyStudio.resize(11);
        amounts3[10] = LabelStudioLabel(Label->Studio);
        amountsMoneyStudio[10] = production::kLabelStudioPrice;
    }
    const int n = static_cast<int>(amounts3.size());
    if (currentIndex[kStudio] >= n) currentIndex[kStudio] = moneyIndex[2] = 0;
}

void CreatorManager::ApplyMyUpg(int carousel) {
    ui::Text* t = carousel >= 0 && carousel < 5 ? displayText[static_cast<std::size_t>(carousel)] : nullptr;
    if (!t) return;
    switch (carousel) {
        case kLyrics: t->SetText(OwnLabel(NameArtist.View(), lyricsPoints)); break;
        case kProducer: t->SetText(OwnLabel(NameArtist.View(), prodPoints)); break;
        case kStudio: t->SetText(OwnLabel(amounts3.at(static_cast<std::size_t>(currentIndex[kStudio])), studioPoints)); break;
        default: break;
    }
}

void CreatorManager::UpdateDisplay(int carousel, const std::vector<std::string>& labels) {
    ui::Text* t = displayText[static_cast<std::size_t>(carousel)];
    const auto i = static_cast<std::size_t>(currentIndex[static_cast<std::size_t>(carousel)]);
    if (t && i < labels.size()) t->SetText(labels[i]);
}

void CreatorManager::UpdateDisplayMoney(int carousel, int priceSlot, const std::vector<std::string>& labels,
                                        const std::vector<std::string>& prices) {
    if (currentIndex[static_cast<std::size_t>(carousel)] != 0) UpdateDisplay(carousel, labels);
    else ApplyMyUpg(carousel);
    ui::Text* t = displayTextMoney[static_cast<std::size_t>(priceSlot)];
    const auto i = static_cast<std::size_t>(moneyIndex[static_cast<std::size_t>(priceSlot)]);
    if (t && i < prices.size()) t->SetText(prices[i]);
}

void CreatorManager::ShowAllLabels() {
    UpdateDisplay(kGenre, amountsGenres);
    UpdateDisplay(kTheme, amountsThemes);
    UpdateDisplayMoney(kLyrics, 0, amounts1, amountsMoneyLyrics);
    UpdateDisplayMoney(kProducer, 1, amounts2, amountsMoneyProducer);
    UpdateDisplayMoney(kStudio, 2, amounts3, amountsMoneyStudio);
}

void CreatorManager::Next(int i) { Turn(i, +1); }
void CreatorManager::Previous(int i) { Turn(i, -1); }

// A production carousel's price steps with it, and the costs follow at once.
void CreatorManager::Turn(int i, int delta) {
    if (i < 0 || i > 4) return;
    const auto c = static_cast<std::size_t>(i);
    currentIndex[c] = Step(currentIndex[c], delta, static_cast<int>(Labels(i).size()));
    if (i >= kLyrics) {
        const auto slot = c - 2;
        const auto& prices = i == kLyrics ? amountsMoneyLyrics : i == kProducer ? amountsMoneyProducer : amountsMoneyStudio;
        moneyIndex[slot] = Step(moneyIndex[slot], delta, static_cast<int>(prices.size()));
    }
    ShowAllLabels();
    if (i >= kLyrics) TotalCosts();
    StartAnimation(delta > 0 ? 2 * i : 2 * i + 1);
}

// ---------------------------------------------------------------- pages and the title

int CreatorManager::CurrentPage() const {
    for (std::size_t k = 0; k < scenes.size(); ++k)
        if (scenes[k] && scenes[k]->ActiveSelf()) return static_cast<int>(k) + 1;
    return 0;
}

void CreatorManager::ShowPage(int page) {
    for (std::size_t k = 0; k < scenes.size(); ++k)
        if (scenes[k]) scenes[k]->SetActive(static_cast<int>(k) + 1 == page);
    if (stepText) {
        const Text pattern = LocalizationCont::UpdateTextStatic(game(), "CreatorStep", "Step {0} of 3");
        stepText->SetText(Fmt(pattern.View(), std::to_string(page)));
    }
    for (std::size_t k = 0; k < stepBars.size(); ++k)
        if (stepBars[k]) stepBars[k]->SetColor(static_cast<int>(k) < page ? theme::kAccent : theme::kLine);
}

void CreatorManager::OnOffScene(int code) {
    const int from = code / 10, to = code % 10;
    if (to < 1 || to > 3) return;
    if (from >= 1 && from <= 3 && scenes[static_cast<std::size_t>(from - 1)]) scenes[static_cast<std::size_t>(from - 1)]->SetActive(false);
    ShowPage(to);
    if (to == 3) TotalCosts();
}

void CreatorManager::NextScene2() {
    if (!songNameInput) return;
    const std::string title = TrimTitle(songNameInput->GetText());
    switch (CheckTitle(title, SavedSongs, game().Get<SongDataManager>().songsList)) {
        case TitleCheck::Empty:
            // Blanks only: clear them so the placeholder shows, then flash it.
            songNameInput->SetTextWithoutNotify("");
            if (songNameInput->placeholder) ColorFlash(*songNameInput->placeholder, kDarkRed, kPlaceholderGrey, kFlashSeconds);
            return;
        case TitleCheck::Invalid: ShowNotice(SongTitleInvalid); return;
        case TitleCheck::Taken: ShowNotice(SongTitleExists); return;
        case TitleCheck::Ok: break;
    }
    songNameInput->SetTextWithoutNotify(title);  // what is shown is what the song will be called
    if (SongTitleExists) SongTitleExists->SetActive(false);
    if (SongTitleInvalid) SongTitleInvalid->SetActive(false);
    OnOffScene(12);
}

namespace {
ui::Sequence HideAfter(ui::NodeRef notice, float seconds) {
    co_await ui::Seconds(seconds);
    if (ui::Node* n = notice.Get()) n->SetActive(false);
}
}  // namespace

void CreatorManager::ShowNotice(ui::Node* notice) {
    if (noticeSequence_) ui().Sequences().Stop(noticeSequence_);
    for (ui::Node* n : {SongTitleExists, SongTitleInvalid})
        if (n) n->SetActive(n == notice);
    if (notice) noticeSequence_ = StartSequence(HideAfter(notice->Ref(), kNoticeSeconds));
}

// ---------------------------------------------------------------- costs and creation

std::int64_t CreatorManager::PriceOf(int slot) const {
    const std::vector<std::string>& prices = slot == 0 ? amountsMoneyLyrics : slot == 1 ? amountsMoneyProducer : amountsMoneyStudio;
    const auto i = static_cast<std::size_t>(moneyIndex[static_cast<std::size_t>(slot)]);
    return i < prices.size() ? production::PriceAmount(prices[i]) : 0;
}

void CreatorManager::TotalCosts() {
    auto& prefs = game().Prefs();
    const std::int64_t a = PriceOf(0), b = PriceOf(1), c = PriceOf(2);
    const std::int64_t d = std::max<std::int64_t>(prefs.GetInt("Feat1Price", 0), 0);
    const std::int64_t e = std::max<std::int64_t>(prefs.GetInt("Feat2Price", 0), 0);
    AllCosts = TotalCost(a, b, c, d, e, LabelManager::CalculateDiscounts(game()));
    const std::array<std::string, 5> texts{CostText(a), CostText(b), CostText(c), CompactCostText(d + e),
                                           CompactCostText(AllCosts) + (Label ? DiscountTag(Label->Discount) : "")};
    for (std::size_t k = 0; k < 5; ++k)
        if (costsText[k]) costsText[k]->SetText(texts[k]);
    game().Get<Statics>().indexsUpg = moneyIndex;
    if (qualityText) {
        const float q = PreviewQuality();
        qualityText->SetText(F1(q));
        qualityText->SetColor(ColorsManager::ApplyColorUpg(static_cast<int>(std::floor(q * 10))));
    }
}

float CreatorManager::PreviewQuality() const {
    const auto& lyrics = production::kLyrics;
    const auto& producer = production::kProducer;
    const auto& studio = production::kStudio;
    const int li = currentIndex[kLyrics], pi = currentIndex[kProducer], si = currentIndex[kStudio];
    const std::int32_t p = pi == 0 ? prodPoints : pi < 13 ? producer[static_cast<std::size_t>(pi)].points : 0;
    const std::int32_t l = li >= 0 && li < 13 ? lyrics[static_cast<std::size_t>(li)].points : 0;
    std::int32_t s = 0;
    if (si == 0) s = StudioCountedPoints(game().Get<StudioDatabase>().StudioOVR);
    else if (si >= 1 && si <= 9) s = studio[static_cast<std::size_t>(si)].points;
    else if (si == 10 && Label) s = Label->Studio;
    return SongQuality(p, l, s, voicePoints);
}

void CreatorManager::CheckIndexs(int ProdValue, int LyricsValue, int StudioValue) {
    if (ProdValue == 0) {
        auto& skills = game().Get<SaveUpgradeData>();
        skills.Load();
        producerPoints = skills.UpgradePoints4;
    } else if (ProdValue >= 1 && ProdValue <= 12) {
        producerPoints = production::kProducer[static_cast<std::size_t>(ProdValue)].points;
    }
    if (LyricsValue >= 0 && LyricsValue <= 12) ghostwriterPoints = production::kLyrics[static_cast<std::size_t>(LyricsValue)].points;
    if (StudioValue == 0) {
        studioPoints = StudioCountedPoints(game().Get<StudioDatabase>().StudioOVR);
    } else if (StudioValue >= 1 && StudioValue <= 9) {
        studioPoints = production::kStudio[static_cast<std::size_t>(StudioValue)].points;
    } else if (StudioValue == 10) {
        const auto labels = game().Get<LabelDatabase>().LoadLabels();
        if (const LabelData* l = LabelDatabase::FirstSigned(labels)) studioPoints = l->Studio;
    }
}

std::int64_t CreatorManager::DrawFee(Game& game, const Array<ArtistData>& roster, const std::string& name, const char* slot) {
    if (!roster.IsNull())
        for (const auto& a : roster)
            if (a.artistName == name) {
                const float r = game.Random().Range(0.7f, 0.95f);
                const auto fee = static_cast<std::int64_t>(std::ceil(r * static_cast<float>(a.fitCost)));
                return std::max<std::int64_t>(fee, 0);
            }
    game.Logger().Warning(Fmt("{0} \"{1}\" is not on the roster; no fee is due", slot, name));
    return 0;
}

void CreatorManager::CreateSong() {
    Game& g = game();
    auto& log = g.Logger();
    auto& drafts = g.Get<SongDataManager>();
    TotalCosts();  // the costs and indexes of what is on screen now

    // The title was checked on the first page; check it again in case anything changed since.
    const std::string title = TrimTitle(songNameInput ? songNameInput->GetText() : std::string());
    const TitleCheck check = CheckTitle(title, SavedSongs, drafts.songsList);
    if (check != TitleCheck::Ok) {
        ShowPage(1);
        if (check == TitleCheck::Empty) NextScene2();
        else ShowNotice(check == TitleCheck::Taken ? SongTitleExists : SongTitleInvalid);
        return;
    }

    FindWallet();
    if (!moneyManager || !energyManager) {
        log.Warning("No wallet on screen: the song cannot be paid for");
        return;
    }
    const bool energyShort = energyManager->energy() < kEnergyCost;
    if (AllCosts != 0 && moneyManager->money() < AllCosts) {
        FlashMoney();
        if (energyShort) FlashEnergy();
        return;
    }
    if (energyShort) {
        FlashEnergy();
        return;
    }

    auto& prefs = g.Prefs();
    const std::string feat1 = prefs.GetString("Feat1", "");
    const std::string feat2 = prefs.GetString("Feat2", "");
    std::int32_t share = prefs.GetInt("YourShare", 100);
    if (share < 0 || share > 100) {
        log.Warning(Fmt("YourShare {0} is outside 0..100; it is taken to the nearest end", std::to_string(share)));
        share = std::clamp(share, 0, 100);
    }
    log.Info("YourShare = " + std::to_string(share));
    const Array<ArtistData> roster = g.Get<ArtistsDatabase>().LoadArtists();
    const std::int64_t fee1 = feat1.empty() ? 0 : DrawFee(g, roster, feat1, "Feat1");
    const std::int64_t fee2 = feat2.empty() ? 0 : DrawFee(g, roster, feat2, "Feat2");
    log.Info(Fmt("FeatPrice1 = {0} / FeatPrice2 = {1}", std::to_string(fee1), std::to_string(fee2)));

    const auto& idx = g.Get<Statics>().indexsUpg;
    log.Info(Fmt("indexsUpg = {0}, {1}, {2}", std::to_string(idx[0]), std::to_string(idx[1]), std::to_string(idx[2])));
    CheckIndexs(currentIndex[kProducer], currentIndex[kLyrics], currentIndex[kStudio]);
    const float quality = SongQuality(producerPoints, ghostwriterPoints, studioPoints, voicePoints);
    log.Info(Fmt("producerPoints = {0} / ghostwriterPoints = {1} / studioPoints = {2} / voicePoints = {3}",
                 std::to_string(producerPoints), std::to_string(ghostwriterPoints), std::to_string(studioPoints),
                 std::to_string(voicePoints)));
    log.Info("SongOVR = " + NumberFormat::ToString(quality));

    const std::size_t genre = static_cast<std::size_t>(currentIndex[kGenre]) % amountsGenres.size();
    const std::size_t theme = static_cast<std::size_t>(currentIndex[kTheme]) % amountsThemes.size();
    const DateTime date = Today(g);
    drafts.AddSong(SongData(Text(title), Text(amountsGenres[genre]), Text(amountsThemes[theme]), SingleStatus(), 0, False(), False(),
                            feat1.empty() ? Text::Empty() : Text(feat1), feat2.empty() ? Text::Empty() : Text(feat2), fee1, fee2,
                            share, quality, Array<std::int32_t>{0, 0}, Array<std::int32_t>{idx[0], idx[1], idx[2]},
                            Array<std::int32_t>{0, 0, 0, 0}, date));
    if (!drafts.SaveList(drafts.songsList)) {
        // Nothing is paid for a song that could not be kept.
        drafts.songsList.RemoveAt(static_cast<std::size_t>(drafts.songsList.Count() - 1));
        log.Error("The new song could not be saved; nothing was spent");
        return;
    }
    if (UpgradeSong* bench = UpgradeSong::Current(g); bench && bench->IsEnabled()) bench->SetCurrentSongName(title);
    drafts.SaveSongsToFile();

    if (AllCosts > 0) {
        moneyManager->SpendMoney(AllCosts);
        g.Get<DailyStatDB>().Book(&DailyStat::Production, AllCosts);
    }
    energyManager->SubtractEnergy(kEnergyCost);

    ShowPage(1);
    if (SceneList) SceneList->SetActive(false);
    NextSceneManager::NextSceneSt(g, 10, 9);
}

// ---------------------------------------------------------------- flashes and pops


void CreatorManager::ColorFlash(ui::Graphic& target, ui::Color from, ui::Color to, float duration) {
    std::erase_if(flashes_, [&](const Flash& f) { return f.graphic == &target || !f.node; });
    flashes_.push_back({target.node().Ref(), &target, to});
    StartSequence(creator_layout::ColorFade(target.node().Ref(), target, from, to, duration));
}

void CreatorManager::FinishFlashes() {
    for (const auto& f : flashes_)
        if (f.node) f.graphic->SetColor(f.target);
    flashes_.clear();
}

// The status bar's texts flash through the wallet, from dark red back to their own colours,
// as every screen's refusals do; the energy icon goes along with its text.
void CreatorManager::FlashMoney() {
    if (moneyManager) moneyManager->FlashShort(kFlashSeconds);
}

void CreatorManager::FlashEnergy() {
    if (energyManager) energyManager->FlashShort(kFlashSeconds);
    if (EnergyImage) ColorFlash(*EnergyImage, kDarkRed, energyIconColor_, kFlashSeconds);
}

void CreatorManager::StartAnimation(int arrow) {
    if (arrow < 0 || arrow >= static_cast<int>(Buttons.size())) return;
    ui::Button* b = Buttons[static_cast<std::size_t>(arrow)];
    if (!b) return;
    arrowsPopped_ = true;
    StartSequence(Animations::ScaleAnimation(b->node(), LocalScale, StartPos[static_cast<std::size_t>(arrow)], 1.35f, 0.08f));
}

void CreatorManager::RestoreArrows() {
    if (!arrowsPopped_) return;
    arrowsPopped_ = false;
    for (std::size_t k = 0; k < Buttons.size(); ++k) {
        if (!Buttons[k]) continue;
        Buttons[k]->node().SetLocalScale(LocalScale);
        Buttons[k]->node().SetLocalPosition(StartPos[k]);
    }
}

// ---------------------------------------------------------------- layout

using namespace creator_layout;

CreatorManager& CreatorManager::Build(ui::Node& panel) {
    auto scope = panel.ui().Building();  // the screen wakes with its links in place
    ui::Node& root = kit::Fill(panel, "SongCreator");
    root.Add<ui::Image>().SetColor(theme::kBackground);
    auto& m = root.Add<CreatorManager>();

    // The header: close, title, and the three steps.
    ui::Button& close = kit::IconButton(root, "Close", "fa:xmark", 96);
    close.node().Place({0, 1}, {theme::kMargin + 48, -theme::kSpace5 - 48}, {96, 96});
    close.onClick.AddListener([&m] { m.Close(); });
    ui::Text& title = kit::LocalLabel(root, "Title", "NewSong", "New song", theme::kTitle, theme::kText);
    title.bold = true;
    title.node().Place({0.5f, 1}, {0, -theme::kSpace5 - 48}, {640, 80});
    ui::Node& steps = root.AddChild("Steps");
    steps.Place({0.5f, 1}, {0, -160}, {kWidth, 12}, {0.5f, 0.5f});
    const float segment = (kWidth - 2 * theme::kSpace2) / 3;
    for (std::size_t k = 0; k < 3; ++k) {
        ui::Node& bar = steps.AddChild("Step" + std::to_string(k + 1));
        bar.Place({0, 0.5f}, {static_cast<float>(k) * (segment + theme::kSpace2), 0}, {segment, 12}, {0, 0.5f});
        m.stepBars[k] = &kit::Card(bar, theme::kLine, 6);
        m.stepBars[k]->raycastTarget = false;
    }
    m.stepText = &kit::Label(root, "StepText", "", theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
    m.stepText->node().Place({0.5f, 1}, {0, -196}, {kWidth, 40});

    std::array<ui::Node*, 3> pages{};
    for (std::size_t k = 0; k < 3; ++k) {
        pages[k] = &kit::Fill(root, "Page" + std::to_string(k + 1), 0, 0, 0, kHeader);
        pages[k]->SetActive(k == 0);
        m.scenes[k] = pages[k];
    }

    // Page 1: the title, the genre and the theme.
    {
        ui::Node& page = *pages[0];
        ui::Node& card = page.AddChild("TitleCard");
        card.Place({0.5f, 1}, {0, 0}, {kWidth, 232}, {0.5f, 1});
        kit::Card(card);
        Caption(card, "SongTitle", "Title");
        ui::Node& field = card.AddChild("TitleInput");
        field.Place({0.5f, 0}, {0, kInner}, {kWidth - 2 * kInner, theme::kPrimaryButton}, {0.5f, 0});
        auto& back = kit::Card(field, theme::kRaised, theme::kChipRadius);
        back.outline = theme::kOutline;
        back.outlineColor = theme::kLine;
        auto& input = field.Add<ui::InputField>();
        input.characterLimit = static_cast<int>(kTitleLimit);
        ui::Text& typed = kit::Label(field, "Text", "", theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft);
        typed.wrap = false;
        typed.node().SetStretch(theme::kSpace4, 0, theme::kSpace4, 0);
        ui::Text& hint = kit::LocalLabel(field, "Placeholder", "SongTitleHint", "Name your song", theme::kHeading, kPlaceholderGrey,
                                         ui::TextAnchor::MiddleLeft);
        hint.wrap = false;
        hint.node().SetStretch(theme::kSpace4, 0, theme::kSpace4, 0);
        input.textComponent = &typed;
        input.placeholder = &hint;
        m.songNameInput = &input;

        m.SongTitleExists = &Notice(page, "SongTitleExists", 232 + theme::kSpace2, "SongTitleExists", "A song with this title already exists");
        m.SongTitleInvalid = &Notice(page, "SongTitleInvalid", 232 + theme::kSpace2, "SongTitleInvalid",
                                     "A title cannot contain < or > or control characters");
        const float top = 232 + theme::kSpace2 + 88 + theme::kSpace2;
        const CarouselParts genre = CarouselCard(page, "Genre", top, "Genre", "Genre", false);
        const CarouselParts themeParts = CarouselCard(page, "Theme", top + kCarousel + theme::kCardGap, "Theme", "Theme", false);
        m.displayText[kGenre] = genre.label;
        m.displayText[kTheme] = themeParts.label;
        m.Buttons[0] = genre.next;
        m.Buttons[1] = genre.prev;
        m.Buttons[2] = themeParts.next;
        m.Buttons[3] = themeParts.prev;
        FootButton(page, "Continue", "Next", "Next", true, 0).onClick.AddListener([&m] { m.NextScene2(); });
    }

    // Page 2: who writes, produces and records it.
    {
        ui::Node& page = *pages[1];
        const CarouselParts lyrics = CarouselCard(page, "Lyrics", 0, "ProdLyrics", "Lyrics", true);
        const CarouselParts producer = CarouselCard(page, "Producer", kProductionCarousel + theme::kCardGap, "Producer", "Producer", true);
        const CarouselParts studio = CarouselCard(page, "Studio", 2 * (kProductionCarousel + theme::kCardGap), "ProdStudio", "Studio", true);
        const std::array<const CarouselParts*, 3> parts{&lyrics, &producer, &studio};
        for (std::size_t k = 0; k < 3; ++k) {
            m.displayText[k + 2] = parts[k]->label;
            m.displayTextMoney[k] = parts[k]->price;
            m.Buttons[2 * (k + 2)] = parts[k]->next;
            m.Buttons[2 * (k + 2) + 1] = parts[k]->prev;
        }
        FootButton(page, "Back", "Back", "Back", false, -1).onClick.AddListener([&m] { m.OnOffScene(21); });
        FootButton(page, "Continue", "Next", "Next", true, 1).onClick.AddListener([&m] { m.OnOffScene(23); });
    }
    for (int i = 0; i < 5; ++i) {
        m.Buttons[static_cast<std::size_t>(2 * i)]->onClick.AddListener([&m, i] { m.Next(i); });
        m.Buttons[static_cast<std::size_t>(2 * i + 1)]->onClick.AddListener([&m, i] { m.Previous(i); });
    }

    // Page 3: what it costs, with the feats.
    {
        ui::Node& page = *pages[2];
        ui::Node& card = page.AddChild("Summary");
        float top = kInner;
        const float rowsHeight = 4 * kRow + theme::kSpace2 + kRow + 24 + theme::kSpace2 + 2 * kRow;
        card.Place({0.5f, 1}, {0, 0}, {kWidth, rowsHeight + 2 * kInner}, {0.5f, 1});
        kit::Card(card);
        m.costsText[0] = &SummaryRow(card, "LyricsCost", top, "ProdLyrics", "Lyrics");
        m.costsText[1] = &SummaryRow(card, "ProducerCost", top += kRow, "Producer", "Producer");
        m.costsText[2] = &SummaryRow(card, "StudioCost", top += kRow, "ProdStudio", "Studio");
        m.costsText[3] = &SummaryRow(card, "FeatsCost", top += kRow, "Feats", "Feats");
        m.costsText[4] = &TotalRow(card, top);
        SummaryRow(card, "EnergyCost", top, "EnergyCost", "Energy").SetText(std::to_string(kEnergyCost));
        m.qualityText = &SummaryRow(card, "Quality", top += kRow, "StartingQuality", "Starting quality");

        ui::Button& featsButton = FeatsButton(page, rowsHeight + 2 * kInner + theme::kCardGap);

        FootButton(page, "Back", "Back", "Back", false, -1).onClick.AddListener([&m] { m.OnOffScene(32); });
        FootButton(page, "Create", "CreateSong", "Create song", true, 1).onClick.AddListener([&m] { m.CreateSong(); });

        // The feats panel and its artist picker come up over the summary; whenever the
        // panel closes, the costs are brought up to date with the feats it left.
        auto& cont = page.Add<SongsCreatorCont>();
        const ArtistListManager::Panels panels = ArtistListManager::Build(page, cont);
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
