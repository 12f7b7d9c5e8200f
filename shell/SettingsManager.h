// SettingsManager: the menu's settings page — four cycles (language, music, layout, faster
// lists), the contact mail and the privacy page, and three sub-pages (thanks, the custom
// artist pack with its editor, a warning about layouts). A language change rewrites every
// localised text of the menu scene in the frame of the tap.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/Widgets.h"

class AudioSource;
class LocalizationCont;
class MenuManager;
class ResolutionScript;

class SettingsManager : public ui::Component {
public:
    enum Entry { kLanguage = 0, kMusic = 1, kLayout = 2, kFaster = 3 };
    enum SubPage { kSettingsPage = 0, kThanksPage = 1, kCustomPackPage = 2, kWarningPage = 3 };

    // The current entry of each cycle.
    std::array<ui::Text*, 4> TextDisplay{};
    std::array<ui::Node*, 4> ScenesSettings{};
    AudioSource* Audio = nullptr;
    MenuManager* menuManager = nullptr;
    ResolutionScript* resolutionScript = nullptr;
    std::array<std::string, 4> LanguageString{"English", "Russian", "Portuguese", "Spanish"};
    std::array<std::string, 2> MusicStatus{"On", "Off"};
    std::array<std::string, 2> FasterStatus{"Off", "On"};
    std::array<std::string, 3> ResolutionStatus{"9:16", "9:17", "9:18"};
    std::array<int, 4> IndexsStatus{};
    std::string Language;
    // Every localised text of the scene, with its node so a gone one is passed over.
    std::vector<std::pair<ui::NodeRef, LocalizationCont*>> localizationComponents;

    // 1 forward, any other value back.
    void NextLanguage(int step);
    void NextMusic(int step);
    void NextResolution(int step);
    void NextFaster(int step);
    void ApplyNewResolution();
    void OpenEmailClient();
    void OpenPrivacyPolicy();
    void OpenLink(const std::string& link);
    // 1 opens the sub-page over the settings page, any other value goes back.
    void OnOffThanks(int code);
    void OnOffCustomPack(int code);
    // 1 shows the warning, -1 hides it, anything else does nothing.
    void OnOffWarning(int code);
    ui::Sequence LoadAllLocalize();
    ui::Sequence UpdateAllTexts();
    void LoadLocalize();
    void UpdateDiplayTexts();

    // The settings page and its sub-pages on the menu's canvas, the warning over the scene;
    // opened from the home page's "OpenSettings".
    static SettingsManager& Build(ui::Node& canvas, ui::Node& root, MenuManager& menu);

protected:
    void Awake() override;
    void Start() override;

private:
    void Show(int entry);
    void SubPageSwitch(int page, int code);
};
