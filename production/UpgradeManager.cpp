// UpgradeManager: the artist's skills and the skills screen.
//
// Sections: the four skills - showing - purchases and the bonus - layout.
#include "production/UpgradeManager.h"

#include <algorithm>
#include <exception>

#include "core/Animations.h"
#include "core/ColorsManager.h"
#include "core/Kit.h"
#include "core/SaveUpgradeData.h"
#include "core/Wallet.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"
#include "production/RewardedAdSkills.h"

// ---------------------------------------------------------------- the four skills

namespace {

// One skill's row in a table of member pointers. The numbered fields of UpgradeManager and
// SaveUpgradeData are reached through it, so loops over k replace four copies of the same code.
struct SkillSlots {
    const char* name;  // node name and the word the log uses
    const char* key;
    const char* english;
    const char* icon;
    std::int32_t UpgradeManager::*points;
    ui::Slider* UpgradeManager::*bar;
    ui::Text* UpgradeManager::*value;
    ui::Text* UpgradeManager::*price;
    std::int32_t SaveUpgradeData::*stored;
    void (UpgradeManager::*plus)();
};

using U = UpgradeManager;
using S = SaveUpgradeData;
// The position here is the skill number used everywhere else: Skill(k), ShowAD's status and the
// arrays ObjADs, RewardAD, StartPos and plusButtons. Reordering the rows would make them disagree
// with the fixed indexes in the UpgradeButtonClick handlers.
const std::array<SkillSlots, 4> kSkills{{
    {"Lyrics", "SkillLyrics", "Lyrics", "fa:pen", &U::upgradePoints, &U::upgradeSlider, &U::upgradePointsText, &U::EnergyPointsText,
     &S::UpgradePoints, &U::UpgradeButtonClick},
    {"Flow", "SkillFlow", "Flow", "fa:music", &U::upgradePoints2, &U::upgradeSlider2, &U::upgradePointsText2, &U::EnergyPointsText2,
     &S::UpgradePoints2, &U::UpgradeButtonClick2},
    {"Voice", "SkillVoice", "Voice", "fa:microphone", &U::upgradePoints3, &U::upgradeSlider3, &U::upgradePointsText3,
     &U::EnergyPointsText3, &S::UpgradePoints3, &U::UpgradeButtonClick3},
    {"Production", "Production", "Production", "fa:sliders", &U::upgradePoints4, &U::upgradeSlider4, &U::upgradePointsText4,
     &U::EnergyPointsText4, &S::UpgradePoints4, &U::UpgradeButtonClick4},
}};

constexpr float kPopFactor = 1.12f;
constexpr float kPopSeconds = 0.08f;
// The draw includes 0, so 12 of the 101 values (0 to 11) make an offer, about 12% for each skill.
constexpr std::int32_t kOfferChance = 11;  // a draw in [0, 101) at or below this offers the skill

// Changes only the store in memory. Saving calls it before the write, and Buy calls it again to
// take back a point whose write failed.
void CopyToStore(Game& game, UpgradeManager& m) {
    auto& store = game.Get<SaveUpgradeData>();
    for (std::size_t k = 0; k < kSkills.size(); ++k) store.*kSkills[k].stored = m.Skill(k);
}

}  // namespace

// The reference lets callers change the field itself; at() throws for k above 3 instead of reading
// past the table.
std::int32_t& UpgradeManager::Skill(std::size_t k) { return this->*kSkills.at(k).points; }

std::int32_t UpgradeManager::CalculateEnergyCost(std::int32_t p) {
    if (p < 0) p = 0;
    // Skill 0 costs 5, skill 40 costs 45 and skill 95 costs 100. From 96 on the sum would pass
    // 100, so the price stays there.
    return p < 96 ? p + 5 : 100;
}

void UpgradeManager::UpgradeEnergyText(std::int32_t points, ui::Text* text) {
    if (text) text->SetText(Fmt("<sprite=0> {0}", std::to_string(CalculateEnergyCost(points))));
}

void UpgradeManager::LoadData() {
    auto& store = game().Get<SaveUpgradeData>();
    // Load comes before any field is touched: if it throws, the fields keep their earlier values
    // and the caller decides what to do.
    store.Load();
    for (const SkillSlots& s : kSkills) {
        const std::int32_t stored = store.*s.stored;
        // Only the field is corrected, not the store: a stored 130 counts as 100 here, and the
        // file keeps 130 until the next save copies the fields over.
        this->*s.points = std::clamp(stored, 0, maxUpgradePoints);
        if (this->*s.points != stored)
            game().Logger().Warning(Fmt("The skill {0} of {1} is out of range; it counts as {2}", s.name, std::to_string(stored),
                                        std::to_string(this->*s.points)));
    }
}

// Writes all four skills together and lets a failed write throw, so each caller must choose
// between undoing its change and keeping it.
void UpgradeManager::SaveUpgradeDB() {
    CopyToStore(game(), *this);
    game().Get<SaveUpgradeData>().Save();
}

// ---------------------------------------------------------------- showing

void UpgradeManager::Awake() {
    for (std::size_t k = 0; k < 4; ++k) {
        if (!AnimationObj[k]) continue;
        // Taken before any offer can move a row, so StartPosDef stays the unshifted position that
        // AddPointsAD returns to.
        StartPosDef[k] = StartPos[k] = AnimationObj[k]->LocalPosition();
        if (!AnimationObjRect[k]) AnimationObjRect[k] = AnimationObj[k];
    }
}

void UpgradeManager::SetRowY(std::size_t k, float y) {
    // Only y changes; 0 is the row's rest at the top of its slot, and the negative kOfferShift
    // lowers it.
    if (ui::Node* r = AnimationObjRect[k]) r->SetAnchoredPosition({r->AnchoredPosition().x, y});
}

void UpgradeManager::OnEnable() {
    try {
        LoadData();
        loaded_ = true;
    } catch (const std::exception& e) {
        // The damaged file has been kept aside; nothing can be bought until it reads again.
        loaded_ = false;
        game().Logger().Error(std::string("The artist's skills cannot be read: ") + e.what());
    }
    // Notice and skills are opposites: exactly one of them is meant to show, depending on whether
    // the load worked.
    if (notice) notice->SetActive(!loaded_);
    if (content_) content_->SetActive(loaded_);
    // Elsewhere the component serves only as a loader, so offers, row positions and the back
    // handler are skipped.
    if (SkillsStart == 1) {
        for (std::size_t k = 0; k < 4; ++k) {
            // Every showing starts without offers and with the rows at rest; an offer left from
            // the last visit is withdrawn before a new draw.
            if (ObjADs[k]) ObjADs[k]->SetActive(false);
            SetRowY(k, 0);
            // A pop cut short by leaving the screen would leave its row enlarged.
            if (AnimationObj[k]) AnimationObj[k]->SetLocalScale({1, 1, 1});
        }
        // Drawn after the reset above, which would otherwise hide the new offer, and before the
        // positions are read below. Without loaded skills there is nothing to add a bonus to.
        if (loaded_ && RewardedAdSkills::CooledDown(game(), AdsNow(ui()))) OnADsRewarded();
        // Read after a possible offer has lowered its row, so a pop plays where the row now stands
        // and does not throw it back up over the offer.
        for (std::size_t k = 0; k < 4; ++k)
            if (AnimationObj[k]) StartPos[k] = AnimationObj[k]->LocalPosition();
        if (panel_) {
            // Esc closes the screen before the tabs take it.
            ui().PushBackHandler(this, [this] {
                // False passes the key on to the next handler, true uses it up.
                if (!panel_->ActiveInHierarchy()) return false;
                panel_->SetActive(false);
                return true;
            });
        }
    }
    // Runs after a failed load too: ShowSkill then uses loaded_ to turn the plus buttons off.
    ShowOverall();
    for (std::size_t k = 0; k < 4; ++k) ShowSkill(k);
}

// The handler is pushed at each showing and captures this, so it must go at each hiding, or
// handlers would pile up and could outlive the component.
void UpgradeManager::OnDisable() { ui().RemoveBackHandlers(this); }

void UpgradeManager::ShowOverall() {
    // Integer division drops the remainder: 10, 20, 30 and 41 add up to 101 and show 25.
    OVRresult = (upgradePoints + upgradePoints2 + upgradePoints3 + upgradePoints4) / 4;
    if (OVRresultText) OVRresultText->SetText(std::to_string(OVRresult));
}

// Redraws everything that depends on one skill's value. Each display link is tested, because the
// component may run without a screen.
void UpgradeManager::ShowSkill(std::size_t k) {
    const SkillSlots& s = kSkills[k];
    const std::int32_t p = this->*s.points;
    if (ui::Slider* bar = this->*s.bar) {
        // Set without notifying, since this only displays a value and must not look like a
        // player's input. The cast keeps the division from being whole-number: 37 gives 0.37.
        bar->SetValueWithoutNotify(std::clamp(static_cast<float>(p) / maxUpgradePoints, 0.0f, 1.0f));
        if (bar->fillRect)
            if (auto* fill = bar->fillRect->Get<ui::Image>()) fill->SetColor(ColorsManager::ApplyColorUpg(p));
    }
    if (ui::Text* value = this->*s.value) value->SetText(std::to_string(p));
    UpgradeEnergyText(p, this->*s.price);
    if (plusButtons[k]) plusButtons[k]->SetInteractable(loaded_ && p < maxUpgradePoints);
}

// ---------------------------------------------------------------- purchases and the bonus

void UpgradeManager::StartAnimation(ui::Node* row, int i) {
    if (!row || i < 0 || i > 3) return;
    // The index picks the rest position, so i must belong to the same skill as the row.
    StartSequence(Animations::ScaleAnimation(*row, {1, 1, 1}, StartPos[static_cast<std::size_t>(i)], kPopFactor, kPopSeconds));
}

// Buys one point of skill k. Unread skills, a full skill or too little energy end it quietly with
// nothing changed.
void UpgradeManager::Buy(std::size_t k) {
    if (!loaded_) return;
    std::int32_t& p = Skill(k);
    if (p >= maxUpgradePoints) return;
    // The price is fixed before the point is added: at skill 10 it is 15, and the label moves on
    // to 16 only after the purchase.
    const std::int32_t price = CalculateEnergyCost(p);
    auto& wallet = game().Get<Wallet>();
    if (wallet.energy() < price) return;
    // The skills are written before the energy is taken, so a failed write costs nothing.
    ++p;
    try {
        SaveUpgradeDB();
    } catch (const std::exception& e) {
        // Both copies are undone, the field and then the store, so nothing that reads the store
        // sees a point that was not paid for.
        --p;
        CopyToStore(game(), *this);
        game().Logger().Error(std::string("The artist's skills could not be saved: ") + e.what());
        return;
    }
    StartAnimation(AnimationObj[k], static_cast<int>(k));
    wallet.SubtractEnergy(price);
    ShowSkill(k);
    ShowOverall();
}

void UpgradeManager::ShowAD(int status) {
    if (status < 0 || status > 3) {
        game().Logger().Warning("No skill " + std::to_string(status) + " to offer a bonus for");
        return;
    }
    // The ad ends later and AddPointsAD takes no argument, so the choice has to be kept here
    // before the ad is asked for.
    StatusSkillsAD = status;
    if (rewardedAdSkills) rewardedAdSkills->ShowAd();
    else game().Logger().Warning("The skills screen has no rewarded ad");
}

void UpgradeManager::AddPointsAD() {
    // Checked again because time has passed since ShowAD; adding to skills that did not load would
    // save made-up values over the real ones.
    if (StatusSkillsAD < 0 || StatusSkillsAD > 3 || !loaded_) {
        game().Logger().Error("The skills bonus has no skill to go to");
        return;
    }
    const auto k = static_cast<std::size_t>(StatusSkillsAD);
    std::int32_t& p = Skill(k);
    // The cap can swallow part of the bonus: 98 with a bonus of 5 ends at 100.
    p = std::min(p + RewardAD[k], maxUpgradePoints);
    ShowSkill(k);
    ShowOverall();
    // The row is about to return to its rest place, so the pop position must return with it;
    // otherwise the next purchase would animate at the lowered spot.
    StartPos[k] = StartPosDef[k];
    try {
        SaveUpgradeDB();
    } catch (const std::exception& e) {
        // The bonus stays on screen and goes to the file with the next purchase.
        game().Logger().Error(std::string("The artist's skills could not be saved: ") + e.what());
    }
    if (ObjADs[k]) ObjADs[k]->SetActive(false);
    SetRowY(k, 0);
}

void UpgradeManager::OnADsRewarded() {
    auto& r = game().Random();
    std::array<std::int32_t, 4> draws{};
    // All four draws are made before any is judged, so every call uses the same number of draws
    // whatever the outcome.
    for (auto& d : draws) d = r.Range(0, 101);
    for (std::size_t k = 0; k < 4; ++k) {
        // The first match in table order wins and the search stops, so one showing gives at most
        // one offer. Skills already at 100 are passed over even with a low draw.
        if (draws[k] <= kOfferChance && Skill(k) < maxUpgradePoints) {
            SetPosTextAD(k);
            return;
        }
    }
}

void UpgradeManager::SetPosTextAD(std::size_t k) {
    ui::Node* offer = ObjADs[k];
    if (offer) offer->SetActive(true);
    // The upper bound is excluded, giving 3, 4 or 5. The amount is stored because AddPointsAD
    // grants this same number later, so it matches the one shown.
    RewardAD[k] = game().Random().Range(3, 6);
    // Follows the nesting made in Build, offer to button to bonus text; each level is checked, so
    // an offer built differently just shows no number.
    if (offer && offer->ChildCount() > 0 && offer->ChildAt(0).ChildCount() > 0)
        if (auto* bonus = offer->ChildAt(0).ChildAt(0).Get<ui::Text>()) bonus->SetText("+" + std::to_string(RewardAD[k]));
    SetRowY(k, kOfferShift);
}

// ---------------------------------------------------------------- layout

namespace {

constexpr float kWidth = 984;
constexpr float kHeaderHeight = 160;
constexpr float kOverallTop = 176, kOverallHeight = 176;
constexpr float kListTop = kOverallTop + kOverallHeight + theme::kSpace5;
constexpr float kRowHeight = 232;
// The shift is negative, so subtracting it adds room: 232 + 52 = 284, and a lowered row still ends
// inside its own slot.
constexpr float kSlotHeight = kRowHeight - UpgradeManager::kOfferShift;
constexpr float kSlotGap = 12;
constexpr float kBadge = 112;
constexpr float kTextLeft = 168, kBarWidth = 400, kBarHeight = 20;
constexpr float kPlusWidth = 232;
constexpr float kOfferWidth = 360, kOfferHeight = 104;

}  // namespace

UpgradeManager& UpgradeManager::Build(ui::Node& panel) {
    // Held until Build returns, so that the component wakes with its links, rows and SkillsStart
    // already set.
    auto scope = panel.ui().Building();
    ui::Node& root = kit::Fill(panel, "Skills");
    auto& m = root.Add<UpgradeManager>();
    auto& ad = root.Add<RewardedAdSkills>();
    m.SkillsStart = 1;
    m.panel_ = &panel;
    m.rewardedAdSkills = &ad;
    // The two components point at each other: ShowAD goes out through one link and the reward
    // comes back through the other.
    ad.upgradeManager = &m;

    ui::Button& back = kit::IconButton(root, "Back", "fa:chevron-left", 96);
    back.node().Place({0, 1}, {theme::kMargin + 48, -kHeaderHeight / 2}, {96, 96});
    back.onClick.AddListener([&panel] { panel.SetActive(false); });
    ui::Text& title = kit::LocalLabel(root, "Title", "Skills", "Skills", theme::kTitle, theme::kText, ui::TextAnchor::MiddleLeft);
    title.bold = true;
    title.node().Place({0, 1}, {theme::kMargin + 120, -kHeaderHeight / 2}, {800, 80}, {0, 0.5f});

    ui::Node& overall = root.AddChild("Overall");
    overall.Place({0.5f, 1}, {0, -kOverallTop}, {kWidth, kOverallHeight}, {0.5f, 1});
    kit::Card(overall);
    kit::Icon(overall, "Icon", "fa:user", 64, theme::kAccent).node().Place({0, 0.5f}, {80, 0}, {64, 64});
    ui::Text& label =
        kit::LocalLabel(overall, "Label", "SkillsOverall", "Overall", theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft);
    label.bold = true;
    label.node().Place({0, 0.5f}, {152, 24}, {560, 60}, {0, 0.5f});
    kit::LocalLabel(overall, "Line", "SkillsOverallLine", "The mean of your four skills", theme::kCaption, theme::kTextSecondary,
                    ui::TextAnchor::MiddleLeft)
        .node().Place({0, 0.5f}, {152, -32}, {560, 50}, {0, 0.5f});
    ui::Text& value = kit::Label(overall, "Value", "", theme::kDisplay, theme::kText, ui::TextAnchor::MiddleRight);
    value.font = theme::kFontSemiBold;
    value.tabularFigures = true;
    value.wrap = false;
    value.node().Place({1, 0.5f}, {-theme::kMargin, 0}, {200, 96}, {1, 0.5f});
    m.OVRresultText = &value;

    ui::Node& list = kit::Fill(root, "List", 0, 0, 0, kListTop);
    for (std::size_t k = 0; k < kSkills.size(); ++k) {
        const SkillSlots& s = kSkills[k];
        ui::Node& slot = list.AddChild(s.name);
        // Slots follow each other every 296 units (284 + 12), so their tops lie at 0, -296, -592
        // and -888.
        slot.Place({0.5f, 1}, {0, -static_cast<float>(k) * (kSlotHeight + kSlotGap)}, {kWidth, kSlotHeight}, {0.5f, 1});

        // The row sits at the slot's top and moves down when its offer shows above it.
        ui::Node& row = slot.AddChild("Row");
        row.Place({0.5f, 1}, {0, 0}, {kWidth, kRowHeight}, {0.5f, 1});
        kit::Card(row);
        ui::Node& badge = row.AddChild("Badge");
        badge.Place({0, 0.5f}, {theme::kSpace4 + kBadge / 2, 0}, {kBadge, kBadge});
        kit::Card(badge, theme::kRaised, kBadge / 2).raycastTarget = false;
        kit::Icon(badge, "Icon", s.icon, 56, theme::kAccent).node().SetAnchor({0.5f, 0.5f});
        ui::Text& name = kit::LocalLabel(row, "Name", s.key, s.english, theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft);
        name.bold = true;
        name.wrap = false;
        name.autoSize = true;
        name.node().Place({0, 0.5f}, {kTextLeft, 34}, {kBarWidth, 60}, {0, 0.5f});

        ui::Node& track = row.AddChild("Bar");
        track.Place({0, 0.5f}, {kTextLeft, -34}, {kBarWidth, kBarHeight}, {0, 0.5f});
        kit::Card(track, theme::kRaised, kBarHeight / 2).raycastTarget = false;
        ui::Node& fill = track.AddChild("Fill");
        // Anchored to the track's left edge with no width of its own, so the bar starts empty
        // until a value is set.
        fill.SetAnchors({0, 0}, {0, 1});
        fill.SetPivot({0, 0.5f});
        fill.SetSizeDelta({0, 0});
        kit::Card(fill, theme::kAccent, kBarHeight / 2).raycastTarget = false;
        auto& bar = track.Add<ui::Slider>();
        bar.fillRect = &fill;
        // Copied before the slider is disabled, so it keeps its normal colours instead of looking
        // greyed out.
        bar.tints.disabled = bar.tints.normal;  // a bar to read, not a control
        bar.SetInteractable(false);

        ui::Text& points = kit::Label(row, "Value", "", theme::kTitle, theme::kText, ui::TextAnchor::MiddleRight);
        points.font = theme::kFontSemiBold;
        points.tabularFigures = true;
        points.wrap = false;
        points.node().Place({0, 0.5f}, {kTextLeft + kBarWidth + theme::kSpace3, 0}, {112, 80}, {0, 0.5f});

        ui::Node& plus = row.AddChild("Plus");
        plus.Place({1, 0.5f}, {-theme::kSpace4, 0}, {kPlusWidth, theme::kTouch}, {1, 0.5f});
        kit::Card(plus, theme::kAccent, theme::kChipRadius);
        kit::Icon(plus, "Icon", "fa:plus", 36, theme::kText).node().Place({0, 0.5f}, {theme::kSpace4 + 18, 0}, {36, 36});
        ui::Text& price = kit::Label(plus, "Price", "", theme::kBody, theme::kText);
        price.spriteSheet = "energy";  // its <sprite=0> is the energy bolt
        price.bold = true;
        price.tabularFigures = true;
        price.wrap = false;
        price.node().SetStretch(theme::kSpace4 + 36 + theme::kSpace1, 0, theme::kSpace2, 0);
        auto& button = plus.Add<ui::Button>();
        // The handler is a member pointer copied into the closure, so each button keeps its own
        // purchase method after the loop ends.
        button.onClick.AddListener([&m, handler = s.plus] { (m.*handler)(); });

        // The offer: drawn over the row's top edge, its first child the button holding the bonus.
        ui::Node& offer = slot.AddChild("Offer");
        // The offer is 104 high while its row drops by 52, so its lower half overlaps the row's
        // upper edge.
        offer.Place({1, 1}, {-theme::kSpace4, 0}, {kOfferWidth, kOfferHeight}, {1, 1});
        ui::Node& offerButton = kit::Fill(offer, "Button");
        kit::Card(offerButton, theme::kMoney, theme::kChipRadius);
        // Created before the caption and the icon because SetPosTextAD looks for it as the
        // button's first child. The "+3" is replaced when an offer is made.
        ui::Text& bonus = kit::Label(offerButton, "Bonus", "+3", theme::kHeading, theme::kBackground, ui::TextAnchor::MiddleLeft);
        bonus.bold = true;
        bonus.wrap = false;
        bonus.node().Place({0, 0.5f}, {theme::kSpace4, 0}, {80, 60}, {0, 0.5f});
        ui::Text& watch =
            kit::LocalLabel(offerButton, "Caption", "WatchAd", "Watch an ad", theme::kCaption, theme::kBackground, ui::TextAnchor::MiddleLeft);
        watch.wrap = false;
        watch.autoSize = true;
        watch.node().Place({0, 0.5f}, {theme::kSpace4 + 88, 0}, {kOfferWidth - 88 - 2 * theme::kSpace4 - 40, 50}, {0, 0.5f});
        kit::Icon(offerButton, "Icon", "fa:video", 36, theme::kBackground)
            .node().Place({1, 0.5f}, {-theme::kSpace4, 0}, {36, 36}, {1, 0.5f});
        // k is captured by value; a reference to the loop variable would no longer be valid when
        // the button is pressed.
        offerButton.Add<ui::Button>().onClick.AddListener([&m, k] { m.ShowAD(static_cast<int>(k)); });
        offer.SetActive(false);

        // The table's member pointers fill the numbered links here, the same ones ShowSkill reads
        // later.
        m.*s.bar = &bar;
        m.*s.value = &points;
        m.*s.price = &price;
        m.plusButtons[k] = &button;
        m.ObjADs[k] = &offer;
        m.AnimationObj[k] = &row;
        // The same node is both popped and shifted, which is why the pop's rest position has to
        // follow the offer.
        m.AnimationObjRect[k] = &row;
    }
    ui::Text& notice = kit::LocalLabel(root, "Notice", "SkillsUnreadable", "The skills' save file cannot be read.", theme::kBody,
                                       theme::kTextSecondary);
    // Placed where the list begins, since it takes the list's place when the file cannot be read.
    notice.node().Place({0.5f, 1}, {0, -kListTop}, {kWidth - 2 * theme::kMargin, 160}, {0.5f, 1});
    notice.node().SetActive(false);
    m.notice = &notice.node();
    m.content_ = &list;
    return m;
}
