// StudioManager: the home-studio screen — six pieces of equipment raised one level at a time
// for money, their level and price texts, the studio's rating — and its compact card of levels.
//
// The full screen has all six price texts and upgrade buttons; the compact card has only the
// level texts ("Lvl. N") and the rating. Both read the studio afresh each time they are shown,
// and a purchase refreshes every other view that is on screen.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/Widgets.h"


class StudioManager : public ui::Component {
public:
    static constexpr std::int32_t kMaxLevel = 10;
    using PriceTable = std::array<std::int32_t, kMaxLevel>;

    // Every studio view alive in this run, so a purchase can refresh the others.
    struct Statics {
        std::vector<StudioManager*> views;
    };

    StudioManager();

    // The screen's copies of the six levels, 0 to 10.
    std::int32_t microPoints = 0, headPoints = 0, monitorsPoints = 0, soundPoints = 0, laptopPoints = 0, cardPoints = 0;
    // Index of each piece's next-level price: its level, 0 again once the level reaches 10.
    std::int32_t currentIndex = 0, currentIndex2 = 0, currentIndex3 = 0, currentIndex4 = 0, currentIndex5 = 0, currentIndex6 = 0;

    // Micro, head, monitors, sound, laptop, card. The compact card has none of these.
    ui::Button *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr, *Button5 = nullptr, *Button6 = nullptr;
    ui::Text *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr, *Text6 = nullptr;
    ui::Text *TextLvl1 = nullptr, *TextLvl2 = nullptr, *TextLvl3 = nullptr, *TextLvl4 = nullptr, *TextLvl5 = nullptr,
             *TextLvl6 = nullptr;
    ui::Text* AVGStudio = nullptr;  // the rating; may be absent
    // Shown in place of the pieces when the studio's file cannot be read.
    ui::Node* notice = nullptr;

    PriceTable PricesMicro{}, PricesHead{}, PricesMonitors{}, PricesSound{}, PricesLaptop{}, PricesCard{};

    // The refused-purchase flash of the money text, from the wallet's warning colour back to
    // its own text colour. The wallet runs it, so leaving the screen mid-flash cannot leave the
    // status bar's money red.
    float colorChangeDuration = 1;

    void ButtonUpgrade1() { Upgrade(0); }
    void ButtonUpgrade2() { Upgrade(1); }
    void ButtonUpgrade3() { Upgrade(2); }
    void ButtonUpgrade4() { Upgrade(3); }
    void ButtonUpgrade5() { Upgrade(4); }
    void ButtonUpgrade6() { Upgrade(5); }

    // Deletes the slot's studio file and shows what is left.
    void ClearStudioData();
    // "Level N / 10".
    static void UpdateLvlText(std::int32_t Points, ui::Text* text);
    // The next price from the table (money_text::StudioPrice), or "MAX." once the index has come round to 0.
    static void UpdateMoneyText(std::int32_t currentIndex, ui::Text* text, const PriceTable& Prices);
    // Writes the six levels and their rating to the studio's file.
    void SaveStudioData();
    // The rating text of the screen's six levels.
    void UpdateAVG();
    // The rating as a text: one decimal, except a rating that shows as 10.
    static std::string RatingText(float rating);

    // Reads the studio and shows it (what showing the screen does).
    void Refresh();
    // False after the studio's file failed to read; purchases are then refused.
    bool Loaded() const { return loaded_; }
    bool IsFullScreen() const;

    // The full screen, filling the panel; its back control hides the panel.
    static StudioManager& Build(ui::Node& panel);
    // The compact card of levels and rating, placed by the caller (984 x 344 by default).
    static StudioManager& BuildCompact(ui::Node& parent);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Upgrade(std::size_t piece);
    void Refuse();
    ui::Node* panel_ = nullptr;    // the full screen's panel, hidden by back
    ui::Node* content_ = nullptr;  // the pieces, hidden while the notice shows
    bool loaded_ = true;
};
