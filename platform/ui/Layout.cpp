// Layout: rows, columns and grids place their children; fitters size their node to its content.
//
// Widths first, then heights (a wrapped text's height needs its width): for each axis the
// preferred sizes come bottom-up and the sizes and positions are set top-down.
#include <algorithm>
#include <cmath>

#include "platform/ui/Ui.h"

namespace ui {

namespace {

// Sizes and places the children of layout nodes, one axis at a time. LayoutDirty queues a node;
// LayoutPass climbs from each queued node to the outermost layout node governing it and runs
// LayoutAxis from there, widths for all roots before heights. LayoutAxis fits a node to its
// content through Preferred, lets Arrange place the children, then descends, so a parent's size is
// settled before its children use it. Preferred remembers its results in prefMemo_, which is
// cleared for each root and axis.
bool Controls(const Node& n) {
    for (const auto& c : n.Components()) {
        if (!c->IsEnabled() && c->IsAwake()) continue;
        if (c->Is<LayoutGroup>() || c->Is<ContentSizeFitter>()) return true;
    }
    return false;
}

bool InLayout(const Node& n) {
    if (!n.ActiveSelf()) return false;
    const auto* le = n.Get<LayoutElement>();
    return !(le && le->ignoreLayout);
}

float PaddingAlong(const Padding& p, int axis) { return axis == 0 ? p.left + p.right : p.top + p.bottom; }
float PaddingStart(const Padding& p, int axis) { return axis == 0 ? p.left : p.top; }

// Where the block sits in free space along an axis: 0 start, 0.5 middle, 1 end (y from the top).
float AlignFraction(TextAnchor a, int axis) {
    // The anchor counts row by row, three to a row: 5 gives column 2 (fraction 1) and row 1
    // (fraction 0.5).
    const int i = static_cast<int>(a);
    return axis == 0 ? static_cast<float>(i % 3) * 0.5f : static_cast<float>(i / 3) * 0.5f;
}

float Get(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }

// Places a child along one axis: `start` from the parent's left (or top) edge, and `size`.
void SetAlongAxis(Node& child, int axis, float start, float size) {
    // Children of a layout group hang from the parent's top-left corner on that axis.
    Vec2 amin = child.AnchorMin(), amax = child.AnchorMax();
    // Both anchors meet in a point on this axis, so the size delta is the size itself; the other
    // axis keeps its anchors.
    if (axis == 0) { amin.x = 0; amax.x = 0; }
    else { amin.y = 1; amax.y = 1; }
    child.SetAnchors(amin, amax);
    Vec2 sd = child.SizeDelta(), ap = child.AnchoredPosition();
    if (axis == 0) {
        sd.x = size;
        ap.x = start + size * child.Pivot().x;
    } else {
        sd.y = size;
        // `start` counts downward while canvas y goes up, hence the sign: start 10, size 40 and
        // pivot 0.5 put the pivot at -30.
        ap.y = -(start + size * (1 - child.Pivot().y));
    }
    child.SetSizeDelta(sd);
    child.SetAnchoredPosition(ap);
}

int GridColumns(const GridLayout& g, const Node& n, int count) {
    if (count <= 0) return 1;
    switch (g.constraint) {
        case GridLayout::Constraint::FixedColumnCount: return std::max(1, g.constraintCount);
        // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
        case GridLayout::Constraint::FixedRowCount: return std::max(1, (count + std::max(1, g.constraintCount) - 1) / std::max(1, g.constraintCount));
        case GridLayout::Constraint::Flexible: {
            const float inner = n.Size().x - g.padding.left - g.padding.right;
            // One extra gap is added because the last cell has none after it: 320 wide with cells
            // of 100 and gaps of 10 gives 330 / 110 = 3. The lower bound of 1 keeps the divisor
            // from being zero.
            const int fit = static_cast<int>(std::floor((inner + g.spacing.x) / std::max(1.0f, g.cellSize.x + g.spacing.x)));
            return std::clamp(fit, 1, count);
        }
    }
    return 1;
}

}  // namespace

void Ui::LayoutDirty(Node& node) {
    if (node.layoutQueued_) return;
    node.layoutQueued_ = true;
    layoutQueue_.push_back(&node);
}

void Ui::RunLayout() {
    LayoutPass();
    // Rows a list built or moved for where its content now stands are laid out at once.
    if (SyncLists()) LayoutPass();
}

void Ui::LayoutPass() {
    if (layoutQueue_.empty()) return;
    layingOut_ = true;
    // Taken out of the member first, since setting sizes below queues nodes again.
    auto queue = std::move(layoutQueue_);
    layoutQueue_.clear();
    std::vector<Node*> roots;
    for (Node* n : queue) {
        n->layoutQueued_ = false;
        if (!Attached(*n)) continue;
        Node* root = Controls(*n) ? n : nullptr;
        // Climbs only while each parent is itself a layout node; the first plain parent ends it. A
        // text in a row in a column starts from the column.
        for (Node* p = n->parent_; p && Controls(*p); p = p->parent_) root = p;
        if (root && std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
    }
    // A root inside another root is laid out with it.
    std::vector<Node*> top;
    for (Node* r : roots)
        if (std::none_of(roots.begin(), roots.end(), [&](Node* o) { return o != r && o->IsAncestorOf(*r); })) top.push_back(r);
    for (int axis = 0; axis < 2; ++axis) {
        for (Node* r : top) {
            prefMemo_[axis].clear();
            LayoutAxis(*r, axis);
        }
    }
    // Setting sizes marks nodes again; what a pass settled needs no second pass.
    for (Node* n : layoutQueue_) n->layoutQueued_ = false;
    // The flags are reset before this: a node left flagged would be ignored by LayoutDirty from
    // then on.
    layoutQueue_.clear();
    layingOut_ = false;
}

// The first match wins: a LayoutElement's preferred size (negative means unset), then the long
// list, row or column, grid and text, and otherwise the node's current size. A minimum size can
// still raise the result.
float Ui::Preferred(const Node& n, int axis) {
    auto& memo = prefMemo_[axis];
    if (auto it = memo.find(&n); it != memo.end()) return it->second;
    float result = Get(n.Size(), axis);
    const auto* le = n.Get<LayoutElement>();
    if (le && (axis == 0 ? le->preferredWidth : le->preferredHeight) >= 0) {
        result = axis == 0 ? le->preferredWidth : le->preferredHeight;
    } else if (const auto* lg = n.Get<LinearLayout>(); lg && axis == 1 && lg->axis == LinearLayout::Axis::Vertical && n.Get<VirtualList>()) {
        // A long list is as tall as all its rows would make it, built or not.
        result = n.Get<VirtualList>()->ContentHeight();
    } else if (lg) {
        const int along = lg->axis == LinearLayout::Axis::Horizontal ? 0 : 1;
        float total = 0;
        int count = 0;
        for (const auto& c : n.Children()) {
            if (!InLayout(*c)) continue;
            const float p = Preferred(*c, axis);
            // Sizes add up along the layout's direction, while across it the largest child counts.
            // Three children of 50 with spacing 10 and padding 5 at both ends want 150 + 20 + 10 =
            // 180.
            total = axis == along ? total + p : std::max(total, p);
            ++count;
        }
        if (axis == along && count > 1) total += lg->spacing * static_cast<float>(count - 1);
        result = total + PaddingAlong(lg->padding, axis);
    } else if (const auto* grid = n.Get<GridLayout>()) {
        int count = 0;
        for (const auto& c : n.Children()) count += InLayout(*c) ? 1 : 0;
        const int cols = GridColumns(*grid, n, count);
        const int rows = count == 0 ? 0 : (count + cols - 1) / cols;
        const int k = axis == 0 ? std::min(cols, count) : rows;
        const float cell = Get(grid->cellSize, axis), gap = Get(grid->spacing, axis);
        result = static_cast<float>(k) * cell + static_cast<float>(std::max(0, k - 1)) * gap + PaddingAlong(grid->padding, axis);
    } else if (const auto* text = n.Get<Text>()) {
        // A wrapped text is measured at its current width, which the width pass has settled by
        // now; otherwise 0 is passed.
        const Vec2 m = measurer_->Measure(*text, text->FontSize(), axis == 0 ? 0.0f : (text->wrap ? n.Size().x : 0.0f));
        result = Get(m, axis);
    }
    if (le && (axis == 0 ? le->minWidth : le->minHeight) >= 0) result = std::max(result, axis == 0 ? le->minWidth : le->minHeight);
    memo.emplace(&n, result);
    return result;
}

void Ui::LayoutAxis(Node& n, int axis) {
    if (!n.ActiveSelf()) return;
    if (const auto* fitter = n.Get<ContentSizeFitter>()) {
        const auto fit = axis == 0 ? fitter->horizontalFit : fitter->verticalFit;
        if (fit != ContentSizeFitter::Fit::Unconstrained) {
            const float want = Preferred(n, axis);
            Vec2 size = n.Size();
            if (axis == 0) size.x = want;
            else size.y = want;
            n.SetSize(size);
            // A scroll view whose content this is keeps it within its ends.
            Node* p = n.Parent();
            // Two levels cover content directly under the scroll view or under one node in
            // between.
            for (int up = 0; p && up < 2; ++up, p = p->Parent())
                if (auto* scroll = p->Get<ScrollRect>(); scroll && scroll->content == &n) scroll->Clamp();
        }
    }
    if (n.Get<LayoutGroup>()) Arrange(n, axis);
    for (const auto& c : n.Children()) LayoutAxis(*c, axis);
}

void Ui::Arrange(Node& n, int axis) {
    std::vector<Node*> kids;
    for (const auto& c : n.Children())
        if (InLayout(*c)) kids.push_back(c.get());
    if (const auto* grid = n.Get<GridLayout>()) {
        const int count = static_cast<int>(kids.size());
        const int cols = GridColumns(*grid, n, count);
        const int rows = count == 0 ? 0 : (count + cols - 1) / cols;
        const int k = axis == 0 ? std::min(cols, count) : rows;
        const float cell = Get(grid->cellSize, axis), gap = Get(grid->spacing, axis);
        const float block = static_cast<float>(k) * cell + static_cast<float>(std::max(0, k - 1)) * gap;
        const float inner = Get(n.Size(), axis) - PaddingAlong(grid->padding, axis);
        // The alignment splits the free space: 320 inside with a block of 210 leaves 110, so a
        // centred block starts 55 past the padding. A block too large gives a negative remainder
        // and sticks out, on both sides when centred.
        const float start = PaddingStart(grid->padding, axis) + (inner - block) * AlignFraction(grid->childAlignment, axis);
        for (int i = 0; i < count; ++i) {
            const int slot = axis == 0 ? i % cols : i / cols;
            SetAlongAxis(*kids[static_cast<std::size_t>(i)], axis, start + static_cast<float>(slot) * (cell + gap), cell);
        }
        return;
    }
    const auto* lg = n.Get<LinearLayout>();
    if (!lg) return;
    if (lg->reverse) std::reverse(kids.begin(), kids.end());
    const int along = lg->axis == LinearLayout::Axis::Horizontal ? 0 : 1;
    const bool control = axis == 0 ? lg->controlChildWidth : lg->controlChildHeight;
    const bool expand = axis == 0 ? lg->forceExpandWidth : lg->forceExpandHeight;
    const float inner = Get(n.Size(), axis) - PaddingAlong(lg->padding, axis);
    const float align = AlignFraction(lg->childAlignment, axis);
    const float pad = PaddingStart(lg->padding, axis);

    // Rows of a long list stand where their index puts them, whichever of them exist; a child
    // without an index is left where it is.
    if (const auto* list = axis == along && along == 1 ? n.Get<VirtualList>() : nullptr) {
        for (Node* c : kids)
            if (const auto index = list->IndexOf(*c)) list->Place(*c, *index);
        return;
    }
    if (axis != along) {
        for (Node* c : kids) {
            float size = control ? (expand ? inner : Preferred(*c, axis)) : Get(c->Size(), axis);
            SetAlongAxis(*c, axis, pad + (inner - size) * align, size);
        }
        return;
    }
    std::vector<float> sizes, flex;
    float total = 0, flexSum = 0;
    for (Node* c : kids) {
        const float s = control ? Preferred(*c, axis) : Get(c->Size(), axis);
        const auto* le = c->Get<LayoutElement>();
        float f = le ? (axis == 0 ? le->flexibleWidth : le->flexibleHeight) : -1;
        // A negative or missing flexible size falls back to the group's expand setting, so an
        // explicit 0 opts a child out.
        if (f < 0) f = expand ? 1 : 0;
        sizes.push_back(s);
        flex.push_back(f);
        total += s;
        flexSum += f;
    }
    if (kids.size() > 1) total += lg->spacing * static_cast<float>(kids.size() - 1);
    const float extra = inner - total;
    float pos = pad;
    // The block is shifted only when no child takes the free space, or that space would be spent
    // twice.
    if (extra > 0 && flexSum <= 0) pos += extra * align;
    for (std::size_t i = 0; i < kids.size(); ++i) {
        // Free space goes out in proportion: 100 spare with weights 1 and 3 gives 25 and 75. When
        // space is short, children are not shrunk but run past the end.
        const float share = extra > 0 && flexSum > 0 ? extra * flex[i] / flexSum : 0;
        const float slot = sizes[i] + share;
        // Without size control the child keeps its size and is aligned in its widened slot: 60 in
        // a slot of 100, centred, moves 20 in.
        const float size = control ? slot : sizes[i];
        SetAlongAxis(*kids[i], axis, pos + (slot - size) * align, size);
        pos += slot + lg->spacing;
    }
}

}  // namespace ui
