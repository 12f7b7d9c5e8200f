// ReleaseRows: the lists' release row on a list of another folder.
#include "releases/ReleaseRows.h"

#include "releases/ReleaseSceneManager.h"

namespace release_rows {

void Attach(ui::Node& row) { ReleaseRow::Attach(row); }

void Show(ui::Node& row, const std::string& name, const Text& coverName) { row.Require<ReleaseRow>().Show(name, coverName); }

void LoadedSceneVideo(ui::Node& row) { row.Require<ReleaseRow>().LoadedSceneVideo(); }

}  // namespace release_rows
