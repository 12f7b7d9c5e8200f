// CareerPage: the Career tab — the artist's life beside the music, in sections (work and money,
// property, ...), each card opening its screen over the page.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Widgets.h"

class CareerPage : public ui::Component {
public:
    // A section's heading; the cards added after it belong to it.
    void AddSection(const std::string& name, const char* key, const char* english);
    // A card opening numbered panel `panel`, with its localised secondary line. `refresh`, when
    // given, writes the line whenever the page is shown (a status the card sums up).
    ui::Text& AddEntry(const std::string& name, const char* icon, const char* key, const char* english, const char* lineKey,
                       const char* lineEnglish, int panel, std::function<void(ui::Text&)> refresh = nullptr);
    // Writes every card's status line again.
    void Refresh();

    static CareerPage& Build(ui::Node& page);

protected:
    void OnEnable() override;

private:
    ui::Node* content_ = nullptr;
    std::vector<std::pair<ui::Text*, std::function<void(ui::Text&)>>> lines_;
};
