// Panel switching on the artist's phone scene.
#include "core/ScenesController.h"

#include "core/Animations.h"
#include "core/Panels.h"
#include "platform/Ads.h"
#include "platform/Errors.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"

namespace {

// Every switch goes through this check: a negative index, one past the end or a null entry throws,
// with `what` naming the list, so callers can use the returned reference directly.
ui::Node& At(const std::vector<ui::Node*>& list, int i, const char* what) {
    if (i < 0 || static_cast<std::size_t>(i) >= list.size() || !list[static_cast<std::size_t>(i)])
        throw IndexOutOfRangeError(std::string("no ") + what + " " + std::to_string(i) + " on this scene");
    return *list[static_cast<std::size_t>(i)];
}

}  // namespace

void ScenesController::Awake() {
    // The tab buttons are placed first because the loop below records their positions as StartPos,
    // which NextMenu uses for the pop.
    CheckResolution();
    auto& s = game().Get<Statics>();
    s.scenesSt = scenes;
    s.scenesMenuSt = scenesMenu;
    s.scenesCanvasesSt = scenesCanvases;
    for (std::size_t k = 0; k < 6 && k < tabButtons.size(); ++k) s.StartPos[k] = tabButtons[k]->LocalPosition();
    s.ScenesPhoneSt = ScenesPhone;
    s.ScenesPhoneTrueSt = ScenesPhoneTrue;
    s.owner = this;
    // Esc from another tab comes back to the first one; screens shown above push their own.
    ui().PushBackHandler(this, [this] {
        // On the first tab nothing is done and false is returned; on any other, the switch to tab
        // 0 counts as the handling of Esc.
        if (currentMenu == 0) return false;
        NextMenu(0);
        return true;
    });
}

void ScenesController::OnDestroy() {
    // The lists point into this scene: a switch after it is gone fails cleanly.
    auto& s = game().Get<Statics>();
    // Another ScenesController may have published its own lists by now; the owner check keeps this
    // one from wiping them.
    if (s.owner == this) s = Statics{};
}

// Only preferences 1 and 2 move the tab bar; 0 or any other value keeps the positions set in the
// scene.
void ScenesController::CheckResolution() {
    const int r = game().Prefs().GetInt("Resolution", 0);
    if (r == 1) NewPosButtons({{{-426, -885}, {-256, -885}, {-86, -885}, {83, -885}, {253, -885}, {423, -885}}});
    else if (r == 2) NewPosButtons({{{-415.5f, -920}, {-249.5f, -920}, {-84, -920}, {82, -920}, {247.5f, -920}, {413.5f, -920}}});
}

void ScenesController::NewPosButtons(const std::array<ui::Vec2, 6>& positions) {
    for (std::size_t k = 0; k < 6 && k < tabButtons.size(); ++k) tabButtons[k]->SetAnchoredPosition(positions[k]);
}

// Pressing the current tab does nothing. The new page is looked up before the old one is hidden,
// so an index outside the list throws while the old page is still on.
void ScenesController::NextMenu(int i) {
    if (i == currentMenu) return;
    // The phone is moved down before its page appears, so it does not show at its resting place
    // before the slide at the end of this method.
    if (i == 3 && phone) phone->SetAnchoredPosition({0, -1720});
    At(scenesMenu, i, "tab page").SetActive(true);
    At(scenesMenu, currentMenu, "tab page").SetActive(false);
    // A missing icon or caption is skipped rather than thrown on. Only the upper bound is checked,
    // as At has already refused negative indices for both tabs.
    auto tint = [&](int k, ui::Color c) {
        if (k < static_cast<int>(imagesMenu.size()) && imagesMenu[static_cast<std::size_t>(k)])
            imagesMenu[static_cast<std::size_t>(k)]->SetColor(c);
        if (k < static_cast<int>(captionsMenu.size()) && captionsMenu[static_cast<std::size_t>(k)])
            captionsMenu[static_cast<std::size_t>(k)]->SetColor(c);
    };
    tint(i, kTabOn);
    tint(currentMenu, kTabOff);
    // Updated only after the old index has served to hide its page and dim its icon and caption.
    currentMenu = i;
    // The pop starts from the position recorded in Awake, not the button's present one, so a press
    // during a running pop cannot shift the button's base.
    const auto& start = game().Get<Statics>().StartPos;
    StartSequence(Animations::ScaleAndMoveAnimation(At(tabButtons, i, "tab button"), start[static_cast<std::size_t>(i)],
                                                    {1, 1, 1}, 1.08f, 0.12f));
    if (i == 3 && phone) StartSequence(Animations::MoveAnimation(*phone, 0.38f, AnimationC1));
}

void ScenesController::StartLoadMenu() { StartSequence(LoadMenu()); }

ui::Sequence ScenesController::LoadMenu() {
    if (SceneLoad) SceneLoad->SetActive(true);
    // One frame passes with the loading screen on before the scene load is requested.
    co_await ui::NextFrame();
    auto load = ui().LoadSceneAsync(0);
    // The wait ends at 0.9 rather than 1, so the interstitial is requested without waiting for the
    // load to report full progress. One line is logged per frame waited.
    while (load->Progress() < 0.9f) {
        game().Logger().Info("WAITING");
        co_await ui::NextFrame();
    }
    ShowInterstitial(game(), 1);
}

// The two lists are opposites: the first goes off, the second on. After OnDestroy has reset the
// statics both are empty and nothing happens.
void ScenesController::OnOffPhoneScenes(Game& game) {
    auto& s = game.Get<Statics>();
    for (ui::Node* n : s.ScenesPhoneSt) n->SetActive(false);
    for (ui::Node* n : s.ScenesPhoneTrueSt) n->SetActive(true);
}

void NextSceneManager::NextScene() { NextSceneSt(game(), scene1, scene2); }

void NextSceneManager::NextSceneSt(Game& game, int i, int a) {
    auto& s = game.Get<ScenesController::Statics>();
    // Both panels are looked up before either changes, so a bad index throws with the screen as it
    // was. If i equals a, the panel ends up shown.
    ui::Node& hide = At(s.scenesSt, i, "panel");
    ui::Node& show = At(s.scenesSt, a, "panel");
    hide.SetActive(false);
    show.SetActive(true);
}

// For example, NextSceneD2(g, 7) turns canvas 2 on, canvas 0 off and panel 7 on. k must not be 0,
// since canvas 0 is the one hidden here.
void NextSceneManager::NextSceneD(Game& game, int k, int i) {
    auto& s = game.Get<ScenesController::Statics>();
    ui::Node& canvas = At(s.scenesCanvasesSt, k, "canvas");
    ui::Node& base = At(s.scenesCanvasesSt, 0, "canvas");
    ui::Node& panel = At(s.scenesSt, i, "panel");
    canvas.SetActive(true);
    // Canvas 0 is already off when this is called from another raised canvas.
    if (base.ActiveSelf()) base.SetActive(false);
    panel.SetActive(true);
}

// Undoes NextSceneD for the same k and i. Canvas 0 returns before canvas k goes, so one of them is
// active at each step.
void NextSceneManager::BackSceneD(Game& game, int k, int i) {
    auto& s = game.Get<ScenesController::Statics>();
    ui::Node& panel = At(s.scenesSt, i, "panel");
    ui::Node& base = At(s.scenesCanvasesSt, 0, "canvas");
    ui::Node& canvas = At(s.scenesCanvasesSt, k, "canvas");
    panel.SetActive(false);
    base.SetActive(true);
    canvas.SetActive(false);
}

// 1 opens the awards panel in place of tab page 0, and 0 goes back; other values do nothing.
// currentMenu is not changed.
void NextSceneManager::SceneMusicAwards(Game& game, int i) {
    auto& s = game.Get<ScenesController::Statics>();
    if (i == 1) {
        At(s.scenesSt, panels::kAwards, "panel").SetActive(true);
        At(s.scenesMenuSt, 0, "tab page").SetActive(false);
    } else if (i == 0) {
        At(s.scenesMenuSt, 0, "tab page").SetActive(true);
        At(s.scenesSt, panels::kAwards, "panel").SetActive(false);
    }
}

// Goes from the marketplace on canvas 4 straight to the beat list on canvas 2. Canvas 0 is left as
// it is; BackSceneD2 turns it on again.
void NextSceneManager::ReruVeriToBeatsList(Game& game) {
    auto& s = game.Get<ScenesController::Statics>();
    At(s.scenesSt, panels::kMarketplace, "panel").SetActive(false);
    At(s.scenesCanvasesSt, 4, "canvas").SetActive(false);
    At(s.scenesCanvasesSt, 2, "canvas").SetActive(true);
    At(s.scenesSt, panels::kBeatList, "panel").SetActive(true);
}
