// YoutubeManager: the channel's list panel — header, tabs, sorts, the lists and their
// pages, the statistics block — and the building of the channel's two panels.
#include "apps/YoutubeManager.h"

#include <algorithm>

#include "apps/YoutubeDetail.h"
#include "core/AudienceTables.h"
#include "core/CompactCount.h"
#include "core/GalleryManager.h"
#include "core/HandOver.h"
#include "core/Kit.h"
#include "core/Localization.h"
#include "core/PlayerProfileDB.h"
#include "platform/Game.h"
#include "platform/Log.h"
#include "platform/ui/Ui.h"
#include "platform/ui/VirtualList.h"
#include "releases/AlbumLayout.h"

namespace {

// Near the end: the scroll view's last tenth.
constexpr float kPageAt = 0.1f;
constexpr float kRow = theme::kRowHeight;
// Video previews are 16:9 at the height of a row's cover: a cover 90 high gives a preview 160
// wide. Audio rows keep the square cover, so BindRow sets the width again for each entry.
constexpr float kPreviewWidth = theme::kRowCover * 16 / 9;
constexpr float kSide = 32;  // the phone's display is a little wider than its content

// A chip's position is the sort order itself: the index goes through OnClickSort into SortStatus
// and on to SortedVideos or SortedSongs as 0, 1 or 2. Moving a chip here would change what a kept
// SortStatus selects.
constexpr std::array<kit::Segment, 3> kSortChips = {{
    {"Latest", "SortNewest", "Newest"}, {"MostViewed", "SortMostViewed", "Most viewed"}, {"Oldest", "SortOldest", "Oldest"}}};

}  // namespace

// The chosen tab (SortType), the sort (SortStatus) and the picked video's kind live in the game's
// shared object, not in the component, so OnEnable can read them back at the next showing.
channel::Statics& YoutubeManager::Run(Game& game) { return game.Get<channel::Statics>(); }

// ---------------------------------------------------------------- showing

void YoutubeManager::Awake() {
    // Read here and not in OnEnable, so a later showing alone does not pick up a changed
    // preference.
    FasterMode = game().Prefs().GetInt("FasterMode", 0);
    channel::LoadAvatar(game(), AvatarObject);
    // The scroll view keeps one listener for the panel's life; OnScroll hears it only while
    // the list shows in faster mode.
    if (ScrollInterct && !listening_) {
        ScrollInterct->onValueChanged.AddListener([this](ui::Vec2) { OnScroll(); });
        listening_ = true;
    }
}

void YoutubeManager::OnEnable() {
    Game& g = game();
    // Hiding the panel in the middle of a batch could leave this false, and OnScroll would then
    // ignore every later scroll.
    EndCoroutine = true;
    // The model comes first: the count, the header texts and the sorted lists below are all worked
    // out from it.
    model = channel::Model::Load(g);
    count = channel::VideosCount(model.SavedVideos, model.SavedSongs, model.today);
    g.Logger().Info("videosCount = " + std::to_string(count.videosCount) + " / Allviews = " + std::to_string(count.Allviews));
    UpdateSubsTxt();
    const channel::Statics& run = Run(g);
    g.Logger().Info("SortType = " + std::to_string(run.SortType));
    // The clamp keeps the highlight on one of the three chips whatever number was kept, so a 5
    // would light the last one.
    if (showSort) showSort(static_cast<std::size_t>(std::clamp(run.SortStatus, 0, 2)));
    // The statistics tab leaves SortType alone, so the list refilled here is that of the list tab
    // used last, even when the statistics block covers it.
    if (run.SortType == 0) PopulateVideoList(run.SortStatus);
    else if (run.SortType == 1) PopulateReleasesList(run.SortStatus);
    // The listener stays attached for good; this flag is what lets OnScroll act. Outside faster
    // mode MakeRows takes the whole list at once, so there is nothing to page.
    subscribed_ = FasterMode == 1 && ScrollInterct;
    UpdateStatText();
}

void YoutubeManager::OnDisable() {
    // A move cut short ends where it was going, so the tabs and the scrolling work next time.
    if (isMoving) {
        EndMove();
        // Only the statistics tab needs finishing here. The two list tabs set SortType before
        // their move began, so the next OnEnable fills the right list by itself.
        if (move_.tab == 3) OnStatBlock(true);
    }
    isMoving = false;
    subscribed_ = false;
}

void YoutubeManager::UpdateSubsTxt() {
    Game& g = game();
    auto& fans = g.Get<FansDatabase>();
    fans.LoadData();
    const auto& w = model.LocalizeTexts;
    // The upload figure comes from count, so OnEnable has to work that out before calling this.
    if (SubsText)
        SubsText->SetText(compact::ChannelSubscribers(fans.FansYT, compact::DeviceSeparator(g)) + " " + w[channel::kSubscribers] + " • " +
                          std::to_string(count.videosCount) + " " + w[channel::kVideos]);
    for (ui::Text* t : NameArtistTxt)
        if (t) t->SetText(channel::NameWithBadge(model.NameArtist, fans.FansYT));
}

void YoutubeManager::UpdateStatText() {
    Game& g = game();
    auto& fans = g.Get<FansDatabase>();
    fans.LoadData();
    // The order must match StatText as Build fills it: subscribers, uploads, views, country. The
    // loop below pairs them by index alone.
    const std::array<std::string, 4> figures{channel::SpacedNumber(fans.FansYT), channel::SpacedNumber(count.videosCount),
                                             channel::SpacedNumber(count.Allviews), g.Get<PlayerProfileDB>().Country.ToString()};
    for (std::size_t k = 0; k < StatText.size(); ++k)
        if (StatText[k]) StatText[k]->SetText(figures[k]);
}

// The block's own active flag is the only record of whether statistics are up; EndMove relies on
// it to know if there is a block to hide.
bool YoutubeManager::StatisticsShown() const { return scene[4] && scene[4]->ActiveSelf(); }

// ---------------------------------------------------------------- the lists

void YoutubeManager::PopulateVideoList(int order) {
    // Back to the first 12 before the rows are made; otherwise a new sort or tab would keep the
    // length the previous list had grown to.
    currentIndex = kFirstRows;
    videos_ = channel::SortedVideos(model.SavedVideos, order);
    // MakeRows tells the kind of list by which of the two vectors holds something, so filling one
    // always goes with clearing the other.
    songs_.clear();
    MakeRows();
    // 1 is the top of the list and 0 the bottom. Starting at the top also keeps a fresh list out
    // of the last tenth, where OnScroll would add a batch.
    if (ScrollInterct) ScrollInterct->SetVerticalNormalizedPosition(1);
}

void YoutubeManager::PopulateReleasesList(int order) {
    currentIndex = kFirstRows;
    songs_ = channel::SortedSongs(model.SavedSongs, order);
    // Without this clear MakeRows would go on showing videos, since it picks audio only when
    // videos_ is empty. With no songs either, it takes the video branch with a total of 0 and the
    // list comes out empty.
    videos_.clear();
    MakeRows();
    if (ScrollInterct) ScrollInterct->SetVerticalNormalizedPosition(1);
}

// Rebuilds entries_ from the start each time, also when a page is added. The age filter runs after
// the page limit: with 30 videos, currentIndex at 12 and one of those 12 too young, the list gets
// 11 entries, not a thirteenth video in its place.
void YoutubeManager::MakeRows() {
    entries_.clear();
    const bool audio = videos_.empty() && !songs_.empty();
    const std::size_t total = audio ? songs_.size() : videos_.size();
    const std::size_t made = FasterMode == 1 ? std::min(currentIndex, total) : total;
    // Entries too young to list still take their place in a page.
    for (std::size_t i = 0; i < made; ++i) {
        if (audio) {
            if (channel::AudioListed(model.DaysSince(songs_[i]->ReleaseDate))) entries_.push_back({nullptr, songs_[i]});
        } else if (channel::VideoListed(model.DaysSince(videos_[i]->ReleaseDate))) {
            entries_.push_back({videos_[i], nullptr});
        }
    }
    if (!contentContainer) return;
    auto& list = contentContainer->Require<ui::VirtualList>();
    // The callbacks are installed on the first pass only. They read entries_ when they run, so
    // later sorts and pages need no new ones.
    if (!list.makeRow) {
        list.makeRow = [this](ui::Node& parent, const std::string& name) -> ui::Node& {
            ui::Node& row = rowTemplate(parent, name);
            if (auto* button = row.Get<ui::Button>())
                button->onClick.AddListener([this, &row] {
                    // The index is looked up at the moment of the press, because the virtual list
                    // reuses a row for different entries as it scrolls; an index captured when the
                    // row was made would open the wrong video. Audio entries have no video
                    // pointer, so pressing them does nothing.
                    const auto i = contentContainer->Require<ui::VirtualList>().IndexOf(row);
                    if (i && *i < entries_.size() && entries_[*i].video)
                        LoadDetailVideo(entries_[*i].video->VideoName.ToString(), entries_[*i].video->TypeVideo);
                });
            return row;
        };
        list.bindRow = [this](ui::Node& row, std::size_t i) { BindRow(row, i); };
    }
    auto scope = ui().Building();
    // entries_ must be complete before the count is set: BindRow reads it with at(), which throws
    // for an index past its end.
    list.SetCount(entries_.size());
    if (emptyNote) emptyNote->SetActive(entries_.empty());
    // Videos out today are not listed yet: say so rather than that there are none.
    const bool tooYoung = !audio && !videos_.empty();
    // The audio case is taken from SortType because the local flag is false when there are no
    // songs at all, which is just when this text is needed.
    if (emptyText)
        emptyText->SetText(Run(game()).SortType == 1
                               ? LocalizationCont::UpdateTextStatic(game(), "NoAudioOnChannel", "Your releases show here from their release day.").ToString()
                           : tooYoung
                               ? LocalizationCont::UpdateTextStatic(game(), "VideosFromTomorrow", "Your new videos show here from the day after they come out.").ToString()
                               : LocalizationCont::UpdateTextStatic(game(), "NoVideosOnChannel", "No videos yet. Release one from the video studio.").ToString());
    contentContainer->MarkLayoutDirty();
}

void YoutubeManager::BindRow(ui::Node& row, std::size_t index) {
    const Entry& e = entries_.at(index);
    Game& g = game();
    const std::string sep = compact::DeviceSeparator(g);
    // A member used as scratch space, so binding rows during a scroll does not allocate a new
    // vector each time.
    texts_.clear();
    row.CollectInChildren(texts_);
    ui::Node* preview = row.Child("Preview");
    std::string text, title;
    Text photo;
    if (e.video) {
        const VideosReleased& v = *e.video;
        // When TimeAgo has no wording for the age, the third localized text stands in, here and
        // for audio below.
        const std::string time =
            channel::TimeAgo(channel::VideoAge(model.DaysSince(v.ReleaseDate)), model.LocalizeTexts).value_or(model.LocalizeTexts[2]);
        const channel::Feats feats = channel::RowFeats(v, model.SavedSongs, model.drafts);
        if (v.ReleaseStatus == "teaser") {
            g.Logger().Info("modifiedString: " + channel::WithoutTeaser(v.VideoName.View()));
            g.Logger().Info("feat1 [Teaser]: " + feats.feat1);
        }
        text = channel::VideoRowText(v, feats, model.NameArtist, compact::ChannelViews(v.TotalViews, sep), time, model.viewsWord);
        title = v.VideoName.ToString();
        photo = v.CoverName;
    } else {
        const SongReleased& s = *e.song;
        const std::string time =
            channel::TimeAgo(channel::AudioAge(model.DaysSince(s.ReleaseDate)), model.LocalizeTexts).value_or(model.LocalizeTexts[2]);
        text = channel::AudioRowText(s, model.NameArtist, compact::ChannelViews(channel::MusicPageStreams(s), sep), time, model.viewsWord);
        title = s.SongName.ToString();
        photo = s.CoverName;
    }
    // The row's own text is expected first, as rowTemplate adds it before the preview. The parent
    // check keeps the text from being written into a label nested inside the preview.
    if (!texts_.empty() && texts_[0] != nullptr && texts_[0]->node().Parent() == &row) texts_[0]->SetText(text);
    if (preview) {
        // A reused row may have shown the other kind last, so both the preview's width and the
        // text's left edge are set on each bind. The inset is the same sum rowTemplate uses:
        // margin, picture, gap.
        const float width = e.video ? kPreviewWidth : theme::kRowCover;
        preview->SetSizeDelta({width, theme::kRowCover});
        if (ui::Node* line = row.Child("Line")) line->SetStretch(theme::kSpace2 + width + theme::kSpace3, 0, theme::kSpace3, 0);
        if (auto* image = preview->Get<ui::Image>()) channel::ShowPicture(g, *image, title, photo);
    }
}

// ---------------------------------------------------------------- paging

void YoutubeManager::OnScroll() {
    if (!subscribed_ || !EndCoroutine || !ScrollInterct) return;
    // The position runs from 1 at the top to 0 at the bottom, so anything above 0.1 is still too
    // far from the end.
    if (ScrollInterct->VerticalNormalizedPosition() > kPageAt) return;
    // Lowered before the sequence starts, so scroll events raised while the list is growing cannot
    // start a second batch.
    EndCoroutine = false;
    StartSequence(CreateNextPost());
}

ui::Sequence YoutubeManager::CreateNextPost() {
    // One of the two vectors is always empty, so the larger size is the length of the list being
    // shown.
    const std::size_t total = std::max(videos_.size(), songs_.size());
    if (currentIndex < total) {
        // With 30 entries the limit goes 12, 17, 22, 27 and then 30, where the min stops it. It
        // counts entries that are too young as well, so a batch may add fewer than five rows.
        currentIndex = std::min(currentIndex + kPageRows, total);
        MakeRows();
    }
    // Paging reopens a frame later, which limits growth to one batch a frame even if the view is
    // still in its last tenth.
    co_await ui::NextFrame();
    EndCoroutine = true;
}

// ---------------------------------------------------------------- sorts and the page

void YoutubeManager::OnClickSort(int i) {
    // 10 to 12 map to chips 0 to 2 for the highlight and then stop at the range check below. So 11
    // lights the second chip without sorting, while 1 lights it and sorts; 3 to 9 do neither.
    const int button = i >= 10 ? i - 10 : i;
    if (showSort && button >= 0 && button < 3) showSort(static_cast<std::size_t>(button));
    if (i < 0 || i > 2) return;
    channel::Statics& run = Run(game());
    if (run.SortType == 1) {
        PopulateReleasesList(i);
        // Both lists share one SortStatus, so a sort chosen for audio also applies when the videos
        // tab is opened next.
        run.SortStatus = i;
    } else if (run.SortType == 0) {
        PopulateVideoList(i);
        run.SortStatus = i;
    }
}

void YoutubeManager::LoadDetailVideo(const std::string& name, const Text& type) {
    // The name and kind are stored before the page is activated, because the page takes its video
    // from them when it shows.
    hand_over::kSelectedName.Write(game().Prefs(), name);
    Run(game()).SelectedType = type;
    if (scene[0]) scene[0]->SetActive(false);
    if (scene[1]) scene[1]->SetActive(true);
}

void YoutubeManager::NewAvatar() {
    if (AvatarObject) game().Get<GalleryManager>().AddNew(*this, *AvatarObject, Text(channel::kAvatarKey));
}

// ---------------------------------------------------------------- tabs

bool YoutubeManager::At(const ui::Node* place) const {
    // A missing place or marker counts as not being there. The tab methods then go on to Tab,
    // which starts no move without a target or a marker.
    if (!place || !Object[0]) return false;
    const ui::Vec2 d = Object[0]->AnchoredPosition() - place->AnchoredPosition();
    // Compares squared distances, so the marker must be within 0.00001 units of the place. That
    // holds at rest because EndMove sets the exact target instead of leaving the last interpolated
    // position.
    return d.x * d.x + d.y * d.y < 1e-10f;
}

void YoutubeManager::MoveObjectSmoothly() {
    if (isMoving || At(Object[2])) return;
    // Set before the move starts, so that if the panel is hidden halfway the next OnEnable fills
    // the videos.
    Run(game()).SortType = 0;
    // Labels and places are numbered differently: TextAnimation is videos, audio, statistics,
    // while Object is marker, audio, videos, statistics. The label to dim belongs to the tab the
    // marker is leaving, found by testing for statistics and otherwise taking the other list tab.
    Tab(1, Object[2], At(Object[3]) ? TextAnimation[2] : TextAnimation[1], TextAnimation[0]);
}

void YoutubeManager::MoveObjectSmoothly2() {
    if (isMoving || At(Object[1])) return;
    Run(game()).SortType = 1;
    Tab(2, Object[1], At(Object[3]) ? TextAnimation[2] : TextAnimation[0], TextAnimation[1]);
}

void YoutubeManager::MoveObjectSmoothly3() {
    if (isMoving || At(Object[3])) return;
    // SortType is left unchanged here: the statistics are not a list, and the value still names
    // the list lying under them.
    Tab(3, Object[3], At(Object[1]) ? TextAnimation[1] : TextAnimation[0], TextAnimation[2]);
}

// Both nodes are checked here because MoveCoroutine uses the marker without a check of its own.
void YoutubeManager::Tab(int tab, ui::Node* target, ui::Text* dim, ui::Text* lit) {
    if (!target || !Object[0]) return;
    StartSequence(MoveCoroutine(Object[0]->AnchoredPosition(), target->AnchoredPosition(), dim, lit, tab));
}

// Slides the marker and fades the two labels over fixedDuration seconds, then fills the tab's
// content once the marker has arrived. Scrolling is frozen and isMoving set for the whole time,
// which makes further tab presses do nothing.
ui::Sequence YoutubeManager::MoveCoroutine(ui::Vec2 start, ui::Vec2 target, ui::Text* dim, ui::Text* lit, int tab) {
    if (ScrollInterct) ScrollInterct->vertical = false;
    isMoving = true;
    // Kept outside the sequence so that OnDisable can finish the move if the sequence never
    // reaches its end.
    move_ = {target, dim, lit, tab};
    const double begun = ui().Time();
    for (;;) {
        // Progress follows the clock, not the frame count. After a slow frame at 0.4 s of a 0.25 s
        // move the ratio is 1.6, clamped to 1, so the marker cannot overshoot.
        const float t = std::clamp(static_cast<float>((ui().Time() - begun) / fixedDuration), 0.0f, 1.0f);
        // Eases in and out: a quarter of the time covers about 0.16 of the way, half the time
        // covers half, and 1 gives exactly 1.
        const float e = t * t * (3 - 2 * t);
        Object[0]->SetAnchoredPosition(start + (target - start) * e);
        // The blend starts from the label's present color each frame, not from a stored one, so
        // the fade runs ahead of the marker but still lands on the full color when e is 1.
        if (dim) dim->SetColor(ui::Color::Lerp(dim->GetColor(), theme::kTextSecondary, e));
        if (lit) lit->SetColor(ui::Color::Lerp(lit->GetColor(), theme::kText, e));
        if (t >= 1) break;
        co_await ui::NextFrame();
    }
    // Has to come before the switch: it hides a statistics block that is up, so for tab 3 the
    // block must be shown afterwards.
    EndMove();
    switch (tab) {
        case 1: PopulateVideoList(Run(game()).SortStatus); break;
        case 2: PopulateReleasesList(Run(game()).SortStatus); break;
        case 3: OnStatBlock(true); break;
        default: break;
    }
    if (contentContainer) contentContainer->MarkLayoutDirty();
}

// Brings a move to its final state using only move_, so the sequence and OnDisable can share it.
// It does not fill a list or show the statistics; the caller does that.
void YoutubeManager::EndMove() {
    if (Object[0]) Object[0]->SetAnchoredPosition(move_.target);
    if (move_.dim) move_.dim->SetColor(theme::kTextSecondary);
    if (move_.lit) move_.lit->SetColor(theme::kText);
    isMoving = false;
    if (StatisticsShown()) OnStatBlock(false);
    if (ScrollInterct) ScrollInterct->vertical = true;
}

void YoutubeManager::OnStatBlock(bool shown) {
    // The sort bar and the list are shown exactly when the statistics are not, as they occupy the
    // same area.
    if (scene[2]) scene[2]->SetActive(!shown);
    if (scene[3]) scene[3]->SetActive(!shown);
    if (scene[4]) scene[4]->SetActive(shown);
    if (contentContainer) contentContainer->MarkLayoutDirty();
}

// ---------------------------------------------------------------- building

namespace {

// A line of the statistics card: an icon, a caption and the figure at the right.
ui::Text& StatLine(ui::Node& card, const std::string& name, float top, float width, const char* icon, const char* key, const char* english) {
    // Build steps its lines by a constant of its own with the same value; the two have to change
    // together or the lines will overlap or drift apart.
    constexpr float kLine = 112;
    ui::Node& line = card.AddChild(name);
    line.Place({0.5f, 1}, {0, -top}, {width - 2 * theme::kSpace4, kLine}, {0.5f, 1});
    // A line placed right at the card's top margin would get no rule. Build starts 80 lower to
    // leave room for the name, so its first line gets one too, parting it from the name.
    if (top > theme::kSpace2) {
        ui::Node& rule = line.AddChild("Rule");
        rule.Place({0.5f, 1}, {0, 0}, {width - 2 * theme::kSpace4, 2}, {0.5f, 1});
        rule.Add<ui::Image>().SetColor(theme::kLine);
    }
    kit::Icon(line, "Icon", icon, 44, theme::kServiceVideo).node().Place({0, 0.5f}, {0, 0}, {56, 56}, {0, 0.5f});
    kit::LocalLabel(line, "Label", key, english, theme::kBody, theme::kTextSecondary, ui::TextAnchor::MiddleLeft)
        .node()
        .SetStretch(56 + theme::kSpace3, 0, 0, 0);
    ui::Text& value = kit::Label(line, "Value", "", theme::kHeading, theme::kText, ui::TextAnchor::MiddleRight);
    value.bold = true;
    value.tabularFigures = true;
    value.wrap = false;
    // With wrapping off, a long figure shrinks down to the caption size instead of breaking onto a
    // second line.
    value.autoSize = true;
    value.minFontSize = theme::kCaption;
    value.node().SetStretch(width / 2.6f, 0, 0, 0);
    return value;
}

}  // namespace

YoutubeManager& YoutubeManager::Build(ui::Node& app, float W, float top, std::function<void()> back) {
    auto scope = app.ui().Building();
    ui::Node& panel = kit::Fill(app, "Channel");
    // The listeners below capture this component by reference; they sit on nodes inside the same
    // panel that holds it.
    auto& m = panel.Add<YoutubeManager>();

    // The app's header: back, the mark and the name in the service's accent.
    kit::AppHeader(panel, W, top, "app-vidora", theme::kServiceVideo, "", "Vidora", std::move(back));

    // The channel: avatar (a press picks a new one), name with the badge, subscribers and uploads.
    float y = top + kit::kAppHeaderHeight + theme::kSpace4;
    constexpr float kAvatar = 152;
    ui::Node& profile = panel.AddChild("Profile");
    profile.Place({0.5f, 1}, {0, -y}, {W, kAvatar}, {0.5f, 1});
    ui::Node& avatar = profile.AddChild("Avatar");
    avatar.Place({0, 0.5f}, {0, 0}, {kAvatar, kAvatar}, {0, 0.5f});
    // A corner radius of half the side turns the square card into a circle.
    ui::Image& avatarImage = kit::Card(avatar, theme::kRaised, kAvatar / 2);
    ui::Node& avatarIcon = kit::Icon(avatar, "Icon", "fa:user", 72, theme::kTextSecondary).node();
    avatarIcon.SetAnchor({0.5f, 0.5f});
    kit::HideOverPhoto(avatarImage, avatarIcon);
    avatar.Add<ui::Button>().onClick.AddListener([&m] { m.NewAvatar(); });
    ui::Node& camera = avatar.AddChild("Camera");
    camera.Place({1, 0}, {0, 0}, {52, 52}, {1, 0});
    // The badge lies over the avatar's corner; with its card out of hit testing, a press there can
    // still reach the avatar's button.
    kit::Card(camera, theme::kServiceVideo, 26).raycastTarget = false;
    kit::Icon(camera, "Icon", "fa:camera", 26, theme::kText).node().SetAnchor({0.5f, 0.5f});
    const float textLeft = kAvatar + theme::kSpace4;
    ui::Text& name = kit::Label(profile, "Name", "", theme::kHeading, theme::kText, ui::TextAnchor::LowerLeft);
    name.bold = true;
    name.wrap = false;
    name.ellipsis = true;
    // The name's bottom edge sits 8 above the avatar's middle and the subscriber line's top edge 4
    // below it, which leaves 12 between them whatever their heights.
    name.node().Place({0, 0.5f}, {textLeft, 8}, {W - textLeft, 64}, {0, 0});
    ui::Text& subs = kit::Label(profile, "Subs", "", theme::kCaption, theme::kTextSecondary, ui::TextAnchor::UpperLeft);
    subs.wrap = false;
    subs.ellipsis = true;
    subs.tabularFigures = true;
    subs.node().Place({0, 0.5f}, {textLeft, -4}, {W - textLeft, 48}, {0, 1});
    y += kAvatar + theme::kSpace3;

    // The tabs and their marker; the marker's three places are where it rests under each tab.
    constexpr float kTabs = 96;
    ui::Node& tabs = panel.AddChild("Tabs");
    tabs.Place({0.5f, 1}, {0, -y}, {W, kTabs}, {0.5f, 1});
    ui::Node& rule = tabs.AddChild("Rule");
    rule.Place({0.5f, 0}, {0, 0}, {W, 2}, {0.5f, 0});
    rule.Add<ui::Image>().SetColor(theme::kLine);
    const float cell = W / 3;
    const std::array<std::array<const char*, 3>, 3> tabTexts{{{"Videos", "ChannelVideos", "Videos"},
                                                              {"Audio", "ChannelAudio", "Audio"},
                                                              {"Statistics", "ChannelStatistics", "Statistics"}}};
    std::array<ui::Node*, 3> places{};
    for (std::size_t k = 0; k < 3; ++k) {
        ui::Node& tab = tabs.AddChild(tabTexts[k][0]);
        tab.Place({0, 0.5f}, {cell * static_cast<float>(k), 0}, {cell, kTabs}, {0, 0.5f});
        // Fully transparent: it gives the button the whole cell to be pressed on, not just the
        // label.
        tab.Add<ui::Image>().SetColor({1, 1, 1, 0});
        ui::Text& label = kit::LocalLabel(tab, "Label", tabTexts[k][1], tabTexts[k][2], theme::kBody, k == 0 ? theme::kText : theme::kTextSecondary);
        label.bold = true;
        label.wrap = false;
        label.autoSize = true;
        label.minFontSize = theme::kTiny;
        label.node().SetStretch(8, 8, 8, 0);
        m.TextAnimation[k] = &label;
        ui::Node& place = tabs.AddChild(std::string(tabTexts[k][0]) + "Place");
        // Places are centred in their cells: for a width of 960 each cell is 320 and the centres
        // fall at 160, 480 and 800.
        place.Place({0, 0}, {cell * static_cast<float>(k) + cell / 2, 0}, {cell - 2 * theme::kSpace5, 6}, {0.5f, 0});
        places[k] = &place;
        auto& button = tab.Add<ui::Button>();
        button.tints.pressed = {0.8f, 0.8f, 0.8f, 1};
        if (k == 0) button.onClick.AddListener([&m] { m.MoveObjectSmoothly(); });
        if (k == 1) button.onClick.AddListener([&m] { m.MoveObjectSmoothly2(); });
        if (k == 2) button.onClick.AddListener([&m] { m.MoveObjectSmoothly3(); });
    }
    ui::Node& marker = tabs.AddChild("Marker");
    // Same parent, anchor and pivot as the places, so their anchored positions can be compared and
    // copied directly, as At and Tab do.
    marker.Place({0, 0}, places[0]->AnchoredPosition(), {cell - 2 * theme::kSpace5, 6}, {0.5f, 0});
    kit::Card(marker, theme::kServiceVideo, 3).raycastTarget = false;
    // The places were made in tab order but are stored with audio before videos, the order the
    // MoveObjectSmoothly methods index by.
    m.Object = {&marker, places[1], places[0], places[2]};
    y += kTabs + theme::kSpace3;

    // The sorts, the list, and the statistics block in their place.
    ui::Node& sort = panel.AddChild("Sort");
    sort.Place({0.5f, 1}, {0, -y}, {W, theme::kTouch - 16}, {0.5f, 1});
    m.showSort = kit::Segmented(sort, kSortChips, {}, [&m](std::size_t k) { m.OnClickSort(static_cast<int>(k)); });
    // The sort bar's height again, plus a gap; a change to one height needs the other.
    const float listTop = y + theme::kTouch - 16 + theme::kSpace3;
    ui::Node& view = kit::Fill(panel, "List", kSide, 24, kSide, listTop);
    ui::Node& content = kit::ScrollColumn(view, theme::kRowGap, {0, 0, 0, theme::kSpace3});
    // Must equal the height rowTemplate gives its rows, since the virtual list positions them from
    // this number.
    content.Add<ui::VirtualList>().rowHeight = kRow;
    // A child of the view and not of the content, so the virtual list does not have it among its
    // rows.
    ui::Node& empty = view.AddChild("Empty");
    empty.Place({0.5f, 1}, {0, -theme::kSpace6}, {W, 240}, {0.5f, 1});
    kit::Icon(empty, "Icon", "fa:circle-play", 96, theme::kTextDisabled).node().Place({0.5f, 1}, {0, 0}, {96, 96}, {0.5f, 1});
    ui::Text& emptyLine = kit::Label(empty, "Line", "", theme::kBody, theme::kTextSecondary);
    emptyLine.node().Place({0.5f, 1}, {0, -120}, {W - 2 * theme::kSpace4, 110}, {0.5f, 1});
    empty.SetActive(false);

    // Starts at the sort bar's top, not the list's, because it replaces both.
    ui::Node& stats = kit::Fill(panel, "Statistics", kSide, 24, kSide, y);
    constexpr float kLine = 112;
    ui::Node& about = stats.AddChild("About");
    // Room for the name (80), four lines of 112 and a margin at each end: 528 plus twice kSpace2.
    // The last line therefore ends one margin above the card's bottom.
    about.Place({0.5f, 1}, {0, 0}, {W, 2 * theme::kSpace2 + 4 * kLine + 80}, {0.5f, 1});
    kit::Card(about);
    ui::Text& aboutName = kit::Label(about, "Name", "", theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft);
    aboutName.bold = true;
    aboutName.wrap = false;
    aboutName.ellipsis = true;
    aboutName.node().Place({0.5f, 1}, {0, -theme::kSpace3}, {W - 2 * theme::kSpace4, 64}, {0.5f, 1});
    const float first = theme::kSpace2 + 80;
    m.StatText[0] = &StatLine(about, "Subscribers", first, W, "fa:users", "Subscribers", "Subscribers");
    m.StatText[1] = &StatLine(about, "Uploads", first + kLine, W, "fa:film", "ChannelUploads", "Uploads");
    m.StatText[2] = &StatLine(about, "Views", first + 2 * kLine, W, "fa:eye", "Views2", "Views");
    m.StatText[3] = &StatLine(about, "Country", first + 3 * kLine, W, "fa:location-dot", "Country", "Country");
    stats.SetActive(false);

    m.SubsText = &subs;
    m.NameArtistTxt = {&name, &aboutName};
    m.AvatarObject = &avatarImage;
    m.ScrollInterct = &view.Require<ui::ScrollRect>();
    m.contentContainer = &content;
    m.emptyNote = &empty;
    m.emptyText = &emptyLine;
    // The width is captured by value because rows are made long after Build has returned. The
    // child names "Line" and "Preview" are the ones BindRow looks up.
    m.rowTemplate = [W](ui::Node& parent, const std::string& rowName) -> ui::Node& {
        ui::Node& row = parent.AddChild(rowName);
        row.SetSizeDelta({W, kRow});
        row.Add<ui::LayoutElement>().preferredHeight = kRow;
        kit::Card(row, theme::kSurface, theme::kChipRadius);
        ui::Text& line = kit::Label(row, "Line", "", theme::kCaption + 4, theme::kText, ui::TextAnchor::MiddleLeft);
        line.wrap = false;
        line.ellipsis = true;
        line.lineSpacing = 1.1f;
        line.node().SetStretch(theme::kSpace2 + kPreviewWidth + theme::kSpace3, 0, theme::kSpace3, 0);
        ui::Node& preview = row.AddChild("Preview");
        preview.Place({0, 0.5f}, {theme::kSpace2, 0}, {kPreviewWidth, theme::kRowCover}, {0, 0.5f});
        // Left out of hit testing so that a press on the picture goes to the row's button.
        kit::Card(preview, theme::kRaised, theme::kChipRadius).raycastTarget = false;
        album_layout::CoverPlaceholder(preview, "", theme::kHeading);
        auto& button = row.Add<ui::Button>();
        button.tints.pressed = {0.85f, 0.85f, 0.85f, 1};
        return row;
    };

    // The video page is a sibling of the channel's panel, not a child, so LoadDetailVideo can hide
    // the one and show the other. The panel is handed to the page for its way back.
    ui::Node& page = kit::Fill(app, "Video");
    page.SetActive(false);
    YoutubeDetail::Build(page, panel, W, top);
    m.scene = {&panel, &page, &sort, &view, &stats};
    return m;
}
