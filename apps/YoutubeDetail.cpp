// YoutubeDetail: a video's page, its viewers' reaction and its preview change.
#include "apps/YoutubeDetail.h"

#include "core/AlbumDataManager.h"
#include "core/AudienceTables.h"
#include "core/CompactCount.h"
#include "core/GalleryManager.h"
#include "core/HandOver.h"
#include "core/Kit.h"
#include "core/Localization.h"
#include "core/RemixTitle.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/Log.h"
#include "platform/NumberFormat.h"
#include "platform/ui/Ui.h"
#include "releases/AlbumLayout.h"

namespace {

// Shows one video's page, opened from the list by a name handed over in the preferences. Enabling
// the page loads the channel model, finds the video and keeps a copy in VideoDetail, then fills
// numbered text slots by one of two routes: a music video is rated through its song, another video
// by its own rating. A music video without a comment gets one drawn and saved, so later visits
// repeat it. A preview change waits in a coroutine for the gallery's answer. Both writes reload
// the stored table first and update the page's copy afterwards.
constexpr int kPreviewKind = 2;  // 498 x 280 video previews
// Stands in for a title, count or comment that cannot be given.
constexpr const char* kNone = "—";

// Used for the rating figures in the log lines; the page's own counts go through other formatters.
std::string Number(float v) { return NumberFormat::Format(v, "G"); }

}  // namespace

// ---------------------------------------------------------------- showing the page

void YoutubeDetail::OnEnable() {
    // Registered under this object, so OnDisable can remove it by the same key. Left in place, it
    // would go on handling back presses for a hidden page.
    ui().PushBackHandler(this, [this] {
        OffDetailVideo();
        return true;
    });
    // Loaded at each opening and before DetailVideoInfo, which takes the name, words and videos
    // from it.
    model = channel::Model::Load(game());
    DetailVideoInfo();
}

void YoutubeDetail::OnDisable() {
    ui().RemoveBackHandlers(this);
    // Without this reset, a wait dropped with the page would leave the flag set, and
    // DetailChangePreview would refuse every later press.
    waiting_ = false;  // leaving stops the preview wait
}

void YoutubeDetail::Set(std::size_t i, const std::string& text) {
    // The slots are 0 title, 1 subscribers, 3 likes, 4 dislikes, 5 comment and 6 comment count.
    // Slot 2 is null in Build and is skipped here; the index itself is not checked.
    if (CountVideosText[i]) CountVideosText[i]->SetText(text);
}

void YoutubeDetail::DetailVideoInfo() {
    Game& g = game();
    channel::LoadAvatar(g, AvatarObject);
    if (ChannelName) ChannelName->SetText(model.NameArtist);
    NameText = hand_over::kSelectedName.Read(g.Prefs());
    g.Logger().Info("NAME VIDEO = " + NameText);
    // Emptied before the search, so when nothing is found the preview change has no earlier video
    // to act on.
    VideoDetail.reset();
    const Text& type = g.Get<channel::Statics>().SelectedType;
    // With a type selected, both name and type must match, which tells apart two videos of the
    // same name. Without one, the name alone decides.
    const int at = type.IsNullOrEmpty() ? VideosDatabase::IndexOf(model.SavedVideos, Text(NameText))
                                        : VideosDatabase::IndexOf(model.SavedVideos, Text(NameText), type);
    if (at < 0) return ShowMissing();
    VideoDetail = model.SavedVideos[static_cast<std::size_t>(at)];
    // A reference into VideoDetail, not another copy: what NewComment writes there is seen through
    // v as well, and VideoDetail must not be reset while v is in use.
    const VideosReleased& v = *VideoDetail;
    // Undoes the hiding by ShowMissing on an earlier visit.
    if (ButtonChangePreview) ButtonChangePreview->SetActive(true);

    const int days = model.DaysSince(v.ReleaseDate);
    // Opened on its release day (before the list shows it), a video reads as just out.
    TimeStatus = channel::TimeAgo(std::max(channel::VideoAge(days), 0), model.LocalizeTexts).value_or(TimeStatus);
    if (CoverRaw) channel::ShowPicture(g, *CoverRaw, v.VideoName.ToString(), v.CoverName);
    // Must be set before the branch below, since both methods add it to their rating.
    multiplier = channel::FoundBonusBudget(v.Budget);
    // The match is exact; every other type takes the custom route.
    if (v.TypeVideo == "Music") MusicVideo(v, days);
    else CustomVideo(v, days);
}

// A name that no video bears (a video deleted since the row was made): the page is built,
// with nothing to count.
void YoutubeDetail::ShowMissing() {
    game().Logger().Warning("No video is named \"" + NameText + "\"");
    // Title, likes, dislikes and comment count become dashes. The subscribers below are still
    // written, because they belong to the channel and not to the video.
    for (std::size_t i : {0u, 3u, 4u, 6u}) Set(i, kNone);
    Set(1, compact::ChannelSubscribers(game().Get<FansDatabase>().FansYT, compact::DeviceSeparator(game())) + " " +
               model.LocalizeTexts[channel::kSubscribers]);
    Set(5, "");
    // The members are cleared along with the texts, so no figures of the video shown before remain
    // in them.
    likes = dislikes = amountComments = 0;
    comment.clear();
    if (CoverRaw) channel::ShowPicture(game(), *CoverRaw, NameText, Text("null"));
    if (ButtonChangePreview) ButtonChangePreview->SetActive(false);
}

std::string YoutubeDetail::TitleTail(const VideosReleased& v) const {
    // Starts with a line break inside the markup, so views and age stand on a smaller grey line
    // under whatever title comes before.
    return "<color=#969696><size=33><font=\"Montserrat-Medium SDF2\"><line-height=140%>\n" + channel::SpacedNumber(v.TotalViews) + " " +
           model.viewsWord + " · " + TimeStatus + "</font></size></color></line-height>";
}

void YoutubeDetail::MusicVideo(const VideosReleased& v, int days) {
    Game& g = game();
    // The song is looked up without the teaser part, so a teaser takes its rating and guests from
    // the song it announces.
    const std::string songName = channel::WithoutTeaser(v.VideoName.View());
    const SongReleased* released = channel::FirstReleased(model.SavedSongs, songName);
    const SongData* draft = channel::FirstDraft(model.drafts, songName);
    const auto rating = channel::SongRating(songName, model.SavedSongs, model.drafts, g.Get<AlbumDataManager>().Load());
    if (!rating) g.Logger().Warning("No song or album is named \"" + songName + "\": the video is rated by its budget alone");
    const float ovr = rating.value_or(0.0f);
    // A bonus of 2 and a song rating of 7 give 9. When no song or album matches, the rating counts
    // as 0 and the bonus of 2 stands alone.
    const float r = multiplier + ovr;
    g.Logger().Info(Number(r) + " = " + Number(ovr) + " + " + Number(multiplier));
    const channel::Reaction x = channel::MusicReaction(v.TotalViews, v.ADstatus.View(), r);
    // A stored pair is shown again as it is; only a video without one draws a comment, and that
    // draw uses the reaction's pickRating instead of r.
    comment = channel::NoCommentYet(v.commentIndex) ? NewComment(v, x.pickRating) : StoredComment(v);
    g.Logger().Info("likes = " + std::to_string(x.likes) + " / dislikes = " + std::to_string(x.dislikes) + " from " +
                    std::to_string(v.TotalViews) + " views");

    auto& fans = g.Get<FansDatabase>();
    fans.LoadData();
    std::string feat1, feat2;
    // The released song's guests win over the draft's, and with neither both names stay empty.
    if (released) feat1 = released->Feat1.ToString(), feat2 = released->Feat2.ToString();
    else if (draft) feat1 = draft->Feat1.ToString(), feat2 = draft->Feat2.ToString();
    std::string title = model.NameArtist;
    // The second guest is looked at only when there is a first. Artist A with guests B and C gives
    // "A, B, C - " before the title.
    if (!feat1.empty()) {
        title += ", " + feat1;
        if (!feat2.empty()) title += ", " + feat2;
    }
    // The title uses the full name, teaser part included, not the shortened one used for the
    // search.
    Set(0, title + " - " + remix::Shown(NameText) + TitleTail(v));

    // These are lower-level figures than the ones logged above: likes and dislikes pass through
    // DebuffViews with the video's Views, while the comment count is taken directly.
    likes = channel::DebuffViews(x.likes, v.Views);
    dislikes = channel::DebuffViews(x.dislikes, v.Views);
    amountComments = x.amountComments;
    const std::string sep = compact::DeviceSeparator(g);
    Set(1, compact::ChannelSubscribers(fans.FansYT, sep) + " " + model.LocalizeTexts[channel::kSubscribers]);
    Set(3, compact::ChannelViews(likes, sep));
    Set(4, compact::ChannelViews(dislikes, sep));
    const std::string& word = model.LocalizeTexts[channel::kCommentsWord];
    // On days 0 and 1 the page shows no comment and a count of 0, though a comment may already
    // have been drawn and saved above. From day 2 both appear.
    if (days < 2) {
        Set(5, "");
        Set(6, "0 " + word);
    } else {
        Set(5, comment);
        Set(6, compact::ChannelSubscribers(amountComments, sep) + " " + word);
    }
}

void YoutubeDetail::CustomVideo(const VideosReleased& v, int days) {
    Game& g = game();
    // Read afresh, like every other count of the page.
    auto& fans = g.Get<FansDatabase>();
    fans.LoadData();
    // The video carries its own rating, so no song, draft or album is searched.
    const float r = multiplier + v.customRating;
    g.Logger().Info("rating = " + Number(r) + " (budget bonus " + Number(multiplier) + ")");
    const channel::Reaction x = channel::CustomReaction(v.TotalViews, v.ADstatus.View(), r);
    likes = channel::DebuffViews(x.likes, v.Views);
    dislikes = channel::DebuffViews(x.dislikes, v.Views);
    amountComments = x.amountComments;
    // This route never picks a viewer's comment; slot 5 gets a fixed message further down.
    comment.clear();
    Set(0, remix::Shown(v.VideoName.View()) + TitleTail(v));
    const std::string sep = compact::DeviceSeparator(g);
    Set(1, compact::ChannelSubscribers(fans.FansYT, sep) + " " + model.LocalizeTexts[channel::kSubscribers]);
    Set(3, compact::ChannelViews(likes, sep));
    Set(4, compact::ChannelViews(dislikes, sep));
    g.Logger().Info("video.TotalViews = " + std::to_string(v.TotalViews));
    const std::string& word = model.LocalizeTexts[channel::kCommentsWord];
    // Only the release day is held back here, so day 1 already shows a count, one day sooner than
    // for a music video.
    if (days == 0) {
        // Nothing counted yet; the texts of another video must not stay.
        Set(5, "");
        Set(6, "0 " + word);
        return;
    }
    Set(5, "<b>" + LocalizationCont::UpdateTextStatic(g, "ConnectionError", "Connection error :(").ToString() + "</b>");
    Set(6, compact::ChannelSubscribers(amountComments, compact::DeviceSeparator(g)) + " " + word);
}

// ---------------------------------------------------------------- the comment

std::string YoutubeDetail::StoredComment(const VideosReleased& v) {
    // Item 0 is the pool and item 1 the entry, the order in which NewComment writes them. The
    // caller has already ruled out a video without a stored pair.
    const auto text = channel::Comment(game(), v.commentIndex[0], v.commentIndex[1]);
    if (!text) game().Logger().Warning("The comment {" + std::to_string(v.commentIndex[0]) + ", " + std::to_string(v.commentIndex[1]) +
                                       "} of \"" + v.VideoName.ToString() + "\" is in no pool");
    return text.value_or(kNone);
}

std::string YoutubeDetail::NewComment(const VideosReleased& v, float rating) {
    Game& g = game();
    g.Logger().Info("New comment");
    const int pool = channel::PoolFor(rating);
    // Pools are numbered from 1 but their sizes are stored from 0, so pool 1 reads size 0 of the
    // table. The entry itself counts from 0.
    const int entry = g.Random().Range(0, static_cast<std::int32_t>(channel::kPoolSizes[static_cast<std::size_t>(pool - 1)]));
    const std::string text = channel::Comment(g, pool, entry).value_or(kNone);
    // Only this video's comment, in the table as it is now: the day or the studio may have
    // written it since the page read it.
    auto& store = g.Get<VideosDatabase>();
    Array<VideosReleased> table = store.LoadVideos();
    // Name and type are both matched, so a video of another type with the same name keeps its own
    // comment.
    const int at = VideosDatabase::IndexOf(table, v.VideoName, v.TypeVideo);
    if (at >= 0) {
        table[static_cast<std::size_t>(at)].commentIndex = Array<std::int32_t>{pool, entry};
        store.SaveVideos(table);
        // The page's copy gets the same pair as the table. If the video was not found, neither
        // changes and the drawn text is only shown this once.
        VideoDetail->commentIndex = Array<std::int32_t>{pool, entry};
    }
    g.Logger().Info("comment: " + text);
    return text;
}

// ---------------------------------------------------------------- back and the preview

void YoutubeDetail::OffDetailVideo() {
    // The header's arrow and the back handler both end here, so the list returns the same way from
    // either.
    node().SetActive(false);
    if (listPanel) listPanel->SetActive(true);
}

void YoutubeDetail::DetailChangePreview() {
    // One request at a time, and none for a page whose video was not found.
    if (!VideoDetail || waiting_) return;
    // Set before the sequence starts: if that ran straight through and cleared the flag, setting
    // it afterwards would leave it on for good.
    waiting_ = true;
    StartSequence(WaitForFinished(game().Get<GalleryManager>().RequestCover(*this, kPreviewKind)));
}

ui::Sequence YoutubeDetail::WaitForFinished(std::shared_ptr<const std::optional<Text>> cover) {
    Game& g = game();
    // A plain pointer in the awaited condition (see GalleryManager::PickCoverThen).
    const std::optional<Text>* answer = cover.get();
    co_await ui::WaitUntil([answer] { return answer->has_value(); });
    // Cleared before the answer is judged, so the button works again whether or not a photo was
    // picked.
    waiting_ = false;
    // Two steps, through the pointer and then the optional; the second is valid only because the
    // wait ended with a value present.
    const Text picked = **answer;
    g.Logger().Info("Cover:" + picked.ToString());
    // No photo (cancelled, refused, unreadable): the video keeps its preview.
    if (picked.IsNullOrEmpty() || picked == "null" || !VideoDetail) co_return;
    auto& store = g.Get<VideosDatabase>();
    // Read after the wait, not before it, so changes saved while the gallery was open are not
    // overwritten.
    Array<VideosReleased> table = store.LoadVideos();
    const int at = VideosDatabase::IndexOf(table, VideoDetail->VideoName, VideoDetail->TypeVideo);
    if (at < 0) {
        g.Logger().Warning("The video \"" + VideoDetail->VideoName.ToString() + "\" is gone: its new preview was not saved");
        co_return;
    }
    table[static_cast<std::size_t>(at)].CoverName = picked;
    store.SaveVideos(table);
    // The page's copy follows only after the save, and the picture is then redrawn without
    // reloading the page.
    VideoDetail->CoverName = picked;
    if (CoverRaw) channel::ShowPicture(g, *CoverRaw, VideoDetail->VideoName.ToString(), picked);
}

// ---------------------------------------------------------------- building

YoutubeDetail& YoutubeDetail::Build(ui::Node& page, ui::Node& listPanel, float W, float top) {
    auto scope = page.ui().Building();
    auto& m = page.Add<YoutubeDetail>();
    m.listPanel = &listPanel;

    kit::AppHeader(page, W, top, "app-vidora", theme::kServiceVideo, "", "Vidora", [&m] { m.OffDetailVideo(); });

    ui::Node& view = kit::Fill(page, "Page", 32, 24, 32, top + kit::kAppHeaderHeight + theme::kSpace3);
    ui::Node& column = kit::ScrollColumn(view, theme::kSpace3, {0, 0, 0, theme::kSpace4});
    column.Require<ui::LinearLayout>().controlChildHeight = true;
    // Each block has a fixed height, given both as its size and as the preferred height that the
    // column's layout uses.
    const auto section = [&column, W](const std::string& name, float height) -> ui::Node& {
        ui::Node& n = column.AddChild(name);
        n.SetSizeDelta({W, height});
        n.Add<ui::LayoutElement>().preferredHeight = height;
        return n;
    };

    // The preview, 16:9 across the page.
    ui::Node& preview = section("Preview", W * 9 / 16);
    kit::Card(preview, theme::kRaised, theme::kChipRadius).raycastTarget = false;
    album_layout::CoverPlaceholder(preview, "", theme::kDisplay);

    ui::Node& titleBox = section("Title", 170);
    ui::Text& title = kit::Label(titleBox, "Text", "", theme::kHeading, theme::kText, ui::TextAnchor::UpperLeft);
    title.bold = true;
    title.ellipsis = true;
    title.node().SetStretch(theme::kSpace2, 0, theme::kSpace2, 0);

    // The channel: its avatar, name and subscribers.
    ui::Node& channelRow = section("Channel", 112);
    ui::Node& avatar = channelRow.AddChild("Avatar");
    avatar.Place({0, 0.5f}, {theme::kSpace2, 0}, {96, 96}, {0, 0.5f});
    // A radius of 48 on a 96 box makes a circle; the viewer's avatar does the same with 36 on 72.
    ui::Image& avatarImage = kit::Card(avatar, theme::kRaised, 48);
    avatarImage.raycastTarget = false;
    ui::Node& avatarIcon = kit::Icon(avatar, "Icon", "fa:user", 44, theme::kTextSecondary).node();
    avatarIcon.SetAnchor({0.5f, 0.5f});
    kit::HideOverPhoto(avatarImage, avatarIcon);
    const float left = theme::kSpace2 + 96 + theme::kSpace3;
    ui::Text& channelName = kit::Label(channelRow, "Name", "", theme::kBody, theme::kText, ui::TextAnchor::LowerLeft);
    channelName.bold = true;
    channelName.wrap = false;
    channelName.ellipsis = true;
    // The name's bottom edge sits 2 above the row's middle and the subscribers' top edge 2 below
    // it, which leaves a gap of 4 between them.
    channelName.node().Place({0, 0.5f}, {left, 2}, {W - left, 50}, {0, 0});
    ui::Text& subs = kit::Label(channelRow, "Subs", "", theme::kCaption, theme::kTextSecondary, ui::TextAnchor::UpperLeft);
    subs.wrap = false;
    subs.node().Place({0, 0.5f}, {left, -2}, {W - left, 44}, {0, 1});

    // Likes and dislikes, side by side.
    ui::Node& reactions = section("Reactions", 96);
    std::array<ui::Text*, 2> counts{};
    const std::array<std::pair<const char*, const char*>, 2> chips{{{"Likes", "fa:thumbs-up"}, {"Dislikes", "fa:thumbs-down"}}};
    for (std::size_t k = 0; k < 2; ++k) {
        ui::Node& chip = reactions.AddChild(chips[k].first);
        // Each chip is half the width less one kSpace1, and the second starts one kSpace1 past the
        // middle, so the gap is two of them and the right edge meets W.
        chip.Place({0, 0.5f}, {static_cast<float>(k) * (W / 2 + theme::kSpace1)}, {W / 2 - theme::kSpace1, 96}, {0, 0.5f});
        kit::Card(chip, theme::kSurface, 48).raycastTarget = false;
        kit::Icon(chip, "Icon", chips[k].second, 44, theme::kText).node().Place({0, 0.5f}, {theme::kSpace4, 0}, {48, 48}, {0, 0.5f});
        ui::Text& value = kit::Label(chip, "Value", "", theme::kBody, theme::kText, ui::TextAnchor::MiddleLeft);
        value.bold = true;
        value.tabularFigures = true;
        value.wrap = false;
        // The left inset clears the icon: its own offset, its 48 width and a gap.
        value.node().SetStretch(theme::kSpace4 + 48 + theme::kSpace3, 0, theme::kSpace3, 0);
        counts[k] = &value;
    }

    ui::Node& change = section("ChangePreview", theme::kSecondaryButton);
    ui::Button& changeButton = kit::SecondaryButton(change, "Button", "ChangePreview", "Change preview");
    changeButton.node().SetStretch();
    kit::Icon(changeButton.node(), "Icon", "fa:image", 44, theme::kServiceVideo).node().Place({0, 0.5f}, {theme::kSpace5 + 22, 0}, {44, 44});
    changeButton.onClick.AddListener([&m] { m.DetailChangePreview(); });

    // The comments: their count, then the one comment under a viewer's avatar.
    ui::Node& comments = section("Comments", 250);
    kit::Card(comments);
    ui::Text& count = kit::Label(comments, "Count", "", theme::kBody, theme::kText, ui::TextAnchor::MiddleLeft);
    count.bold = true;
    count.wrap = false;
    count.node().Place({0.5f, 1}, {0, -theme::kSpace3}, {W - 2 * theme::kSpace4, 56}, {0.5f, 1});
    ui::Node& viewer = comments.AddChild("Viewer");
    viewer.Place({0, 1}, {theme::kSpace4, -(theme::kSpace3 + 56 + theme::kSpace3)}, {72, 72}, {0, 1});
    kit::Card(viewer, theme::kRaised, 36).raycastTarget = false;
    kit::Icon(viewer, "Icon", "fa:user", 34, theme::kTextSecondary).node().SetAnchor({0.5f, 0.5f});
    ui::Text& said = kit::Label(comments, "Comment", "", theme::kCaption, theme::kText, ui::TextAnchor::UpperLeft);
    said.ellipsis = true;
    const float saidLeft = theme::kSpace4 + 72 + theme::kSpace3;
    // Starts level with the avatar, one padding below the count line, and to the right of it; text
    // beyond the 150 height ends in an ellipsis.
    said.node().Place({0, 1}, {saidLeft, -(theme::kSpace3 + 56 + theme::kSpace3)}, {W - saidLeft - theme::kSpace4, 150}, {0, 1});

    // The order fixes the slot numbers that Set is called with, so the empty third place must stay
    // or the later texts would shift.
    m.CountVideosText = {&title, &subs, nullptr, counts[0], counts[1], &said, &count};
    m.CoverRaw = preview.Get<ui::Image>();
    m.AvatarObject = &avatarImage;
    m.ChannelName = &channelName;
    // The whole section is stored, not just the button, so hiding it takes the row out along with
    // it.
    m.ButtonChangePreview = &change;
    return m;
}
