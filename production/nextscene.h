// nextscene: the step buttons of the step-by-step creators — the title check that opens
// step 2, the way back to the song list after a creation, and the scene loads of the
// remix setup scene. Also the colour fade every refusal of these screens plays.
#pragma once

#include <cstdint>
#include <string>

#include "core/DailyStatDB.h"
#include "core/Wallet.h"
#include "platform/Game.h"
#include "platform/ui/Widgets.h"

class SwitcherManager;
class RemixManager;
class SongsCreatorCont;

class nextscene : public ui::Component {
public:
    int SceneNumber = 1;
    SwitcherManager* switcherManager = nullptr;
    RemixManager* remixManager = nullptr;
    SongsCreatorCont* songsCreatorCont = nullptr;
    ui::Text* textToChange = nullptr;
    float colorChangeDuration = 10.0f;
    ui::Color targetColor{0.588f, 0, 0, 1};
    ui::Color originalColor{0.588f, 0.588f, 0.588f, 1};

    static constexpr float kNoticeSeconds = 3.0f;

    // Step 1's Next: a title that is fine opens step 2; blank flashes the title, taken or
    // invalid shows its notice for 3 seconds.
    void NextSceneSwitcher();
    // After a creation: step 1 again and the song list in place of the creator.
    void NextSceneSong();
    void NextScene();
    // After a remix: leaves for the scene numbered SceneNumber unless the payment was refused.
    void NextSceneRemix();

    // A colour fade from one colour to another over a duration, frame by frame.
    static ui::Sequence ColorFade(ui::Graphic& target, ui::Color from, ui::Color to, float duration);
    // The payment of a step-by-step creator's part: nothing without a wallet or when the part
    // says why it cannot create; then money (also at a total of 0), then energy, a refusal
    // flashing the part's texts; else the total is paid, booked as production spending and
    // the energy taken. The part's MoneyCheck says whether it was refused.
    template <class Part>
    static void Pay(Part& part, std::int32_t energyCost, const char* what);
    // A node shown for a while, then hidden.
    static ui::Sequence ShowFor(ui::Node& node, float seconds);

private:
    void ShowNotice(ui::Node* notice);
    long noticeSequence_ = 0;
};

template <class Part>
void nextscene::Pay(Part& part, std::int32_t energyCost, const char* what) {
    Game& g = part.game();
    part.FindWallet();
    part.MoneyCheck = true;
    if (!part.moneyManager || !part.energyManager) {
        g.Logger().Warning(std::string("No wallet on screen: the ") + what + " cannot be paid for");
        return;
    }
    // Nothing is charged for what cannot be made.
    if (const std::string why = part.CannotCreate(); !why.empty()) {
        g.Logger().Warning(std::string("The ") + what + " cannot be created: " + why + "; nothing is charged");
        return;
    }
    if (part.moneyManager->money() < part.totalAmountInt) {
        if (part.textMoneyColor) part.StartSequence(ColorFade(*part.textMoneyColor, part.targetColor, part.originalColor, part.colorChangeDuration));
    } else if (part.energyManager->energy() < energyCost) {
        if (part.textEnergyColor) part.StartSequence(ColorFade(*part.textEnergyColor, part.targetColor, part.originalColor2, part.colorChangeDuration));
        if (part.imageComponent) part.StartSequence(ColorFade(*part.imageComponent, part.targetColor, part.originalColor2, part.colorChangeDuration));
    } else {
        part.moneyManager->SpendMoney(part.totalAmountInt);
        g.Get<DailyStatDB>().Book(&DailyStat::Production, part.totalAmountInt);
        part.energyManager->SubtractEnergy(energyCost);
        part.MoneyCheck = false;
    }
}
