// ReleasedSongsList: the full list of releases, its sorts and its pages.
#include "releases/ReleasedSongsList.h"

#include <algorithm>

#include "core/Kit.h"
#include "platform/ui/Ui.h"
#include "releases/AlbumLayout.h"

using album_layout::kWidth;

namespace {

constexpr float kSortBar = theme::kTouch;
constexpr float kDateWidth = 200;
// Near the end: the scroll view's last tenth.
constexpr float kPageAt = 0.1f;

// The order has to follow the Sort values, because a chip's index is cast straight to the sort
// choice: chip 2 asks for kMostStreamed.
constexpr std::array<kit::Segment, 3> kSortChips = {{
    {"Newest", "SortNewest", "Newest"}, {"Oldest", "SortOldest", "Oldest"}, {"MostStreamed", "SortMostStreamed", "Most streamed"}}};

}  // namespace

// ---------------------------------------------------------------- showing and sorting

void ReleasedSongsList::Awake() {
    ReleaseSceneManager::Awake();
    // The scroll view keeps one listener for the list's life; OnScroll hears it only while
    // the list shows in faster mode.
    if (scrollRect && !listening_) {
        scrollRect->onValueChanged.AddListener([this](ui::Vec2) { OnScroll(); });
        listening_ = true;
    }
}

void ReleasedSongsList::Fill() {
    // Set again on each showing: had the list been left while NextPage waited for its frame, the
    // flag could still be false and no further page would load.
    paging_ = true;
    // Any FasterMode but 1 makes all rows at once, so scrolling then has nothing to add.
    subscribed_ = FasterMode == 1 && scrollRect;
    SortManage(release_lists::kNewestFirst);
}

void ReleasedSongsList::OnDisable() {
    ReleaseSceneManager::OnDisable();
    subscribed_ = false;
}

void ReleasedSongsList::SortManage(int choice) {
    if (!contentContainer || !releaseRowTemplate) return;
    // Back to 20 before MakeRows, which takes its row count from this; a new order does not keep
    // the pages loaded under the last one.
    currentIndex = release_lists::kFirstRows;
    // These are pointers into SavedSongs, so once the table is loaded again they must be rebuilt
    // before a row is bound. Fill does that by sorting on each showing.
    SortedSongs = release_lists::Sorted(SavedSongs, choice);
    Select(choice);
    MakeRows();
    // A new order reads from its top.
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
}

void ReleasedSongsList::Select(int choice) {
    // A negative choice passes 3, one past the last chip's index, so that no chip matches.
    if (showSort) showSort(choice < 0 ? kSortChips.size() : static_cast<std::size_t>(choice));
}

std::size_t ReleasedSongsList::RowsMade() const {
    // With 50 releases, faster mode starts at 20 rows and other modes make 50; with 12, both make
    // 12.
    return FasterMode == 1 ? std::min(currentIndex, SortedSongs.size()) : SortedSongs.size();
}

void ReleasedSongsList::MakeRows() {
    ui::VirtualList& list = List();
    auto scope = ui().Building();
    list.SetCount(RowsMade());
    if (emptyNote) emptyNote->SetActive(SortedSongs.empty());
}

// ---------------------------------------------------------------- paging

void ReleasedSongsList::OnScroll() {
    if (!subscribed_ || !paging_) return;
    // Position 1 is the top, so the value falls on the way down: 0.4 returns here, 0.08 loads a
    // page.
    if (scrollRect->VerticalNormalizedPosition() > kPageAt) return;
    // Cleared before the sequence starts, so the scroll events that follow cannot start a second
    // page beside it.
    paging_ = false;
    StartSequence(NextPage());
}

ui::Sequence ReleasedSongsList::NextPage() {
    const std::size_t length = SavedSongs.IsNull() ? 0 : SavedSongs.Length();
    if (currentIndex < length) {
        // With 30 releases the count goes 20, 28, then min(36, 30) = 30, after which the test
        // above adds no more.
        currentIndex = std::min(currentIndex + release_lists::kPageRows, SortedSongs.size());
        MakeRows();
    }
    // Paging opens again a frame later, so position changes raised while the new rows are added do
    // not load the next page at once.
    co_await ui::NextFrame();
    paging_ = true;
}

// ---------------------------------------------------------------- rows

ui::Node& ReleasedSongsList::MakeRow(ui::Node& parent, const std::string& name) {
    ui::Node& row = releaseRowTemplate(parent, name);
    ReleaseRow& r = ReleaseRow::Attach(row);
    // The click captures the row, not a name: rows are reused while scrolling, and LoadedRelease
    // reads the title at the time of the click. The 1 brings the statistics page back to this
    // list.
    if (auto* button = row.Get<ui::Button>()) button->onClick.AddListener([&r] { r.LoadedRelease(1); });
    return row;
}

void ReleasedSongsList::BindRow(ui::Node& row, std::size_t index) {
    // at() throws for an index past the sorted releases instead of reading beyond them.
    const SongReleased& s = *SortedSongs.at(index);
    row.Require<ReleaseRow>().Show(s.SongName.ToString(), s.CoverName);
    texts_.clear();
    row.CollectInChildren(texts_);
    // Texts are told apart by position: title, stream line, date. A template with fewer texts just
    // goes without the later ones.
    if (texts_.size() >= 2) texts_[1]->SetText(release_lists::StreamLine(s, NameArtist));
    if (texts_.size() >= 3) texts_[2]->SetText(release_lists::Date(s.ReleaseDate));
}

// ---------------------------------------------------------------- building

ReleasedSongsList& ReleasedSongsList::Build(ui::Node& panel) {
    ui::Node& root = kit::Fill(panel, "ReleasedSongs");
    root.Add<ui::Image>().SetColor(theme::kBackground);
    auto scope = panel.ui().Building();
    auto& m = root.Add<ReleasedSongsList>();
    album_layout::BuildHeader(root, "ReleasedSongs", "Released songs", [&panel] { panel.SetActive(false); });

    // The three orders, under the header.
    ui::Node& bar = root.AddChild("Sort");
    bar.Place({0.5f, 1}, {0, -album_layout::kHeader}, {kWidth, kSortBar}, {0.5f, 1});
    m.showSort = kit::Segmented(bar, kSortChips, {}, [&m](std::size_t k) { m.SortManage(static_cast<int>(k)); });

    const float top = album_layout::kHeader + kSortBar + theme::kSpace3;
    ui::Node& view = kit::Fill(root, "List", theme::kMargin, 0, theme::kMargin, top);
    ui::Node& content = kit::ScrollColumn(view, theme::kRowGap, {0, 0, 0, theme::kSpace5});
    // Only the height is set here; List() adds the row callbacks on first use.
    content.Add<ui::VirtualList>().rowHeight = theme::kRowHeight;

    ui::Node& empty = root.AddChild("Empty");
    empty.Place({0.5f, 1}, {0, -(top + 120)}, {kWidth, 300}, {0.5f, 1});
    kit::Icon(empty, "Icon", "fa:compact-disc", 112, theme::kTextDisabled).node().Place({0.5f, 1}, {0, 0}, {112, 112}, {0.5f, 1});
    ui::Text& line = kit::LocalLabel(empty, "Line", "NoReleasesYet", "Nothing is out yet. Your releases and their streams show here.",
                                     theme::kBody, theme::kTextSecondary);
    // The icon takes the top 112, so the line at 136 leaves a gap of 24 beneath it.
    line.node().Place({0.5f, 1}, {0, -136}, {kWidth, 140}, {0.5f, 1});
    empty.SetActive(false);

    m.contentContainer = &content;
    m.scrollRect = &view.Require<ui::ScrollRect>();
    m.emptyNote = &empty;
    m.releaseRowTemplate = [](ui::Node& parent, const std::string& name) -> ui::Node& {
        ui::Node& row = album_layout::Row(parent, name);
        const float left = theme::kSpace3 + theme::kRowCover + theme::kSpace3;
        // The right inset reserves the date's 200 and its margin, so the title and stream line end
        // before it.
        album_layout::RowTexts(row, left, theme::kSpace4 + kDateWidth);
        ui::Text& date = kit::Label(row, "Date", "", theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleRight);
        date.tabularFigures = true;
        date.wrap = false;
        date.node().Place({1, 0.5f}, {-theme::kSpace4, 28}, {kDateWidth, 50}, {1, 0.5f});
        // Added after the texts because its initials are a text too; placed earlier, they could
        // take the position where Attach and BindRow expect the title or the date.
        ui::Node& cover = row.AddChild("Cover");
        cover.Place({0, 0.5f}, {theme::kSpace3, 0}, {theme::kRowCover, theme::kRowCover}, {0, 0.5f});
        kit::Card(cover, theme::kRaised, theme::kChipRadius).raycastTarget = false;
        album_layout::CoverPlaceholder(cover, "", theme::kHeading);
        row.Add<ui::Button>();
        return row;
    };
    return m;
}
