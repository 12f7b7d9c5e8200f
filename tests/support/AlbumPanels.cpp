// AlbumPanels: the album screens' fixture.
#include "support/AlbumPanels.h"

#include <gtest/gtest.h>

#include "core/AlbumDataManager.h"
#include "core/HandOver.h"
#include "core/Kit.h"
#include "core/Panels.h"
#include "core/PlayerProfileDB.h"
#include "core/ReleasesDatabase.h"
#include "core/SaveUpgradeData.h"
#include "core/ScenesController.h"
#include "core/SongDataManager.h"
#include "core/Today.h"
#include "core/Wallet.h"
#include "production/SongListScene.h"
#include "production/UpgradeRemix.h"
#include "production/UpgradeSong.h"
#include "releases/AlbumEditor.h"
#include "releases/AlbumList.h"
#include "releases/AlbumStreamsManager.h"
#include "releases/AlbumsManager.h"
#include "shell/WorkbenchScreens.h"

// Stores are filled first (artist name, day, skills), then the numbered panels are built and
// registered, and layout runs last. Tests then write album, draft and release tables through the
// helpers and bring a panel up with Show or OpenEditor, so a panel meets its data when it is
// activated. The read helpers go back to the stores on each call instead of keeping copies here.
AlbumPanels::AlbumPanels() {
    Game& game = t.game();
    auto& profile = game.Get<PlayerProfileDB>();
    profile.Name = ::Text("Vera Nova");
    profile.Save();
    SetToday(game, DateTime(2025, 12, 31));
    // Queued before the store below is first fetched, since that first use draws the four values.
    t.random().Int(1).Int(1).Int(1).Int(1);  // the skills store's first levels
    game.Get<SaveUpgradeData>().Save();
    std::vector<ui::Node*> panels;
    {
        auto scope = u.Building();
        ui::Node& hud = u.SceneRoot().AddChild("Wallet");
        hud.Add<EnergyManager>();
        hud.Add<MoneyManager>();
        // The bound is inclusive and nothing is skipped, so a panel's position in the vector
        // equals its number and the number in its node name. Both the Build calls below and
        // panel(i) rely on that match.
        for (int i = 0; i <= panels::kAlbumEditor; ++i) panels.push_back(&kit::Panel(u.SceneRoot(), "Panel" + std::to_string(i)));
        SongListScene::Build(*panels[panels::kSongList]);
        UpgradeSong::Build(*panels[panels::kSongWorkbench], WorkbenchScreens());
        UpgradeRemix::Build(*panels[panels::kRemixWorkbench], WorkbenchScreens());
        AlbumList::Build(*panels[panels::kAlbumList]);
        AlbumsManager::Build(*panels[panels::kNewAlbum]);
        AlbumEditor::Build(*panels[panels::kAlbumEditor]);
        AlbumStreamsManager::Build(*panels[panels::kAlbumStats]);
    }
    // Positions are panel numbers here too, so the order of the vector must not change.
    game.Get<ScenesController::Statics>().scenesSt = panels;
    u.RunLayout();
}

// The body runs before the members are destroyed, so the log can still be read. ADD_FAILURE
// records a failure without throwing, and each error line gets its own.
AlbumPanels::~AlbumPanels() {
    for (const auto& line : t.log().Lines())
        if (line.level == LogLevel::Error) ADD_FAILURE() << "error in the log: " << line.text;
}

// Keeps the three lists parallel, with one genre and one theme per track. Two tracks give two
// names, two "Pop" and two "Love"; no tracks give three empty lists, not null ones.
AlbumData AlbumPanels::Making(const std::string& name, std::vector<std::string> tracks) {
    List<::Text> names = List<::Text>::New(), genres = List<::Text>::New(), themes = List<::Text>::New();
    for (const auto& track : tracks) {
        names.Add(::Text(track));
        genres.Add(::Text("Pop"));
        themes.Add(::Text("Love"));
    }
    return AlbumData(::Text(name), ::Text("01.03.2024"), names, genres, themes, ::Text("Not released"), ::Text::Empty(), {0, 0, 0, 0});
}

void AlbumPanels::SaveAlbums(std::vector<AlbumData> albums) { g().Get<AlbumDataManager>().Save(Array<AlbumData>(std::move(albums))); }

// A null table comes back as an empty vector, so callers can loop without a check.
std::vector<AlbumData> AlbumPanels::Albums() {
    const auto table = g().Get<AlbumDataManager>().Load();
    return table.IsNull() ? std::vector<AlbumData>{} : std::vector<AlbumData>(table.begin(), table.end());
}

std::optional<AlbumData> AlbumPanels::Album(const std::string& name) {
    for (const auto& a : Albums())
        if (a.albumName == name) return a;
    return std::nullopt;
}

// Loads before adding, so the save writes the new drafts along with those already stored.
void AlbumPanels::AddDrafts(std::vector<SongData> drafts) {
    auto& db = g().Get<SongDataManager>();
    db.LoadSongsFromFile();
    for (auto& draft : drafts) db.AddSong(std::move(draft));
    db.SaveSongsToFile();
}

void AlbumPanels::SaveReleases(std::vector<SongReleased> releases) {
    g().Get<ReleasesDatabase>().SaveSongs(Array<SongReleased>(std::move(releases)));
}

// Reloads first, so the answer reflects the file, and returns a copy instead of a pointer into the
// store's list.
std::optional<SongData> AlbumPanels::Draft(const std::string& name) {
    auto& db = g().Get<SongDataManager>();
    db.LoadSongsFromFile();
    if (const SongData* s = db.FindSong(name)) return *s;
    return std::nullopt;
}

std::optional<SongReleased> AlbumPanels::Release(const std::string& name) {
    const auto all = g().Get<ReleasesDatabase>().LoadSongs();
    if (!all.IsNull())
        for (const auto& r : all)
            if (r.SongName == name) return r;
    return std::nullopt;
}

// Switching off and on gives a panel that is already up a new activation; the tick then runs a
// frame before the test looks at it.
void AlbumPanels::Show(int i) {
    panel(i).SetActive(false);
    panel(i).SetActive(true);
    d.Tick();
}

// The album name must be in the prefs before the editor is activated, because that is how the
// choice is handed over.
void AlbumPanels::OpenEditor(const std::string& album) {
    hand_over::kSelectedAlbumName.Write(g().Prefs(), album);
    panel(panels::kAlbumList).SetActive(false);
    Show(panels::kAlbumEditor);
}

std::vector<std::string> AlbumPanels::Tracks() {
    std::vector<std::string> out;
    ui::Node& content = d.Node(Editor("Tracks/Content"));
    for (std::size_t i = 0; i < content.ChildCount(); ++i) out.push_back(d.Text(Editor("Tracks/Content/" + content.ChildAt(i).Name() + "/Title")));
    return out;
}
