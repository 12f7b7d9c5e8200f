// BeatsManager: the studio's shared rules (recommended prices, plays by age, sale rates by
// rating), then the screen: list, creator, beat page, pricing and the sale.
//
// Sections: shared rules - lifecycle - list - creator - beat page - pricing and sale.
#include "beats/BeatsManager.h"

#include <cmath>
#include <limits>

#include "beats/BeatStudioRules.h"
#include "core/Animations.h"
#include "core/AudienceTables.h"
#include "core/BeatDatabase.h"
#include "core/ColorsManager.h"
#include "core/DailyStatDB.h"
#include "core/GalleryManager.h"
#include "core/HandOver.h"
#include "core/Localization.h"
#include "core/Panels.h"
#include "core/PlayerProfileDB.h"
#include "core/SaveUpgradeData.h"
#include "core/ScenesController.h"
#include "core/StudioDatabase.h"
#include "core/TitleRule.h"
#include "core/Today.h"
#include "core/Wallet.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/NumberFormat.h"
#include "platform/Preferences.h"
#include "platform/ui/Ui.h"

namespace {

// A closed pair of bounds for one random draw; both rule tables below hand their ranges to
// Random().Range in this form.
struct Span {
    float from, to;
};

// Rounds up to a 32-bit count, saturating rather than wrapping.
std::int32_t CeilToInt(float v) {
    // The guards run before the cast because converting a float outside the 32-bit range to an
    // integer is undefined. A NaN is the one value unequal to itself and becomes 0; 2147483648.0f
    // is 2^31, the first float past the largest count, so it saturates.
    const float c = std::ceil(v);
    if (!(c == c)) return 0;
    if (c >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
    if (c <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(c);
}

// The share of the launch plays a day of that age plays.
Span PlaysShare(int d) {
    // The single days are matched first and the bands after them rely on that order: day 12 falls
    // through to the "up to 20" line and gets 0.04 to 0.18. The caller settles days 0 and 1
    // itself, so ages here start at 2; a smaller one would land in the "up to 20" band.
    if (d == 2) return {0.55f, 1.3f};
    if (d == 3) return {0.4f, 1.15f};
    if (d == 4) return {0.3f, 1.03f};
    if (d == 5) return {0.25f, 0.85f};
    if (d == 6) return {0.2f, 0.65f};
    if (d == 7) return {0.2f, 0.5f};
    if (d == 8) return {0.15f, 0.4f};
    if (d == 9) return {0.15f, 0.3f};
    if (d == 10) return {0.1f, 0.25f};
    if (d <= 20) return {0.04f, 0.18f};
    if (d <= 35) return {0.02f, 0.11f};
    if (d <= 64) return {0.01f, 0.07f};
    if (d <= 109) return {0.006f, 0.05f};
    if (d <= 219) return {0.004f, 0.04f};
    if (d <= 364) return {0.001f, 0.02f};
    return {0.0005f, 0.01f};
}

}  // namespace

const std::array<Text, 22>& BeatsManager::genres() {
    static const std::array<Text, 22> list{"Afrobeat", "Blues", "Country", "Drill", "Drum & Bass", "Dubstep", "Electronic",
                                           "Folk", "Funk", "Grime", "Hip-Hop", "House", "Jazz", "K-Pop", "Lo-Fi", "Pop",
                                           "R&B", "Rap", "Reggae", "Soul", "Techno", "Trap"};
    return list;
}

std::int32_t BeatsManager::RecommendedCalculate(const BeatData& beat, int tier) {
    // The check comes before the cast to an unsigned index, since a negative tier would turn into
    // a huge one and read outside both price arrays.
    if (tier < 0 || tier > 3) throw ArgumentError("a licence tier is 0 to 3, not " + std::to_string(tier));
    const auto t = static_cast<std::size_t>(tier);
    const float rating = beat.OVR / 10.0f;
    // Worked example: a rating of 73 gives 7.3, and tier 1 has base 7, so 51.1 is floored to 51.
    // For a rating of 5 in tier 3, 0.5 x 95 floors to 47, which is under the minimum of 90, so 90
    // is returned.
    const float price = std::floor(rating * static_cast<float>(kBasePrices[t]));
    const std::int32_t p = CeilToInt(price);  // already whole
    return p > kMinPrices[t] ? p : kMinPrices[t];
}

std::int64_t BeatsManager::CalculatePlays(Game& game, const BeatData& beat, int days) {
    if (days <= 0) return 0;
    // The launch day returns the stored figure without drawing, so it uses up no random number.
    if (days == 1) return beat.plays;
    const Span s = PlaysShare(days);
    // The share is always taken from the launch plays, not from yesterday's, so days do not
    // compound and a later day can beat an earlier one. With 1000 launch plays, day 2 draws
    // between about 550 and 1300, and day 7 between about 200 and 500.
    const float share = game.Random().Range(s.from, s.to);
    // Rounding up means a beat with at least one launch play still gets at least one play at this
    // age. The result passes through a 32-bit count, so an aged day tops out at 2147483647
    // although the return type is wider.
    return CeilToInt(share * static_cast<float>(beat.plays));
}

float BeatsManager::CalculateMultiplier(Game& game, const BeatData& beat, int tier) {
    // Rows by rating: the bands read the stored 0..100 rating against 2..10, so every beat
    // rated 10 or more takes the last row.
    static constexpr Span kRates[8][3] = {
        {{0.0006f, 0.0013f}, {0.00018f, 0.0005f}, {0.000045f, 0.00012f}},
        {{0.0007f, 0.0017f}, {0.0003f, 0.00073f}, {0.00007f, 0.00017f}},
        {{0.0011f, 0.0023f}, {0.00046f, 0.001f}, {0.00011f, 0.00023f}},
        {{0.0016f, 0.0026f}, {0.00065f, 0.0012f}, {0.00016f, 0.00026f}},
        {{0.0021f, 0.0034f}, {0.001f, 0.0015f}, {0.00021f, 0.00034f}},
        {{0.0029f, 0.0044f}, {0.0013f, 0.0019f}, {0.00029f, 0.00044f}},
        {{0.0033f, 0.0052f}, {0.0014f, 0.0023f}, {0.00033f, 0.00052f}},
        {{0.0039f, 0.0062f}, {0.0016f, 0.0025f}, {0.00039f, 0.00062f}},
    };
    const float r = beat.OVR;
    // Each upper edge is exclusive: a value of exactly 6 goes to row 3, not row 2. The number of
    // cases must stay in step with the eight rows of the table.
    const int row = r < 2 ? 0 : r < 4 ? 1 : r < 6 ? 2 : r < 7 ? 3 : r < 8 ? 4 : r < 9 ? 5 : r < 10 ? 6 : 7;
    const int column = tier == 0 ? 0 : tier == 1 ? 1 : 2;
    const Span s = kRates[row][column];
    // One draw for each call, so two calls for the same beat and tier give different rates; a
    // caller that needs one rate for the day has to keep it.
    return game.Random().Range(s.from, s.to);
}

float BeatsManager::ChanceFactor(float ovr) {
    // The factor steps down as the argument grows, from 1.5 to 0.9. Upper edges are exclusive, so
    // 2 gives 1.3 and 8 gives 0.95. The argument is compared as passed, with no rescaling.
    if (ovr < 2) return 1.5f;
    if (ovr < 4) return 1.3f;
    if (ovr < 6) return 1.2f;
    if (ovr < 8) return 1.0f;
    if (ovr < 9) return 0.95f;
    if (ovr < 10) return 0.93f;
    return 0.9f;
}

// ---------------------------------------------------------------- lifecycle

namespace {

constexpr float kFlashSeconds = 0.5f;
constexpr float kNoticeSeconds = 3.0f;
const ui::Color kFlashRed{0.682f, 0, 0, 1};
const ui::Color kHintGrey{0.588f, 0.588f, 0.588f, 1};
constexpr ui::Vec3 kOne{1, 1, 1};

struct LocalText {
    const char* key;
    const char* english;
};
// The order is a contract, because the rest of the class reads LocalizeTexts by number: 0 to 4
// name the bars of the beat page, 5 leads the recommended price, 6 is the delete question and 7
// the resting delete label.
constexpr LocalText kLocalTexts[8] = {{"Melody", "MELODY"}, {"Mastering", "MASTERING"}, {"Soft", "SOFT."},
                                      {"Prod", "PROD"},     {"Studio", "STUDIO"},       {"RecommendedPrice", "RECOMMENDED PRICE"},
                                      {"ForSure", "For sure?"}, {"DeleteThisBeat", "DELETE THIS BEAT"}};

// Points as the screens show them: 73 reads 7.3.
std::string Tenths(float points) { return NumberFormat::ToString(points / 10); }
// Drops the leading character and whatever follows the six colour digits, because the text
// patterns supply their own "#" inside the colour tag.
std::string Hex6(ui::Color c) { return c.ToHex().substr(1, 6); }

// Accepts null because one class serves three panels, and each instance has only some of its
// references set.
void Show(ui::Node* n, bool on) {
    if (n) n->SetActive(on);
}

// The title is the key of a beat throughout this class. The first match wins, and the result is a
// position in the very list passed in, so it must not be used on a list loaded at another time.
std::optional<std::size_t> FindBeat(const std::vector<BeatData>& beats, const std::string& title) {
    for (std::size_t k = 0; k < beats.size(); ++k)
        if (beats[k].BeatName == title) return k;
    return std::nullopt;
}

// Takes a reference object by value instead of a raw pointer: the node may be destroyed during the
// wait, and it is looked up again only when the time is over.
ui::Sequence HideAfter(ui::NodeRef notice, float seconds) {
    co_await ui::Seconds(seconds);
    if (ui::Node* n = notice.Get()) n->SetActive(false);
}

}  // namespace

void BeatsManager::Awake() {
    for (std::size_t k = 0; k < 8; ++k) LocalizeTexts[k] = LocalizationCont::UpdateTextStatic(game(), kLocalTexts[k].key, kLocalTexts[k].english);
    // The resting positions are recorded once, before any pulse can move the arrows; OnDisable and
    // Pulse both rely on them as the true layout.
    for (std::size_t k = 0; k < 8; ++k)
        if (Buttons[k]) StartPos[k] = Buttons[k]->LocalPosition();
    if (OVRobj) StartPosOVR = OVRobj->LocalPosition();
}

void BeatsManager::OnEnable() {
    // Leaving the panel cancels a half-finished delete: the count of presses starts over at every
    // opening.
    SaverDel = 0;
    for (int t = 0; t < 4; ++t) {
        ui::InputField* in = PricesInput[static_cast<std::size_t>(t)];
        // The tier is captured by value, so each field reports its own number. OnDisable removes
        // these listeners; without that, every reopening would add another one and each keystroke
        // would be handled several times.
        if (in) in->onValueChanged.AddListener([this, t](const std::string& text) { OnValueChanged(text, t); });
    }
    // Only the three tier carousels return to their first entry. The genre at index 0 is left out,
    // so the last chosen genre survives closing and reopening the panel.
    currentIndex[1] = currentIndex[2] = currentIndex[3] = 0;
    auto& studio = game().Get<StudioDatabase>();
    // An unreadable home studio must not keep the panel from opening: the error is logged and the
    // home tier counts as 0.
    try {
        studio.LoadData();
        homeStudio_ = studio.StudioOVR;
    } catch (const std::exception& e) {
        game().Logger().Error(std::string("The home studio cannot be read: ") + e.what());
        homeStudio_ = 0;
    }
    // The references that are set tell which panel this instance is: TextUpgrade[0] marks the beat
    // page, the statistics or the container the list, and BeatInput the creator further down.
    if (TextUpgrade[0]) FillBeatPage();
    if (StatTexts[0] || ContentContainer) RefreshList();
    Show(ChangeTitleObj[0], false);
    Show(ChangeTitleObj[1], true);
    // The fields are emptied without notifying, so OnValueChanged does not run, and the stored
    // prices are therefore cleared by hand just below.
    for (ui::InputField* in : PricesInput)
        if (in) in->SetTextWithoutNotify("");
    prices = {0, 0, 0, 0};
    picking_ = false;
    // A sale closed during the cover choice may have left these buttons disabled, and picking_
    // set, so both are released here.
    for (ui::Button* b : saleButtons)
        if (b) b->SetInteractable(true);
    if (BeatInput) {
        BeatInput->SetTextWithoutNotify("");
        for (int c = 0; c < 4; ++c) RefreshCreatorText(c);
        // The shared genre is written again from the kept index, so what NewBeat stores matches
        // what the carousel shows even if no arrow is pressed.
        game().Get<Statics>().BeatGenre = genres()[static_cast<std::size_t>(currentIndex[0])];
    }
}

void BeatsManager::OnDisable() {
    for (ui::InputField* in : PricesInput)
        if (in) in->onValueChanged.RemoveAllListeners();
    // With this status the panel is left on its first sub-panel, so the next opening does not
    // resume in the middle of a later step.
    if (StatusSceneUpg == 1) {
        Show(scene[0], true);
        Show(scene[1], false);
        Show(scene[2], false);
    }
    // The sequences stop with the panel: what they moved goes back to rest.
    for (std::size_t k = 0; k < 8; ++k)
        if (Buttons[k]) {
            Buttons[k]->SetLocalScale(kOne);
            Buttons[k]->SetLocalPosition(StartPos[k]);
        }
    if (OVRobj) {
        OVRobj->SetLocalScale(kOne);
        OVRobj->SetLocalPosition(StartPosOVR);
    }
    // A colour fade cut short by closing would otherwise leave the hint stuck at some shade of
    // red.
    if (BeatInput && BeatInput->placeholder) BeatInput->placeholder->SetColor(kHintGrey);
    noticeSequence_ = 0;
    Show(titleExsists, false);
    Show(titleInvalid, false);
    // Puts back the plain label in place of a "(2/3)" count, matching the counter that OnEnable
    // resets.
    if (TextDeleteButton) TextDeleteButton->SetText(LocalizeTexts[7].ToString());
}

void BeatsManager::Pulse(ui::Node* target, ui::Vec3 rest, float factor) {
    if (!target) return;
    // The recorded rest position is passed, not the current one: a press during a running pulse
    // would otherwise take a displaced position as the new rest and the arrow could drift.
    StartSequence(Animations::ScaleAnimation(*target, kOne, rest, factor, 0.08f));
}

void BeatsManager::ShowNotice(ui::Node* notice) {
    // The old timer has to stop first. If a second notice came 2 seconds after the first, the
    // first timer would still fire and could hide it after 1 second instead of 3. Passing null
    // just clears both notices.
    if (noticeSequence_) ui().Sequences().Stop(noticeSequence_);
    Show(titleExsists, false);
    Show(titleInvalid, false);
    noticeSequence_ = 0;
    if (!notice) return;
    notice->SetActive(true);
    noticeSequence_ = StartSequence(HideAfter(notice->Ref(), kNoticeSeconds));
}

void BeatsManager::CloseList() { NextSceneManager::BackSceneD2(game(), panels::kBeatList); }

void BeatsManager::BackToList() {
    // The panel being left must be named, and only the beat page has TextUpgrade[0]; otherwise
    // this is the creator.
    const int own = TextUpgrade[0] ? panels::kBeatWorkbench : panels::kNewBeat;
    NextSceneManager::NextSceneSt(game(), own, panels::kBeatList);
}

// ---------------------------------------------------------------- list

void BeatsManager::RefreshList() {
    const std::vector<BeatData> beats = game().Get<BeatDatabase>().LoadBeats().Vec();
    std::int32_t onSale = 0;
    for (const auto& b : beats) onSale += b.OnSale() ? 1 : 0;
    if (StatTexts[0]) StatTexts[0]->SetText(std::to_string(beats.size()));
    if (StatTexts[1]) StatTexts[1]->SetText(std::to_string(onSale));
    if (!ContentContainer) return;
    // Old rows go before new ones are made, so a refresh replaces the list instead of adding to
    // it.
    ContentContainer->DestroyChildren();
    bool any = false;
    for (const auto& b : beats) {
        // Beats on sale count in the totals but get no row. With 5 beats of which 2 are on sale,
        // the figures read 5 and 2 and three rows follow.
        if (b.OnSale()) continue;
        // Set before the template is tested, so the empty note depends on the beats themselves and
        // not on whether a row could be built.
        any = true;
        if (!rowTemplate) continue;
        const Row row = rowTemplate(*ContentContainer);
        if (!row.title || !row.line || !row.rating) {
            game().Logger().Error("A beat row needs three texts");
            continue;
        }
        row.title->SetText(b.BeatName.ToString());
        row.line->SetText(b.BeatGenre.ToString() + " Beat \u2022 " + b.CreateDate.ToString("dd.MM.yyyy"));
        row.rating->SetText(Tenths(b.OVR));
        if (row.colour) row.colour->SetColor(ColorsManager::ApplyColorUpg(static_cast<int>(b.OVR)));
        if (row.button) {
            // The title is copied into the listener because the list of beats is local and gone by
            // the time the row is pressed.
            const std::string title = b.BeatName.ToString();
            row.button->onClick.AddListener([this, title] { NextUpgrade(title); });
        }
    }
    Show(emptyNote, !any);
}

void BeatsManager::NextUpgrade(const std::string& title) {
    // Written before the switch, since the beat page reads this title while it opens to find its
    // beat.
    hand_over::kBeatName.Write(game().Prefs(), title);
    NextSceneManager::NextSceneSt(game(), panels::kBeatList, panels::kBeatWorkbench);
}

// ---------------------------------------------------------------- creator

std::string BeatsManager::TierLabel(int carousel, int tier) const {
    const auto t = static_cast<std::size_t>(tier);
    if (carousel == 1) return beat_studio::kSamples[t].label;
    if (carousel == 2) return beat_studio::kPlugins[t].label;
    // Only the label and the value of the first studio tier follow the player's home studio; its
    // price comes from the table like the others.
    if (tier == 0) return beat_studio::HomeStudioLabel(beat_studio::kStudios[0].label, homeStudio_);
    return beat_studio::kStudios[t].label;
}

float BeatsManager::TierValue(int carousel, int tier) const {
    const auto t = static_cast<std::size_t>(tier);
    if (carousel == 1) return beat_studio::kSamples[t].value;
    if (carousel == 2) return beat_studio::kPlugins[t].value;
    return tier == 0 ? homeStudio_ : beat_studio::kStudios[t].value;
}

std::int32_t BeatsManager::TierPrice(int carousel, int tier) const {
    const auto t = static_cast<std::size_t>(tier);
    return carousel == 1 ? beat_studio::kSamples[t].price : carousel == 2 ? beat_studio::kPlugins[t].price : beat_studio::kStudios[t].price;
}

void BeatsManager::RefreshCreatorText(int carousel) {
    if (carousel == 0) {
        if (TextDisplay[0]) TextDisplay[0]->SetText(genres()[static_cast<std::size_t>(currentIndex[0])].ToString());
        return;
    }
    // Text 0 is the genre, then each carousel owns a label and a price: samples 1 and 2, plugins 3
    // and 4, studio 5 and 6. For carousel 2 the formula gives 3.
    const auto label = static_cast<std::size_t>(2 * carousel - 1);
    const int tier = currentIndex[static_cast<std::size_t>(carousel)];
    if (TextDisplay[label]) TextDisplay[label]->SetText(TierLabel(carousel, tier));
    if (TextDisplay[label + 1]) TextDisplay[label + 1]->SetText(beat_studio::PriceText(TierPrice(carousel, tier)));
}

void BeatsManager::NextSwitcher(int n) {
    if (n < 0 || n > 3) return;
    // 22 is the size of the genre list and must change with it, or some genres become unreachable
    // or the index runs past the end.
    const int length = n == 0 ? 22 : beat_studio::kTiers;
    auto& i = currentIndex[static_cast<std::size_t>(n)];
    i = (i + 1) % length;
    if (n == 0) game().Get<Statics>().BeatGenre = genres()[static_cast<std::size_t>(i)];
    RefreshCreatorText(n);
    const auto k = static_cast<std::size_t>(2 * n);
    Pulse(Buttons[k], StartPos[k], 1.35f);
}

void BeatsManager::PrevSwitcher(int n) {
    if (n < 0 || n > 3) return;
    const int length = n == 0 ? 22 : beat_studio::kTiers;
    auto& i = currentIndex[static_cast<std::size_t>(n)];
    // Adding length - 1 steps back without going negative, which the remainder would keep
    // negative: from 0 with 22 genres, 21 % 22 gives 21, the last one.
    i = (i + length - 1) % length;
    if (n == 0) game().Get<Statics>().BeatGenre = genres()[static_cast<std::size_t>(i)];
    RefreshCreatorText(n);
    const auto k = static_cast<std::size_t>(2 * n + 1);
    Pulse(Buttons[k], StartPos[k], 1.35f);
}

void BeatsManager::NextScene2() {
    if (!BeatInput) return;
    const std::string title = titles::Trim(BeatInput->GetText());
    const titles::Check check = titles::CheckText(title);
    if (check == titles::Check::Empty) {
        if (BeatInput->placeholder) StartSequence(Animations::ColorFade(*BeatInput->placeholder, kFlashRed, kHintGrey, kFlashSeconds));
        return;
    }
    if (check == titles::Check::Invalid) {
        ShowNotice(titleInvalid);
        return;
    }
    // Titles must be unique because every later lookup, the upgrades, the sale and the cover,
    // finds the beat by title alone.
    if (FindBeat(game().Get<BeatDatabase>().LoadBeats().Vec(), title)) {
        ShowNotice(titleExsists);
        return;
    }
    ShowNotice(nullptr);
    auto& studio = game().Get<StudioDatabase>();
    // The studio is read again before the tiers are shown. If that fails, the value from OnEnable
    // stays in use and the step still goes on.
    try {
        studio.LoadData();
        homeStudio_ = studio.StudioOVR;
    } catch (const std::exception& e) {
        game().Logger().Error(std::string("The home studio cannot be read: ") + e.what());
    }
    RefreshCreatorText(3);
    Show(scene[0], false);
    Show(scene[1], true);
}

void BeatsManager::SceneManagment(int n) {
    // The number packs two sub-panels: the tens digit is left and the units digit entered. So 12
    // goes from the tiers to the summary, and 21 goes back. Only 12 computes the total, and
    // NewBeat charges that stored total, so the summary has to be entered this way before a beat
    // is made.
    if (n == 12) {
        const std::int32_t a = TierPrice(1, currentIndex[1]), b = TierPrice(2, currentIndex[2]), c = TierPrice(3, currentIndex[3]);
        TotalCosts = a + b + c;
        const std::array<std::int32_t, 4> shown{a, b, c, TotalCosts};
        for (std::size_t k = 0; k < 4; ++k)
            if (TextSummary[k]) TextSummary[k]->SetText(beat_studio::PriceText(shown[k]));
    }
    const auto from = static_cast<std::size_t>(n / 10), to = static_cast<std::size_t>(n % 10);
    // A digit of 3 or more names no sub-panel and is ignored.
    if (from < 3) Show(scene[from], false);
    if (to < 3) Show(scene[to], true);
}

void BeatsManager::NewBeat() {
    Game& g = game();
    auto& wallet = g.Get<Wallet>();
    const beat_studio::Shortage shortage = beat_studio::NewBeatShortage(TotalCosts, wallet.money(), wallet.energy());
    // Both shortages are tested before returning, so a player short of money and energy sees both
    // flash at once.
    if (shortage.money) wallet.FlashMoney(kFlashSeconds);
    if (shortage.energy) wallet.FlashEnergy(kFlashSeconds);
    if (shortage.Any()) return;
    // The title as the title step passed it.
    const std::string title = BeatInput ? titles::Trim(BeatInput->GetText()) : std::string();
    if (titles::CheckText(title) != titles::Check::Ok) return;
    auto& db = g.Get<BeatDatabase>();
    std::vector<BeatData> beats = db.LoadBeats().Vec();
    auto& skills = g.Get<SaveUpgradeData>();
    skills.Load();
    const std::int32_t software = beat_studio::SoftwarePoints(TierValue(1, currentIndex[1]), TierValue(2, currentIndex[2]));
    const std::int32_t studio = beat_studio::StudioPoints(TierValue(3, currentIndex[3]));
    // Melody and mastering enter as 0, matching the two zero upgrade points stored with the new
    // beat; Upgrade later recomputes the rating with the same function.
    const std::int32_t ovr = beat_studio::Rating(skills.UpgradePoints4, software, studio, 0, 0);
    const Text genre = g.Get<Statics>().BeatGenre;
    beats.emplace_back(Text(title), genre, Array<std::int32_t>{0, 0}, software, studio, ovr, Today(g));
    g.Logger().Info(Fmt("BeatName: {0}\nBeatGenre: {1}\n SoftwarePoints: {2}\nStudioPoints: {3}, OVR: {4}", title, genre.ToString(),
                        std::to_string(software), std::to_string(studio), std::to_string(ovr)));
    // Saving comes before paying: if the save fails, no money or energy is taken and the player
    // stays on the summary.
    if (!db.SaveBeats(Array<BeatData>(beats))) return;
    wallet.SpendMoney(TotalCosts);
    g.Get<DailyStatDB>().Book(&DailyStat::Production, TotalCosts);
    wallet.SubtractEnergy(beat_studio::kNewBeatEnergy);
    Show(scene[0], true);
    Show(scene[2], false);
    NextSceneManager::NextSceneSt(g, panels::kNewBeat, panels::kBeatList);
}

// ---------------------------------------------------------------- beat page

void BeatsManager::FillBeatPage() {
    Game& g = game();
    const std::string title = hand_over::kBeatName.Read(g.Prefs());
    const std::vector<BeatData> beats = g.Get<BeatDatabase>().LoadBeats().Vec();
    const auto at = FindBeat(beats, title);
    // Cleared before the lookup result is tested, so an unknown title leaves no earlier beat
    // behind; the upgrade, delete and sale actions all return at once while Beat is empty.
    Beat.reset();
    if (!at) {
        g.Logger().Warning("No beat titled " + title);
        return;
    }
    Beat = beats[*at];
    // A record without both upgrade values is read as zero points in each, which keeps the
    // indexing below within bounds. This changes only the copy held here; Upgrade does the same on
    // the stored record.
    if (Beat->UpgradePoints.IsNull() || Beat->UpgradePoints.Length() < 2) Beat->UpgradePoints = Array<std::int32_t>{0, 0};
    auto& skills = g.Get<SaveUpgradeData>();
    skills.Load();
    producerPoints = skills.UpgradePoints4;
    for (std::size_t k = 0; k < 2; ++k) upgPoints[k] = std::min(Beat->UpgradePoints[k], beat_studio::kMaxPoints);
    TextUpgrade[0]->SetText(title);
    if (TextUpgrade[1]) TextUpgrade[1]->SetText(Beat->BeatGenre.ToString() + " Beat");
    for (int bar = 0; bar < 5; ++bar) ShowBar(bar);
    ShowRating();
}

// Bars: 0 melody, 1 mastering, 2 software, 3 production skill, 4 studio.
void BeatsManager::ShowBar(int bar) {
    if (!Beat) return;
    struct Look {
        std::int32_t points;
        std::size_t text, slider, local;
        const char* pattern;
    };
    // Texts, sliders and labels are laid out in different orders, so each bar carries its own
    // three indices. Melody, bar 0, writes text 6, slider 3 and label 0; at 73 points it reads 7.3
    // and fills the slider to 0.73.
    const Look looks[5] = {{upgPoints[0], 6, 3, 0, "{0} <color=#{2}>{1}"},
                           {upgPoints[1], 8, 4, 1, "{0} <color=#{2}>{1}"},
                           {Beat->SoftwarePoints, 3, 0, 2, "{0} <color=#{2}>{1}"},
                           {producerPoints, 4, 1, 3, "{0}. <color=#{2}>{1}"},
                           {Beat->StudioPoints, 5, 2, 4, "{0} <color=#{2}>{1}"}};
    const Look& l = looks[bar];
    const ui::Color colour = ColorsManager::ApplyColorUpg(l.points);
    if (ColorSliders[static_cast<std::size_t>(bar)]) ColorSliders[static_cast<std::size_t>(bar)]->SetColor(colour);
    if (TextUpgrade[l.text])
        TextUpgrade[l.text]->SetText(Fmt(l.pattern, LocalizeTexts[l.local].ToString(), Tenths(static_cast<float>(l.points)), Hex6(colour)));
    if (SliderUpgrade[l.slider]) SliderUpgrade[l.slider]->SetValueWithoutNotify(static_cast<float>(l.points) / 100);
    // Only melody and mastering can be bought, so only they have an energy cost and a button,
    // which locks once the points reach the maximum.
    if (bar < 2) {
        const auto b = static_cast<std::size_t>(bar);
        if (TextUpgrade[b == 0 ? 7 : 9]) TextUpgrade[b == 0 ? 7 : 9]->SetText(std::to_string(beat_studio::EnergyCost(upgPoints[b])));
        if (upgButton[b]) upgButton[b]->SetInteractable(upgPoints[b] < beat_studio::kMaxPoints);
    }
}

void BeatsManager::ShowRating() {
    if (!Beat || !TextUpgrade[2]) return;
    TextUpgrade[2]->SetText(Tenths(Beat->OVR));
    TextUpgrade[2]->SetColor(ColorsManager::ApplyColorUpg(static_cast<int>(Beat->OVR)));
}

void BeatsManager::Upgrade(int bar) {
    if (!Beat) return;
    Game& g = game();
    const auto b = static_cast<std::size_t>(bar);
    auto& wallet = g.Get<Wallet>();
    // The cost follows the points held before the press, the same figure ShowBar displayed, so the
    // player pays the price shown.
    const std::int32_t cost = beat_studio::EnergyCost(upgPoints[b]);
    if (upgPoints[b] >= beat_studio::kMaxPoints) return;
    if (wallet.energy() < cost) return;  // short energy: the press does nothing
    wallet.SubtractEnergy(cost);
    auto& skills = g.Get<SaveUpgradeData>();
    skills.Load();
    // The gain is drawn with the freshly loaded producer skill and cut at the maximum, so the last
    // upgrade may add less than was drawn.
    upgPoints[b] = std::min(upgPoints[b] + beat_studio::UpgradeGain(g.Random(), skills.UpgradePoints4), beat_studio::kMaxPoints);
    auto& db = g.Get<BeatDatabase>();
    std::vector<BeatData> beats = db.LoadBeats().Vec();
    const auto at = FindBeat(beats, hand_over::kBeatName.Read(g.Prefs()));
    if (!at) return;
    // The change goes into the record just loaded, not into the copy in Beat, so the other stored
    // fields are kept as they are.
    BeatData& stored = beats[*at];
    if (stored.UpgradePoints.IsNull() || stored.UpgradePoints.Length() < 2) stored.UpgradePoints = Array<std::int32_t>{0, 0};
    stored.UpgradePoints[b] = upgPoints[b];
    producerPoints = skills.UpgradePoints4;
    stored.OVR = static_cast<float>(
        beat_studio::Rating(producerPoints, stored.SoftwarePoints, stored.StudioPoints, stored.UpgradePoints[0], stored.UpgradePoints[1]));
    db.SaveBeats(Array<BeatData>(beats));
    Beat = stored;
    ShowBar(bar);
    // The skill was loaded again for this press, so the producer bar is redrawn along with the
    // upgraded one, in case it has changed since the page opened.
    ShowBar(3);
    ShowRating();
    Pulse(OVRobj, StartPosOVR, 1.3f);
}

void BeatsManager::ChangeTitleOn() {
    if (InputTitle && Beat) InputTitle->SetTextWithoutNotify(Beat->BeatName.ToString());
    Show(ChangeTitleObj[0], true);
    Show(ChangeTitleObj[1], false);
}

void BeatsManager::ApplyNewTitle() {
    Game& g = game();
    const std::string typed = InputTitle ? titles::Trim(InputTitle->GetText()) : std::string();
    auto& db = g.Get<BeatDatabase>();
    std::vector<BeatData> beats = db.LoadBeats().Vec();
    // The beat is found by the title on display, which still holds the old name until a save
    // succeeds.
    const auto at = TextUpgrade[0] ? FindBeat(beats, TextUpgrade[0]->GetText()) : std::nullopt;
    // An unchanged title also counts as taken, because the beat finds itself; the editor then
    // simply closes and nothing is saved.
    if (at && titles::CheckText(typed) == titles::Check::Ok && !FindBeat(beats, typed)) {
        beats[*at].BeatName = Text(typed);
        // The label, the handed-over title and the copy change only after a successful save.
        // Upgrade and ReleaseForSale look the beat up by the handed-over title, so it has to move
        // together with the stored name.
        if (db.SaveBeats(Array<BeatData>(beats))) {
            TextUpgrade[0]->SetText(typed);
            hand_over::kBeatName.Write(g.Prefs(), typed);
            Beat = beats[*at];
        }
    }
    Show(ChangeTitleObj[0], false);
    Show(ChangeTitleObj[1], true);
}

void BeatsManager::DeleteBeat() {
    if (!Beat) return;
    ++SaverDel;
    // The first three presses only show the question with (1/3), (2/3) and (3/3); the fourth one
    // deletes.
    if (SaverDel <= 3) {
        if (TextDeleteButton) TextDeleteButton->SetText(Fmt("{0} ({1}/3)", LocalizeTexts[6].ToString(), std::to_string(SaverDel)));
        return;
    }
    Game& g = game();
    auto& db = g.Get<BeatDatabase>();
    std::vector<BeatData> beats = db.LoadBeats().Vec();
    std::erase_if(beats, [&](const BeatData& b) { return b.BeatName == Beat->BeatName; });
    db.SaveBeats(Array<BeatData>(beats));
    NextSceneManager::NextSceneSt(g, panels::kBeatWorkbench, panels::kBeatList);
}

void BeatsManager::DeleteAllBeats() { game().Get<BeatDatabase>().ClearAllBeats(); }

// ---------------------------------------------------------------- pricing and sale

void BeatsManager::NextForSale() {
    if (!Beat) return;
    game().Logger().Info("BeatOVR: " + NumberFormat::ToString(Beat->OVR));
    for (int t = 0; t < 4; ++t) {
        const auto k = static_cast<std::size_t>(t);
        // These figures must exist before the pricing step is confirmed, because ForSale and
        // ReleaseForSale both combine them with the typed prices.
        Recommendeds[k] = RecommendedCalculate(*Beat, t);
        if (PriceRecommended[k]) PriceRecommended[k]->SetText(Fmt("* {0} ${1}", LocalizeTexts[5].ToString(), std::to_string(Recommendeds[k])));
    }
    Show(scene[0], false);
    Show(scene[1], true);
}

void BeatsManager::OnValueChanged(const std::string& text, int tier) {
    if (tier < 0 || tier > 3) return;
    const auto k = static_cast<std::size_t>(tier);
    const beat_studio::PriceEntry entry = beat_studio::ReadPrice(text);
    prices[k] = entry.price;
    // The cleaned text is written back only when it differs, and without notifying, so the handler
    // does not call itself.
    if (PricesInput[k] && PricesInput[k]->GetText() != entry.text) PricesInput[k]->SetTextWithoutNotify(entry.text);
}

void BeatsManager::ForSale() {
    // The result replaces the typed prices, so the confirmation shows what will be stored and a
    // return to pricing keeps the confirmed figures in prices.
    prices = beat_studio::ConfirmedPrices(prices, Recommendeds);
    for (std::size_t k = 0; k < 4; ++k)
        if (confirmedPrices[k]) confirmedPrices[k]->SetText(beat_studio::PriceText(prices[k]));
    Show(scene[1], false);
    Show(scene[2], true);
}

void BeatsManager::OffReleaseSale() {
    // Going back is blocked while the cover choice runs, since the sale is already saved by then.
    if (picking_) return;
    Show(scene[2], false);
    Show(scene[1], true);
}

void BeatsManager::ReleaseForSale(int i) {
    // The flag also stops a second press during the cover choice, which would otherwise try to
    // release the same beat again.
    if (picking_ || !Beat) return;
    Game& g = game();
    auto& db = g.Get<BeatDatabase>();
    std::vector<BeatData> beats = db.LoadBeats().Vec();
    const auto at = FindBeat(beats, hand_over::kBeatName.Read(g.Prefs()));
    // The stored list decides, not the copy on the page: a beat that is gone or already on sale is
    // refused before its price, date or plays are touched.
    if (!at || beats[*at].OnSale()) {
        g.Logger().Warning("The beat to put on sale is not in the studio");
        BackToList();
        return;
    }
    // Every price positive, whatever path led here.
    prices = beat_studio::ConfirmedPrices(prices, Recommendeds);
    BeatData& beat = beats[*at];
    beat.Status = Text("sale");
    beat.Prices = Array<std::int32_t>{prices[0], prices[1], prices[2], prices[3]};
    beat.ReleaseDate = Today(g);
    auto& fans = g.Get<FansDatabase>();
    // Fans, hype and profile are loaded afresh because the launch plays depend on all three.
    fans.LoadData();
    auto& hype = g.Get<HypeRepDatabase>();
    hype.Load();
    auto& profile = g.Get<PlayerProfileDB>();
    profile.Load();
    const float h = beat_studio::HypeBonus(hype.HypeAmount, profile.LevelComplexity);
    g.Logger().Info("HypeBonus = " + NumberFormat::ToString(h));
    AllStreams = beat_studio::LaunchPlays(g.Random(), beat.OVR, beat_studio::Audience(fans.ReruVeri, fans.FansAmount), h);
    beat.plays = AllStreams;
    // The hit draw works on the launch plays just drawn, and its result is what gets stored.
    // CalculatePlays returns it for day 1 and takes every later day's share from it.
    AllStreams = beat_studio::HitDraw(g.Random(), g.Logger(), AllStreams, beat.OVR, fans.ReruVeri, profile.LevelComplexity);
    beat.plays = AllStreams;
    // This reorders the list, so the reference and the index above may name another beat from here
    // on; the lines below use neither.
    beat_studio::MoveToFront(beats, *at);
    // The sale is kept at once; a cover, when one is picked, follows on its own.
    if (!db.SaveBeats(Array<BeatData>(beats))) return;
    const Text title = Beat->BeatName;
    // Only 1 asks for a cover; any other value finishes at once and leaves the page on its first
    // sub-panel.
    if (i != 1) {
        Show(scene[0], true);
        Show(scene[2], false);
        NextSceneManager::NextSceneSt(g, panels::kBeatWorkbench, panels::kBeatList);
        return;
    }
    picking_ = true;
    for (ui::Button* b : saleButtons)
        if (b) b->SetInteractable(false);
    // The title is captured by value, because the local list is gone when the choice ends and
    // positions may have changed; EndSale finds the beat again by that title.
    StartSequence(g.Get<GalleryManager>().PickCoverThen(*this, 1, [this, title](const Text& cover) { EndSale(title, cover); }));
}

void BeatsManager::EndSale(const Text& title, const Text& cover) {
    Game& g = game();
    picking_ = false;
    for (ui::Button* b : saleButtons)
        if (b) b->SetInteractable(true);
    g.Logger().Info("Cover:" + cover.ToString());
    g.Get<Statics>().NameCover = cover;
    auto& db = g.Get<BeatDatabase>();
    // The list is loaded again so that the cover is added to the present state of the store, not
    // to a list from before the choice. If the title is no longer there, nothing is saved and the
    // player still returns to the list.
    std::vector<BeatData> beats = db.LoadBeats().Vec();
    if (const auto at = FindBeat(beats, title.ToString())) {
        beats[*at].CoverName = cover;
        db.SaveBeats(Array<BeatData>(beats));
    }
    Show(scene[2], false);
    NextSceneManager::NextSceneSt(g, panels::kBeatWorkbench, panels::kBeatList);
}
