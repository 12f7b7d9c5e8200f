// SongsCreatorCont: the glue between a song or remix editor and its feats panel — opens
// and closes the feats panel and the artist picker, remembers which feat slot the picker
// fills, refuses to close the panel while the player's share is negative, and keeps a copy
// of the wallet's money display that can stand in for it while a panel covers it. The editors
// of production know it as their FeatsPanel; their step views are their own (CreatorSteps).
#pragma once

#include <string>
#include <vector>

#include "industry/FeatsPanel.h"
#include "platform/ui/Widgets.h"

class SongsCreatorCont : public ui::Component, public FeatsPanel {
public:
    // Shared by every instance: the money display and slot views of the screen shown last.
    // Kept as references that know when their node is gone, so a screen that was torn
    // down never leaves a dangling display behind.
    struct Statics {
        ui::NodeRef MoneyObjectSt;
        ui::NodeRef MoneyObjectCopySt;
        std::vector<ui::NodeRef> FeatSceneSt;
    };

    // Screen objects, set when the screen is built; any of them may be unset.
    ui::Node* featsObject = nullptr;     // the feats panel
    ui::Node* artistsObject = nullptr;   // the artist picker
    ui::Node* MoneyObject = nullptr;     // the wallet's money display
    ui::Node* MoneyObjectCopy = nullptr; // its stand-in copy (a node with a text)
    ui::Text* textToChange = nullptr;    // flashed while the share is negative
    ui::Color targetColor{0.588f, 0, 0, 1};
    ui::Color originalColor{0.588f, 0.588f, 0.588f, 1};
    std::vector<ui::Node*> FeatScene;  // the feat slot views, 0 to 5

    static constexpr float kFlashSeconds = 0.5f;
    static constexpr const char* kNoObjects = "Необходимо назначить объекты для отключения и включения.";

    void FeatsOn() override;
    void FeatsOff() override;
    void ArtistsOn();
    void ArtistsOn2();
    void ArtistsOff() override;
    bool FeatsShown() const override;
    bool ArtistsShown() const override;
    // A press on an artist row: the row's text as shown goes into the slot being filled.
    void SaveFeat(const std::string& text);
    void MoneyTxtOn(int i);

    // Publishes this screen's money display and slot views as the shared ones (done each
    // time the screen is shown; a builder that wires a screen already shown calls it too).
    void ShareViews();

    // The shared operations, for callers that have no component at hand.
    static void SaveFeat(Game& game, const std::string& text);
    static void MoneyTxtOn(Game& game, int i);

    // The colour of the flash at a time into it (start to end over kFlashSeconds).
    static ui::Color FlashColor(ui::Color from, ui::Color to, float elapsed, float duration);
    static ui::Sequence Flash(ui::Text& text, ui::Color from, ui::Color to, float duration);

protected:
    void OnEnable() override;

private:
    void Show(ui::Node* n, bool on);
};
