// VirtualList: the rows of a long column, built for the window over its scroll view.
#include "platform/ui/VirtualList.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/ui/Ui.h"

namespace ui {

ScrollRect* VirtualList::Scroll() const {
    // The view whose content this is: the content's parent, or the one above a viewport.
    Node* p = node().Parent();
    for (int up = 0; p && up < 2; ++up, p = p->Parent())
        if (auto* s = p->Get<ScrollRect>(); s && s->content == &node()) return s;
    return nullptr;
}

float VirtualList::Spacing() const {
    const auto* column = node().Get<LinearLayout>();
    return column ? column->spacing : 0;
}

float VirtualList::PaddingTop() const {
    const auto* column = node().Get<LinearLayout>();
    return column ? column->padding.top : 0;
}

float VirtualList::PaddingBottom() const {
    const auto* column = node().Get<LinearLayout>();
    return column ? column->padding.bottom : 0;
}

float VirtualList::RowHeight() const { return rowHeight > 0 ? rowHeight : measured_; }

// As the column would sum the rows: padding, the rows, a gap between each two.
float VirtualList::ContentHeight() const {
    float total = static_cast<float>(count_) * RowHeight();
    if (count_ > 1) total += Spacing() * static_cast<float>(count_ - 1);
    return total + PaddingTop() + PaddingBottom();
}

float VirtualList::SlotTop(std::size_t index) const { return PaddingTop() + static_cast<float>(index) * (RowHeight() + Spacing()); }

void VirtualList::Place(Node& row, std::size_t index) const {
    // Where the column would put it: hanging from the content's top edge.
    const auto* column = node().Get<LinearLayout>();
    const float size = column && column->controlChildHeight ? RowHeight() : row.Size().y;
    row.SetAnchors({row.AnchorMin().x, 1}, {row.AnchorMax().x, 1});
    Vec2 sd = row.SizeDelta(), ap = row.AnchoredPosition();
    sd.y = size;
    ap.y = -(SlotTop(index) + size * (1 - row.Pivot().y));
    row.SetSizeDelta(sd);
    row.SetAnchoredPosition(ap);
}

std::string VirtualList::NameOf(std::size_t index) const { return rowName ? rowName(index) : "Row" + std::to_string(index); }

Node* VirtualList::RowOf(std::size_t index) const {
    const auto it = std::lower_bound(rows_.begin(), rows_.end(), index, [](const Row& r, std::size_t i) { return r.index < i; });
    if (it == rows_.end() || it->index != index) return nullptr;
    Node* n = it->node.Get();
    return n && !n->IsDestroyed() ? n : nullptr;
}

std::optional<std::size_t> VirtualList::IndexOf(const Node& row) const {
    for (const Row& r : rows_)
        if (r.node.Get() == &row) return r.index;
    return std::nullopt;
}

void VirtualList::SetCount(std::size_t count) {
    count_ = count;
    stale_ = true;
    node().MarkLayoutDirty();
    Sync();
}

void VirtualList::Refresh() {
    stale_ = true;
    Sync();
}

void VirtualList::OnEnable() {
    ui().ListShown(*this);
    node().MarkLayoutDirty();
    Sync();
}

void VirtualList::OnDisable() { ui().ListHidden(*this); }

void VirtualList::OnDestroy() { ui().ListHidden(*this); }

void VirtualList::Bind(Node& row, std::size_t index) {
    if (!bindRow) return;
    try {
        bindRow(row, index);
    } catch (const std::exception& e) {
        ui().log().Error(row.Path() + ": " + e.what());
    }
}

Node* VirtualList::Make(std::size_t index) {
    try {
        return &makeRow(node(), NameOf(index));
    } catch (const std::exception& e) {
        ui().log().Error(node().Path() + ": " + e.what());
        return nullptr;
    }
}

void VirtualList::Order() {
    auto& children = node().children_;
    const std::size_t n = rows_.size();
    const auto rowAt = [&](std::size_t i) { return rows_[i].node.Get(); };
    bool ordered = children.size() >= n;
    for (std::size_t i = 0; ordered && i < n; ++i) ordered = children[i].get() == rowAt(i);
    if (ordered) return;
    // Rows stand in their slots whatever their order, so this needs no layout (a scrolled
    // frame would otherwise lay the whole window out again). A scroll turns the order round:
    // the row that left one end now stands for an item at the other.
    ui().Touch();
    if (children.size() == n && n > 0) {
        std::size_t k = 0;
        while (k < n && children[k].get() != rowAt(0)) ++k;
        bool turned = k < n;
        for (std::size_t i = 0; turned && i < n; ++i) turned = children[(k + i) % n].get() == rowAt(i);
        if (turned) {
            std::rotate(children.begin(), children.begin() + static_cast<std::ptrdiff_t>(k), children.end());
            return;
        }
    }
    // Otherwise the rows in item order, then anything else as it stood.
    order_.clear();
    order_.resize(rows_.size());
    std::vector<std::unique_ptr<Node>> rest;
    for (auto& child : children) {
        const auto index = IndexOf(*child);
        if (!index) {
            rest.push_back(std::move(child));
            continue;
        }
        const auto at = std::lower_bound(rows_.begin(), rows_.end(), *index, [](const Row& r, std::size_t i) { return r.index < i; });
        order_[static_cast<std::size_t>(at - rows_.begin())] = std::move(child);
    }
    for (auto& child : rest) order_.push_back(std::move(child));
    children.swap(order_);
    order_.clear();
}

bool VirtualList::Sync() {
    if (syncing_ || !IsEnabled()) return false;
    syncing_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{syncing_};

    // Rows someone else destroyed are no longer the list's.
    std::erase_if(rows_, [&](const Row& r) {
        const Node* n = r.node.Get();
        return !n || n->IsDestroyed() || n->Parent() != &node();
    });
    if (count_ == 0 || !makeRow) {
        if (rows_.empty() && !stale_) return false;
        for (const Row& r : rows_) r.node.Get()->Destroy();
        rows_.clear();
        stale_ = false;
        return true;
    }
    bool changed = false;
    if (RowHeight() <= 0) {
        // The first row tells the height of them all.
        if (rows_.empty()) {
            auto scope = ui().Building();
            Node* first = Make(0);
            if (!first) return false;
            Bind(*first, 0);
            rows_.push_back({0, first->Ref()});
            changed = true;
        }
        const Node& first = *rows_.front().node.Get();
        const auto* element = first.Get<LayoutElement>();
        measured_ = element && element->preferredHeight >= 0 ? element->preferredHeight : first.Size().y;
        if (measured_ <= 0) {
            ui().log().Error(node().Path() + ": a list's rows need a height");
            return changed;
        }
    }

    // The window: as many slots as the view can overlap wherever it stands (so scrolling
    // hands rows over and never builds or drops one), from the first it overlaps now.
    const ScrollRect* scroll = Scroll();
    const Node& view = scroll ? scroll->View() : node();
    const float pitch = RowHeight() + Spacing();
    float top = 0, height = 0;  // the view's top edge below the content's, and its height, in content units
    if (const float scale = node().LocalScale().y; node().Parent() == &view && scale > 0) {
        // In the view's own space: nothing up the tree needs working out after a scroll.
        const Rect v = view.LocalRect();
        const float contentTop = node().LocalPosition().y + scale * (1 - node().Pivot().y) * node().Size().y;
        top = (contentTop - v.Top()) / scale;
        height = v.h / scale;
    } else if (const float worldScale = std::abs(node().WorldScale().y); worldScale > 0) {
        const Rect c = node().WorldRect(), v = view.WorldRect();
        top = (c.Top() - v.Top()) / worldScale;
        height = v.h / worldScale;
    }
    const std::size_t span = pitch > 0 ? static_cast<std::size_t>(std::min(std::ceil(height / pitch), 1e6f)) + 1 : count_;
    const std::size_t rows = std::min(count_, span);
    const float slot = pitch > 0 ? std::floor((top - PaddingTop()) / pitch) : 0;
    std::size_t first = slot > 0 ? static_cast<std::size_t>(std::min(slot, static_cast<float>(count_))) : 0;
    first = std::min(first, count_ - rows);

    if (!stale_ && rows_.size() == rows && rows_.front().index == first) return changed;

    auto scope = ui().Building();
    spare_.clear();
    for (const Row& r : rows_)
        if (r.index < first || r.index >= first + rows) spare_.push_back(r.node.Get());
    next_.clear();
    std::size_t k = 0;
    for (std::size_t i = first; i < first + rows; ++i) {
        while (k < rows_.size() && rows_[k].index < i) ++k;
        if (k < rows_.size() && rows_[k].index == i) {
            // Still in view: where it was, bound again only for new items.
            if (stale_) Bind(*rows_[k].node.Get(), i);
            next_.push_back(std::move(rows_[k++]));
            continue;
        }
        Node* n = nullptr;
        if (!spare_.empty()) {
            n = spare_.back();
            spare_.pop_back();
            ui().NodeRecycled(*n);
            n->Rename(NameOf(i));
        } else {
            n = Make(i);
            if (!n) break;
        }
        Place(*n, i);
        Bind(*n, i);
        next_.push_back({i, n->Ref()});
    }
    for (Node* n : spare_) n->Destroy();
    spare_.clear();
    rows_.swap(next_);
    next_.clear();
    stale_ = false;
    Order();
    return true;
}

}  // namespace ui
