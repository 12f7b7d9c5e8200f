// App: one run of the game: its state, its screens, the scenes it starts in and what it
// saves when it quits. The desktop front end makes one, forwards input and draws it.
#pragma once

#include <memory>

#include "platform/Game.h"
#include "platform/ui/Ui.h"

struct AppOptions {
    int startSlot = 0;  // 0: start on the menu; 1..9: straight into that slot's phone scene
};

class App {
public:
    App(GameOptions gameOptions, AppOptions appOptions = {});
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    Game& game() { return *game_; }
    ui::Ui& ui() { return *ui_; }

    // Registers the scenes and loads the first one (shown after the next frame).
    void Start();
    // The window's drawable size in device pixels changed: fit the canvas to it.
    void ScreenResized(float widthPixels, float heightPixels);
    // Saves what a quit must not lose (preferences, the wallet).
    void Quit();

private:
    std::unique_ptr<Game> game_;
    std::unique_ptr<ui::Ui> ui_;
    AppOptions options_;
    bool quit_ = false;
};
