// YoutubeManager: the artist's channel on the video service — its header (avatar, name with
// the verification badge, subscribers and uploads), the tab bar with its sliding marker, the
// sort chips, the list of videos or of audio releases, and the statistics block. A video's
// row opens its page (YoutubeDetail) in the list's place.
//
// Only the rows in view are built. In faster mode (the preference "FasterMode" 1) the list
// stands for its first 12 entries and grows by 5 each time it is scrolled to its last tenth,
// one batch a frame at most; entries not listed yet (too young) still take their place.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "apps/ChannelModel.h"
#include "platform/ui/Sequence.h"
#include "platform/ui/Widgets.h"

class YoutubeManager : public ui::Component {
public:
    // ------------------------------------------------------------ screen objects
    ui::Text* SubsText = nullptr;
    std::array<ui::Text*, 4> StatText{};        // subscribers, uploads, views, country
    std::array<ui::Text*, 2> NameArtistTxt{};
    ui::Image* AvatarObject = nullptr;
    std::array<ui::Text*, 3> TextAnimation{};   // tab labels: videos, audio, statistics
    std::array<ui::Node*, 4> Object{};          // the marker, then the audio, videos and statistics tabs' places
    ui::ScrollRect* ScrollInterct = nullptr;    // the list's scroll view, frozen while the marker moves
    ui::Node* contentContainer = nullptr;
    // [0] this panel, [1] the video page, [2] and [3] the sort bar and the list, [4] the statistics block.
    std::array<ui::Node*, 5> scene{};
    ui::Node* emptyNote = nullptr;
    ui::Text* emptyText = nullptr;
    std::function<void(std::size_t)> showSort;  // shows a sort chip selected
    std::function<ui::Node&(ui::Node&, const std::string&)> rowTemplate;

    float fixedDuration = 0.25f;
    int FasterMode = 0;

    // ------------------------------------------------------------ state of a showing
    channel::Model model;
    channel::ChannelCount count;
    bool isMoving = false;
    std::size_t currentIndex = kFirstRows;
    static constexpr std::size_t kFirstRows = 12;
    static constexpr std::size_t kPageRows = 5;

    // ------------------------------------------------------------ operations
    // 0 to 2 sort the shown list; 10 to 12 only move the highlight.
    void OnClickSort(int i);
    // Opens the page of the video of that name and kind ("Music" or "Custom"); without a kind,
    // of the first video of that name.
    void LoadDetailVideo(const std::string& name, const Text& type = Text::Empty());
    void PopulateVideoList(int order);
    void PopulateReleasesList(int order);
    void MoveObjectSmoothly();   // the videos tab
    void MoveObjectSmoothly2();  // the audio tab
    void MoveObjectSmoothly3();  // the statistics tab
    void NewAvatar();

    // The entries the list shows now, in order.
    struct Entry {
        const VideosReleased* video = nullptr;
        const SongReleased* song = nullptr;
    };
    const std::vector<Entry>& Entries() const { return entries_; }
    bool StatisticsShown() const;

    // The budget bonus of a video, for the year-end awards as well.
    static float FoundBonusBudget(std::int64_t budget) { return channel::FoundBonusBudget(budget); }

    static channel::Statics& Run(Game& game);
    // Builds the channel's panel and the video page in `app`; `back` leaves the app.
    static YoutubeManager& Build(ui::Node& app, float width, float top, std::function<void()> back);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateSubsTxt();
    void UpdateStatText();
    void MakeRows();
    void OnScroll();
    ui::Sequence CreateNextPost();
    void Tab(int tab, ui::Node* target, ui::Text* dim, ui::Text* lit);
    ui::Sequence MoveCoroutine(ui::Vec2 start, ui::Vec2 target, ui::Text* dim, ui::Text* lit, int tab);
    void EndMove();
    bool At(const ui::Node* place) const;
    void OnStatBlock(bool shown);
    void BindRow(ui::Node& row, std::size_t index);

    std::vector<const VideosReleased*> videos_;
    std::vector<const SongReleased*> songs_;
    std::vector<Entry> entries_;
    bool EndCoroutine = true;
    bool listening_ = false;
    bool subscribed_ = false;
    // The move under way, for a panel hidden before it ends.
    struct Move {
        ui::Vec2 target;
        ui::Text* dim = nullptr;
        ui::Text* lit = nullptr;
        int tab = 0;
    } move_;
    std::vector<ui::Text*> texts_;
};
