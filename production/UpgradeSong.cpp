// UpgradeSong: the song workbench.
//
// Sections: preferences - statics - showing - bars and purchases - renaming - deleting - layout.
#include "production/UpgradeSong.h"

#include <algorithm>
#include <cmath>

#include "core/FeatRequestDatabase.h"
#include "core/AlbumDataManager.h"
#include "core/HandOver.h"
#include "core/Kit.h"
#include "core/Localization.h"
#include "core/Panels.h"
#include "core/ReleasesDatabase.h"
#include "core/SongDataManager.h"
#include "core/TitleRule.h"
#include "core/VideosReleased.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"
#include "production/CreatorLayout.h"
#include "production/ProductionTables.h"

namespace {

// The order is a contract: LoadTexts fills LocalizeTexts from this table, and kBarCaption picks
// the bar captions by position (4 to 8). Inserting an entry before those shifts every caption
// unless kBarCaption changes with it.
constexpr std::array<WorkbenchCore::LocalText, 11> kLocalizeTexts{{
    {"Release", "RELEASE"},
    {"NotASingle", "RELEASE (not a single)"},
    {"AddToAlbum", "ADD TO ALBUM"},
    {"ConvertToSingle", "CONVERT TO SINGLE"},
    {"Lyrics", "LYRICS"},
    {"Flow", "FLOW"},
    {"Prod", "PROD"},
    {"Voice", "VOICE"},
    {"Studio", "STUDIO"},
    {"ForSure", "For sure?"},
    {"DeleteThisSong", "DELETE THIS SONG"},
}};

// Bar k (0..4): its caption's entry in LocalizeTexts and the separator after the caption.
constexpr std::array<std::size_t, 5> kBarCaption{4, 5, 7, 6, 8};
// Indexed by bar like kBarCaption, not by caption entry. Bar 3 takes caption 6, PROD, and the
// separator ". ", while bar 2 takes caption 7, VOICE, and a plain space.
constexpr std::array<std::string_view, 5> kBarSeparator{" ", " ", " ", ". ", " "};
constexpr std::array<const char*, 5> kBarNode{"Lyrics", "Flow", "Voice", "Prod", "Studio"};

// The albumStatus value of a draft that belongs to no album; ApplyNewTitle skips the album's track
// list when it finds it.
constexpr const char* kSingleStatus = "%singlestatus%";
constexpr float kWidth = 984;

// Takes long long so that a wide sum can be clamped before it is narrowed to int; the result lies
// between 0 and maxUpgradePoints.
int ClampBar(long long v) { return static_cast<int>(std::clamp<long long>(v, 0, UpgradeSong::maxUpgradePoints)); }

// Entry i of a stored array, 0 when the array is null or too short.
int EntryOr0(const Array<std::int32_t>& a, std::size_t i) { return !a.IsNull() && i < a.Length() ? a[i] : 0; }

}  // namespace

// ---------------------------------------------------------------- preferences

void UpgradeSong::MoveSongPrefs(Game& game, const std::string& from, const std::string& to) {
    // Precondition: from and to must differ. With equal titles each key would be written back to
    // itself and then deleted at the end of the loop.
    Preferences& p = game.Prefs();
    for (const char* suffix : kSongPrefSuffixes) {
        const std::string oldKey = from + suffix;
        const std::string newKey = to + suffix;
        if (!p.HasKey(oldKey)) {
            p.DeleteKey(newKey);
            continue;
        }
        // The kind of the value: a getter hands its default back unless the key holds its kind.
        if (p.GetInt(oldKey, 0) == p.GetInt(oldKey, 1)) {
            // An int key gives the same value for both defaults, whatever it holds. A key of
            // another kind gives 0 and then 1, so it falls through to the float test.
            p.SetInt(newKey, p.GetInt(oldKey));
        } else if (const float f = p.GetFloat(oldKey, 0.0f); std::isnan(f) || f == p.GetFloat(oldKey, 1.0f)) {
            // NaN needs its own test because it never equals itself; without it a stored NaN would
            // fail the comparison and be moved as a string.
            p.SetFloat(newKey, f);
        } else {
            // Neither numeric getter recognised the key, so it is taken as a string.
            p.SetString(newKey, p.GetString(oldKey));
        }
        p.DeleteKey(oldKey);
    }
}

// ---------------------------------------------------------------- statics

WorkbenchCore::BenchState& UpgradeSong::State() const { return game().Get<Statics>(); }

int UpgradeSong::Panel() const { return panels::kSongWorkbench; }

// The bench is held as a node reference, not a pointer, so a workbench that has been destroyed
// yields nullptr here rather than a dangling address.
UpgradeSong* UpgradeSong::Current(Game& game) {
    ui::Node* n = game.Get<Statics>().bench.Get();
    return n ? n->Get<UpgradeSong>() : nullptr;
}

void UpgradeSong::UpdateStatusSong(Game& game) { FindAgain(game, game.Get<Statics>()); }

// ---------------------------------------------------------------- showing

void UpgradeSong::LoadLocalizeTexts() { LoadTexts(kLocalizeTexts, LocalizeTexts); }

std::span<const std::string> UpgradeSong::Texts() const { return LocalizeTexts; }

// Runs each time the bench is shown, so it first drops what the last visit left open: typed text,
// the rename editor and a refusal notice. The draft is then opened, its values are taken, and only
// after that are bars, costs and quality drawn.
void UpgradeSong::OnEnable() {
    if (InputTitle) InputTitle->SetTextWithoutNotify("");
    ChangeTitleOff();
    if (RenameNotice) RenameNotice->SetActive(false);
    if (!OpenSelected()) {
        ClearBench();
        return;
    }
    const SongData& d = State().LoadedSong;
    game().Logger().Info("LoadedSong.albumStatus = " + d.albumStatus.ToString());
    ShowReleaseButtons();
    TextFeats(d.Feat1.ToString(), d.Feat2.ToString());
    if (SongGenreTheme) SongGenreTheme->SetText(d.genre.ToString() + " / " + d.theme.ToString());

    // Must come before the drawing below: it loads the points, derives the other bars and the
    // quality, and sets the two buy buttons.
    SetCurrentSongName(currentSongName);
    for (int k = 0; k < 5; ++k) ShowBar(k);
    ShowEnergyLabels();
    ShowQuality();
    // Reverses the disabling ClearBench may have done on an earlier visit. The lyrics and flow
    // buttons are left out because LockButtons has already decided them from the bars.
    for (ui::Button* b : {RenameButton, DeleteButton, FeatsButton})
        if (b) b->SetInteractable(true);
}

// The bench without a draft: nothing to buy, rename or delete, and nothing is written.
void UpgradeSong::ClearBench() {
    // Zeroed before ShowBar and ShowEnergyLabels, which read these fields, so no figures of an
    // earlier draft stay on the screen.
    upgradeSongPoints = upgradeSongPoints2 = upgradeSongPoints3 = upgradeSongPoints4 = upgradeSongPoints5 = 0;
    SongOVR = 0;
    for (int k = 0; k < 5; ++k) ShowBar(k);
    ShowEnergyLabels();
    ClearLines();
    for (ui::Button* b : {LyricsButton, FlowButton, RenameButton})
        if (b) b->SetInteractable(false);
}

void UpgradeSong::SetCurrentSongName(const std::string& songName) {
    // When no draft is found, the indexes, bars and buttons keep their previous values.
    const SongData* draft = TakeName(songName);
    if (!draft) return;
    const SongData& d = *draft;
    // Entries of IndexesUpg are lyrics, producer and studio, in that order. A draft with a missing
    // or short array reads as 0, which for lyrics means the artist's own.
    LyricsValue = EntryOr0(d.IndexesUpg, 0);
    ProdValue = EntryOr0(d.IndexesUpg, 1);
    StudioValue = EntryOr0(d.IndexesUpg, 2);
    upgradeSongPoints = ClampBar(EntryOr0(d.PointsUpg, 0));
    upgradeSongPoints2 = ClampBar(EntryOr0(d.PointsUpg, 1));
    // DeriveBars goes first: it may replace the lyrics points with a ghostwriter's and it sets
    // barsKnown_, and LockButtons reads both.
    DeriveBars();
    LockButtons();
}

void UpgradeSong::DeriveBars() {
    using namespace production;
    // A skills or studio table that cannot be read leaves bars 3 to 5 unknown: the bench
    // shows zeros there, sells nothing and writes no quality, so the stored one stays.
    const Readings r = ReadSkillsAndStudio();
    // One unreadable table is enough to make the bars unknown. LockButtons, Purchase and
    // QualityKnown all depend on this flag.
    barsKnown_ = r.skillsRead && r.studioRead;
    lyricsSkill = r.lyrics;
    flowSkill = r.flow;

    // Own lyrics keep what was bought; a ghostwriter's are the tier's; a tier the table does not have is 0.
    if (LyricsValue != 0) upgradeSongPoints = LyricsChoicePoints(LyricsValue).value_or(0);
    upgradeSongPoints3 = ClampBar(r.voice);
    upgradeSongPoints4 = ClampBar(ProducerChoicePoints(ProdValue, r.production).value_or(0));
    // An index equal to the size of kStudio, one past its last entry, stands for the label's
    // studio, so the signed label is looked up only then. Without a contract StudioBar gets
    // nullptr.
    const std::optional<LabelData> label = StudioValue == static_cast<int>(kStudio.size()) ? SignedLabel(game()) : std::nullopt;
    upgradeSongPoints5 = StudioBar(StudioValue, r.studioOVR, label ? &*label : nullptr);
    // Needs all five bars in their final state, so it stays last.
    SongOVR = SongBenchQuality(upgradeSongPoints, upgradeSongPoints2, upgradeSongPoints3, upgradeSongPoints4, upgradeSongPoints5);
}

void UpgradeSong::LockButtons() {
    // Three conditions must hold: the bars are known, the lyrics are the artist's own, and the bar
    // is below the maximum. Flow has no hired counterpart, so it needs only the first and last.
    if (LyricsButton) LyricsButton->SetInteractable(barsKnown_ && LyricsValue == 0 && upgradeSongPoints < maxUpgradePoints);
    if (FlowButton) FlowButton->SetInteractable(barsKnown_ && upgradeSongPoints2 < maxUpgradePoints);
}

bool UpgradeSong::Back() {
    // Going back closes an open rename editor first and keeps the bench; a second back then leaves
    // it.
    if (ChangeTitleObj[0] && ChangeTitleObj[0]->ActiveSelf()) {
        ChangeTitleOff();
        return true;
    }
    Leave();
    return true;
}

void UpgradeSong::TextFeats(const std::string& feat, const std::string& feat2) {
    if (textFeats) textFeats->SetText(production::FeatsLine(feat, feat2));
}

// ---------------------------------------------------------------- bars and purchases

void UpgradeSong::ShowBar(int k) {
    const std::array<int, 5> bars{upgradeSongPoints, upgradeSongPoints2, upgradeSongPoints3, upgradeSongPoints4, upgradeSongPoints5};
    const auto i = static_cast<std::size_t>(k);
    // The base class is named explicitly because this class's own ShowBar(int) hides it. For k = 2
    // the caption is entry 7, VOICE, with upgradeSongPoints3 as its value.
    WorkbenchCore::ShowBar(i, LocalizeTexts[kBarCaption[i]], kBarSeparator[i], bars[i]);
}

void UpgradeSong::ShowEnergyLabels() { ShowCosts(upgradeSongPoints, upgradeSongPoints2); }

void UpgradeSong::UpgradeButtonClick() { Purchase(true); }
void UpgradeSong::UpgradeButtonClick2() { Purchase(false); }

// Both buy buttons end up here. The same choice selects the bar, the skill behind the gain and the
// index 0 or 1, and these must stay in step.
void UpgradeSong::Purchase(bool lyrics) {
    SongData* draft = Draft();
    if (!draft || !barsKnown_) return;  // nothing on the bench to buy for, or its bars unknown
    if (lyrics && LyricsValue != 0) return;  // a ghostwriter's lyrics are not the artist's to raise
    // A reference, so the purchase works on the member itself and the redraw, the quality and the
    // stored value below all see the same number.
    int& p = lyrics ? upgradeSongPoints : upgradeSongPoints2;
    BuyPoints(p, production::SongGain(lyrics ? lyricsSkill : flowSkill), lyrics ? 0u : 1u, lyrics ? "" : "2");
    ShowBar(lyrics ? 0 : 1);
    if (lyrics) ShowBar(1);
    // Recomputed before ShowQuality and StoreBar, so that neither works with the quality from
    // before the purchase.
    SongOVR = production::SongBenchQuality(upgradeSongPoints, upgradeSongPoints2, upgradeSongPoints3, upgradeSongPoints4,
                                           upgradeSongPoints5);
    ShowQuality();
    StoreBar(*draft, lyrics ? 0 : 1, p);
}

// ---------------------------------------------------------------- renaming

void UpgradeSong::ChangeTitleOn() {
    if (!HasDraft()) return;
    if (ChangeTitleObj[0]) ChangeTitleObj[0]->SetActive(true);
    if (ChangeTitleObj[1]) ChangeTitleObj[1]->SetActive(false);
    if (InputTitle) {
        // The editor starts from the current title, set without notifying so that filling it does
        // not count as typing.
        InputTitle->SetTextWithoutNotify(currentSongName);
        InputTitle->Focus();
    }
}

void UpgradeSong::ChangeTitleOff() {
    if (ChangeTitleObj[0]) ChangeTitleObj[0]->SetActive(false);
    if (ChangeTitleObj[1]) ChangeTitleObj[1]->SetActive(true);
}

// Renaming touches the album, the draft, the videos and the preferences, each keyed by title.
// Nothing is written until CheckTitle has accepted the new one against releases, drafts and
// accepted feat requests.
UpgradeSong::TitleCheck UpgradeSong::ApplyNewTitle() {
    Game& g = game();
    const std::string title = titles::Trim(InputTitle ? InputTitle->GetText() : std::string());
    SongData* draft = Draft();
    const TitleCheck check =
        draft ? production::CheckTitle(title, g.Get<ReleasesDatabase>().LoadSongs(), g.Get<SongDataManager>().songsList,
                                         g.Get<FeatRequestDatabase>().AcceptedTitles()) : TitleCheck::Empty;
    if (check == TitleCheck::Ok) {
        // Copied before LoadedsongName is overwritten; the album search, the videos and the
        // preferences still need the old title.
        const std::string old = State().LoadedsongName;
        auto& log = g.Logger();

        // The album's track list first, then the draft, then the videos.
        bool albumDone = false;
        if (draft->albumStatus != kSingleStatus) {
            auto& albumsDb = g.Get<AlbumDataManager>();
            auto albums = albumsDb.Load();
            if (AlbumData* album = AlbumDataManager::Find(albums, draft->albumStatus)) {
                if (!album->songNames.IsNull())
                    for (std::size_t i = 0; i < static_cast<std::size_t>(album->songNames.Count()); ++i)
                        if (album->songNames[i] == old) {
                            album->songNames[i] = Text(title);
                            // Only the first matching track is renamed, so the list keeps its
                            // order and length.
                            break;
                        }
                albumsDb.Save(albums);
                albumDone = true;
            }
        }
        // A single also arrives here with albumDone false, so this line in the log does not by
        // itself mean that an album is missing.
        if (!albumDone) log.Warning("Album is null");

        draft->songName = Text(title);
        State().LoadedsongName = title;
        // Copied after the draft got its new title, otherwise the loaded copy would still carry
        // the old one.
        State().LoadedSong = *draft;
        currentSongName = title;
        if (SongNameText) SongNameText->SetText(title);
        // The selected name has to follow the rename, since drafts are found by name when the
        // bench opens again.
        hand_over::kSelectedSongName.Write(g.Prefs(), title);
        g.Get<SongDataManager>().SaveSongsToFile();

        const auto videos = g.Get<VideosDatabase>().RenameSongVideos(Text(old), Text(title));
        if (videos.video) log.Info("SAVED NAME VIDEO");
        MoveSongPrefs(g, old, title);
    } else if (title != State().LoadedsongName) {
        // Confirming the draft's unchanged title is not treated as an error, so the editor closes
        // without a notice.
        ShowRenameNotice(check);
    }
    ChangeTitleOff();
    return check;
}

namespace {
// Takes a reference rather than a node pointer because the bench may be destroyed during the wait;
// Get then returns null and nothing is touched.
ui::Sequence HideAfter(ui::NodeRef notice, float seconds) {
    co_await ui::Seconds(seconds);
    if (ui::Node* n = notice.Get()) n->SetActive(false);
}
}  // namespace

void UpgradeSong::ShowRenameNotice(TitleCheck why) {
    if (!RenameNotice) return;
    struct Reason {
        TitleCheck why;
        const char* key;
        const char* english;
    };
    // Ok has no row, so calling with it shows nothing.
    static constexpr Reason kReasons[] = {
        {TitleCheck::Empty, "SongTitleEmpty", "A title cannot be empty"},
        {TitleCheck::Taken, "SongTitleExists", "A song with this title already exists"},
        {TitleCheck::Invalid, "SongTitleInvalid", "A title cannot contain < or > or control characters"},
    };
    for (const auto& r : kReasons) {
        if (r.why != why) continue;
        if (ui::Node* text = RenameNotice->Find("Text"))
            text->Require<ui::Text>().SetText(LocalizationCont::UpdateTextStatic(game(), r.key, r.english).ToString());
        // Stops the earlier countdown. Otherwise a second refusal 2 seconds after the first would
        // disappear after 1 second instead of 3.
        if (noticeSequence_) ui().Sequences().Stop(noticeSequence_);
        RenameNotice->SetActive(true);
        noticeSequence_ = StartSequence(HideAfter(RenameNotice->Ref(), kNoticeSeconds));
    }
}

// ---------------------------------------------------------------- deleting

void UpgradeSong::DeleteSong2() {
    if (!HasDraft()) return;
    // Copied so that the log line below has the title whatever removing and leaving do to
    // currentSongName.
    const std::string name = currentSongName;
    if (CountDelete()) {
        // The 1 removes the music video with the draft, unlike DeleteSong, which passes 0 after a
        // release.
        RemoveSong(game(), name, 1);
        Leave();
    }
    game().Logger().Info("currentSongName = " + name);
}

void UpgradeSong::DeleteSong() {
    RemoveSong(game(), currentSongName, 0);
    game().Logger().Info("currentSongName = " + currentSongName);
}

// Only i == 1 removes the video; any other number keeps it.
bool UpgradeSong::RemoveSong(Game& game, const std::string& songName, int i) { return RemoveDraft(game, songName, i == 1, kSongPrefSuffixes); }

// ---------------------------------------------------------------- layout

UpgradeSong& UpgradeSong::Build(ui::Node& panel, const BenchScreens& screens) {
    ui::Node& root = kit::Fill(panel, "Workbench");
    // Links first, component last: it wakes once the screen is complete.
    auto scope = panel.ui().Building();
    // The listeners below capture this component through m, so they stay valid after Build returns
    // for as long as the component lives.
    auto& m = root.Add<UpgradeSong>();

    // Header: back, the title (or its editor).
    ui::Node& header = m.BuildHeader(root);
    const float titleLeft = theme::kTouch + theme::kSpace3;
    const kit::TitleEditor titleEditor = kit::TitleWithEditor(header, titleLeft, kWidth - titleLeft, titles::kLimit, false,
                                                              [&m] { m.ChangeTitleOn(); }, [&m] { m.ApplyNewTitle(); },
                                                              [&m] { m.ChangeTitleOff(); });
    ui::Text& title = *titleEditor.title;
    ui::Node& editor = *titleEditor.editor;
    ui::Node& display = *titleEditor.display;
    ui::InputField& input = *titleEditor.input;

    // The lines, the quality, the five bars (lyrics and flow can be bought), the buttons.
    ui::Node& bars = m.BuildBody(root, title, [&m](const std::string& f1, const std::string& f2) { m.TextFeats(f1, f2); }, screens);
    m.AddBars(bars, kBarNode, m.upgradeSliders, m.ColorSliders, m.upgradePointsTexts);
    m.LinkBuys(m.LyricsButton, m.EnergyPointsText, m.FlowButton, m.EnergyPointsText2);
    // The bench built last is the one the creators hand a new draft to, shown or not.
    panel.ui().game().Get<Statics>().bench = root.Ref();
    m.DeleteButton->onClick.AddListener([&m] { m.DeleteSong2(); });

    // The order matters: ChangeTitleOn, ChangeTitleOff and Back treat entry 0 as the editor and
    // entry 1 as the title display.
    m.ChangeTitleObj = {&editor, &display};
    m.InputTitle = &input;
    m.RenameButton = titleEditor.rename;
    m.RenameNotice = &creator_layout::Notice(root, "RenameNotice", kHeaderHeight, nullptr, nullptr);
    // The release screen: the release button opens its date picker over the bench.
    m.onRelease = screens.Release(root, &m, nullptr);
    return m;
}

void UpgradeSong::BuildScene(ui::Node& root, const BenchScreens& screens) {
    ui::Node& area = creator_layout::OwnScene(root, "SongBench", "SongWorkbench", "Song workbench", nullptr);
    // onLeave is set only for the scene of its own; Build leaves it alone, so a panel's owner
    // decides where leaving goes.
    Build(area, screens).onLeave = BackToPhone(root.ui());
}
