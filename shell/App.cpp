// App: one run of the game.
#include "shell/App.h"

#include "shell/Scenes.h"

// Owns the game and its screens for one run; the screens refer to the game, so they are made after
// it and destroyed before it.
App::App(GameOptions gameOptions, AppOptions appOptions)
    : game_(std::make_unique<Game>(std::move(gameOptions))), options_(appOptions) {
    ui_ = std::make_unique<ui::Ui>(*game_);
}

App::~App() {
    Quit();
    ui_.reset();
}

void App::Start() { scenes::StartGame(*ui_, options_.startSlot); }

void App::ScreenResized(float widthPixels, float heightPixels) {
    ui_->SetScreenSize({widthPixels, heightPixels});
    scenes::FitScreen(*ui_);
}

void App::Quit() {
    // The destructor calls Quit as well, so an earlier explicit quit must not save twice.
    if (quit_) return;
    quit_ = true;
    scenes::OnQuit(*ui_);
    game_->Prefs().Save();
}
