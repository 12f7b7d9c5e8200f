// ReleaseRows: a released-songs row on a list of another folder (the video studio's song
// choice) — the row made a release row, a release shown on it, and the release it shows handed
// on. It is the lists' own row (ReleaseSceneManager.h), so it looks and hands on as theirs do.
#pragma once

#include <string>

#include "platform/Text.h"

namespace ui {
class Node;
}

namespace release_rows {

// A row made from a list's template becomes a release row: its first text is the title it
// hands on, its "Cover" child (when it has one) the cover.
void Attach(ui::Node& row);
// Shows a release's name and cover ("null": the placeholder) on a row Attach made.
void Show(ui::Node& row, const std::string& name, const Text& coverName);
// The row's title handed on to the video studio's form.
void LoadedSceneVideo(ui::Node& row);

}  // namespace release_rows
