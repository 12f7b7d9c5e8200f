// JobManager: the job screen — five side jobs, each paying a fixed sum and taking a fixed
// energy every day. The player takes one at a time and quits it on its own button; the day
// pays it (day/TimeManager.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/ui/Widgets.h"

class Game;

class JobManager : public ui::Component {
public:
    std::array<ui::Button*, 5> ButtonWork{};
    std::array<ui::Text*, 5> TextButton{};        // the buttons' captions
    std::array<ui::Text*, 5> MoneyEnergyTexts{};  // each job's pay and energy
    std::array<ui::Image*, 5> Cards{};            // the held job's card is outlined
    ui::Node* HelpObj = nullptr;
    std::int32_t IndexButton = -1;                // the held job, or -1
    std::array<std::int32_t, 5> IncomeWork{};     // pay per day on this slot's difficulty

    // A press on job 0..4: takes it when no job is held, quits it when it is the held one.
    void ButtonClick(int index);
    // 1 shows the help, -1 hides it; any other value does nothing.
    void OnOffJobHelp(int i);
    // "$15/day  <sprite=0> 20/day": a job's pay and energy in the language's unit.
    static std::string PayLine(std::int32_t pay, std::int32_t energy, const std::string& unit);

    // The card's line on the Career page: the held job and its pay, or that none is held.
    static std::string CardLine(Game& game);

    // The job screen, filling the panel; its back control hides the panel.
    static JobManager& Build(ui::Node& panel);

protected:
    // The pay column of the slot's difficulty and the held job, read again each time the
    // screen shows (a day may have ended the job meanwhile).
    void OnEnable() override;

private:
    void MarkButtons();
    std::string start_, stop_, unit_;
};
