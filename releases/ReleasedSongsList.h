// ReleasedSongsList: every release (panel 13) — singles, album tracks and remixes with their
// streams, feats and dates — in one of three orders, newest first each time it shows. A row
// opens the release's statistics page in the list's place.
//
// Only the rows in view are built. In faster mode (the preference "FasterMode" 1) the list
// stands for 20 releases at first and grows by a page of 8 each time it is scrolled to its
// last tenth, one page a frame at most; otherwise it stands for all of them at once.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/VirtualList.h"
#include "releases/ReleaseSceneManager.h"

class ReleasedSongsList : public ReleaseSceneManager {
public:
    using RowTemplate = std::function<ui::Node&(ui::Node& parent, const std::string& name)>;
    // Its texts in order: the title, the stream line, the date; its "Cover" the cover.
    RowTemplate releaseRowTemplate;
    ui::ScrollRect* scrollRect = nullptr;
    ui::Node* emptyNote = nullptr;
    std::function<void(std::size_t)> showSort;  // shows a sort chip selected (none past the three)

    std::vector<const SongReleased*> SortedSongs;  // into SavedSongs, in the current order
    std::size_t currentIndex = release_lists::kFirstRows;  // the next release a page starts at

    // Clears the list and makes it again in that order (0 newest, 1 oldest, 2 most streamed).
    void SortManage(int choice);
    // The scroll view moved: near the end, in faster mode, the next page starts.
    void OnScroll();
    // The releases the list stands for now.
    std::size_t RowsMade() const;
    bool PagingAllowed() const { return paging_; }

    static ReleasedSongsList& Build(ui::Node& panel);

protected:
    void Awake() override;
    void OnDisable() override;
    void Fill() override;

private:
    ui::Node& MakeRow(ui::Node& parent, const std::string& name) override;
    void BindRow(ui::Node& row, std::size_t index) override;
    void MakeRows();
    void Select(int choice);
    ui::Sequence NextPage();

    bool paging_ = true;
    bool subscribed_ = false;  // OnScroll hears the scroll view while the list shows in faster mode
    bool listening_ = false;   // the scroll view's one listener, added once
    std::vector<ui::Text*> texts_;
};
