// AddSongsPanel: the add-songs panel and its rows.
#include "releases/AddSongsPanel.h"

#include <algorithm>
#include <vector>

#include "core/AlbumDataManager.h"
#include "core/HandOver.h"
#include "core/Kit.h"
#include "core/ReleasesDatabase.h"
#include "core/SongDataManager.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"
#include "releases/AlbumLayout.h"
#include "releases/AlbumListManager.h"
#include "releases/AlbumRules.h"

namespace {

constexpr float kCardWidth = 984, kCardHeight = 1440;
constexpr float kCardInner = kCardWidth - 2 * theme::kSpace4;
constexpr float kRowHeight = 136;
constexpr float kTabsTop = 160;

// Hands out a pointer into the caller's array, so a change made through it is saved along with
// that array; it holds only while the array lives. The first entry of that name wins.
SongReleased* FindRelease(Array<SongReleased>& releases, const Text& name) {
    if (releases.IsNull()) return nullptr;
    for (auto& r : releases)
        if (r.SongName == name) return &r;
    return nullptr;
}

}  // namespace

// ---------------------------------------------------------------- the panel

void AddSongsPanel::OnEnable() {
    // Pushed on enabling and removed on disabling, so back closes the panel only while it is
    // shown.
    ui().PushBackHandler(this, [this] {
        Close();
        return true;
    });
}

void AddSongsPanel::OnDisable() { ui().RemoveBackHandlers(this); }

void AddSongsPanel::Open() {
    // The rows are filled before the panel becomes visible, and it opens on the songs tab
    // whichever tab was chosen last.
    SongsTransition();
    node().SetActive(true);
}

void AddSongsPanel::Close() {
    // Keeps a second close from calling onClosed again. The panel is hidden before that callback,
    // in which AlbumEditor reloads the tracks and reapplies its release rule.
    if (!node().ActiveSelf()) return;
    node().SetActive(false);
    if (onClosed) onClosed();
}

// A row without an image is skipped whole; one without a "Mark" child still gets its colour.
void AddSongsPanel::Paint(ui::Image* row, bool inAlbum) {
    if (!row) return;
    row->SetColor(inAlbum ? kInAlbum : kNotInAlbum);
    if (ui::Node* mark = row->node().Child("Mark")) mark->SetActive(inAlbum);
}

template <class Row>
void AddSongsPanel::Fill(const RowTemplate& make, bool singles) {
    if (!contentContainer5 || !make) return;
    ClearRows(*contentContainer5);
    Game& g = game();
    // The rows are judged by the title on screen, while a press reads the stored selected name.
    // AlbumEditor keeps the two equal; if they differed, rows would be coloured for one album and
    // toggled for another.
    const Text album(albumTitle ? albumTitle->GetText() : std::string());
    const std::vector<albums::TabRow> rows = singles ? albums::SinglesTab(g.Get<ReleasesDatabase>().LoadSongs(), album)
                                                     : albums::SongsTab(g.Get<SongDataManager>().songsList, album);
    auto scope = ui().Building();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ui::Node& row = make(*contentContainer5, "Row" + std::to_string(i));
        std::vector<ui::Text*> texts;
        row.CollectInChildren(texts);
        // The first text found is taken as the title, so a template must create it before any
        // other text.
        if (!texts.empty()) texts[0]->SetText(rows[i].title.ToString());
        Paint(row.Get<ui::Image>(), rows[i].inAlbum);
        // The component and the button sit on the same row node, which is why the listener can
        // hold a reference to the component. The row type decides what a press does: SongToggleRow
        // ends in AddSongInAlbum, SingleToggleRow in AddSingleInAlbum.
        auto& r = row.Add<Row>(*this, rows[i].title);
        if (auto* button = row.Get<ui::Button>()) button->onClick.AddListener([&r] { r.Toggle(); });
    }
    if (emptyNote) emptyNote->SetActive(rows.empty());
}

void AddSongsPanel::SongsTransition() {
    Fill<SongToggleRow>(songRowTemplate, false);
    ColorButton(SongsAndSingles[0], SongsAndSingles[1], 1, 0.5f);
}

void AddSongsPanel::SinglesTransition() {
    // Build sets only the song template, so the singles tab falls back to it.
    Fill<SingleToggleRow>(singleRowTemplate ? singleRowTemplate : songRowTemplate, true);
    ColorButton(SongsAndSingles[1], SongsAndSingles[0], 1, 0.5f);
}

// Membership is kept twice, in the song's albumStatus and in the album's track list, so a press
// changes both. Any status other than this album's name counts as out: one press writes the name,
// the next writes kSingleStatus. The row is recoloured and not refilled, so a song just taken out
// stays listed and can be put back.
void AddSongsPanel::AddSongInAlbum(const Text& title, ui::Image* row) {
    Game& g = game();
    const Text album(hand_over::kSelectedAlbumName.Read(g.Prefs()));
    auto& drafts = g.Get<SongDataManager>();
    SongData* song = drafts.FindSong(title.View());
    if (!song) {
        g.Logger().Warning("Song '" + title.ToString() + "' not found");
        return;
    }
    auto& albumsDb = g.Get<AlbumDataManager>();
    if (song->albumStatus != album) {
        song->albumStatus = album;
        Paint(row, true);
        albumsDb.AddSongToAlbum(album, title, song->genre, song->theme);
    } else {
        song->albumStatus = Text(albums::kSingleStatus);
        Paint(row, false);
        albumsDb.RemoveSongFromAlbum(album, title);
    }
    drafts.SaveSongsToFile();
}

void AddSongsPanel::AddSingleInAlbum(const Text& title, ui::Image* row) {
    Game& g = game();
    const Text album(hand_over::kSelectedAlbumName.Read(g.Prefs()));
    auto& releasesDb = g.Get<ReleasesDatabase>();
    // The link is changed in this loaded array and is stored only by the SaveSongs call at the
    // end.
    Array<SongReleased> releases = releasesDb.LoadSongs();
    SongReleased* single = FindRelease(releases, title);
    if (!single) {
        g.Logger().Warning("Release '" + title.ToString() + "' not found");
        return;
    }
    auto& albumsDb = g.Get<AlbumDataManager>();
    // Any link counts as a link to this album, without comparing names. That rests on the singles
    // tab, which offers only singles that are free or linked to this one.
    if (single->SingleInALB.IsNullOrEmpty()) {
        single->SingleInALB = album;
        Paint(row, true);
        albumsDb.AddSongToAlbum(album, title, single->Genre, single->Theme);
    } else {
        single->SingleInALB = Text::Empty();
        Paint(row, false);
        // The single points into releases, so its link is already cleared in the array handed over
        // here.
        albumsDb.RemoveSingleFromAlbum(album, *single, releases);
    }
    releasesDb.SaveSongs(releases);
}

void AddSongsPanel::ColorButton(ui::Button* a, ui::Button* b, float alphaA, float alphaB) {
    auto& log = game().Logger();
    // Both buttons and both images are checked before any colour is set, so the pair is never left
    // half changed.
    if (!a || !b) {
        log.Error("Button reference is not set.");
        return;
    }
    ui::Image* ia = a->node().Get<ui::Image>();
    ui::Image* ib = b->node().Get<ui::Image>();
    if (!ia || !ib) {
        log.Error("Button does not have an Image component.");
        return;
    }
    for (auto [image, alpha] : {std::pair{ia, alphaA}, std::pair{ib, alphaB}}) {
        ui::Color c = image->GetColor();
        c.a = std::clamp(alpha, 0.0f, 1.0f);
        image->SetColor(c);
    }
}

// ---------------------------------------------------------------- building

AddSongsPanel& AddSongsPanel::Build(ui::Node& editorRoot) {
    ui::Node& overlay = kit::Fill(editorRoot, "AddSongs");
    overlay.Add<ui::Image>().SetColor(theme::kDim);
    overlay.Add<ui::Button>();  // a press beside the card lands here, not on the editor
    auto scope = editorRoot.ui().Building();
    // The component sits on the overlay itself, so hiding its node takes away the dimming and the
    // card together.
    auto& m = overlay.Add<AddSongsPanel>();

    ui::Node& card = overlay.AddChild("Card");
    card.Place({0.5f, 0.5f}, {0, 0}, {kCardWidth, kCardHeight});
    kit::Card(card, theme::kRaised);
    ui::Text& title = kit::LocalLabel(card, "Title", "AddSongs", "Add songs", theme::kTitle, theme::kText, ui::TextAnchor::MiddleLeft);
    title.bold = true;
    title.node().Place({0, 1}, {theme::kSpace4, -80}, {kCardInner - theme::kTouch, 80}, {0, 0.5f});
    ui::Button& close = kit::IconButton(card, "Close", "fa:xmark", theme::kTouch);
    close.node().Place({1, 1}, {-theme::kSpace3 - theme::kTouch / 2, -80}, {theme::kTouch, theme::kTouch});
    close.onClick.AddListener([&m] { m.Close(); });

    // The two tabs: accent chips, the chosen one at full strength.
    ui::Node& tabs = card.AddChild("Tabs");
    tabs.Place({0.5f, 1}, {0, -kTabsTop}, {kCardInner, theme::kTouch}, {0.5f, 1});
    struct Tab {
        const char* name;
        const char* key;
        const char* english;
    };
    constexpr Tab kTabs[2] = {{"Songs", "TabSongs", "Songs"}, {"Singles", "Singles", "Singles"}};
    for (std::size_t k = 0; k < 2; ++k) {
        ui::Node& chip = tabs.AddChild(kTabs[k].name);
        const float w = (kCardInner - theme::kSpace2) / 2;
        // One chip is pinned to the left edge and the other to the right, each half of what
        // remains after the gap, which leaves kSpace2 between them.
        chip.Place({k == 0 ? 0.0f : 1.0f, 0.5f}, {0, 0}, {w, theme::kTouch}, {k == 0 ? 0.0f : 1.0f, 0.5f});
        kit::Card(chip, theme::kAccent, theme::kChipRadius);
        ui::Text& caption = kit::LocalLabel(chip, "Label", kTabs[k].key, kTabs[k].english, theme::kBody, theme::kText);
        caption.bold = true;
        caption.node().SetStretch();
        m.SongsAndSingles[k] = &chip.Add<ui::Button>();
    }
    m.SongsAndSingles[0]->onClick.AddListener([&m] { m.SongsTransition(); });
    m.SongsAndSingles[1]->onClick.AddListener([&m] { m.SinglesTransition(); });

    const float listTop = kTabsTop + theme::kTouch + theme::kSpace3;
    ui::Node& view = kit::Fill(card, "List", theme::kSpace4, theme::kSpace4, theme::kSpace4, listTop);
    ui::Node& content = kit::ScrollColumn(view, theme::kRowGap);
    ui::Text& empty = kit::LocalLabel(card, "Empty", "NothingToAdd", "Nothing to add here yet.", theme::kBody, theme::kTextSecondary);
    empty.node().Place({0.5f, 1}, {0, -(listTop + theme::kSpace5)}, {kCardInner, 80}, {0.5f, 1});
    empty.node().SetActive(false);

    m.contentContainer5 = &content;
    m.emptyNote = &empty.node();
    // Serves both tabs, so its button gets no listener here; Fill attaches the one for the tab.
    // The title must stay the first text and the icon must keep the name "Mark", since Fill and
    // Paint find them that way.
    m.songRowTemplate = [](ui::Node& parent, const std::string& name) -> ui::Node& {
        constexpr float w = kCardInner;
        ui::Node& row = parent.AddChild(name);
        row.SetSizeDelta({w, kRowHeight});
        row.Add<ui::LayoutElement>().preferredHeight = kRowHeight;
        kit::Card(row, kNotInAlbum);
        ui::Text& t = kit::Label(row, "Title", "", theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft);
        t.bold = true;
        t.wrap = false;
        t.ellipsis = true;
        t.autoSize = true;
        t.minFontSize = theme::kCaption;
        // Takes off both margins, the 56-wide mark and a gap, so a long title shrinks or is cut
        // short before it reaches the mark.
        t.node().Place({0, 0.5f}, {theme::kSpace4, 0}, {w - 2 * theme::kSpace4 - 56 - theme::kSpace3, 60}, {0, 0.5f});
        ui::Image& mark = kit::Icon(row, "Mark", "fa:circle-check", 56, theme::kAccent);
        // The offset runs to the mark's centre: 28 is half of its 56, so its right edge stops
        // kSpace4 from the row's.
        mark.node().Place({1, 0.5f}, {-(theme::kSpace4 + 28), 0}, {56, 56});
        // Lets a press on the mark reach the row's button.
        mark.raycastTarget = false;
        mark.node().SetActive(false);
        row.Add<ui::Button>();
        return row;
    };
    overlay.SetActive(false);
    return m;
}
