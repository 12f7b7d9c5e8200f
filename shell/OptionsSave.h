// OptionsSave: the options panel of the phone — the stage name, the music switch, and the end
// of a career: three taps count up, the fourth wipes the slot, goes back to the menu and shows
// the interstitial of the menu return.
#pragma once

#include <array>
#include <functional>
#include <cstdint>
#include <string>

#include "platform/ui/Widgets.h"

class OptionsSave : public ui::Component {
public:
    // 0 the stage-name display, 1 its editor.
    std::array<ui::Node*, 2> objs{};
    ui::InputField* inputNick = nullptr;
    ui::Text* nameText = nullptr;   // the stage name in the display
    ui::Text* statusName = nullptr; // the status bar's name, refreshed with it
    ui::Text* nameNotice = nullptr; // why a typed name was refused
    ui::Text* Musictext = nullptr;
    ui::Text* SaveDelText = nullptr;
    ui::Text* walletText = nullptr;      // the money and energy editor's line
    std::function<void()> openWalletEditor;
    ui::Node* sceneLoad = nullptr;
    // Music, On, Off, EndCareer, ForSure, EditWallet.
    std::array<std::string, 6> LocalizeTxt{};
    std::int32_t SaverDel = 0;

    // 1 confirms the typed name; anything else opens the editor.
    void EditNick(int status);
    void MusicOnOff();
    void DeleteSave();
    void LoadLocalizeText();

    // The panel: a card over the phone scene on its own layer, hidden until shown.
    static OptionsSave& Build(ui::Node& root);

protected:
    void Awake() override { LoadLocalizeText(); }
    void OnEnable() override;

private:
    ui::Sequence DeleteSaveAll();
    void ShowMusic();
    void ShowName();
};
