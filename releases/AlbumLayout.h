// AlbumLayout: the building blocks the album screens share — a panel's header with its back
// button, a short notice, a list row's card, a cover placeholder — and their measures on the
// 1080 canvas.
#pragma once

#include <functional>
#include <string>

#include "core/Kit.h"
#include "core/Theme.h"
#include "platform/Text.h"
#include "platform/ui/Widgets.h"

class Game;

namespace album_layout {

inline constexpr float kWidth = 984;
inline constexpr float kHeader = 160;
inline constexpr float kNoticeHeight = 88;
inline constexpr float kNoticeSeconds = 3;

// The header across the top: the back button at the left and the localised title beside it
// (without a key, the screen sets the title: a name, shown as typed).
struct Header {
    ui::Node* node = nullptr;
    ui::Text* title = nullptr;
};
Header BuildHeader(ui::Node& root, const char* key, const char* english, std::function<void()> back);

// A notice in the warning colour, hidden until shown; without a key its screen sets the text.
ui::Node& Notice(ui::Node& parent, const std::string& name, float top, const char* key, const char* english);
// Shows the notice for a few seconds; the sequence runs on `host`.
ui::Sequence ShowFor(ui::NodeRef notice, float seconds);

// A button of half the width in a row of two (x 0 at the left, 1 at the right) with its
// caption; a primary one is filled, the other outlined in the accent. Without a key the
// screen sets the caption.
ui::Button& HalfButton(ui::Node& parent, const std::string& name, float x, bool primary, const char* key, const char* english);

// A list row: a card at the full width of the list, of the row height unless told.
ui::Node& Row(ui::Node& parent, const std::string& name, float height = theme::kRowHeight);
// A title and a secondary line at the row's left, after `left` units.
void RowTexts(ui::Node& row, float left, float right);

// A grid of cover tiles, three across, and its tile: the cover ("Cover") over the name
// ("Name") and the year ("Year"), the first two of the tile's texts.
inline constexpr float kTileGap = 24;
inline constexpr float kTileWidth = (kWidth - 2 * kTileGap) / 3;
inline constexpr float kTileHeight = kTileWidth + 120;
ui::Node& CoverGrid(ui::Node& parent, const std::string& name);
ui::Node& CoverTile(ui::Node& parent, const std::string& name);

// The default cover: the title's initials on a colour taken from the title, so two albums
// never look alike by accident. Made again on the same node, it shows the placeholder of the
// new title in place of whatever the cover showed.
void CoverPlaceholder(ui::Node& cover, const std::string& title, float initialsSize);
// A stored cover on a placeholder's node: the photo in its own colours, the initials hidden.
// A name that gives no photo ("null", a missing file) leaves the placeholder.
void ShowCoverPhoto(Game& game, ui::Image& cover, const Text& name);
// A placeholder's colour from its title; no title, the raised surface.
ui::Color CoverColor(const std::string& title);
std::string Initials(const std::string& title);

}  // namespace album_layout
