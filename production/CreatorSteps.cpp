// CreatorSteps: the step views of the step-by-step creators.
#include "production/CreatorSteps.h"

// Switches the creator's views by setting nodes active or inactive; the nodes themselves hold the
// only state, as no current step is stored. An unset node is skipped.
void CreatorSteps::Show(ui::Node* n, bool on) {
    if (n) n->SetActive(on);
}

void CreatorSteps::CoverOnOff(int i) {
    switch (i) {
        case -1:
            Show(ReleaseScene, false);
            Show(coverScene, false);
            break;
        case 0: Show(coverScene, false); break;
        case 1: Show(coverScene, true); break;
        default: break;
    }
}

void CreatorSteps::songs2On() {
    Show(Songs2Object, true);
    Show(homeObject, false);
}

void CreatorSteps::songs2Off() {
    Show(Songs2Object, false);
    Show(homeObject, true);
}

// The second step stays active underneath, so closing the third needs nothing shown again.
void CreatorSteps::songs3On() { Show(Songs3Object, true); }
void CreatorSteps::songs3Off() { Show(Songs3Object, false); }

void CreatorSteps::resetScenes() {
    Show(ListObj, false);
    Show(homeObject, true);
    Show(Songs2Object, false);
    Show(Songs3Object, false);
}
