// ReleaseSceneManager: what the released-songs lists share — the steps every list takes when
// its panel shows, and the row that hands its release's name on to the next screen. Their rules
// (the orders, the stream line, the year and date texts) are in ReleaseLists.h.
//
// The lists themselves are one class each: the singles grid (panel 15, SinglesGrid), the full
// list with its three sorts and paging (panel 13, ReleasedSongsList) and the remix picker
// (panel 18, RemixPicker). A row reads the name it hands on from its own title text, so a row
// handed to another release as a list scrolls always hands on what it shows.
//
// Sections: the base of the lists - a row.
#pragma once

#include <string>
#include <vector>

#include "core/SongReleased.h"
#include "platform/Array.h"
#include "platform/Text.h"
#include "platform/ui/Sequence.h"
#include "platform/ui/VirtualList.h"
#include "platform/ui/Widgets.h"
#include "releases/ReleaseLists.h"

class Game;

// ---------------------------------------------------------------- the base of the lists

class ReleaseSceneManager : public ui::Component {
public:
    ui::Node* contentContainer = nullptr;
    int FasterMode = 0;              // the preference "FasterMode", read as the list is made
    Array<SongReleased> SavedSongs;  // the release table as loaded when shown
    std::string NameArtist;

protected:
    void Awake() override;
    // Every showing: the release table and the artist's name read again, then the list's own fill.
    void OnEnable() override;
    void OnDisable() override;
    virtual void Fill() = 0;

    // The container's virtual list, wired to the list's own rows (made on first use), for the
    // lists that scroll through their releases (a grid builds every tile and has none).
    ui::VirtualList& List();
    virtual ui::Node& MakeRow(ui::Node& parent, const std::string& name);
    virtual void BindRow(ui::Node& row, std::size_t index);
};

// ---------------------------------------------------------------- a row

// A row of a released-songs list: its title text names the release it hands on; its cover,
// when it has one, loads one frame after the row shows a release.
class ReleaseRow : public ui::Component {
public:
    ui::Text* title = nullptr;
    ui::Image* cover = nullptr;  // the row's "Cover" child, when the template has one

    // The row component of a row made from a list's template: its first text is the title.
    static ReleaseRow& Attach(ui::Node& row);

    // Shows a release's name and cover (the row is new, or was showing another release).
    void Show(const std::string& name, const Text& coverName);
    // The name of the release shown, as stored (its text shows it by remix::Shown).
    const std::string& Title() const { return name_; }

    // From the full list (panel 13): the statistics page takes its place.
    void LoadedRelease(int backTarget);
    // From the singles grid: the statistics page opens over it.
    void LoadedRelease2(int backTarget);
    // hand_over::kSelectedName := the title, for the remix creators.
    void LoadedSceneREMIX();
    // hand_over::kSelectedName := the title, for the video studio's form.
    void LoadedSceneVideo();

protected:
    void OnEnable() override;

private:
    void StartLoad();
    ui::Sequence LoadCover(Text coverName);
    void Placeholder(const std::string& name);

    std::string name_;
    Text coverName_ = Text("null");
};
