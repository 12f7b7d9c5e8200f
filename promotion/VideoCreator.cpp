// VideoCreator: the video studio's four panels.
#include "promotion/VideoCreator.h"

#include <algorithm>

#include "core/Animations.h"
#include "core/AudienceTables.h"
#include "core/DailyStatDB.h"
#include "core/GalleryManager.h"
#include "core/HandOver.h"
#include "core/HypeRepManager.h"
#include "core/Kit.h"
#include "core/Localization.h"
#include "core/Panels.h"
#include "core/ReleasesDatabase.h"
#include "core/RemixTitle.h"
#include "core/ScenesController.h"
#include "core/SongDataManager.h"
#include "core/TitleRule.h"
#include "core/Today.h"
#include "core/VideosReleased.h"
#include "core/Wallet.h"
#include "industry/LabelManager.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"
#include "platform/ui/VirtualList.h"
#include "promotion/PostViews.h"
#include "promotion/VideoForm.h"
#include "promotion/VideoLaunch.h"
#include "releases/AlbumLayout.h"
#include "releases/ReleaseLists.h"
#include "releases/ReleaseRows.h"

using album_layout::kWidth;

namespace {

constexpr int kCoverKind = 2;  // a video's cover
// These two words are stored in each video's TypeVideo and compared as plain text in this class,
// so a change of spelling must be made in those comparisons and would orphan the videos already
// saved.
const Text kMusic("Music");
const Text kCustom("Custom");

std::string Local(Game& g, std::string_view key, std::string_view english) {
    return LocalizationCont::UpdateTextStatic(g, key, english).ToString();
}

// Anything that is not "Custom" is captioned as a music video.
std::string KindCaption(Game& g, const Text& type) {
    return type == "Custom" ? Local(g, "CustomVideoLine", "Custom video") : Local(g, "MusicVideoLine", "Music video");
}

// Returns a pointer into the array it was given, so the caller must keep that array alive while
// using the result. A null array and a missing name both give null; of two equal names the first
// wins.
const SongReleased* FindReleased(const Array<SongReleased>& songs, const Text& name) {
    if (songs.IsNull()) return nullptr;
    for (const auto& s : songs)
        if (s.SongName == name) return &s;
    return nullptr;
}

}  // namespace

// ---------------------------------------------------------------- lifecycle

void VideoCreator::Awake() {
    Game& g = game();
    // In the same order as video_form::kAmountsAD, because one index picks both the translated
    // word shown and the fixed word saved.
    constexpr const char* kKeys[4] = {"Absent", "Few", "Medium", "Many"};
    for (int k = 0; k < video_form::kAmounts; ++k) amountADlocal[static_cast<std::size_t>(k)] = Local(g, kKeys[k], video_form::kAmountsAD[k]);
    LocalizeText[0] = Local(g, "ForSure", "For sure?");
    LocalizeText[1] = Local(g, "DeleteThisVideo", "DELETE THIS VIDEO");
    // The rest positions are taken before an arrow has been animated; PulseArrow and OnDisable
    // both rely on them.
    for (std::size_t k = 0; k < Buttons.size(); ++k)
        if (Buttons[k]) StartPos[k] = Buttons[k]->node().LocalPosition();
}

// Runs each time the panel is shown, so names, lists and counters left from the last visit are
// replaced.
void VideoCreator::OnEnable() { Refresh(); }

// Puts back whatever may be half done when the panel closes: open notices, the popup, the cover
// wait, the delete count's label and the arrows.
void VideoCreator::OnDisable() {
    for (ui::Node* n : {VideoTitleExists, VideoTitleInvalid, ReleaseScene, choicePopup})
        if (n) n->SetActive(false);
    // The id is forgotten so that the next ShowNotice does not try to stop a sequence from before
    // the panel closed.
    noticeSequence_ = 0;
    // Without this a page closed during a cover pick would refuse to release when opened again.
    waiting_ = false;
    if (textDelete) textDelete->SetText(LocalizeText[1]);
    for (std::size_t k = 0; k < Buttons.size(); ++k)
        if (Buttons[k]) {
            // A pulse cut short would leave the arrow enlarged or shifted.
            Buttons[k]->node().SetLocalScale({1, 1, 1});
            Buttons[k]->node().SetLocalPosition(StartPos[k]);
        }
}

// One class serves four panels. Each builder sets only the pointers its own panel has, and each
// block here runs only when its pointers are set, so a pointer assigned in a builder also switches
// on the matching work in this method.
void VideoCreator::Refresh() {
    Game& g = game();
    // Presses of the delete button count only within one visit to the page.
    SaverDel = 0;
    // Set without notifying, so emptying the field does not run OnValueChanged.
    if (Budget) Budget->SetTextWithoutNotify("");
    if (NameVideo) NameVideo->SetTextWithoutNotify("");
    currentIndex = 0;
    // The form holds a music part and a custom part, and the status written by SaveStatusNext
    // shows exactly one. Only 1 means custom; any other stored value falls back to music.
    if (musicPart || customPart) {
        const int status = hand_over::kStatusVidNext.Read(g.Prefs());
        g.Logger().Info("SaveStatus: " + std::to_string(status));
        if (musicPart) musicPart->SetActive(status != 1);
        if (customPart) customPart->SetActive(status == 1);
    }
    if (TextName) {
        // name_ keeps the stored name, the key for every later lookup, while the label gets the
        // form meant for display.
        name_ = hand_over::kSelectedName.Read(g.Prefs());
        TextName->SetText(remix::Shown(name_));
    }
    if (DateText2) DateText2->SetText(hand_over::kSelectedDate.Read(g.Prefs()));
    if (pageCover && TextName) {
        // Colour and initials come from the stored name, as in the list rows, so a video looks the
        // same on its page as in the list.
        if (auto* image = pageCover->Get<ui::Image>()) image->SetColor(album_layout::CoverColor(name_));
        if (ui::Node* initials = pageCover->Child("Initials")) initials->Require<ui::Text>().SetText(album_layout::Initials(name_));
    }
    // Has to follow the reading of name_ above, since the rule looks the video up by that name.
    if (releaseVideo) ApplyReleaseRule();
    if (LabelTotal) {
        DiscountLabel = LabelManager::CalculateDiscounts(g);
        // Exactly 1 stands for no discount. The whole total row is then hidden, and OnValueChanged
        // uses the same test to leave it alone.
        const bool discounted = DiscountLabel != 1.0f;
        if (discounted) LabelTotal->SetText("$" + video_form::TotalLabel(DiscountLabel, 0));
        if (ui::Node* row = LabelTotal->node().Parent()) row->SetActive(discounted);
    }
    if (selectTab) selectTab(0);
    // The prefab that is set tells the panels apart: the song choice has songPrefab, the home has
    // videoPrefab.
    if (contentContainer && songPrefab) ListReleased();
    if (contentContainer && videoPrefab) ListVideos();
    ShowAmount();
}

// ---------------------------------------------------------------- lists

ui::VirtualList& VideoCreator::List() {
    // Returns the panel's list, ready to fill. ListView has normally added the component already,
    // and then only the two callbacks are missing.
    auto* list = contentContainer->Get<ui::VirtualList>();
    if (!list) {
        list = &contentContainer->Add<ui::VirtualList>();
        list->rowHeight = theme::kRowHeight;
    }
    // Set once. The callbacks read listVideos_, songs_ and videos_ when they run, so later
    // refreshes only need to refill the vector and set the count.
    if (!list->makeRow) {
        list->makeRow = [this](ui::Node& parent, const std::string& name) -> ui::Node& {
            // Makes a video row for the studio's home and a song row for the song choice; bindRow
            // must branch on the same condition, as it expects the matching vector.
            if (listVideos_ || !songPrefab) {
                ui::Node& row = videoPrefab(parent, name);
                if (auto* b = row.Get<ui::Button>())
                    b->onClick.AddListener([this, &row] {
                        // The row's index is asked for at the press, not stored when the row is
                        // made, because a virtual list can bind one row node to different entries
                        // as it scrolls.
                        auto* l = contentContainer->Get<ui::VirtualList>();
                        const auto at = l ? l->IndexOf(row) : std::nullopt;
                        // A row that is not bound, or whose entry has gone, does nothing.
                        if (!at || *at >= videos_.size()) return;
                        // The row's name and line go to the video page, with the kind it is.
                        Game& g = game();
                        hand_over::kSelectedName.Write(g.Prefs(), videos_[*at].name);
                        hand_over::kSelectedDate.Write(g.Prefs(), videos_[*at].line);
                        // The type goes with the name because a music video and a custom one can
                        // be asked for under the same name; PageType reads it back.
                        g.Get<Statics>().SelectedType = videos_[*at].type;
                        NextSceneManager::NextSceneSt(g, panels::kVideoList, panels::kVideoRelease);
                    });
                return row;
            }
            ui::Node& row = songPrefab(parent, name);
            // Prepares the row for release_rows, whose Show fills it in bindRow and whose
            // LoadedSceneVideo is given the same row at the press.
            release_rows::Attach(row);
            if (auto* b = row.Get<ui::Button>())
                b->onClick.AddListener([this, &row] {
                    release_rows::LoadedSceneVideo(row);
                    NextSceneManager::NextSceneSt(game(), panels::kVideoChoice0, panels::kVideoChoice1);
                });
            return row;
        };
        // Runs again whenever a row takes another entry, so everything that differs between
        // entries must be set here and not in makeRow.
        list->bindRow = [this](ui::Node& row, std::size_t i) {
            std::vector<ui::Text*> texts;
            if (listVideos_ || !songPrefab) {
                // at() throws for an index beyond the vector, so the list methods fill the vector
                // before they set the count.
                const VideoRow& v = videos_.at(i);
                row.CollectInChildren(texts);
                // The texts are taken by position: the title first, then the line. CoverRow has to
                // keep adding them in that order.
                if (texts.size() >= 2) {
                    texts[0]->SetText(remix::Shown(v.name));
                    texts[1]->SetText(v.line);
                }
                if (ui::Node* cover = row.Child("Cover")) {
                    if (auto* image = cover->Get<ui::Image>()) image->SetColor(album_layout::CoverColor(v.name));
                    if (ui::Node* initials = cover->Child("Initials")) initials->Require<ui::Text>().SetText(album_layout::Initials(v.name));
                }
                return;
            }
            const SongRow& s = songs_.at(i);
            release_rows::Show(row, s.name, Text("null"));
            row.CollectInChildren(texts);
            // Only the second text is written here; the song's name was handed to Show.
            if (texts.size() >= 2) texts[1]->SetText(s.line);
        };
    }
    return *list;
}

void VideoCreator::ReleasedTransition() {
    // Only the song choice has songPrefab, so on the other panels the call has no effect.
    if (!contentContainer || !songPrefab) return;
    ListReleased();
    if (selectTab) selectTab(0);
}

void VideoCreator::UnreleasedTransition() {
    if (!contentContainer || !songPrefab) return;
    ListUnreleased();
    if (selectTab) selectTab(1);
}

void VideoCreator::ListReleased() {
    // Has to outlive the loop, since Sorted hands back pointers to these songs.
    const Array<SongReleased> songs = game().Get<ReleasesDatabase>().LoadSongs();
    songs_.clear();
    // VideoStatus is "false" while a song has no video. CreateVideo sets it to "true", which takes
    // the song out of this list, and DeleteVideo sets it back.
    for (const SongReleased* s : release_lists::Sorted(songs, release_lists::kNewestFirst))
        if (s->VideoStatus == "false")
            songs_.push_back({s->SongName.ToString(), s->Genre.ToString() + " • " + release_lists::Date(s->ReleaseDate)});
    auto scope = ui().Building();
    List().SetCount(songs_.size());
    // The note about an empty list follows the filtered count, so it also appears when songs exist
    // but all have videos.
    if (emptyNote) emptyNote->SetActive(songs_.empty());
}

// The same list filled from the songs still in production. They have no release date, so the line
// carries a fixed text in its place.
void VideoCreator::ListUnreleased() {
    auto& drafts = game().Get<SongDataManager>();
    drafts.LoadSongsFromFile();
    // Pointers into the manager's list, sorted in place of the songs themselves so that the stored
    // order does not change.
    std::vector<const SongData*> v;
    if (!drafts.songsList.IsNull())
        for (const auto& d : drafts.songsList) v.push_back(&d);
    // Newest first; the stable sort keeps songs of the same date in their stored order.
    std::stable_sort(v.begin(), v.end(), [](const SongData* a, const SongData* b) { return a->CreateDate > b->CreateDate; });
    songs_.clear();
    const std::string unreleased = Local(game(), "NotOutYet", "Not out yet");
    for (const SongData* d : v)
        if (d->VideoStatus == "false") songs_.push_back({d->songName.ToString(), d->genre.ToString() + " • " + unreleased});
    auto scope = ui().Building();
    List().SetCount(songs_.size());
    if (emptyNote) emptyNote->SetActive(songs_.empty());
}

void VideoCreator::ListVideos() {
    // Turns the shared row callbacks to videos_; it must be set before the count makes the list
    // ask for rows.
    listVideos_ = true;
    Game& g = game();
    const auto videos = g.Get<VideosDatabase>().LoadVideos();
    videos_.clear();
    // Only "false", made but not out, belongs here. Released videos hold "true" and teasers hold
    // "teaser", so both stay out.
    if (!videos.IsNull())
        for (const auto& v : videos)
            if (v.ReleaseStatus == "false")
                videos_.push_back({v.VideoName.ToString(), video_form::RowLine(KindCaption(g, v.TypeVideo), v.ReleaseDate), v.TypeVideo});
    auto scope = ui().Building();
    List().SetCount(videos_.size());
    if (emptyNote) emptyNote->SetActive(videos_.empty());
}

// ---------------------------------------------------------------- the choice and the form

void VideoCreator::OnOffChoice(int i) {
    if (choicePopup) choicePopup->SetActive(i != 0);
}

void VideoCreator::SaveStatusNext(int i) {
    // Any other number is ignored and leaves the popup open.
    if (i != 0 && i != 1) return;
    Game& g = game();
    hand_over::kStatusVidNext.Write(g.Prefs(), i);
    // Closed before leaving, so the popup is not in the way on the return to this panel.
    OnOffChoice(0);
    // A custom video needs no song, so it skips the song choice and goes straight to the form.
    NextSceneManager::NextSceneSt(g, panels::kVideoList, i == 0 ? panels::kVideoChoice0 : panels::kVideoChoice1);
}

void VideoCreator::ShowAmount() {
    if (TextAD) TextAD->SetText(amountADlocal[static_cast<std::size_t>(currentIndex)]);
}

// Starts from the recorded rest scale and position rather than the current ones, so quick presses
// do not make the arrow grow or wander.
void VideoCreator::PulseArrow(std::size_t k) {
    if (!Buttons[k]) return;
    StartSequence(Animations::ScaleAnimation(Buttons[k]->node(), {1, 1, 1}, StartPos[k], 1.35f, 0.08f));
}

void VideoCreator::Next() {
    currentIndex = video_form::NextAmount(currentIndex);
    ShowAmount();
    // 0 is the next arrow and 1 the previous one, the order in which BuildForm fills Buttons.
    PulseArrow(0);
}

void VideoCreator::Previous() {
    currentIndex = video_form::PreviousAmount(currentIndex);
    ShowAmount();
    PulseArrow(1);
}

// Runs on each edit of the budget: cleans the text, writes it back, then refreshes the discounted
// total.
void VideoCreator::OnValueChanged(const std::string& text) {
    if (!Budget) return;
    const std::string shown = video_form::CleanBudget(text);
    // Writing back with a notification would call this method again from within itself.
    Budget->SetTextWithoutNotify(shown);
    if (DiscountLabel == 1.0f || !LabelTotal) return;
    // Reads the cleaned text, the same one Typed reads later, so the total shown and the cost
    // charged start from one number.
    LabelTotal->SetText("$" + video_form::TotalLabel(DiscountLabel, video_form::ReadBudget(shown)));
}

// A panel without a budget field counts as a budget of 0.
std::int64_t VideoCreator::Typed() const { return Budget ? video_form::ReadBudget(Budget->GetText()) : 0; }

// Checks without spending. Money comes first, so a player short of both sees only the money flash.
// Having exactly the cost is enough.
bool VideoCreator::Afford(std::int64_t cost, std::int32_t energy) {
    auto& wallet = game().Get<Wallet>();
    // A cost of 0 passes whatever the balance, so a free video can be made even by a player in
    // debt.
    if (cost != 0 && wallet.money() < cost) {
        wallet.FlashMoney(colorChangeDuration);
        return false;
    }
    if (wallet.energy() < energy) {
        wallet.FlashEnergy(colorChangeDuration);
        return false;
    }
    return true;
}

// Does no check of its own: call it after Afford has agreed and the video has been saved. The
// daily statistics get the same amount that leaves the wallet.
void VideoCreator::Book(std::int64_t cost, std::int32_t energy) {
    Game& g = game();
    auto& wallet = g.Get<Wallet>();
    wallet.SpendMoney(cost);
    g.Get<DailyStatDB>().Book(&DailyStat::Production, cost);
    wallet.SubtractEnergy(energy);
}

void VideoCreator::LogMade(const std::string& name, std::int64_t budget, const std::string& ad) {
    game().Logger().Info("Video saved: " + name + " / ReleaseStatus: false / Views: 0 / Budget: " + std::to_string(budget) +
                         " / AD: " + ad + " / Date: " + Today(game()).ToString("dd.MM.yyyy"));
}

// Makes a music video for the chosen song. Checks come before changes: the cost and energy, then
// the song, and only after that is the song marked, the video stored and the price taken. A return
// on the way leaves the wallet untouched.
void VideoCreator::CreateVideo() {
    Game& g = game();
    auto& drafts = g.Get<SongDataManager>();
    drafts.LoadSongsFromFile();
    auto& store = g.Get<VideosDatabase>();
    auto videos = store.LoadVideos();
    const Text name(hand_over::kSelectedName.Read(g.Prefs()));
    // The budget stays the 64-bit number typed; only the discounted cost is a float product.
    const std::int64_t typed = Typed();
    // Worked out afresh instead of reusing the factor behind the label, so the charge follows the
    // discount at the moment of the press.
    const std::int64_t cost = video_form::DiscountedCost(LabelManager::CalculateDiscounts(g), typed);
    if (!Afford(cost, video_form::kMusicEnergy)) return;

    // Songs in production are searched first and released ones only if that fails, so with the
    // same name in both the draft gets the video.
    if (SongData* draft = drafts.FindSong(name.View())) {
        draft->VideoStatus = Text("true");
        drafts.SaveSongsToFile();
    } else {
        auto& releases = g.Get<ReleasesDatabase>();
        auto songs = releases.LoadSongs();
        // Points into the songs array, so marking the song changes what SaveSongs writes. Nothing
        // may be added to the array in between.
        SongReleased* song = nullptr;
        if (!songs.IsNull())
            for (auto& s : songs.Vec())
                if (s.SongName == name) {
                    song = &s;
                    break;
                }
        // Reached before anything is written or paid.
        if (!song) {
            g.Logger().Warning("No song '" + name.ToString() + "' to make a video for.");
            return;
        }
        song->VideoStatus = Text("true");
        releases.SaveSongs(songs);
    }
    // The fixed word is saved, not the translated one, so the stored value does not depend on the
    // language.
    const std::string ad = video_form::kAmountsAD[currentIndex];
    // A table never written yet loads as null; it becomes an empty one so that the video can be
    // appended.
    if (videos.IsNull()) videos = Array<VideosReleased>(std::vector<VideosReleased>{});
    // The record keeps the full budget typed and only the charge is reduced: at a factor of 0.5, a
    // typed 10,000 is stored as 10,000 and costs 5,000. Status "false" puts the video in the
    // studio's list.
    videos.Vec().emplace_back(g.Random(), name, 0, 0, 0, Text("false"), typed, Text(ad), kMusic, Today(g));
    store.SaveVideos(videos);
    Book(cost, video_form::kMusicEnergy);
    LogMade(name.ToString(), typed, ad);
    NextSceneManager::NextSceneSt(g, panels::kVideoChoice1, panels::kVideoList);
}

// Shows one notice for a limited time, or just clears both when given null.
void VideoCreator::ShowNotice(ui::Node* notice) {
    for (ui::Node* n : {VideoTitleExists, VideoTitleInvalid})
        if (n) n->SetActive(false);
    // The timer of an earlier notice would otherwise go on running and could hide the new one too
    // soon.
    if (noticeSequence_) ui().Sequences().Stop(noticeSequence_);
    noticeSequence_ = notice ? StartSequence(album_layout::ShowFor(notice->Ref(), album_layout::kNoticeSeconds)) : 0;
}

// Makes a video under a title of the player's own. It has no song to mark; the title is checked
// for form, then for being unique, and only then are money and energy looked at.
void VideoCreator::CreateCustomVideo() {
    Game& g = game();
    // Trimmed before the checks, so a title of spaces counts as empty and two titles cannot differ
    // only by spaces at the ends.
    const std::string title = titles::Trim(NameVideo ? NameVideo->GetText() : std::string());
    switch (titles::CheckText(title)) {
        case titles::Check::Empty:
            if (NameVideo) {
                // Clearing the field brings the placeholder back into view, and its colour fade is
                // the only message for an empty title.
                NameVideo->SetTextWithoutNotify("");
                if (NameVideo->placeholder)
                    StartSequence(Animations::ColorFade(*NameVideo->placeholder, TargetColor, NameVideo->placeholder->GetColor(),
                                                        colorChangeDuration));
            }
            return;
        case titles::Check::Invalid: ShowNotice(VideoTitleInvalid); return;
        case titles::Check::Ok: break;
    }
    auto& store = g.Get<VideosDatabase>();
    auto videos = store.LoadVideos();
    // Searched by title alone, without a type, so a custom video cannot take the name of a stored
    // music video either.
    if (VideosDatabase::IndexOf(videos, Text(title)) >= 0) {
        ShowNotice(VideoTitleExists);
        return;
    }
    const std::int64_t cost = Typed();  // no label discount on a video of one's own
    if (!Afford(cost, video_form::kCustomEnergy)) return;
    const std::string ad = video_form::kAmountsAD[currentIndex];
    if (videos.IsNull()) videos = Array<VideosReleased>(std::vector<VideosReleased>{});
    // With no discount, the amount paid and the budget stored are the same number.
    videos.Vec().emplace_back(g.Random(), Text(title), 0, 0, 0, Text("false"), cost, Text(ad), kCustom, Today(g));
    store.SaveVideos(videos);
    Book(cost, video_form::kCustomEnergy);
    LogMade(title, cost, ad);
    NextSceneManager::NextSceneSt(g, panels::kVideoChoice1, panels::kVideoList);
}

// ---------------------------------------------------------------- the video page

Text VideoCreator::PageType() const { return const_cast<VideoCreator*>(this)->game().Get<Statics>().SelectedType; }

// Decides whether the release buttons work. The video must exist as a made one, and a music video
// also depends on how its song's release date lies to today; a custom video has no such wait.
void VideoCreator::ApplyReleaseRule() {
    Game& g = game();
    const Text name(name_);
    const Text type = PageType();
    // Name and type together identify the video, as in ReleaseVideo and DeleteVideo, so the page
    // and its buttons speak of the same entry.
    const bool made = VideosDatabase::IndexOfMade(g.Get<VideosDatabase>().LoadVideos(), name, type) >= 0;
    // Stays empty when no released song has the name, which is different from 0 days; CanRelease
    // gets to see that difference.
    std::optional<std::int32_t> days;
    // The array is held by the if statement itself, which keeps the song pointer valid throughout
    // the block.
    if (type != "Custom")
        if (const auto songs = g.Get<ReleasesDatabase>().LoadSongs(); const SongReleased* s = FindReleased(songs, name)) {
            days = video_launch::DaysSince(s->ReleaseDate, Today(g));
            g.Logger().Info("songDaysDifference:" + std::to_string(*days));
        }
    const bool can = made && video_form::CanRelease(type != "Custom", days);
    for (ui::Button* b : {releaseVideo, releaseWithCover}) {
        if (!b) continue;
        // Both buttons follow one rule, since the cover makes no difference to when a video may
        // come out.
        b->SetInteractable(can);
        if (auto* group = b->node().Get<ui::CanvasGroup>()) group->alpha = can ? 1.0f : 0.5f;
    }
    // The notice tells the player to wait for the song, so it is kept for a video that exists; for
    // a missing one it would mislead.
    if (WarnText) WarnText->SetActive(made && !can);
    if (!made) {
        // With no name handed over, a dash fills the place of the title.
        if (TextName && name.IsNullOrEmpty()) {
            name_ = "—";
            TextName->SetText(name_);
        }
        g.Logger().Warning("Video '" + name.ToString() + "' not found.");
    }
}

// Releases the video at once, with a cover when i is 1. The views are computed and saved before
// the player has picked, so the release does not depend on the answer of the gallery.
void VideoCreator::ReleaseVideo(int i) {
    // A second press during the pick would otherwise release again and ask for another cover.
    if (waiting_) return;
    Game& g = game();
    const Text name(name_);
    auto& store = g.Get<VideosDatabase>();
    auto videos = store.LoadVideos();
    const Text type = PageType();
    // Kept as a number because WaitForCover uses it later to find the same entry in a freshly
    // loaded table.
    const int at = VideosDatabase::IndexOfMade(videos, name, type);
    if (at < 0) {
        g.Logger().Warning("Video '" + name.ToString() + "' not found.");
        return;
    }
    GalleryManager::CoverAnswer cover;
    if (i == 1) {
        waiting_ = true;
        if (ReleaseScene) ReleaseScene->SetActive(true);
        // The answer is a shared optional that stays empty until the gallery is done.
        cover = g.Get<GalleryManager>().RequestCover(*this, kCoverKind);
    }
    VideosReleased& video = videos.Vec()[static_cast<std::size_t>(at)];
    // Status and date are set before LaunchViews, which therefore receives the video as a released
    // one of today.
    video.ReleaseStatus = Text("true");
    video.ReleaseDate = Today(g);
    g.Logger().Info("ReleaseDate: " + video.ReleaseDate.ToString("dd.MM.yyyy"));
    video.Views = video_launch::LaunchViews(g, video);
    // Status, date and views go to the table in one save; the cover is added later by a second
    // one.
    store.SaveVideos(videos);
    g.Logger().Info("Views: " + std::to_string(video.Views) + " / ReleaseStatus: " + video.ReleaseStatus.ToString());
    // Without a cover there is nothing to wait for, so the page closes here. Otherwise
    // WaitForCover closes it.
    if (i != 1) {
        NextSceneManager::NextSceneSt(g, panels::kVideoRelease, panels::kVideoList);
        return;
    }
    StartSequence(WaitForCover(at, name, type, std::move(cover)));
}

// Name and type are taken by value because the sequence goes on after ReleaseVideo has returned.
// The shared pointer held as a parameter keeps the answer alive for the plain pointer used in the
// wait.
ui::Sequence VideoCreator::WaitForCover(int index, Text name, Text type, std::shared_ptr<const std::optional<Text>> cover) {
    Game& g = game();
    // A plain pointer in the awaited condition (see GalleryManager::PickCoverThen).
    const std::optional<Text>* answer = cover.get();
    // Suspends until the optional holds a value. A pick without a cover must also set it, to an
    // empty text, or the page would stay behind its overlay.
    co_await ui::WaitUntil([answer] { return answer->has_value(); });
    waiting_ = false;
    // A cancelled pick is stored as the word "null", so CoverName is not left empty.
    const Text picked = (*answer)->IsNullOrEmpty() ? Text("null") : **answer;
    // The table is read again because it may have changed during the pick; saving the copy from
    // before the wait would undo those changes.
    auto& store = g.Get<VideosDatabase>();
    auto videos = store.LoadVideos();
    // The video just released, as the table holds it now.
    const auto k = static_cast<std::size_t>(index);
    // An index alone could now point at another video. Range, name, type and status must all fit
    // before the cover is written.
    if (!videos.IsNull() && k < videos.Length() && videos[k].VideoName == name && videos[k].TypeVideo == type &&
        videos[k].ReleaseStatus == "true") {
        videos.Vec()[k].CoverName = picked;
        store.SaveVideos(videos);
    } else {
        g.Logger().Warning("Video '" + name.ToString() + "' is gone: its cover was not saved");
    }
    // Done in both cases, so a lost video does not keep the player on the waiting screen.
    if (ReleaseScene) ReleaseScene->SetActive(false);
    NextSceneManager::NextSceneSt(g, panels::kVideoRelease, panels::kVideoList);
}

// Deletes on the fourth press. The first three change the label to (1/3), (2/3) and (3/3) and stop
// there; leaving the page resets the count in Refresh.
void VideoCreator::DeleteVideo() {
    ++SaverDel;
    if (textDelete) textDelete->SetText(LocalizeText[0] + " (" + std::to_string(SaverDel) + "/3)");
    if (SaverDel < 4) return;
    Game& g = game();
    const Text name(name_);
    const Text type = PageType();
    auto& store = g.Get<VideosDatabase>();
    // Checked before the song is touched, so a video that is already gone cannot free a song by
    // mistake.
    if (VideosDatabase::IndexOfMade(store.LoadVideos(), name, type) < 0) {
        g.Logger().Warning("Video '" + name.ToString() + "' not found.");
        NextSceneManager::NextSceneSt(g, panels::kVideoRelease, panels::kVideoList);
        return;
    }
    // Only a music video holds a song; a custom video of the same name leaves it alone.
    if (type == "Music") {
        // Released songs come first here, because a song that was in production when the video was
        // filmed may be out by now.
        auto& releases = g.Get<ReleasesDatabase>();
        auto songs = releases.LoadSongs();
        bool freed = false;
        if (!songs.IsNull())
            for (auto& s : songs.Vec())
                if (s.SongName == name) {
                    // "false" lets the song appear in the song choice again, ready for another
                    // video.
                    s.VideoStatus = Text("false");
                    releases.SaveSongs(songs);
                    freed = true;
                    break;
                }
        // Only when no released song had the name is the song sought among those in production.
        if (!freed) {
            auto& drafts = g.Get<SongDataManager>();
            drafts.LoadSongsFromFile();
            if (SongData* d = drafts.FindSong(name.View())) {
                d->VideoStatus = Text("false");
                drafts.SaveSongsToFile();
            }
        }
    }
    // The song is freed before its video is removed. The type keeps a custom video of the same
    // name in the table.
    store.DeleteMadeVideo(name, type);
    NextSceneManager::NextSceneSt(g, panels::kVideoRelease, panels::kVideoList);
}

// ---------------------------------------------------------------- teasers

bool VideoCreator::StartViewsPrePromo() {
    // Puts the starting views of a single's teaser in `views`, where ReleaseTeaser picks them up.
    // False means there is no such song, with `views` left at 0.
    Game& g = game();
    views = 0;
    auto& drafts = g.Get<SongDataManager>();
    drafts.LoadSongsFromFile();
    // name_ is filled only on panels with a TextName, so without one there is no name worth
    // looking up.
    const SongData* song = TextName ? drafts.FindSong(name_) : nullptr;
    if (!song) return false;
    auto& fans = g.Get<FansDatabase>();
    fans.LoadData();
    views = video_launch::TeaserViews(g.Random(), song->SongOVR, song->FeatPrice1, fans.FansYT);
    return true;
}

bool VideoCreator::StartViewsPrePromoALB() {
    // The album's counterpart, with the average rating of its tracks in place of one song's
    // rating. It likewise resets `views` first and returns false when the album is not found.
    Game& g = game();
    views = 0;
    const auto album = post_views::FindAlbum(g, Text(name_));
    if (!album) return false;
    auto& drafts = g.Get<SongDataManager>();
    drafts.LoadSongsFromFile();
    // Only this album's tracks still in production count; none gives no base.
    const float average = post_views::AverageRating(drafts, *album);
    auto& fans = g.Get<FansDatabase>();
    fans.LoadData();
    views = video_launch::AlbumTeaserViews(g.Random(), average, fans.FansYT);
    return true;
}

void VideoCreator::ReleaseVideoPrePromo(int i, ui::Component& host, ui::Node* obj) { ReleaseTeaser(false, i, host, obj); }

void VideoCreator::ReleaseVideoPrePromoALB(int i, ui::Component& host, ui::Node* obj) { ReleaseTeaser(true, i, host, obj); }

// Makes and releases a teaser in one go. The starting views pass through reach, an extra lift for
// albums, a random roll and the failure cut, in that order, each step working on the result of the
// one before. Nothing is charged here.
void VideoCreator::ReleaseTeaser(bool album, int i, ui::Component& host, ui::Node* obj) {
    Game& g = game();
    // Copied so that the name stays fixed for the rest of the method.
    const std::string promoted = name_;
    auto& store = g.Get<VideosDatabase>();
    auto videos = store.LoadVideos();
    if (!(album ? StartViewsPrePromoALB() : StartViewsPrePromo())) {
        g.Logger().Warning("Nothing named '" + promoted + "' to make a teaser for.");
        // The node handed in by the caller is hidden on each way out: here, after a teaser without
        // a cover, and at the end of the cover pick.
        if (obj) obj->SetActive(false);
        return;
    }
    RandomSource& random = g.Random();
    auto& fans = g.Get<FansDatabase>();
    fans.LoadData();
    // The reach also takes the listeners into account, and these have to be loaded before they are
    // read.
    auto& listeners = g.Get<SpotifyListenersDB>();
    listeners.Load();
    views = video_launch::TeaserReach(random, views, fans.FansYT, listeners.AllListeners);
    if (album) views = video_launch::AlbumTeaserLift(random, views);
    // Singles and albums use different rolls, each on the views computed so far.
    views = album ? video_launch::PercentileRollAlbum(random, views) : video_launch::PercentileRoll(random, views);
    views = post_views::FailureCut(g, views);

    // The suffix gives the teaser a key of its own, so it does not collide with the full video of
    // the same song.
    const Text name(promoted + std::string(VideosReleased::kTeaserSuffix));
    if (videos.IsNull()) videos = Array<VideosReleased>(std::vector<VideosReleased>{});
    // The status "teaser" keeps it out of the studio's list, which takes only "false".
    videos.Vec().emplace_back(random, name, views, 0, 0, Text("teaser"), kTeaserBudget, Text("ABSENT"), kMusic, Today(g));
    // Hype is given only when the save succeeded, so a teaser that was not stored brings none. An
    // album's range lies higher, 1.5 to 2.7 against 0.9 to 1.8.
    if (store.SaveVideos(videos)) {
        if (album) HypeRepManager::AddHype(g, 1.5f, 2.7f);
        else HypeRepManager::AddHype(g, 0.9f, 1.8f);
    }
    g.Logger().Info("Teaser saved: " + name.ToString() + " / Views: " + std::to_string(views));
    if (i != 1) {
        if (obj) obj->SetActive(false);
        return;
    }
    // The teaser is saved before the pick starts, so the cover always finds it.
    const ui::NodeRef objRef = obj ? obj->Ref() : ui::NodeRef{};
    // The callback runs after this method has returned, so it captures copies: the game pointer,
    // the name and a node handle.
    Game* gp = &g;
    // Started on the caller's component instead of this one, so the pick lasts as long as the
    // panel that asked for it.
    host.StartSequence(g.Get<GalleryManager>().PickCoverThen(host, kCoverKind, [gp, name, objRef](const Text& cover) {
        auto& table = gp->Get<VideosDatabase>();
        auto now = table.LoadVideos();
        // Looked up by name and type in the table as it is now; an index from before the pick
        // might no longer fit.
        const int at = VideosDatabase::IndexOf(now, name, kMusic);
        if (at >= 0) {
            now.Vec()[static_cast<std::size_t>(at)].CoverName = cover;
            table.SaveVideos(now);
        } else {
            gp->Logger().Warning("Video '" + name.ToString() + "' is gone: its cover was not saved");
        }
        // The handle gives null if the node went away during the pick.
        if (ui::Node* o = objRef.Get()) o->SetActive(false);
    }));
}

// ---------------------------------------------------------------- building

namespace {

// The inner padding of the form's cards and of the choice options.
constexpr float kInner = 32;

// The panel's body: the background, Esc and the header with its way back.
ui::Node& Body(ui::Node& panel, const char* name, const char* key, const char* english, std::function<void()> back) {
    ui::Node& root = kit::Fill(panel, name);
    root.Add<ui::Image>().SetColor(theme::kBackground);
    // `back` is copied here and moved into the header on the next line. In the other order Esc
    // would be given an empty function.
    root.Add<kit::ClosesOnBack>(back);
    album_layout::BuildHeader(root, key, english, std::move(back));
    return root;
}

// A note in the middle of an empty list.
ui::Node& EmptyNote(ui::Node& root, float top, const char* icon, const char* key, const char* english) {
    ui::Node& empty = root.AddChild("Empty");
    empty.Place({0.5f, 1}, {0, -top}, {kWidth, 300}, {0.5f, 1});
    kit::Icon(empty, "Icon", icon, 112, theme::kTextDisabled).node().Place({0.5f, 1}, {0, 0}, {112, 112}, {0.5f, 1});
    ui::Text& line = kit::LocalLabel(empty, "Line", key, english, theme::kBody, theme::kTextSecondary);
    line.node().Place({0.5f, 1}, {0, -136}, {kWidth, 140}, {0.5f, 1});
    // Starts hidden; the list methods show it once they know the count is 0.
    empty.SetActive(false);
    return empty;
}

// A row with a cover placeholder at the left, a title and a line, and a chevron.
ui::Node& CoverRow(ui::Node& parent, const std::string& name) {
    // Used for songs and videos alike. It builds only the shape, with empty texts; bindRow fills
    // them and finds the cover by its child name, "Cover", which must therefore stay.
    ui::Node& row = album_layout::Row(parent, name);
    // The texts begin after the cover and a gap on both sides of it.
    const float left = theme::kSpace3 + theme::kRowCover + theme::kSpace3;
    album_layout::RowTexts(row, left, theme::kSpace4 + 40 + theme::kSpace3);
    ui::Node& cover = row.AddChild("Cover");
    cover.Place({0, 0.5f}, {theme::kSpace3, 0}, {theme::kRowCover, theme::kRowCover}, {0, 0.5f});
    // The cover takes no presses itself, so a tap on it still reaches the button of the row.
    kit::Card(cover, theme::kRaised, theme::kChipRadius).raycastTarget = false;
    album_layout::CoverPlaceholder(cover, "", theme::kHeading);
    kit::Icon(row, "Chevron", "fa:chevron-right", 40, theme::kTextSecondary).node().Place({1, 0.5f}, {-theme::kSpace4 - 20, 0}, {40, 40});
    // Has no listener yet: makeRow adds the one that fits the panel.
    row.Add<ui::Button>();
    return row;
}

ui::Node& ListView(ui::Node& root, float top, float bottom) {
    ui::Node& view = kit::Fill(root, "List", theme::kMargin, bottom, theme::kMargin, top);
    ui::Node& content = kit::ScrollColumn(view, theme::kRowGap);
    // The list is created here with its row height but without callbacks; List() adds those on
    // first use.
    content.Add<ui::VirtualList>().rowHeight = theme::kRowHeight;
    return content;
}

// A card of the form: a caption at its top left.
ui::Node& FormCard(ui::Node& parent, const std::string& name, float top, float height, const char* key, const char* english) {
    // Placed from the top edge, `top` being the distance down, so a form is built by adding up
    // heights and gaps.
    ui::Node& card = parent.AddChild(name);
    card.Place({0.5f, 1}, {0, -top}, {kWidth, height}, {0.5f, 1});
    kit::Card(card);
    ui::Text& caption = kit::LocalLabel(card, "Caption", key, english, theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
    caption.node().Place({0, 1}, {kInner, -kInner}, {kWidth - 2 * kInner, 44}, {0, 1});
    return card;
}

// An entry field across a form card's lower part.
ui::InputField& Entry(ui::Node& card, const char* key, const char* english, float left) {
    // The field sits at the bottom of the card, below the caption. `left` is the inset of the
    // text, which lets the budget leave room for its dollar sign.
    ui::Node& field = card.AddChild("Input");
    field.Place({0.5f, 0}, {0, kInner}, {kWidth - 2 * kInner, theme::kPrimaryButton}, {0.5f, 0});
    auto& fieldCard = kit::Card(field, theme::kRaised, theme::kChipRadius);
    fieldCard.outline = theme::kOutline;
    fieldCard.outlineColor = theme::kLine;
    auto& input = field.Add<ui::InputField>();
    ui::Text& typed = kit::Label(field, "Text", "", theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft);
    typed.wrap = false;
    // Typed characters are shown as they are, so tags in the input have no effect on the text.
    typed.SetRichText(false);
    typed.node().SetStretch(left, 0, theme::kSpace4, 0);
    ui::Text& prompt = kit::LocalLabel(field, "Placeholder", key, english, theme::kHeading, theme::kTextDisabled, ui::TextAnchor::MiddleLeft);
    prompt.wrap = false;
    prompt.node().SetStretch(left, 0, theme::kSpace4, 0);
    // The input needs both labels: one to write into and one to show while it is empty.
    // CreateCustomVideo also fades this placeholder.
    input.textComponent = &typed;
    input.placeholder = &prompt;
    return input;
}

// One of the choice's two options: icon, title, line.
void ChoiceOption(ui::Node& parent, const std::string& name, float top, const char* icon, const char* key, const char* english,
                  const char* lineKey, const char* lineEnglish, std::function<void()> press) {
    // The texts start 140 from the left and are kW - 220 wide, which leaves 80 at the right for
    // the chevron.
    constexpr float kW = kWidth - 2 * kInner, kH = 176;
    ui::Node& card = parent.AddChild(name);
    card.Place({0.5f, 1}, {0, -top}, {kW, kH}, {0.5f, 1});
    kit::Card(card, theme::kSurface);
    kit::Icon(card, "Icon", icon, 64, theme::kAccent).node().Place({0, 0.5f}, {72, 0}, {64, 64});
    ui::Text& title = kit::LocalLabel(card, "Title", key, english, theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft);
    title.bold = true;
    title.node().Place({0, 0.5f}, {140, 28}, {kW - 220, 60}, {0, 0.5f});
    ui::Text& line = kit::LocalLabel(card, "Line", lineKey, lineEnglish, theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
    line.node().Place({0, 0.5f}, {140, -30}, {kW - 220, 50}, {0, 0.5f});
    kit::Icon(card, "Chevron", "fa:chevron-right", 40, theme::kTextSecondary).node().Place({1, 0.5f}, {-56, 0}, {40, 40});
    card.Add<ui::Button>().onClick.AddListener(std::move(press));
}

}  // namespace

// Builds the studio's home: the list of made videos, the button for a new one and the choice
// popup. Setting videoPrefab is what makes Refresh list videos here.
VideoCreator& VideoCreator::BuildHome(ui::Node& panel) {
    auto scope = panel.ui().Building();
    // As the studio's first panel it closes by hiding itself, while the other three go back to a
    // panel before them.
    ui::Node& root = Body(panel, "VideoStudio", "Videos", "Videos", [&panel] { panel.SetActive(false); });
    auto& m = root.Add<VideoCreator>();
    const float top = album_layout::kHeader + theme::kSpace2;
    // Keeps the list clear of the button fixed to the lower edge.
    const float bottom = theme::kSpace5 + theme::kPrimaryButton + theme::kSpace3;
    m.contentContainer = &ListView(root, top, bottom);
    m.videoPrefab = CoverRow;
    m.emptyNote = &EmptyNote(root, album_layout::kHeader + 200, "fa:video", "NoVideosYet",
                             "No video in the making. Film one for a song, or one of your own.");
    ui::Button& add = kit::PrimaryButton(root, "NewVideo", "NewVideo", "New video");
    add.node().Place({0.5f, 0}, {0, theme::kSpace5}, {kWidth, theme::kPrimaryButton}, {0.5f, 0});
    add.onClick.AddListener([&m] { m.OnOffChoice(1); });

    // The choice: a music video for a song, or a video of one's own.
    ui::Node& choice = root.AddChild("Choice");
    choice.SetStretch();
    ui::Node& blocker = choice.AddChild("Blocker");
    // Added before the card so that it lies beneath it: a press beside the card closes the popup,
    // a press on an option does not.
    blocker.SetStretch();
    blocker.Add<ui::Image>().SetColor(theme::kDim);
    blocker.Add<ui::Button>().onClick.AddListener([&m] { m.OnOffChoice(0); });
    constexpr float kCardH = 600;
    ui::Node& card = choice.AddChild("Card");
    card.Place({0.5f, 0}, {0, theme::kSpace5}, {kWidth, kCardH}, {0.5f, 0});
    kit::Card(card, theme::kRaised);
    ui::Text& title = kit::LocalLabel(card, "Title", "NewVideoTitle", "What will you film?", theme::kTitle, theme::kText,
                                      ui::TextAnchor::MiddleLeft);
    title.bold = true;
    title.node().Place({0, 1}, {theme::kMargin, -48}, {kWidth - 2 * theme::kMargin - theme::kTouch, 80}, {0, 1});
    ui::Button& close = kit::IconButton(card, "Close", "fa:xmark", theme::kTouch);
    close.node().Place({1, 1}, {-theme::kSpace4 - theme::kTouch / 2, -32 - theme::kTouch / 2}, {theme::kTouch, theme::kTouch});
    close.onClick.AddListener([&m] { m.OnOffChoice(0); });
    ChoiceOption(card, "MusicVideo", 176, "fa:music", "MusicVideo", "Music video", "MusicVideoHint", "For one of your songs",
                 [&m] { m.SaveStatusNext(0); });
    // The second option starts below the first: its top of 176, its height of 176, then a gap.
    ChoiceOption(card, "CustomVideo", 176 + 176 + theme::kCardGap, "fa:film", "CustomVideo", "Custom video", "CustomVideoHint",
                 "Your own idea under a title of your own", [&m] { m.SaveStatusNext(1); });
    choice.SetActive(false);
    m.choicePopup = &choice;
    return m;
}

// Builds the song choice, reached for music videos only. songPrefab without videoPrefab makes
// Refresh open it with the released songs.
VideoCreator& VideoCreator::BuildSongChoice(ui::Node& panel) {
    auto scope = panel.ui().Building();
    Game* game = &panel.ui().game();
    ui::Node& root = Body(panel, "VideoSongs", "ChooseSong", "Choose a song",
                          [game] { NextSceneManager::NextSceneSt(*game, panels::kVideoChoice0, panels::kVideoList); });
    auto& m = root.Add<VideoCreator>();
    ui::Node& bar = root.AddChild("Tabs");
    bar.Place({0.5f, 1}, {0, -(album_layout::kHeader + theme::kSpace2)}, {kWidth, theme::kTouch}, {0.5f, 1});
    constexpr kit::Segment kChips[2] = {{"Released", "ReleasedTab", "Released"}, {"Unreleased", "UnreleasedTab", "Not out yet"}};
    // Tab 0 lists the released songs and tab 1 those in production, the same numbers the two
    // transition methods pass to selectTab.
    m.selectTab = kit::Segmented(bar, kChips, {}, [&m](std::size_t k) {
        if (k == 0) m.ReleasedTransition();
        else m.UnreleasedTransition();
    });
    // Found by the first name in kChips, so renaming a chip there needs the same change here.
    m.ReleasedButton = bar.At("Released").Get<ui::Button>();
    m.UnreleasedButton = bar.At("Unreleased").Get<ui::Button>();
    const float top = album_layout::kHeader + theme::kSpace2 + theme::kTouch + theme::kSpace3;
    m.contentContainer = &ListView(root, top, 0);
    m.songPrefab = CoverRow;
    m.emptyNote = &EmptyNote(root, top + 120, "fa:music", "NoSongsForVideo", "Every song here already has its video.");
    return m;
}

// Builds the form for both kinds of video. Song card or title, energy text and create button lie
// in two parts of which Refresh shows one; ads, budget and total are shared.
VideoCreator& VideoCreator::BuildForm(ui::Node& panel) {
    auto scope = panel.ui().Building();
    Game* game = &panel.ui().game();
    ui::Node& root = Body(panel, "VideoForm", "NewVideo", "New video", [game] {
        // A music video goes back to its song choice, a custom one to the studio's home.
        const bool music = hand_over::kStatusVidNext.Read(game->Prefs()) != 1;
        NextSceneManager::NextSceneSt(*game, panels::kVideoChoice1, music ? panels::kVideoChoice0 : panels::kVideoList);
    });
    auto& m = root.Add<VideoCreator>();
    constexpr float kTopCard = 232;
    // Runs down the form: each block is placed at `top`, then its height and a gap are added, so a
    // changed height moves everything below it.
    float top = album_layout::kHeader + theme::kSpace2;

    // The music part: the song chosen, and its create button.
    ui::Node& music = kit::Fill(root, "MusicPart");
    ui::Node& songCard = FormCard(music, "Song", top, kTopCard, "VideoForSong", "Music video for");
    kit::Icon(songCard, "Icon", "fa:music", 56, theme::kAccent).node().Place({0, 0}, {kInner + 28, kInner + 64}, {56, 56});
    ui::Text& songName = kit::Label(songCard, "SongName", "", theme::kTitle, theme::kText, ui::TextAnchor::MiddleLeft);
    songName.bold = true;
    songName.wrap = false;
    songName.ellipsis = true;
    songName.node().Place({0, 0}, {kInner + 56 + theme::kSpace3, kInner + 64}, {kWidth - 2 * kInner - 80, 90}, {0, 0.5f});
    m.TextName = &songName;

    // The custom part: the title typed.
    ui::Node& custom = kit::Fill(root, "CustomPart");
    // Takes the same place and height as the song card, since the two parts are not shown
    // together.
    ui::Node& titleCard = FormCard(custom, "Title", top, kTopCard, "VideoTitle", "Video title");
    ui::InputField& title = Entry(titleCard, "VideoTitleHint", "Name your video", theme::kSpace4);
    title.characterLimit = static_cast<int>(titles::kLimit);
    title.node().Rename("TitleInput");
    m.NameVideo = &title;
    top += kTopCard + theme::kSpace2;
    // Both notices share one place, which works because ShowNotice hides the two before it shows
    // one.
    m.VideoTitleExists = &album_layout::Notice(root, "VideoTitleExists", top, "VideoTitleExists", "A video with this title already exists");
    m.VideoTitleInvalid = &album_layout::Notice(root, "VideoTitleInvalid", top, "SongTitleInvalid",
                                                "A title cannot contain < or > or control characters");
    top += album_layout::kNoticeHeight + theme::kSpace2;

    // The ad amount: the amount between two arrows.
    constexpr float kAdCard = 216;
    ui::Node& ads = FormCard(root, "Ads", top, kAdCard, "VideoAds", "Ads in the video");
    ui::Button& previous = kit::IconButton(ads, "Previous", "fa:chevron-left", theme::kTouch);
    previous.node().Place({0, 0}, {kInner + theme::kTouch / 2, kInner + theme::kTouch / 2}, {theme::kTouch, theme::kTouch});
    ui::Button& next = kit::IconButton(ads, "Next", "fa:chevron-right", theme::kTouch);
    next.node().Place({1, 0}, {-kInner - theme::kTouch / 2, kInner + theme::kTouch / 2}, {theme::kTouch, theme::kTouch});
    ui::Text& amount = kit::Label(ads, "Amount", "", theme::kHeading, theme::kText);
    amount.bold = true;
    amount.node().Place({0.5f, 0}, {0, kInner + theme::kTouch / 2}, {kWidth - 4 * theme::kTouch, 60});
    next.onClick.AddListener([&m] { m.Next(); });
    previous.onClick.AddListener([&m] { m.Previous(); });
    // The order matters: PulseArrow(0) is called by Next and PulseArrow(1) by Previous.
    m.Buttons = {&next, &previous};
    m.TextAD = &amount;
    top += kAdCard + theme::kSpace2;

    // The budget, grouped as typed, and its total after the label's discount.
    constexpr float kBudgetCard = 232;
    ui::Node& budgetCard = FormCard(root, "Budget", top, kBudgetCard, "VideoBudget", "Budget");
    // The left inset is 40 wider than for the title, the width of the dollar sign placed in the
    // same field.
    ui::InputField& budget = Entry(budgetCard, "VideoBudgetHint", "0", theme::kSpace4 + 40);
    budget.node().Rename("BudgetInput");
    ui::Text& dollar = kit::Label(budget.node(), "Dollar", "$", theme::kHeading, theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
    dollar.node().Place({0, 0.5f}, {theme::kSpace4, 0}, {40, 60}, {0, 0.5f});
    budget.onValueChanged.AddListener([&m](const std::string& t) { m.OnValueChanged(t); });
    m.Budget = &budget;
    top += kBudgetCard + theme::kSpace2;
    // LabelTotal's parent, and the node Refresh hides when the label gives no discount. The sum
    // must stay a direct child of it.
    ui::Node& total = root.AddChild("Total");
    total.Place({0.5f, 1}, {0, -top}, {kWidth, 88}, {0.5f, 1});
    kit::Card(total, theme::kSurface, theme::kChipRadius);
    kit::LocalLabel(total, "Caption", "VideoTotal", "With the label's discount", theme::kCaption, theme::kTextSecondary,
                    ui::TextAnchor::MiddleLeft)
        .node()
        .SetStretch(kInner, 0, kInner, 0);
    ui::Text& sum = kit::Label(total, "LabelTotal", "", theme::kHeading, theme::kMoney, ui::TextAnchor::MiddleRight);
    sum.tabularFigures = true;
    sum.node().SetStretch(kInner, 0, kInner, 0);
    m.LabelTotal = &sum;

    // Each part's energy and create button.
    const auto create = [&](ui::Node& part, const char* name, std::int32_t energy, std::function<void()> press) {
        // Attached to its part, so the text and the button below it disappear together with the
        // other kind of video.
        ui::Text& cost = kit::Label(part, "Energy", "", theme::kCaption, theme::kTextSecondary);
        cost.node().Place({0.5f, 0}, {0, theme::kSpace5 + theme::kPrimaryButton + theme::kSpace4}, {kWidth, 44});
        cost.SetText(Fmt(Local(*game, "VideoEnergy", "Takes {0} energy"), std::to_string(energy)));
        ui::Button& b = kit::PrimaryButton(part, name, "CreateVideo", "Film the video");
        b.node().Place({0.5f, 0}, {0, theme::kSpace5 + theme::kPrimaryButton / 2}, {kWidth, theme::kPrimaryButton});
        b.onClick.AddListener(std::move(press));
    };
    create(music, "CreateMusic", video_form::kMusicEnergy, [&m] { m.CreateVideo(); });
    create(custom, "CreateCustom", video_form::kCustomEnergy, [&m] { m.CreateCustomVideo(); });
    // With these two set, Refresh reads the stored status and hides one part.
    m.musicPart = &music;
    m.customPart = &custom;
    return m;
}

// Builds the page of one made video: cover, name, line, the two release buttons and delete. The
// name and line come from the stored selection when Refresh runs, not from here.
VideoCreator& VideoCreator::BuildPage(ui::Node& panel) {
    auto scope = panel.ui().Building();
    Game* game = &panel.ui().game();
    ui::Node& root = Body(panel, "VideoPage", "VideoPage", "Video",
                          [game] { NextSceneManager::NextSceneSt(*game, panels::kVideoRelease, panels::kVideoList); });
    auto& m = root.Add<VideoCreator>();
    float top = album_layout::kHeader + theme::kSpace3;
    constexpr float kCover = 360;
    ui::Node& cover = root.AddChild("Cover");
    cover.Place({0.5f, 1}, {0, -top}, {kCover, kCover}, {0.5f, 1});
    kit::Card(cover, theme::kRaised).raycastTarget = false;
    album_layout::CoverPlaceholder(cover, "", theme::kDisplay);
    kit::Icon(cover, "Play", "fa:play", 56, {1, 1, 1, 0.85f}).node().Place({1, 0}, {-56, 56}, {56, 56});
    top += kCover + theme::kSpace4;
    ui::Text& name = kit::Label(root, "VideoName", "", theme::kTitle, theme::kText);
    name.bold = true;
    name.wrap = false;
    name.ellipsis = true;
    name.node().Place({0.5f, 1}, {0, -top}, {kWidth, 80}, {0.5f, 1});
    top += 80 + theme::kSpace1;
    ui::Text& line = kit::Label(root, "VideoLine", "", theme::kBody, theme::kTextSecondary);
    line.node().Place({0.5f, 1}, {0, -top}, {kWidth, 56}, {0.5f, 1});
    top += 56 + theme::kSpace4;
    m.WarnText = &album_layout::Notice(root, "WarnText", top, "VideoWaitsForSong",
                                       "The video comes out with its song: from the day before the song's release.");
    // These three pointers make Refresh fill in the page, and releaseVideo below makes it apply
    // the release rule.
    m.TextName = &name;
    m.DateText2 = &line;
    m.pageCover = &cover;

    ui::Button& release = kit::PrimaryButton(root, "Release", "ReleaseVideo", "Release");
    // The buttons are stacked from the lower edge up: delete, release with a cover, release. This
    // offset adds the heights and gaps of the two below it.
    release.node().Place({0.5f, 0}, {0, theme::kSpace5 + theme::kSecondaryButton + theme::kSpace6 + theme::kSecondaryButton + theme::kSpace3 +
                                            theme::kPrimaryButton / 2},
                         {kWidth, theme::kPrimaryButton});
    release.onClick.AddListener([&m] { m.ReleaseVideo(0); });
    ui::Button& withCover = kit::SecondaryButton(root, "ReleaseWithCover", "ReleaseWithCover", "Release with a cover");
    withCover.node().Place({0.5f, 0}, {0, theme::kSpace5 + theme::kSecondaryButton + theme::kSpace6 + theme::kSecondaryButton / 2},
                           {kWidth, theme::kSecondaryButton});
    withCover.onClick.AddListener([&m] { m.ReleaseVideo(1); });
    m.releaseVideo = &release;
    m.releaseWithCover = &withCover;
    // A button that cannot be pressed yet shows at half opacity.
    release.node().Add<ui::CanvasGroup>();
    withCover.node().Add<ui::CanvasGroup>();

    // Outlined in the warning colour and set apart by a wider gap, as its effect cannot be taken
    // back.
    ui::Node& del = root.AddChild("Delete");
    del.Place({0.5f, 0}, {0, theme::kSpace5}, {kWidth, theme::kSecondaryButton}, {0.5f, 0});
    auto& delCard = kit::Card(del, theme::kSurface);
    delCard.outline = theme::kOutline;
    delCard.outlineColor = theme::kWarning;
    ui::Text& delText = kit::Label(del, "Label", m.LocalizeText[1], theme::kBody, theme::kWarning);
    delText.bold = true;
    delText.node().SetStretch(theme::kSpace3, 0, theme::kSpace3, 0);
    del.Add<ui::Button>().onClick.AddListener([&m] { m.DeleteVideo(); });
    // DeleteVideo writes its count into this label, and OnDisable restores the text.
    m.textDelete = &delText;

    // While the gallery picks the cover.
    ui::Node& wait = root.AddChild("ReleaseScene");
    // Covers the whole page and is added last, so it lies over the buttons while the gallery is
    // open.
    wait.SetStretch();
    wait.Add<ui::Image>().SetColor(theme::kDim);
    kit::LocalLabel(wait, "Text", "ChooseCover", "Choose a cover in the gallery…", theme::kHeading, theme::kText)
        .node()
        .Place({0.5f, 0.5f}, {0, 0}, {kWidth, 80});
    wait.SetActive(false);
    m.ReleaseScene = &wait;
    return m;
}
