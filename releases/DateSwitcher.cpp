// DateSwitcher: the release-date picker and the release of singles, remixes and albums.
//
// Sections: what every release shares - lifecycle - the picker - releasing a single -
// releasing a remix - the end of a release - releasing an album - building.
#include "releases/DateSwitcher.h"

#include <chrono>

#include "core/AlbumDataManager.h"
#include "core/Animations.h"
#include "core/AudienceTables.h"
#include "core/FeatHandOver.h"
#include "core/GalleryManager.h"
#include "core/HandOver.h"
#include "core/HypeRepManager.h"
#include "core/Kit.h"
#include "core/LabelDatabase.h"
#include "core/NotificationManager.h"
#include "core/Panels.h"
#include "core/PlayerProfileDB.h"
#include "core/ReleasesDatabase.h"
#include "core/RemixTitle.h"
#include "core/ScenesController.h"
#include "core/SongDataManager.h"
#include "core/Tables.h"
#include "core/Today.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"
#include "releases/AlbumRules.h"
#include "releases/HitDraws.h"

namespace {

constexpr int kCoverKind = 1;  // a square release cover

// ---------------------------------------------------------------- what every release shares

// The first release of that name in a table, or nullptr.
SongReleased* FindRelease(Array<SongReleased>& releases, std::string_view name) {
    // The result points into the table passed in. Adding a release may move the rows, so the
    // pointer must be used before any push_back.
    if (releases.IsNull()) return nullptr;
    for (auto& r : releases)
        if (r.SongName == name) return &r;
    return nullptr;
}

Array<std::int64_t> PlatformStreams(const launch::LaunchState& s) {
    return Array<std::int64_t>{s.Streams[0], s.Streams[1], s.Streams[2], s.Streams[3]};
}

// Every release builds its launch streams from nothing.
void BeginRelease(launch::LaunchState& engine) {
    // The engine is a member that outlives a release, and an album runs it once per track. Without
    // this reset a track would start on the streams of the one before.
    engine.AllStreams = 0;
    engine.Streams = {};
    engine.ListnsUnbaff = 1;
}

// The release record of a draft: its own genre, theme, feats, share and rating (without the
// software's bonus), the launch figures, and what the release says of the album and remixes.
SongReleased ReleaseRecord(const Text& name, const SongData& song, DateTime date, const launch::LaunchState& engine,
                           Text albumStatus, Text remixed, Text videoStatus) {
    // Reads the engine as it stands, so it must be called after the last launch step. A rating
    // raised on the bench does not reach the record, which takes the draft's own.
    return SongReleased(name, song.genre, song.theme, date, engine.AllStreams, PlatformStreams(engine), 0, std::move(albumStatus),
                        std::move(remixed), std::move(videoStatus), song.Feat1, song.Feat2, song.YourShare, Text::Empty(),
                        engine.ListnsUnbaff, song.SongOVR);
}

// A signed label counts what was released towards its quota.
enum class Counted { Single, EP, LP };
// Adds one to the first signed label and saves the table that label points into. With no label
// signed nothing is written. An album calls this once, so ten tracks count as one LP and not as
// ten singles.
void CountForLabel(Game& g, Counted kind) {
    auto& labelsDb = g.Get<LabelDatabase>();
    auto labels = labelsDb.LoadLabels();
    LabelData* signedLabel = LabelDatabase::FirstSigned(labels);
    if (!signedLabel) return;
    switch (kind) {
        case Counted::Single: ++signedLabel->Singles; break;
        case Counted::EP: ++signedLabel->EPs; break;
        case Counted::LP: ++signedLabel->LPs; break;
    }
    labelsDb.SaveLabels(labels);
}

// The cover a pick gave; an empty name is the default cover.
Text PickedCover(const Text& cover) { return cover.IsNull() || cover.Length() == 0 ? Text("null") : cover; }

}  // namespace

// ---------------------------------------------------------------- lifecycle

void DateSwitcher::Awake() {
    // The resting positions are taken before any press is animated, because Press hands them to
    // the animation. Read later, they could be those of a button in mid-movement.
    for (std::size_t k = 0; k < Buttons.size(); ++k)
        if (Buttons[k]) StartPos[k] = Buttons[k]->LocalPosition();
}

// The dates are offered afresh whenever the component is enabled, so a date picked earlier is not
// kept.
void DateSwitcher::OnEnable() { OfferDates(); }

void DateSwitcher::OnDisable() {
    // The feats chosen on the bench are not carried to the next song.
    FeatHandOver::Clear(game().Prefs());
    // Closing the picker also drops its Esc handler, which would otherwise stay registered for a
    // hidden bench.
    BackSceneDate();
    // A cover wait cut short by leaving: the release keeps the default cover.
    releasing_ = false;
}

// The handler captures `this`, so it must be gone before the component is.
void DateSwitcher::OnDestroy() { ui().RemoveBackHandlers(this); }

// ---------------------------------------------------------------- the picker

void DateSwitcher::OfferDates() {
    // Tomorrow is the earliest release day. `initialDate` stays put as the reference while
    // `currentDate` moves with the arrows, and their distance is the picked day.
    initialDate = Today(game()).AddDays(1);
    currentDate = initialDate;
    game().Logger().Info("CURRENT DATE = " + currentDate.ToString("dd.MM.yyyy"));
    FillDates();
}

// The window of dates starts at the picked day, so its first entry is the one shown.
void DateSwitcher::FillDates() {
    for (int k = 0; k < kDates; ++k) datesToShow[static_cast<std::size_t>(k)] = currentDate.AddDays(k).ToString("dd.MM.yy");
    if (displayText) displayText->SetText(datesToShow[0]);
}

// Counts from 1: tomorrow is day 1, and three steps forward make it day 4.
int DateSwitcher::PickedDay() const { return (currentDate - initialDate).Days() + 1; }

void DateSwitcher::NextSceneDate() {
    // While a cover is awaited the draft is already released, so the picker must not open again.
    if (releasing_ || !Background2) return;
    Background2->SetActive(true);
    // Esc closes the picker before anything under it.
    ui().RemoveBackHandlers(this);
    ui().PushBackHandler(this, [this] {
        BackSceneDate();
        return true;
    });
}

void DateSwitcher::BackSceneDate() {
    ui().RemoveBackHandlers(this);
    if (Background2) Background2->SetActive(false);
}

void DateSwitcher::Next() {
    // The last day allowed is kDates: on day kDates - 1 the step is still taken, on day kDates it
    // is refused.
    if (PickedDay() > kDates - 1) return;
    currentDate = currentDate.AddDays(1);
    FillDates();
    Press(0);
}

void DateSwitcher::Previous() {
    const int n = PickedDay();
    // Day 1 is refused, so the date cannot fall back to today. From day 2 the step leads to day 1.
    if (n > kDates || n < 2) return;
    currentDate = currentDate.AddDays(-1);
    FillDates();
    Press(1);
}

// 0 is the next arrow and 1 the previous one, in the order BuildPicker fills Buttons. A missing
// button costs only the animation, since the date has changed by then.
void DateSwitcher::Press(int button) {
    ui::Node* b = Buttons[static_cast<std::size_t>(button)];
    if (!b) return;
    StartSequence(Animations::ScaleAnimation(*b, {1, 1, 1}, StartPos[static_cast<std::size_t>(button)], 1.35f, 0.08f));
}

// 1 asks the gallery for a cover. Any other value gives null, which the release methods read as
// nothing to wait for.
DateSwitcher::CoverAnswer DateSwitcher::StartCoverPick(int i) {
    if (i != 1) return nullptr;
    return game().Get<GalleryManager>().RequestCover(*this, kCoverKind);
}

// ---------------------------------------------------------------- releasing a single

void DateSwitcher::SaveReleaseDate(int i) {
    // Releases the draft named in the preferences: it copies the draft, runs the launch steps on
    // the engine, saves the finished record, takes the draft off the bench and ends in Finish.
    // Leaving without a draft of that name changes no table.
    if (releasing_ || !upgradeSong) return;
    Game& g = game();
    auto& log = g.Logger();
    ReleaseBench& bench = *upgradeSong;
    const std::string name = hand_over::kSelectedSongName.Read(g.Prefs());
    const SongData* held = g.Get<SongDataManager>().FindSong(name);
    if (!held) {
        log.Warning("No song in production is named \"" + name + "\": nothing was released");
        return;
    }
    const SongData song = *held;  // the draft leaves the table below
    BeginRelease(engine);

    // Asked for only once the draft is found, so a failed lookup does not start a cover pick.
    const CoverAnswer cover = StartCoverPick(i);
    g.Get<FansDatabase>().LoadData();
    const Text shownTitle(bench.ReleaseTitle());
    // The launch step returns the rating to show, which goes back to the bench. The hit chance and
    // the record below still use the draft's own SongOVR.
    bench.ShowReleaseRating(launch::StartStreams(g, engine, shownTitle, bench.ReleaseRating()));
    launch::PrePromoBonus(g, engine, shownTitle);
    launch::ChanceHit(g, engine, launch::kSingleHitRange, song.SongOVR);
    launch::ListenerStreams(g, engine);

    auto& releasesDb = g.Get<ReleasesDatabase>();
    Array<SongReleased> releases = releasesDb.LoadSongs();
    launch::FailureDebuff(g, engine, song.Feat1);
    launch::DampStreams(g, engine);
    // The split comes after the damping and before the record, so that the record stores the final
    // total together with its four platform shares.
    launch::SplitStreams(g, engine);

    // The record is written at once even though its date lies ahead. The catalogue's date test
    // keeps it from showing before then.
    releases.Vec().push_back(ReleaseRecord(Text(name), song, currentDate, engine, song.albumStatus, Text("false"), song.VideoStatus));
    releasesDb.SaveSongs(releases);
    NotificationManager::NewNotifiRelease(g, Text(name), currentDate);
    HypeRepManager::AddHype(g, 0.4f, 1.5f);
    // The draft leaves only after its release is saved. What follows works from copies, not from
    // the draft's row.
    bench.RemoveReleased();
    CountForLabel(g, Counted::Single);
    Finish(Text(name), cover, bench);
}

// ---------------------------------------------------------------- releasing a remix

void DateSwitcher::ReleaseRemix(int i) {
    if (releasing_ || !upgradeRemix) return;
    Game& g = game();
    auto& log = g.Logger();
    ReleaseBench& bench = *upgradeRemix;
    auto& prefs = g.Prefs();
    const std::string name = hand_over::kSelectedSongName.Read(prefs);
    const std::string originalName = hand_over::kSelectedOriginalName.Read(prefs);
    auto& drafts = g.Get<SongDataManager>();
    // The reload must come before the search, because the pointer found refers to a row of the
    // drafts held by the manager.
    drafts.LoadSongsFromFile();
    const SongData* held = drafts.FindSong(name);
    if (!held) {
        log.Warning("No remix in production is named \"" + name + "\": nothing was released");
        return;
    }
    const SongData remix = *held;
    BeginRelease(engine);

    const CoverAnswer cover = StartCoverPick(i);
    launch::StartStreamsRemix(g, engine, bench.ReleaseRating());
    launch::PrePromoBonus(g, engine, Text(name));
    g.Get<FansDatabase>().LoadData();
    launch::ChanceHit(g, engine, launch::kRemixHitRange, remix.SongOVR);
    launch::ListenerStreams(g, engine);

    auto& releasesDb = g.Get<ReleasesDatabase>();
    Array<SongReleased> releases = releasesDb.LoadSongs();
    // Points into `releases`, so the date is copied and the mark set before the push_back below,
    // which may move the rows.
    SongReleased* original = FindRelease(releases, originalName);
    // A remix whose original is gone (only a hand-edited table lacks it) counts as new.
    const DateTime originalDate = original ? original->ReleaseDate : Today(g);
    if (original) original->Remixed = Text("Remixed");
    else log.Warning("The song \"" + originalName + "\" this remix was made from is not among the releases");
    launch::FailureDebuff(g, engine, remix.Feat1);
    // The original's date enters the damping, which is why the original is looked up before this
    // step and not just when saving.
    launch::DampRemixStreams(g, engine, originalDate);
    launch::SplitStreams(g, engine);

    // Genre and theme are the remix's own, which it took from its original.
    releases.Vec().push_back(ReleaseRecord(Text(name), remix, currentDate, engine, remix.albumStatus, Text("Remixed"), remix.VideoStatus));
    releasesDb.SaveSongs(releases);
    NotificationManager::NewNotifiRelease(g, Text(name), currentDate);
    HypeRepManager::AddHype(g, 0.3f, 1.1f);
    bench.RemoveReleased();

    // The original stays marked, so it is never offered for a second remix.
    auto again = releasesDb.LoadSongs();
    // Searched anew in the fresh table: the earlier pointer belongs to the other array and may no
    // longer be valid after the push_back.
    if (SongReleased* o = FindRelease(again, originalName)) {
        o->Remixed = Text("Remixed");
        releasesDb.SaveSongs(again);
    }
    Finish(Text(name), cover, bench);
}

// ---------------------------------------------------------------- the end of a release

void DateSwitcher::Finish(const Text& title, CoverAnswer cover, ReleaseBench& bench) {
    // The release is already saved when this runs, so both ways out leave a complete record. They
    // differ only in when the player returns to the song list.
    if (cover) {
        // The bench stays, its picker closed, until the gallery has answered this pick.
        releasing_ = true;
        // The flag is raised before the sequence starts because the sequence lowers it at its end.
        // The other way round, a wait that finished at once could leave the bench locked.
        StartSequence(WaitForFinished(title, bench, std::move(cover)));
    } else {
        bench.ToSongList();
    }
    BackSceneDate();
}

// Title and cover are taken by value, since the sequence runs on after its caller has returned.
// The bench is a reference and must still exist when the answer comes.
ui::Sequence DateSwitcher::WaitForFinished(Text title, ReleaseBench& bench, CoverAnswer cover) {
    Game& g = game();
    // A plain pointer in the awaited condition (see GalleryManager::PickCoverThen).
    const std::optional<Text>* answer = cover.get();
    co_await ui::WaitUntil([answer] { return answer->has_value(); });
    g.Logger().Info("Cover:" + (*answer)->ToString());
    // The cover is set by title on the saved record, so the release has to be in the table before
    // the wait. An answer that is null or empty becomes "null", the default cover.
    g.Get<ReleasesDatabase>().SetCoverName({title}, PickedCover(**answer));
    releasing_ = false;
    bench.ToSongList();
}

// ---------------------------------------------------------------- releasing an album

void DateSwitcher::ReleaseAlbum(int a) {
    if (releasing_ || !AlbumName) return;
    Game& g = game();
    auto& log = g.Logger();
    auto& albumsDb = g.Get<AlbumDataManager>();
    // `album` will point into this table, so the table must stay alive and unchanged in length
    // until it is saved below.
    Array<AlbumData> table = albumsDb.Load();
    const Text name(AlbumName->GetText());
    AlbumData* album = AlbumDataManager::Find(table, name);
    if (!album) {
        log.Warning("Album '" + name.ToString() + "' not found: nothing was released");
        return;
    }
    // An album comes out once.
    if (album->releasedStatus == albums::kReleased) {
        log.Warning("Album '" + name.ToString() + "' is already released");
        return;
    }
    // Comes after both refusals, so an album that is unknown or already out does not start a cover
    // pick.
    const CoverAnswer cover = StartCoverPick(a);
    // The tracks read and write the same tables again and again: each is decoded once and,
    // inside the action's stage, written once.
    tables::TableSession session(g);
    // CalculateALBBonus reads the fan count from this database to choose its bonus range.
    g.Get<FansDatabase>().LoadData();
    auto& profile = g.Get<PlayerProfileDB>();
    profile.Load();
    g.Get<HypeRepDatabase>().Load();
    launch::BeginAlbumRelease(g, engine);

    std::vector<Text> titles;
    // The titles are copied, so the shuffle does not disturb the album's own track order, which is
    // saved with the table later.
    if (!album->songNames.IsNull()) titles.assign(album->songNames.begin(), album->songNames.end());
    ShuffleArray(titles);
    // Each track goes through its own launch and is appended to the releases. The shuffled order
    // therefore decides both the order of the records and which track draws its chances first.
    for (const Text& title : titles) SaveReleaseALBUM(title, name);

    launch::FailureDebuffALB2(g, engine);
    profile.Save();
    album->releasedStatus = Text(albums::kReleased);
    album->ReleaseDate = currentDate;
    // Needs the saved track records, which it finds by the album's name, so it must follow the
    // loop.
    CalculateALBBonus(name);
    albumsDb.Save(table);
    HypeRepManager::AddHype(g, 1, 3);
    NotificationManager::NewNotifiRelease(g, name, currentDate);
    // Linked singles and skipped titles count towards the kind.
    CountForLabel(g, albums::IsEP(titles.size()) ? Counted::EP : Counted::LP);
    // Closed before the cover wait or the change of panel, so that neither takes place inside the
    // session.
    session.Close();

    if (cover) {
        // The editor stays, its picker closed, until the gallery has answered this pick.
        releasing_ = true;
        StartSequence(PopulateAndLoadSceneAsync(name, cover));
    } else {
        NextSceneManager::NextSceneSt(g, panels::kAlbumEditor, panels::kAlbumList);
    }
    BackSceneDate();
}

void DateSwitcher::SaveReleaseALBUM(const Text& title, const Text& albumName) {
    Game& g = game();
    auto& drafts = g.Get<SongDataManager>();
    // Loaded for each track, because the track before may have removed its own draft from the
    // list.
    drafts.LoadSongsFromFile();
    const SongData* held = drafts.FindSong(title.View());
    if (!held) return;  // a linked single, or a title without its song
    // A copy is needed: the draft's row is removed at the end of this method, and the pointer with
    // it.
    const SongData song = *held;
    BeginRelease(engine);

    auto& releasesDb = g.Get<ReleasesDatabase>();
    const bool isRemix = remix::IsRemix(title.View());
    if (isRemix) {
        launch::StartStreamsRemixInALB(g, engine, title);
        auto releases = releasesDb.LoadSongs();
        // A title without a source key, or a source not among the releases, marks nothing, and the
        // remix is released all the same.
        if (const auto source = remix::SourceKey(title.View()))
            if (SongReleased* original = FindRelease(releases, *source)) {
                original->Remixed = Text("Remixed");
                releasesDb.SaveSongs(releases);
            }
    } else {
        launch::StartStreamsAlbum(g, engine, title);
    }
    launch::PrePromoBonus(g, engine, title);
    launch::ChanceHit(g, engine, launch::kAlbumTrackHitRange, song.SongOVR);
    launch::ListenerStreams(g, engine);

    // Loaded after the remix branch has saved, so the original's new mark is in this copy. Pushing
    // onto an older copy would write the mark away.
    Array<SongReleased> releases = releasesDb.LoadSongs();
    launch::CalculateChanceDebuffALB(g, engine, song.Feat1);
    launch::DampStreams(g, engine);
    launch::SplitStreams(g, engine);
    // The album's name goes in as the status. It ties the track to its album: the bonus finds it
    // by this name, and the singles lists leave it out.
    releases.Vec().push_back(
        ReleaseRecord(title, song, currentDate, engine, albumName, Text(isRemix ? "Remixed" : "false"), Text("false")));
    releasesDb.SaveSongs(releases);

    auto& list = drafts.songsList;
    for (std::size_t k = 0; !list.IsNull() && k < static_cast<std::size_t>(list.Count()); ++k) {
        if (list[k].songName != title) continue;
        // The loop ends after this removal, so the shifted indices do no harm. If two drafts share
        // the title, the first one goes.
        list.RemoveAt(k);
        Preferences& prefs = g.Prefs();
        // The keys are the title followed by the suffix: a track "Dawn" has
        // "DawnPrePromo_InstALB". Left behind, they would still be there for a later track of the
        // same title.
        for (const char* suffix : {"PrePromo_InstALB", "PrePromo_YtALB", "PrePromo_TTALB", "PrePromo_TwitALB"})
            prefs.DeleteKey(title.ToString() + suffix);
        drafts.SaveSongsToFile();
        break;
    }
}

// A seed set in Statics makes the order repeatable. Without one the clock is used, and the order
// differs from release to release. The vector is shuffled in place and returned.
std::vector<Text>& DateSwitcher::ShuffleArray(std::vector<Text>& titles) {
    const auto& seed = game().Get<Statics>().shuffleSeed;
    albums::Shuffle(titles, seed ? *seed : static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return titles;
}

void DateSwitcher::CalculateALBBonus(const Text& albumName) {
    Game& g = game();
    auto& releasesDb = g.Get<ReleasesDatabase>();
    Array<SongReleased> releases = releasesDb.LoadSongs();
    // The total is taken once, before any bonus is added. Computed inside the loop, it would grow
    // with each bonus and favour the later tracks.
    const std::int64_t total = albums::AlbumTotal(releases, albumName);
    const albums::BonusRange range = albums::AlbumBonusRange(g.Get<FansDatabase>().FansAmount);
    if (!releases.IsNull())
        for (SongReleased& r : releases)
            if (r.albumStatus == albumName) albums::AddAlbumBonus(r, albums::AlbumBonus(g.Random().Range(range.low, range.high), total));
    releasesDb.SaveSongs(releases);
}

// Lowers the flag and leaves the editor only after the inner sequence has stored the cover, so the
// album list opens with the cover already set.
ui::Sequence DateSwitcher::PopulateAndLoadSceneAsync(Text albumName, CoverAnswer cover) {
    co_await WaitForFinishedALB(albumName, std::move(cover));
    releasing_ = false;
    NextSceneManager::NextSceneSt(game(), panels::kAlbumEditor, panels::kAlbumList);
}

ui::Sequence DateSwitcher::WaitForFinishedALB(Text albumName, CoverAnswer cover) {
    Game& g = game();
    // The plain pointer stays valid because the `cover` parameter keeps the answer alive for as
    // long as this sequence runs.
    const std::optional<Text>* answer = cover.get();
    co_await ui::WaitUntil([answer] { return answer->has_value(); });
    g.Logger().Info("Cover:" + (*answer)->ToString());
    // Linked singles keep their own covers: only the album's own releases take it.
    g.Get<AlbumDataManager>().SetAlbumCover(albumName, PickedCover(**answer));
}

// ---------------------------------------------------------------- building

DateSwitcher& DateSwitcher::BuildPicker(ui::Node& benchRoot) {
    auto scope = benchRoot.ui().Building();
    // The overlay: the bench dimmed behind, every press taken, the card on the raised surface.
    ui::Node& overlay = kit::Fill(benchRoot, "ReleasePicker");
    overlay.Add<ui::Image>().SetColor(theme::kDim);
    overlay.Add<ui::Button>();  // a press beside the card lands here, not on the bench
    ui::Node& card = overlay.AddChild("Card");
    constexpr float kCardWidth = 984, kCardHeight = 760;
    card.Place({0.5f, 0.5f}, {0, 0}, {kCardWidth, kCardHeight});
    kit::Card(card, theme::kRaised);
    ui::Text& heading = kit::LocalLabel(card, "Title", "ReleaseDate", "Release date", theme::kTitle, theme::kText);
    heading.bold = true;
    heading.node().Place({0.5f, 1}, {0, -96}, {kCardWidth - 2 * theme::kMargin, 80});

    ui::Node& picker = card.AddChild("Picker");
    picker.Place({0.5f, 1}, {0, -240}, {kCardWidth - 2 * theme::kMargin, 160});
    // Starts blank: the text comes from FillDates, which runs when the component is enabled.
    ui::Text& date = kit::Label(picker, "Date", "", theme::kDisplay, theme::kText);
    date.bold = true;
    date.tabularFigures = true;
    date.node().Place({0.5f, 0.5f}, {0, 0}, {560, 120});
    ui::Button& prev = kit::IconButton(picker, "Previous", "fa:chevron-left", theme::kTouch);
    prev.node().Place({0, 0.5f}, {theme::kTouch / 2, 0}, {theme::kTouch, theme::kTouch});
    ui::Button& next = kit::IconButton(picker, "Next", "fa:chevron-right", theme::kTouch);
    next.node().Place({1, 0.5f}, {-theme::kTouch / 2, 0}, {theme::kTouch, theme::kTouch});
    kit::LocalLabel(card, "Hint", "ReleaseDateHint", "Out on this day; up to four weeks ahead", theme::kCaption, theme::kTextSecondary)
        .node().Place({0.5f, 1}, {0, -356}, {kCardWidth - 2 * theme::kMargin, 60});

    ui::Button& release = kit::PrimaryButton(card, "Release", "ReleaseNow", "Release");
    // Stacked from the card's lower edge: margin, the cover button's height, a gap, then this
    // button. A new height for the lower button moves this one along.
    release.node().Place({0.5f, 0}, {0, theme::kMargin + theme::kSecondaryButton + theme::kSpace3},
                         {kCardWidth - 2 * theme::kMargin, theme::kPrimaryButton}, {0.5f, 0});
    ui::Button& withCover = kit::SecondaryButton(card, "ReleaseWithCover", "ReleaseWithCover", "Release with a cover");
    withCover.node().Place({0.5f, 0}, {0, theme::kMargin}, {kCardWidth - 2 * theme::kMargin, theme::kSecondaryButton}, {0.5f, 0});
    ui::Button& cancel = kit::IconButton(card, "Close", "fa:xmark", theme::kTouch);
    cancel.node().Place({1, 1}, {-theme::kTouch / 2 - theme::kSpace3, -theme::kTouch / 2 - theme::kSpace3}, {theme::kTouch, theme::kTouch});
    overlay.SetActive(false);

    // The component sits on the bench's root and not on the overlay. On the overlay, closing the
    // picker would disable it, and OnDisable would clear the chosen feats and the release lock.
    auto& m = benchRoot.Add<DateSwitcher>();
    m.displayText = &date;
    m.Background2 = &overlay;
    // Next first, then previous: Press and StartPos use the same indices.
    m.Buttons = {&next.node(), &prev.node()};
    next.onClick.AddListener([&m] { m.Next(); });
    prev.onClick.AddListener([&m] { m.Previous(); });
    cancel.onClick.AddListener([&m] { m.BackSceneDate(); });
    // What to release is decided at the press and not here, because AlbumName and the benches are
    // set after this method returns. The album goes first, then the remix bench, and the song
    // bench is what remains.
    auto releaseWith = [&m](int i) {
        if (m.AlbumName) m.ReleaseAlbum(i);
        else if (m.upgradeRemix) m.ReleaseRemix(i);
        else m.SaveReleaseDate(i);
    };
    release.onClick.AddListener([releaseWith] { releaseWith(0); });
    withCover.onClick.AddListener([releaseWith] { releaseWith(1); });
    return m;
}

// The bench that is not null decides what the picker releases. With both given, the remix bench
// would win.
DateSwitcher& DateSwitcher::Build(ui::Node& benchRoot, ReleaseBench* songBench, ReleaseBench* remixBench) {
    auto scope = benchRoot.ui().Building();
    DateSwitcher& m = BuildPicker(benchRoot);
    m.upgradeSong = songBench;
    m.upgradeRemix = remixBench;
    return m;
}

// The label is kept rather than its text, so a release takes the title shown at that moment. That
// text must equal the album's name in the table, or nothing is released.
DateSwitcher& DateSwitcher::BuildForAlbum(ui::Node& editorRoot, ui::Text& albumTitle) {
    auto scope = editorRoot.ui().Building();
    DateSwitcher& m = BuildPicker(editorRoot);
    m.AlbumName = &albumTitle;
    return m;
}
