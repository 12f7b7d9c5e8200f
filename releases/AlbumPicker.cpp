// AlbumPicker: the workbenches' album popup and its rows.
#include "releases/AlbumPicker.h"

#include <vector>

#include "core/AlbumDataManager.h"
#include "core/HandOver.h"
#include "core/Kit.h"
#include "core/SongDataManager.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"
#include "releases/AlbumLayout.h"
#include "releases/AlbumRules.h"

namespace {

// The card's size; kCardInner is the width left after a kSpace4 margin on both sides, and the rows
// and the empty note are laid out to it.
constexpr float kCardWidth = 984, kCardHeight = 1000;
constexpr float kCardInner = kCardWidth - 2 * theme::kSpace4;
// The height kept free for the header: the title and the close button sit 80 below the card's top
// edge, and the list starts at 160.
constexpr float kTop = 160;

// The song on the bench: the draft hand_over::kSelectedSongName names, in the list as held.
SongData* BenchSong(Game& game) { return game.Get<SongDataManager>().FindSong(hand_over::kSelectedSongName.Read(game.Prefs())); }

// Promotion starts again when a song changes album; 99 and more marks a viral short video.
void ResetPromotion(SongData& song) {
    // A value of 98 goes back to 0 while 99 or 120 stays. This changes the held record alone, so
    // the caller has to save the drafts afterwards.
    if (song.PrePromo < 99) song.PrePromo = 0;
}

}  // namespace

// ---------------------------------------------------------------- the popup

void AlbumPicker::Shown() {
    // Showing the bench closes a popup left open earlier. The rows are not made here but in
    // NextSceneAlbum, when the album button is pressed.
    if (albumsList) albumsList->SetActive(false);
}

// The back handler captures this component, so it must not stay registered once the bench is
// hidden.
void AlbumPicker::OnDisable() { ui().RemoveBackHandlers(this); }

void AlbumPicker::NextSceneAlbum() {
    if (!albumsList || !contentContainer2) return;
    ClearRows(*contentContainer2);
    albumsList->SetActive(true);
    // Removing before pushing leaves one handler for this popup even when it is opened twice
    // without being closed between.
    ui().RemoveBackHandlers(this);
    ui().PushBackHandler(this, [this] {
        BackSceneAlbum();
        return true;
    });

    Game& g = game();
    // The load comes before BenchSong, which searches the list as held. A song pointer taken
    // earlier could refer to a record the load has replaced.
    g.Get<SongDataManager>().LoadSongsFromFile();
    const SongData* song = BenchSong(g);
    // Hidden before the early returns below, so a note from an earlier opening does not stay over
    // a convert row or an error. It comes back at the end only for a single with no album to join.
    if (emptyNote) emptyNote->SetActive(false);
    if (!song) {
        g.Logger().Error("SONG NULL");
        return;
    }
    auto scope = ui().Building();
    // albumStatus holds either the single marker or the name of the song's album, so a different
    // value from the marker means the song is a track. It then gets the one convert row, with the
    // album's name as second text, and the album list is skipped.
    if (song->albumStatus != albums::kSingleStatus) {
        if (!convertRowTemplate) return;
        ui::Node& row = convertRowTemplate(*contentContainer2, "Convert");
        std::vector<ui::Text*> texts;
        row.CollectInChildren(texts);
        if (!texts.empty()) texts[0]->SetText(Localized(Caption::ConvertToSingle));
        if (texts.size() >= 2) texts[1]->SetText(song->albumStatus.ToString());
        // The listener refers to the row's component, which sits on the same node as the button,
        // so both go together when the rows are cleared.
        auto& r = row.Add<ConvertRow>(*this);
        if (auto* button = row.Get<ui::Button>()) button->onClick.AddListener([&r] { r.Convert(); });
        return;
    }
    if (!albumRowTemplate) return;
    // Reads the table that OnEnable loaded when the bench was shown; it is not loaded again here.
    // The pointers serve for this fill alone, while the row component keeps its own copy of the
    // album's name.
    const auto making = albums::Assembling(Shared().SavedAlbums);
    const std::string word = AlbumWord(g);
    for (std::size_t i = 0; i < making.size(); ++i) {
        ui::Node& row = albumRowTemplate(*contentContainer2, "Row" + std::to_string(i));
        std::vector<ui::Text*> texts;
        row.CollectInChildren(texts);
        if (!texts.empty()) texts[0]->SetText(making[i]->albumName.ToString());
        if (texts.size() >= 2) texts[1]->SetText(albums::AlbumLine(*making[i], word));
        auto& r = row.Add<AlbumChoiceRow>(*this, making[i]->albumName);
        if (auto* button = row.Get<ui::Button>()) button->onClick.AddListener([&r] { r.Choose(); });
    }
    if (emptyNote) emptyNote->SetActive(making.empty());
}

// Shared by the back handler, the close button and both row actions. The rows stay in the hidden
// popup until the next opening clears them, so a row whose press led here still exists when
// control returns to it.
void AlbumPicker::BackSceneAlbum() {
    ui().RemoveBackHandlers(this);
    if (albumsList) albumsList->SetActive(false);
}

// The song is added to the album table first, then the draft takes the album's name and is saved,
// so that both records agree. If the bench's song cannot be found, neither is changed, but the
// bench is still told and the popup still closes.
void AlbumPicker::AddSongToAlbum(const Text& albumName) {
    Game& g = game();
    auto& drafts = g.Get<SongDataManager>();
    SongData* song = BenchSong(g);
    // Nothing joins the album without its song.
    if (song) {
        g.Get<AlbumDataManager>().AddSongToAlbum(albumName, song->songName, song->genre, song->theme);
        song->albumStatus = albumName;
        ResetPromotion(*song);
        drafts.SaveSongsToFile();
    }
    if (bench) bench->AlbumChanged();
    BackSceneAlbum();
}

void AlbumPicker::ConvertToSingle() {
    Game& g = game();
    auto& drafts = g.Get<SongDataManager>();
    SongData* song = BenchSong(g);
    if (!song) return;
    // Must come before albumStatus is overwritten below, because that field is what names the
    // album to take the song out of.
    g.Get<AlbumDataManager>().RemoveSongFromAlbum(song->albumStatus, song->songName);
    ResetPromotion(*song);
    song->albumStatus = Text(albums::kSingleStatus);
    // Saved before the bench is told, so a bench that reads the drafts again in AlbumChanged finds
    // the song as a single.
    drafts.SaveSongsToFile();
    BackSceneAlbum();
    if (bench) bench->AlbumChanged();
}

// ---------------------------------------------------------------- building

AlbumPicker& AlbumPicker::Build(ui::Node& benchRoot, AlbumBench& bench) {
    auto scope = benchRoot.ui().Building();
    ui::Node& overlay = kit::Fill(benchRoot, "AlbumsList");
    overlay.Add<ui::Image>().SetColor(theme::kDim);
    overlay.Add<ui::Button>();  // a press beside the card lands here, not on the bench
    ui::Node& card = overlay.AddChild("Card");
    card.Place({0.5f, 0.5f}, {0, 0}, {kCardWidth, kCardHeight});
    kit::Card(card, theme::kRaised);
    ui::Text& title = kit::LocalLabel(card, "Title", "Albums", "Albums", theme::kTitle, theme::kText, ui::TextAnchor::MiddleLeft);
    title.bold = true;
    title.node().Place({0, 1}, {theme::kSpace4, -80}, {kCardInner - theme::kTouch, 80}, {0, 0.5f});
    ui::Button& close = kit::IconButton(card, "Close", "fa:xmark", theme::kTouch);
    close.node().Place({1, 1}, {-theme::kSpace3 - theme::kTouch / 2, -80}, {theme::kTouch, theme::kTouch});

    ui::Node& view = kit::Fill(card, "List", theme::kSpace4, theme::kSpace4, theme::kSpace4, kTop);
    ui::Node& content = kit::ScrollColumn(view, theme::kRowGap);
    ui::Node& empty = card.AddChild("Empty");
    empty.Place({0.5f, 1}, {0, -(kTop + theme::kSpace5)}, {kCardInner, 300}, {0.5f, 1});
    kit::Icon(empty, "Icon", "fa:compact-disc", 112, theme::kTextDisabled).node().Place({0.5f, 1}, {0, 0}, {112, 112}, {0.5f, 1});
    kit::LocalLabel(empty, "Line", "NoAlbumToJoin", "No album in the making. Start one on the Music tab.", theme::kBody,
                    theme::kTextSecondary)
        .node()
        .Place({0.5f, 1}, {0, -136}, {kCardInner, 120}, {0.5f, 1});
    empty.SetActive(false);
    overlay.SetActive(false);

    // The component sits on the bench root and not on the overlay: its OnEnable then follows the
    // bench, and it stays active while the popup is hidden and can open it.
    auto& m = benchRoot.Add<AlbumPicker>();
    m.albumsList = &overlay;
    m.contentContainer2 = &content;
    m.emptyNote = &empty;
    m.bench = &bench;
    close.onClick.AddListener([&m] { m.BackSceneAlbum(); });
    // Makes a row template for one icon. The inner lambda keeps the bare pointer, which holds
    // because the icons passed below are string literals; a temporary string's characters would be
    // gone by the time a row is made.
    const auto row = [](const char* icon) {
        return [icon](ui::Node& parent, const std::string& name) -> ui::Node& {
            ui::Node& r = parent.AddChild(name);
            r.SetSizeDelta({kCardInner, theme::kRowHeight});
            r.Add<ui::LayoutElement>().preferredHeight = theme::kRowHeight;
            kit::Card(r);
            ui::Node& badge = r.AddChild("Icon");
            badge.Place({0, 0.5f}, {theme::kSpace4, 0}, {theme::kRowCover, theme::kRowCover}, {0, 0.5f});
            // The badge lets presses through, so touching the icon still reaches the row's button.
            kit::Card(badge, theme::kBackground).raycastTarget = false;
            kit::Icon(badge, "Glyph", icon, 56, theme::kAccent).node().SetAnchor({0.5f, 0.5f});
            // The texts start after the margin, the badge and a gap. Their width is what remains
            // of kCardInner less a margin on the right, so a change to the badge's size carries
            // over to both lines.
            const float left = theme::kSpace4 + theme::kRowCover + theme::kSpace3;
            ui::Text& t = kit::Label(r, "Title", "", theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft);
            t.bold = true;
            t.wrap = false;
            t.ellipsis = true;
            t.autoSize = true;
            t.minFontSize = theme::kCaption;
            t.node().Place({0, 0.5f}, {left, 28}, {kCardInner - left - theme::kSpace4, 60}, {0, 0.5f});
            ui::Text& line = kit::Label(r, "Line", "", theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
            line.wrap = false;
            line.ellipsis = true;
            line.node().Place({0, 0.5f}, {left, -30}, {kCardInner - left - theme::kSpace4, 50}, {0, 0.5f});
            r.Add<ui::Button>();
            return r;
        };
    };
    m.albumRowTemplate = row("fa:compact-disc");
    m.convertRowTemplate = row("fa:music");
    return m;
}
