// UpgradeManager: the artist's four skills — lyrics, flow, voice and production, 0 to 100 —
// shown and raised one point at a time with energy on the skills screen, with a bonus of 3 to
// 5 points on one skill for a rewarded ad. On the creation and workbench screens the same
// component only loads the skills when its screen is shown (SkillsStart 0, no display links).
#pragma once

#include <array>
#include <cstdint>

#include "platform/ui/Widgets.h"

class RewardedAdSkills;

class UpgradeManager : public ui::Component {
public:
    static constexpr std::int32_t maxUpgradePoints = 100;
    static constexpr float kOfferShift = -52;  // a row moves down this far to make room for its offer

    // Skill bars, value skill / 100.
    ui::Slider *upgradeSlider = nullptr, *upgradeSlider2 = nullptr, *upgradeSlider3 = nullptr, *upgradeSlider4 = nullptr;
    // The bonus offer of each skill; each holds its bonus text as the first child of its first child.
    std::array<ui::Node*, 4> ObjADs{};
    RewardedAdSkills* rewardedAdSkills = nullptr;
    ui::Text *upgradePointsText = nullptr, *upgradePointsText2 = nullptr, *upgradePointsText3 = nullptr, *upgradePointsText4 = nullptr;
    ui::Text *EnergyPointsText = nullptr, *EnergyPointsText2 = nullptr, *EnergyPointsText3 = nullptr, *EnergyPointsText4 = nullptr;
    std::int32_t upgradePoints = 0, upgradePoints2 = 0, upgradePoints3 = 0, upgradePoints4 = 0;
    std::int32_t OVRresult = 0;  // the sum of the four skills over 4, rounded down
    ui::Text* OVRresultText = nullptr;
    std::int32_t SkillsStart = 0;  // 1 on the skills screen: the offer and the row positions
    std::array<ui::Node*, 4> AnimationObj{};      // the rows, popped on a purchase
    std::array<ui::Node*, 4> AnimationObjRect{};  // the rows' rectangles, moved for an offer
    std::array<ui::Vec3, 4> StartPos{};           // rest positions for the pop
    std::array<ui::Vec3, 4> StartPosDef{};        // positions when the component was created
    std::array<std::int32_t, 4> RewardAD{3, 3, 3, 3};
    std::int32_t StatusSkillsAD = 0;  // the skill (0 to 3) whose ad is being shown
    // The "+" buttons, made quiet at 100 (may be absent).
    std::array<ui::Button*, 4> plusButtons{};
    // Shown in place of the skills when their file cannot be read.
    ui::Node* notice = nullptr;

    void UpgradeButtonClick() { Buy(0); }
    void UpgradeButtonClick2() { Buy(1); }
    void UpgradeButtonClick3() { Buy(2); }
    void UpgradeButtonClick4() { Buy(3); }
    // Remembers the skill and asks for the rewarded ad.
    void ShowAD(int status);
    // The ad was watched: grants the offered bonus to the remembered skill.
    void AddPointsAD();
    // The store's four skills into the fields; throws when their file cannot be read.
    void LoadData();
    void SaveUpgradeDB();
    // "<sprite=0> {0}" with the price of the next point at this skill value.
    static void UpgradeEnergyText(std::int32_t points, ui::Text* text);
    void StartAnimation(ui::Node* row, int i);
    // Energy for the next point at skill p: p + 5 below 96, 100 from 96 on.
    static std::int32_t CalculateEnergyCost(std::int32_t p);

    // The skill k (0 to 3) by reference.
    std::int32_t& Skill(std::size_t k);
    // False after the skills' file failed to read; nothing can be bought then.
    bool Loaded() const { return loaded_; }

    // The skills screen, filling the panel; its back control hides the panel.
    static UpgradeManager& Build(ui::Node& panel);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Buy(std::size_t k);
    void OnADsRewarded();
    void SetPosTextAD(std::size_t k);
    void ShowSkill(std::size_t k);
    void ShowOverall();
    void SetRowY(std::size_t k, float y);
    ui::Node* panel_ = nullptr;    // the skills screen's panel, hidden by back
    ui::Node* content_ = nullptr;  // the skills, hidden while the notice shows
    bool loaded_ = true;
};
