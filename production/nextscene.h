// nextscene: the step buttons of the step-by-step creators — the title check that opens
// step 2, the way back to the song list after a creation, and the scene loads of the
// remix setup scene.
#pragma once

#include "platform/ui/Widgets.h"

class SwitcherManager;
class RemixManager;
class CreatorSteps;

class nextscene : public ui::Component {
public:
    int SceneNumber = 1;
    SwitcherManager* switcherManager = nullptr;
    RemixManager* remixManager = nullptr;
    CreatorSteps* songsCreatorCont = nullptr;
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

    // A node shown for a while, then hidden.
    static ui::Sequence ShowFor(ui::Node& node, float seconds);

private:
    void ShowNotice(ui::Node* notice);
    long noticeSequence_ = 0;
};
