// YoutubeDetail: one video's page on the channel — its preview, the title line with the
// artists, the exact views and the age, the channel's subscribers, likes and dislikes, one
// viewer comment and the comment count. Nothing but the comment and the preview is stored:
// the counts are worked out from the video's views, its rating and its advertising each time
// the page shows. The comment is drawn once, on the first showing, and kept in the video's
// record so it comes back on every later visit.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "apps/ChannelModel.h"
#include "platform/ui/Sequence.h"
#include "platform/ui/Widgets.h"

class YoutubeDetail : public ui::Component {
public:
    // ------------------------------------------------------------ screen objects
    // [0] title line, [1] subscribers, [3] likes, [4] dislikes, [5] comment, [6] comment count.
    std::array<ui::Text*, 7> CountVideosText{};
    ui::Image* CoverRaw = nullptr;       // the preview; its "Initials" child stands in without a photo
    ui::Image* AvatarObject = nullptr;
    ui::Text* ChannelName = nullptr;
    ui::Node* ButtonChangePreview = nullptr;
    ui::Node* listPanel = nullptr;       // the channel's list, shown again by the back button

    // ------------------------------------------------------------ state of a showing
    channel::Model model;
    std::string NameText;                // the video shown, from hand_over::kSelectedName
    std::optional<VideosReleased> VideoDetail;
    std::string TimeStatus;
    float multiplier = 0;
    std::int64_t likes = 0, dislikes = 0, amountComments = 0;
    std::string comment;

    // ------------------------------------------------------------ operations
    void DetailVideoInfo();
    void OffDetailVideo();
    // A pick that gives no photo keeps the video's preview.
    void DetailChangePreview();
    bool WaitingForPreview() const { return waiting_; }

    static YoutubeDetail& Build(ui::Node& app, ui::Node& listPanel, float width, float top);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowMissing();
    void MusicVideo(const VideosReleased& video, int days);
    void CustomVideo(const VideosReleased& video, int days);
    // Draws the video's comment and stores it in the table as it is now.
    std::string NewComment(const VideosReleased& video, float rating);
    std::string StoredComment(const VideosReleased& video);
    std::string TitleTail(const VideosReleased& video) const;
    void Set(std::size_t i, const std::string& text);
    // Waits for the preview pick's own answer.
    ui::Sequence WaitForFinished(std::shared_ptr<const std::optional<Text>> cover);
    bool waiting_ = false;
};
