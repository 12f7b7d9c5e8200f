// CreatorSteps: the step views of the step-by-step creators (the song creator's steps, the
// remix setup) — step 2 over step 1 and back, step 3 over step 2 and back, everything back to
// step 1 with the feats panel closed — and the creators' cover and release sub-panels. The
// feats panel over the last step is industry's (FeatsPanel.h).
#pragma once

#include "platform/ui/Widgets.h"

class CreatorSteps : public ui::Component {
public:
    // Screen objects, set when the screen is built; any of them may be unset.
    ui::Node* homeObject = nullptr;    // the first step view
    ui::Node* Songs2Object = nullptr;  // the second step view
    ui::Node* Songs3Object = nullptr;  // the third step view
    ui::Node* coverScene = nullptr;
    ui::Node* ReleaseScene = nullptr;
    ui::Node* ListObj = nullptr;       // the feats panel, closed when the steps start again

    void CoverOnOff(int i);
    void songs2On();
    void songs2Off();
    void songs3On();
    void songs3Off();
    void resetScenes();

private:
    static void Show(ui::Node* n, bool on);
};
