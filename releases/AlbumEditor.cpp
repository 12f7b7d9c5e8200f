// AlbumEditor: the track-list editor and its rows.
//
// Sections: showing - the track list - renaming - deleting - the add-songs panel - building -
// the rows.
#include "releases/AlbumEditor.h"

#include <vector>

#include "core/AlbumDataManager.h"
#include "core/HandOver.h"
#include "core/Kit.h"
#include "core/Localization.h"
#include "core/Panels.h"
#include "core/ReleasesDatabase.h"
#include "core/ScenesController.h"
#include "core/SongDataManager.h"
#include "core/TitleRule.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"
#include "releases/AddSongsPanel.h"
#include "releases/AlbumLayout.h"
#include "releases/DateSwitcher.h"

using album_layout::kWidth;

namespace {

constexpr float kInfo = 56;
// The parts stack up from the bottom: delete at kSpace5, the actions one button and a gap above
// it, the list another button and gap above those.
constexpr float kActions = theme::kSpace5 + theme::kSecondaryButton + theme::kSpace3;  // the action row's bottom
constexpr float kListBottom = kActions + theme::kSecondaryButton + theme::kSpace3;
constexpr float kMove = theme::kTouch;

// The result points into the array passed in, so PopulateTracks keeps that array for the whole of
// its loop.
const SongReleased* FindRelease(const Array<SongReleased>& releases, const Text& name) {
    if (releases.IsNull()) return nullptr;
    for (const auto& r : releases)
        if (r.SongName == name) return &r;
    return nullptr;
}

}  // namespace

// ---------------------------------------------------------------- showing

void AlbumEditor::Shown() {
    Game& g = game();
    // Back has two stages: while the title is being edited it only drops the edit, and otherwise
    // it leaves for the album list.
    ui().PushBackHandler(this, [this] {
        if (ChangeTitleObj[0] && ChangeTitleObj[0]->ActiveSelf()) ChangeTitleOff();
        else NextSceneManager::NextSceneSt(game(), panels::kAlbumEditor, panels::kAlbumList);
        return true;
    });
    // Clears what the last visit may have left open. The add-songs panel is hidden directly and
    // not through Close, so its onClosed does not refill the tracks before the new title is set.
    ChangeTitleOff();
    if (RenameNotice) RenameNotice->SetActive(false);
    if (AddSongScene) AddSongScene->node().SetActive(false);
    if (TextDeleteButton) TextDeleteButton->SetText(Localized(DeleteThisAlbum));
    const std::string title = hand_over::kSelectedAlbumName.Read(g.Prefs());
    // Album() and PopulateTracks look the album up by this text, so it has to be set before the
    // release rule and the refill below.
    if (textAlbumTitle) textAlbumTitle->SetText(title);
    Shared().SetAlbum1(Text(title));
    ApplyReleaseRule();
    // The refill runs on every move for as long as this editor is shown, and only then.
    if (subscription_) Shared().Unsubscribe(subscription_);
    subscription_ = Shared().Subscribe([this] { PopulateTracks(); });
    PopulateTracks();
}

void AlbumEditor::OnDisable() {
    ui().RemoveBackHandlers(this);
    if (subscription_) Shared().Unsubscribe(subscription_);
    // 0 stands for no subscription, so the next Shown does not try to end one that is gone.
    subscription_ = 0;
    if (TextDeleteButton) TextDeleteButton->SetText(Localized(DeleteThisAlbum));
}

// The album is known by its title alone, so each call searches the saved list for the text on
// screen. The result can be null and callers have to check it.
AlbumData* AlbumEditor::Album() {
    return AlbumDataManager::Find(Shared().SavedAlbums, Text(textAlbumTitle ? textAlbumTitle->GetText() : std::string()));
}

void AlbumEditor::ApplyReleaseRule() {
    if (!ButtonRelease) return;
    // An album comes out once.
    const AlbumData* album = Album();
    // The album may be null and the right side reads through it, so CanRelease must come first and
    // turn null down.
    const bool on = albums::CanRelease(album) && album->releasedStatus != albums::kReleased;
    ButtonRelease->SetInteractable(on);
    std::vector<ui::Text*> texts;
    ButtonRelease->node().CollectInChildren(texts);
    if (!texts.empty()) {
        texts[0]->SetText(Localized(on ? Release : ReleaseAlbumMin));
        texts[0]->SetColor(on ? theme::kText : theme::kTextDisabled);
    }
    // Off, it looks quiet: a surface card with a plain line.
    if (auto* card = ButtonRelease->node().Get<ui::Image>()) {
        card->SetColor(on ? theme::kAccent : theme::kSurface);
        card->outline = on ? 0 : theme::kOutline;
        card->outlineColor = theme::kLine;
    }
}

// ---------------------------------------------------------------- the track list

void AlbumEditor::PopulateTracks() {
    Game& g = game();
    auto& log = g.Logger();
    if (!contentContainer3 || !trackRowTemplate) {
        log.Info("contentContainer3 = null");
        return;
    }
    log.Info("POPULATE");
    // The old rows go before the lookup, so a missing album leaves an empty list and not the
    // tracks shown before.
    ClearRows(*contentContainer3);
    AlbumScreens& shared = Shared();
    // Comes before SetAlbum1, so the album is looked up in the list just read.
    shared.Reload(g);
    const Text title(textAlbumTitle ? textAlbumTitle->GetText() : std::string());
    const AlbumData* album = shared.SetAlbum1(title);
    const Array<SongReleased> releases = g.Get<ReleasesDatabase>().LoadSongs();
    if (infoLine) infoLine->SetText(album ? albums::AlbumLine(*album, AlbumWord(g)) : std::string());
    // A null track list ends here like a missing album; an empty one passes through the loop and
    // gets its note at the end.
    if (!album || album->songNames.IsNull()) {
        log.Warning("Album not found");
        if (emptyNote) emptyNote->SetActive(true);
        return;
    }
    auto& drafts = g.Get<SongDataManager>();
    auto scope = ui().Building();
    int number = 0;
    for (const Text& name : album->songNames) {
        // Counted from 1, so the first row is the node "Track1" and its label starts with "1. ".
        ++number;
        ui::Node& row = trackRowTemplate(*contentContainer3, "Track" + std::to_string(number));
        std::vector<ui::Text*> texts;
        row.CollectInChildren(texts);
        if (!texts.empty()) texts[0]->SetText(std::to_string(number) + ". " + name.ToString());
        const SongData* song = drafts.FindSong(name.View());
        // Releases are searched only for a name without a draft, so a title found in both shows
        // the draft's feats. A name found in neither still gets its row, with the second text left
        // as the template made it.
        const SongReleased* single = song ? nullptr : FindRelease(releases, name);
        if (texts.size() >= 2 && (song || single))
            texts[1]->SetText(song ? albums::ArtistLine(NameArtist, song->Feat1, song->Feat2)
                                   : albums::ArtistLine(NameArtist, single->Feat1, single->Feat2));
        auto& r = row.Add<TrackRow>(name);
        // Relies on the template's order: title, artist, up and down as children 0 to 3. A row
        // with fewer children simply gets no move listeners.
        if (row.ChildCount() >= 4) {
            if (auto* up = row.ChildAt(2).Get<ui::Button>()) up->onClick.AddListener([&r] { r.MoveUp(); });
            if (auto* down = row.ChildAt(3).Get<ui::Button>()) down->onClick.AddListener([&r] { r.MoveDown(); });
        }
    }
    if (emptyNote) emptyNote->SetActive(number == 0);
}

// Changes the numbers in place without rebuilding the rows. Renumbered receives the label and the
// row's position counted from 0; when it returns nothing the label stays as it is. A row without
// text is logged and skipped but still takes up a position, so the rows after it are numbered by
// where they stand.
void AlbumEditor::UpdateTrackNumbers() {
    if (!contentContainer3) return;
    for (std::size_t p = 0; p < contentContainer3->ChildCount(); ++p) {
        std::vector<ui::Text*> texts;
        contentContainer3->ChildAt(p).CollectInChildren(texts);
        if (texts.empty()) {
            game().Logger().Error("The track row at " + std::to_string(p) + " has no text");
            continue;
        }
        if (auto renumbered = albums::Renumbered(texts[0]->GetText(), p)) texts[0]->SetText(*renumbered);
    }
}

// ---------------------------------------------------------------- renaming

void AlbumEditor::ChangeTitleOn() {
    // Element 0 is the title editor and element 1 the plain title. One is shown while the other is
    // hidden, and ChangeTitleOff swaps them back.
    if (ChangeTitleObj[0]) ChangeTitleObj[0]->SetActive(true);
    if (ChangeTitleObj[1]) ChangeTitleObj[1]->SetActive(false);
    if (InputTitle) {
        // The field starts from the current title. It is set without notifying, so listeners do
        // not take it for typing, and it is focused once the editor is visible.
        InputTitle->SetTextWithoutNotify(textAlbumTitle ? textAlbumTitle->GetText() : std::string());
        InputTitle->Focus();
    }
}

void AlbumEditor::ChangeTitleOff() {
    if (ChangeTitleObj[0]) ChangeTitleObj[0]->SetActive(false);
    if (ChangeTitleObj[1]) ChangeTitleObj[1]->SetActive(true);
}

// Songs and singles refer to their album by name, so a rename has to reach the drafts, the linked
// singles, the album, the shared selection, the title on screen and the stored name. Nothing is
// changed unless the check gives Ok; a missing album counts as Empty. The title editor closes
// whatever the outcome, and the caller gets the check's result.
albums::TitleCheck AlbumEditor::ApplyNewTitle() {
    using albums::TitleCheck;
    Game& g = game();
    const std::string old = textAlbumTitle ? textAlbumTitle->GetText() : std::string();
    const std::string title = titles::Trim(InputTitle ? InputTitle->GetText() : std::string());
    AlbumScreens& shared = Shared();
    AlbumData* album = shared.SetAlbum1(Text(old));
    const TitleCheck check = album ? albums::CheckTitle(title, shared.SavedAlbums) : TitleCheck::Empty;
    if (check == TitleCheck::Ok) {
        // Both names are copied before anything changes, as the loops below still compare with the
        // old one.
        const Text from(old), to(title);
        auto& drafts = g.Get<SongDataManager>();
        if (!drafts.songsList.IsNull())
            for (SongData& s : drafts.songsList)
                if (s.albumStatus == from) s.albumStatus = to;
        // The singles linked to it follow the album, so they stay on it.
        auto& releasesDb = g.Get<ReleasesDatabase>();
        Array<SongReleased> releases = releasesDb.LoadSongs();
        // The releases are written back only when a single was in fact linked to the album.
        bool linked = false;
        if (!releases.IsNull())
            for (SongReleased& r : releases)
                if (r.SingleInALB == from) {
                    r.SingleInALB = to;
                    linked = true;
                }
        album->albumName = to;
        // Selected again by the new name, which works only now that the album carries it.
        shared.SetAlbum1(to);
        if (textAlbumTitle) textAlbumTitle->SetText(title);
        // AddSongsPanel reads this key on each press, so with the old name left here it would link
        // songs to a name no album bears.
        hand_over::kSelectedAlbumName.Write(g.Prefs(), title);
        shared.Save(g);
        drafts.SaveSongsToFile();
        if (linked) releasesDb.SaveSongs(releases);
    } else if (title != old) {
        // The saved albums include this one, so an unchanged title can fail the check as taken;
        // confirming without an edit then closes quietly, with no notice.
        ShowRenameNotice(check);
    }
    ChangeTitleOff();
    return check;
}

void AlbumEditor::ShowRenameNotice(albums::TitleCheck why) {
    if (!RenameNotice) return;
    struct Reason {
        albums::TitleCheck why;
        const char* key;
        const char* english;
    };
    static constexpr Reason kReasons[] = {
        {albums::TitleCheck::Empty, "SongTitleEmpty", "A title cannot be empty"},
        {albums::TitleCheck::Taken, "AlbumTitleExists", "An album with this title already exists"},
        {albums::TitleCheck::Invalid, "SongTitleInvalid", "A title cannot contain < or > or control characters"},
    };
    for (const auto& r : kReasons) {
        // Ok has no entry in the table, so it would show nothing.
        if (r.why != why) continue;
        if (ui::Node* text = RenameNotice->Find("Text"))
            text->Require<ui::Text>().SetText(LocalizationCont::UpdateTextStatic(game(), r.key, r.english).ToString());
        // Stops the run of an earlier notice, which would otherwise hide this one before its time
        // is up.
        if (noticeSequence_) ui().Sequences().Stop(noticeSequence_);
        noticeSequence_ = StartSequence(album_layout::ShowFor(RenameNotice->Ref(), album_layout::kNoticeSeconds));
    }
}

// ---------------------------------------------------------------- deleting

void AlbumEditor::DeleteAlbum() {
    // The first three presses only count, with the label at 1/3, 2/3 and 3/3; the fourth gets past
    // the check below and deletes.
    ++SaverDel;
    if (TextDeleteButton) TextDeleteButton->SetText(Fmt("{0} ({1}/3)", Localized(ForSure), std::to_string(SaverDel)));
    if (SaverDel < 4) return;
    Game& g = game();
    auto& log = g.Logger();
    const std::string name = textAlbumTitle ? textAlbumTitle->GetText() : std::string();
    const AlbumData* album = Album();
    if (!album) {
        log.Warning("Album '" + name + "' not found");
        return;
    }
    auto& drafts = g.Get<SongDataManager>();
    // The songs are set free before RemoveAlbum, because the album's own track list is what names
    // them.
    if (!album->songNames.IsNull())
        for (const Text& track : album->songNames) {
            SongData* song = drafts.FindSong(track.View());
            // A name without a draft is logged and passed over, and the rest of the list is still
            // handled.
            if (!song) {
                log.Warning("Song data not found for song '" + track.ToString() + "'");
                continue;
            }
            song->albumStatus = Text(albums::kSingleStatus);
            // A value of 40 falls to 0, while 120 is kept.
            if (song->PrePromo < 99) song->PrePromo = 0;  // 99 and more marks a viral short video
            drafts.SaveSongsToFile();
            log.Info("Album status of song '" + track.ToString() + "' changed to '%singlestatus%'");
        }
    // Done after the loop, which still reads the album's track list; the editor is left last, as
    // its album no longer exists.
    g.Get<AlbumDataManager>().RemoveAlbum(Text(name));
    NextSceneManager::NextSceneSt(g, panels::kAlbumEditor, panels::kAlbumList);
}

// ---------------------------------------------------------------- the add-songs panel

void AlbumEditor::OnOffSceneAddSong(int i) {
    if (!AddSongScene) return;
    // Only 1 and -1 act; other values do nothing. Closing this way runs onClosed just as the
    // panel's own button does.
    if (i == 1) AddSongScene->Open();
    else if (i == -1) AddSongScene->Close();
}

// ---------------------------------------------------------------- building

AlbumEditor& AlbumEditor::Build(ui::Node& panel) {
    ui::Node& root = kit::Fill(panel, "AlbumEditor");
    root.Add<ui::Image>().SetColor(theme::kBackground);
    auto scope = panel.ui().Building();
    auto& m = root.Add<AlbumEditor>();
    // The back button's listener runs long after this call, so it keeps the game's address and not
    // a local reference.
    Game* game = &panel.ui().game();

    // Header: back, the title (or its editor).
    ui::Node& header = root.AddChild("Header");
    header.Place({0.5f, 1}, {0, 0}, {kWidth, album_layout::kHeader}, {0.5f, 1});
    ui::Button& back = kit::IconButton(header, "Back", "fa:chevron-left", theme::kTouch);
    back.node().Place({0, 0.5f}, {0, 0}, {theme::kTouch, theme::kTouch}, {0, 0.5f});
    back.onClick.AddListener([game] { NextSceneManager::NextSceneSt(*game, panels::kAlbumEditor, panels::kAlbumList); });
    const float titleLeft = theme::kTouch + theme::kSpace3;
    // The three callbacks start, apply and drop a rename. The result of ApplyNewTitle is not
    // needed here, since it shows its own notice.
    const kit::TitleEditor titleEditor = kit::TitleWithEditor(header, titleLeft, kWidth - titleLeft, titles::kLimit, true,
                                                              [&m] { m.ChangeTitleOn(); }, [&m] { m.ApplyNewTitle(); },
                                                              [&m] { m.ChangeTitleOff(); });
    ui::Text& title = *titleEditor.title;
    ui::Node& editor = *titleEditor.editor;
    ui::Node& display = *titleEditor.display;
    ui::InputField& input = *titleEditor.input;

    ui::Text& info = kit::Label(root, "Info", "", theme::kBody, theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
    info.wrap = false;
    info.autoSize = true;
    info.minFontSize = theme::kCaption;
    info.node().Place({0.5f, 1}, {0, -album_layout::kHeader}, {kWidth, kInfo}, {0.5f, 1});

    // The tracks.
    const float listTop = album_layout::kHeader + kInfo + theme::kSpace3;
    // The bottom inset is kListBottom, so the scrolling tracks end above the action buttons and
    // the delete button.
    ui::Node& view = kit::Fill(root, "Tracks", theme::kMargin, kListBottom, theme::kMargin, listTop);
    ui::Node& content = kit::ScrollColumn(view, theme::kRowGap);
    ui::Node& empty = root.AddChild("Empty");
    empty.Place({0.5f, 1}, {0, -(listTop + theme::kSpace5)}, {kWidth, 260}, {0.5f, 1});
    kit::Icon(empty, "Icon", "fa:compact-disc", 112, theme::kTextDisabled).node().Place({0.5f, 1}, {0, 0}, {112, 112}, {0.5f, 1});
    kit::LocalLabel(empty, "Line", "NoTracksYet", "No tracks yet: add songs and singles. Three make an album you can release.",
                    theme::kBody, theme::kTextSecondary)
        .node()
        .Place({0.5f, 1}, {0, -136}, {kWidth, 120}, {0.5f, 1});
    empty.SetActive(false);

    // Add songs and release, above delete.
    ui::Node& actions = root.AddChild("Actions");
    actions.Place({0.5f, 0}, {0, kActions}, {kWidth, theme::kSecondaryButton}, {0.5f, 0});
    ui::Button& add = album_layout::HalfButton(actions, "Add", 0, false, "AddSongs", "Add songs");
    add.onClick.AddListener([&m] { m.OnOffSceneAddSong(1); });
    // No label is given because the text depends on the album: ApplyReleaseRule writes it,
    // together with the colours.
    ui::Button& releaseButton = album_layout::HalfButton(actions, "Release", 1, true, nullptr, nullptr);
    // The date picker is built only at the end of Build, so the pointer is read at the press and
    // not captured here.
    releaseButton.onClick.AddListener([&m] {
        if (m.release) m.release->NextSceneDate();
    });

    // Delete, counted to the fourth press.
    ui::Node& del = root.AddChild("Delete");
    del.Place({0.5f, 0}, {0, theme::kSpace5}, {kWidth, theme::kSecondaryButton}, {0.5f, 0});
    auto& delCard = kit::Card(del, theme::kSurface);
    delCard.outline = theme::kOutline;
    delCard.outlineColor = theme::kWarning;
    // Left empty, since Shown and DeleteAlbum write the label.
    ui::Text& delText = kit::Label(del, "Label", "", theme::kBody, theme::kWarning);
    delText.bold = true;
    delText.node().SetStretch();
    del.Add<ui::Button>().onClick.AddListener([&m] { m.DeleteAlbum(); });

    m.RenameNotice = &album_layout::Notice(root, "RenameNotice", album_layout::kHeader, nullptr, nullptr);

    m.textAlbumTitle = &title;
    m.infoLine = &info;
    m.ButtonRelease = &releaseButton;
    m.contentContainer3 = &content;
    m.emptyNote = &empty;
    // The order matters: ChangeTitleOn and ChangeTitleOff take the first as the editor and the
    // second as the plain title.
    m.ChangeTitleObj = {&editor, &display};
    m.InputTitle = &input;
    m.TextDeleteButton = &delText;
    // PopulateTracks finds the parts by position, so a further child has to come after the two
    // buttons and a further text after the title and the artist.
    m.trackRowTemplate = [](ui::Node& parent, const std::string& name) -> ui::Node& {
        ui::Node& row = album_layout::Row(parent, name);
        // The room kept free on the right: both move buttons, the gap between them and a space on
        // either side, so a long title stops short of them.
        const float right = theme::kSpace3 + 2 * kMove + theme::kSpace1 + theme::kSpace3;
        album_layout::RowTexts(row, theme::kSpace4, right);  // children 0 and 1: the title, the artist
        ui::Button& up = kit::IconButton(row, "Up", "fa:chevron-up", kMove);
        // Both buttons are pinned to the right edge, so Up is set off by the width of Down and a
        // gap.
        up.node().Place({1, 0.5f}, {-(theme::kSpace3 + kMove + theme::kSpace1), 0}, {kMove, kMove}, {1, 0.5f});
        ui::Button& down = kit::IconButton(row, "Down", "fa:chevron-down", kMove);
        down.node().Place({1, 0.5f}, {-theme::kSpace3, 0}, {kMove, kMove}, {1, 0.5f});
        return row;
    };

    // The add-songs panel and the release-date picker, over everything else.
    AddSongsPanel& adds = AddSongsPanel::Build(root);
    // The panel reads the editor's own title text, so after a rename it lists the rows for the new
    // name without being told.
    adds.albumTitle = &title;
    adds.onClosed = [&m] {
        // PopulateTracks reloads the saved albums and ApplyReleaseRule judges by them. In the
        // other order the release button would follow the track list from before the panel was
        // used.
        m.PopulateTracks();
        m.ApplyReleaseRule();
    };
    m.AddSongScene = &adds;
    m.release = &DateSwitcher::BuildForAlbum(root, title);
    return m;
}

// ---------------------------------------------------------------- the rows

void TrackRow::MoveUp() { AlbumListManager::Shared(game()).MoveUpSong(game(), songName); }

// The row knows only its song's name. The shared album screens change the order, and the
// subscription made in Shown then refills the list, so the rows are built anew with fresh numbers
// and not moved.
void TrackRow::MoveDown() { AlbumListManager::Shared(game()).MoveDownSong(game(), songName); }
