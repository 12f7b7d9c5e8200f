// Panel switching on the artist's phone scene: the scene's panels, tab pages and canvases,
// the tab bar with its pop, the phone panel's slide, leaving for the menu; and the
// switching operations every screen uses.
#pragma once

#include <array>
#include <vector>

#include "platform/ui/Node.h"
#include "platform/ui/Widgets.h"

class Game;

class ScenesController : public ui::Component {
public:
    // What the scene publishes for the switching operations; valid while the scene lives.
    struct Statics {
        std::vector<ui::Node*> scenesSt;
        std::vector<ui::Node*> scenesMenuSt;
        std::vector<ui::Node*> scenesCanvasesSt;
        std::array<ui::Vec3, 6> StartPos{};
        std::vector<ui::Node*> ScenesPhoneSt;
        std::vector<ui::Node*> ScenesPhoneTrueSt;
        const ScenesController* owner = nullptr;
    };

    std::vector<ui::Node*> scenes;
    std::vector<ui::Node*> scenesMenu;      // six tab pages
    std::vector<ui::Node*> scenesCanvases;  // six canvases; 0 holds the tab pages
    std::vector<ui::Node*> tabButtons;      // six
    std::vector<ui::Image*> imagesMenu;     // six tab icons
    std::vector<ui::Text*> captionsMenu;    // six tab captions, tinted with the icons
    ui::Node* phone = nullptr;
    ui::Curve AnimationC1 = ui::Curve::EaseOutCubic();
    ui::Node* SceneLoad = nullptr;
    std::vector<ui::Node*> ScenesPhone;
    std::vector<ui::Node*> ScenesPhoneTrue;
    int currentMenu = 0;

    static inline const ui::Color kTabOn{1, 1, 1, 1};
    static inline const ui::Color kTabOff{0.35686275f, 0.37254903f, 0.40784314f, 1};

    void CheckResolution();
    void NewPosButtons(const std::array<ui::Vec2, 6>& positions);
    void NextMenu(int i);
    void StartLoadMenu();
    ui::Sequence LoadMenu();
    static void OnOffPhoneScenes(Game& game);

protected:
    void Awake() override;
    void OnDestroy() override;
};

class NextSceneManager : public ui::Component {
public:
    int scene1 = 0;
    int scene2 = 0;
    void NextScene();

    static void NextSceneSt(Game& game, int i, int a);
    // Canvas k (1..5) comes up over the tab pages with panel i.
    static void NextSceneD(Game& game, int k, int i);
    static void BackSceneD(Game& game, int k, int i);
    static void NextSceneD1(Game& g, int i) { NextSceneD(g, 1, i); }
    static void NextSceneD2(Game& g, int i) { NextSceneD(g, 2, i); }
    static void NextSceneD3(Game& g, int i) { NextSceneD(g, 3, i); }
    static void NextSceneD4(Game& g, int i) { NextSceneD(g, 4, i); }
    static void NextSceneD5(Game& g, int i) { NextSceneD(g, 5, i); }
    static void BackSceneD1(Game& g, int i) { BackSceneD(g, 1, i); }
    static void BackSceneD2(Game& g, int i) { BackSceneD(g, 2, i); }
    static void BackSceneD3(Game& g, int i) { BackSceneD(g, 3, i); }
    static void BackSceneD4(Game& g, int i) { BackSceneD(g, 4, i); }
    static void BackSceneD5(Game& g, int i) { BackSceneD(g, 5, i); }
    static void SceneMusicAwards(Game& game, int i);
    static void ReruVeriToBeatsList(Game& game);
};
