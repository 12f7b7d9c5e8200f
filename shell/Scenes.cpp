// Scenes: registering the game's scenes and what the whole run shares across them.
#include "shell/Scenes.h"

#include "apps/SocialApp.h"
#include "beats/ReruVeriManager.h"
#include "core/Localization.h"
#include "core/FeatHandOver.h"
#include "core/ScreenRatio.h"
#include "core/SlotWipe.h"
#include "core/Wallet.h"
#include "production/RemixManager.h"
#include "core/PlayerProfileDB.h"
#include "production/UpgradeRemix.h"
#include "production/UpgradeSong.h"
#include "shell/LocalAds.h"
#include "shell/LocalCloudDocuments.h"
#include "shell/MenuManager.h"
#include "shell/PersonEditor.h"
#include "shell/SaveProblem.h"
#include "shell/WorkbenchScreens.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"

namespace scenes {

void BuildMenu(ui::Node& root);
void BuildPhoneScene(ui::Node& root);

void StartGame(ui::Ui& ui, int startSlot) {
    // What the layers below ask of the shell: the advertising service, the cloud documents
    // and the slot wipe.
    LocalAds::For(ui);
    LocalCloudDocuments::For(ui);
    ui.game().Get<SlotWipe>().wipe = MenuManager::ClearAllData;
    // The marketplace's review and answer texts follow every language load.
    ui.game().Get<LocalizationLoader::State>().afterLoad.push_back(ReruVeriManager::LoadLocalizeReviews);
    save_problem::Install(ui);
    ui.RegisterScene(kMenu, BuildMenu);
    ui.RegisterScene(kPhone, BuildPhoneScene);
    ui.RegisterScene(kRemixSetup, [](ui::Node& root) {
        SharedSceneServices(root);
        RemixManager::BuildScene(root);
    });
    // The workbenches on scenes of their own, as the song list's second control opens them.
    ui.RegisterScene(kSongWorkbench, [](ui::Node& root) {
        SharedSceneServices(root);
        UpgradeSong::BuildScene(root, WorkbenchScreens());
    });
    ui.RegisterScene(kRemixWorkbench, [](ui::Node& root) {
        SharedSceneServices(root);
        UpgradeRemix::BuildScene(root, WorkbenchScreens());
    });
    if (startSlot >= 1 && startSlot <= 9) {
        ui.game().Prefs().SetInt("save", startSlot);
        // A slot whose profile cannot be read is not played: the menu shows it and offers to
        // start it over.
        bool readable = true;
        try {
            ui.game().Get<PlayerProfileDB>().Load();
        } catch (const std::exception& e) {
            readable = false;
            ui.game().Logger().Error("Slot " + std::to_string(startSlot) + " cannot be read: " + e.what());
        }
        ui.LoadScene(readable ? kPhone : kMenu);
    } else {
        ui.LoadScene(kMenu);
    }
}

void FitScreen(ui::Ui& ui) { ResolutionScript::SetCameraAspectRatio(ui); }

void OnQuit(ui::Ui& ui) {
    // A quit must not lose the money of the last action.
    ui.game().Get<Wallet>().SaveIfChanged();
    // Nor the bio of a social app left open.
    SocialApp::SaveOnQuit(ui.game());
    // Nor the colours the look editor has not written yet.
    PersonEditor::SaveOnQuit(ui);
    // The feat hand-over lives only while an editor is open.
    FeatHandOver::Clear(ui.game().Prefs());
}

}  // namespace scenes
