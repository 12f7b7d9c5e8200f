// HelpManager: the menu's help page — thirteen questions, each a button, and a detail page
// with the chosen question over its answer.
#pragma once

#include <array>
#include <string>

#include "platform/ui/Widgets.h"

class HelpManager : public ui::Component {
public:
    static constexpr std::size_t kTopics = 13;
    // The questions' keys; an answer's key is its question's followed by "D".
    static const std::array<const char*, kTopics> kKeys;

    std::array<std::string, kTopics> TitleString;
    std::array<std::string, kTopics> DescString;
    std::array<ui::Text*, kTopics> TextsButton{};
    ui::Node* SceneDesc = nullptr;
    ui::Text* TextDesc = nullptr;

    HelpManager();

    void LoadLocalize();
    // Shows the detail page of a topic 0..12; another index is refused.
    void OnDescScene(int topic);
    void OffDescScene();
    // The detail text of a question and its answer.
    static std::string DetailText(const std::string& question, const std::string& answer);

    // The help page ("Help") and its detail page ("HelpDetail") on the menu's canvas.
    static HelpManager& Build(ui::Node& canvas);

protected:
    void Start() override { LoadLocalize(); }
    // Shown again after a language change, it follows the language.
    void OnEnable() override { LoadLocalize(); }
};
