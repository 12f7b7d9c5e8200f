// VirtualList: a long column that builds only the rows in view.
//
// It sits on a scroll view's content beside the content's column layout (spacing and padding
// are the column's) and stands for `count` rows of one height: the content is as tall as all
// of them would make it, so the scroll range is that of the whole list, but only as many rows
// as the view can overlap exist, wherever it stands. They are the content's children,
// in item order, each named for its item ("Row0", "Row37"). A row scrolled out is handed to
// the item scrolled in: renamed, moved and bound again, so a screen's bind sets everything a
// row shows, and a control on a row asks IndexOf which item the row shows when pressed.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Node.h"

namespace ui {

class ScrollRect;

class VirtualList : public Component {
public:
    // Builds an empty row under the content.
    std::function<Node&(Node& content, const std::string& name)> makeRow;
    // Shows item `index` on a row: a new one, or one that showed another item.
    std::function<void(Node& row, std::size_t index)> bindRow;
    // The name of the row of an item; "Row<index>" when unset.
    std::function<std::string(std::size_t index)> rowName;
    // The rows' height; 0 measures the first row built (its preferred height, else its size).
    float rowHeight = 0;

    std::size_t Count() const { return count_; }
    // A list of that many items: every row is bound again (0 leaves no row).
    void SetCount(std::size_t count);
    // The items changed in place: the rows built are bound again.
    void Refresh();
    // The row that shows an item, or nullptr while the item is out of view.
    Node* RowOf(std::size_t index) const;
    std::optional<std::size_t> IndexOf(const Node& row) const;

    // Builds, hands over and binds rows for where the content stands now; true when any row
    // was built, moved or bound. The frame's layout runs it, and so does a scroll.
    bool Sync();

    // For the layout: the content's height for the whole list, and an item's place in it
    // (from the content's top edge, padding included).
    float ContentHeight() const;
    float SlotTop(std::size_t index) const;
    float RowHeight() const;
    // Puts a built row in its item's slot along the list.
    void Place(Node& row, std::size_t index) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Row {
        std::size_t index;
        NodeRef node;
    };
    ScrollRect* Scroll() const;
    float Spacing() const;
    float PaddingTop() const;
    float PaddingBottom() const;
    std::string NameOf(std::size_t index) const;
    Node* Make(std::size_t index);
    void Bind(Node& row, std::size_t index);
    void Order();

    std::vector<Row> rows_;  // by index
    std::vector<Row> next_;  // kept between syncs, so a scrolled frame allocates nothing
    std::vector<Node*> spare_;
    std::vector<std::unique_ptr<Node>> order_;
    std::size_t count_ = 0;
    bool stale_ = true;      // every built row is to be bound again
    bool syncing_ = false;
    float measured_ = 0;
};

}  // namespace ui
