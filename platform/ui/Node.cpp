// Node and Component: the tree, its rectangles and the lifecycle hooks' entry points.
#include "platform/ui/Node.h"

#include <algorithm>
#include <deque>

#include "platform/Game.h"
#include "platform/ui/Ui.h"

namespace ui {

namespace {
// Keeps the node tree and works out rectangles only when asked. Setters store a value and mark
// what it reaches: localDirty_ for the place in the parent, extentDirty_ up the ancestors for what
// a subtree covers, and a stamp held by Ui for canvas positions. Readers go through EnsureLocal,
// EnsureWorld or LocalExtent, which refresh the stale part, parents before children for places and
// children before parents for extents. Changes of activation, layout and destruction are passed on
// to Ui.
Rect Normalized(Rect r) {
    if (r.w < 0) { r.x += r.w; r.w = -r.w; }
    if (r.h < 0) { r.y += r.h; r.h = -r.h; }
    return r;
}
Rect Union(const Rect& a, const Rect& b) {
    const float l = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
    return {l, bottom, std::max(a.Right(), b.Right()) - l, std::max(a.Top(), b.Top()) - bottom};
}
bool Stretched(const Node& n) { return n.AnchorMin().x != n.AnchorMax().x || n.AnchorMin().y != n.AnchorMax().y; }
}  // namespace

std::uint32_t detail::NextComponentTag() {
    static std::atomic<std::uint32_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

// ---------------------------------------------------------------- Component

Component::~Component() = default;

Ui& Component::ui() const { return node_->ui(); }
Game& Component::game() const { return node_->ui().game(); }

long Component::StartSequence(Sequence sequence) {
    if (!node_->ActiveInHierarchy()) {
        ui().log().Error(node_->Path() + ": a sequence cannot start while the node is hidden");
        return 0;
    }
    return ui().Sequences().Start(this, std::move(sequence));
}

void Component::StopSequences() { ui().Sequences().StopOwner(this); }

std::size_t Component::RunningSequences() const { return node_->ui().Sequences().Count(this); }

// ---------------------------------------------------------------- Node

Node::Node(Ui& ui, Node* parent, std::string name) : ui_(&ui), parent_(parent), name_(std::move(name)) {}

Node::~Node() = default;

void Node::CheckName(const std::string& name, const Node* except) const {
    for (const auto& c : children_)
        if (c.get() != except && c->name_ == name) throw UiError(Path() + ": a child named \"" + name + "\" already exists");
}

void Node::Rename(std::string name) {
    // The node itself is excepted, so renaming it to its current name passes; one queued for
    // destruction is not checked at all.
    if (parent_ && !destroyQueued_) parent_->CheckName(name, this);
    name_ = std::move(name);
}

std::string Node::Path() const {
    std::vector<const Node*> chain;
    // The root has no parent and is left out, so paths start below it; the root's own path is its
    // name.
    for (const Node* n = this; n && n->parent_; n = n->parent_) chain.push_back(n);
    std::string p;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!p.empty()) p += '/';
        p += (*it)->name_;
    }
    return p.empty() ? name_ : p;
}

Node& Node::AddChild(std::string name) {
    CheckName(name, nullptr);
    children_.push_back(std::make_unique<Node>(*ui_, this, std::move(name)));
    ExtentChanged();
    MarkLayoutDirty();
    ui_->Touch();
    return *children_.back();
}

Node* Node::Child(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

Node* Node::Find(std::string_view path) const {
    const Node* n = this;
    while (!path.empty() && n) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        // An empty part is skipped, so "a//b" finds the same as "a/b"; an empty path never enters
        // the loop and gives the node itself.
        n = part.empty() ? n : n->Child(part);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Node*>(n);
}

Node* Node::FindDeep(std::string_view name) const {
    std::deque<const Node*> queue;
    for (const auto& c : children_) queue.push_back(c.get());
    while (!queue.empty()) {
        const Node* n = queue.front();
        queue.pop_front();
        if (n->name_ == name) return const_cast<Node*>(n);
        for (const auto& c : n->children_) queue.push_back(c.get());
    }
    return nullptr;
}

Node& Node::At(std::string_view path) const {
    if (Node* n = Find(path)) return *n;
    throw UiError(Path() + ": no node at \"" + std::string(path) + "\"");
}

int Node::SiblingIndex() const {
    if (!parent_) return 0;
    for (std::size_t i = 0; i < parent_->children_.size(); ++i)
        if (parent_->children_[i].get() == this) return static_cast<int>(i);
    return -1;
}

// The index is the final position, counted with the node already taken out: moving A to 2 in A B C
// D gives B C A D. Values out of range are clamped.
void Node::SetSiblingIndex(int index) {
    if (!parent_ || destroyQueued_) return;
    auto& v = parent_->children_;
    const int from = SiblingIndex();
    const int to = std::clamp(index, 0, static_cast<int>(v.size()) - 1);
    if (from < 0 || from == to) return;
    auto moved = std::move(v[static_cast<std::size_t>(from)]);
    v.erase(v.begin() + from);
    v.insert(v.begin() + to, std::move(moved));
    parent_->MarkLayoutDirty();
    ui_->Touch();
}

bool Node::IsAncestorOf(const Node& other) const {
    for (const Node* n = other.parent_; n; n = n->parent_)
        if (n == this) return true;
    return false;
}

void Node::MoveTo(Node& newParent) {
    if (&newParent == parent_ || destroyQueued_ || !parent_) return;
    // Both checks throw before anything is changed, so a refused move leaves the tree as it was.
    if (&newParent == this || IsAncestorOf(newParent)) throw UiError(Path() + ": cannot move a node under itself");
    newParent.CheckName(name_, nullptr);
    const bool wasActive = ActiveInHierarchy();
    auto& v = parent_->children_;
    auto it = std::find_if(v.begin(), v.end(), [&](const auto& c) { return c.get() == this; });
    // Ownership is held here between the two lists; erasing the entry while it still owned the
    // node would destroy it.
    std::unique_ptr<Node> self = std::move(*it);
    v.erase(it);
    Node* old = parent_;
    parent_ = &newParent;
    newParent.children_.push_back(std::move(self));
    old->MarkLayoutDirty();
    newParent.MarkLayoutDirty();
    old->ExtentChanged();
    ExtentChanged();
    MarkRectDirty();
    const bool nowActive = ActiveInHierarchy();
    if (wasActive && !nowActive) ui_->NodeDeactivated(*this);
    else if (!wasActive && nowActive) ui_->NodeActivated(*this);
}

void Node::Destroy() {
    if (destroyQueued_) return;
    ui_->QueueDestroy(*this);
}

// Ends only when the list is empty, so it needs Destroy to take each child out of children_ at
// once.
void Node::DestroyChildren() {
    while (!children_.empty()) children_.back()->Destroy();
}

bool Node::ActiveInHierarchy() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->active_ || n->destroyQueued_) return false;
    return true;
}

void Node::SetActive(bool active) {
    if (active_ == active) return;
    // Under a hidden parent the flag changes without a call to Ui, as the node stays inactive in
    // the hierarchy either way.
    const bool parentActive = !parent_ || parent_->ActiveInHierarchy();
    active_ = active;
    if (parentActive && !destroyQueued_) {
        if (active) ui_->NodeActivated(*this);
        else ui_->NodeDeactivated(*this);
    }
    if (parent_) {
        parent_->MarkLayoutDirty();
        // The parent is marked directly because LocalExtent skips hidden children: a hidden node
        // can be stale under a clean parent, and a walk from the node itself would stop at once.
        parent_->ExtentChanged();
    }
    ui_->Touch();
}

// ---------------------------------------------------------------- rectangle

void Node::MarkRectDirty() { Replaced(true); }

// A node's own rectangle is kept in its parent's space, so only what a change reaches is
// worked out again: a move, the node itself; a new size, its children too (they hang from its
// edges), and theirs where they stretch with it. Canvas positions all follow from those,
// looked up again after any change (a walk down the tree works them out on its way).
void Node::Replaced(bool resized) {
    localDirty_ = true;
    if (resized) ResizedBelow();
    ui_->GeometryChanged();
    ui_->Touch();
}

// A child with point anchors moves but keeps its size, so its own children stay valid and the walk
// stops there. Ancestors' extents are not marked here; the setters that resize call ExtentChanged
// first.
void Node::ResizedBelow() {
    for (const auto& c : children_) {
        c->localDirty_ = true;
        if (!Stretched(*c)) continue;
        // It takes this node's size, and passes it on: what it covers changes too.
        c->extentDirty_ = true;
        c->ResizedBelow();
    }
}

void Node::MarkLayoutDirty() { ui_->LayoutDirty(*this); }

void Node::SetAnchors(Vec2 min, Vec2 max) {
    // Unchanged values return early, so layout can set the same numbers again without making any
    // cache stale.
    if (anchorMin_ == min && anchorMax_ == max) return;
    anchorMin_ = min;
    anchorMax_ = max;
    ExtentChanged();
    Replaced(true);
    MarkLayoutDirty();
}

void Node::SetPivot(Vec2 pivot) {
    if (pivot_ == pivot) return;
    pivot_ = pivot;
    ExtentChanged();
    Replaced(true);  // the children hang from the pivot
}

void Node::SetAnchoredPosition(Vec2 position) {
    if (anchoredPosition_ == position) return;
    anchoredPosition_ = position;
    // The node's own extent is kept around its pivot and does not change with a move; the parent's
    // does. No layout is queued either.
    if (parent_) parent_->ExtentChanged();
    Replaced(false);
}

void Node::SetSizeDelta(Vec2 sizeDelta) {
    if (sizeDelta_ == sizeDelta) return;
    sizeDelta_ = sizeDelta;
    ExtentChanged();
    Replaced(true);
    MarkLayoutDirty();
}

void Node::SetLocalScale(Vec3 scale) {
    if (scale_ == scale) return;
    scale_ = scale;
    if (parent_) parent_->ExtentChanged();
    // Scale enters neither size_ nor localPos_, so the local rectangle stays valid; only canvas
    // places and the parent's extent change.
    ui_->GeometryChanged();
    ui_->Touch();
}

void Node::SetStretch(float left, float bottom, float right, float top) {
    SetAnchors({0, 0}, {1, 1});
    SetSizeDelta({-(left + right), -(bottom + top)});
    // Offsets the pivot so that both insets hold. In a parent 400 wide, insets 10 and 30 with
    // pivot 0.5 give size 360 and position -10: the pivot lies 190 from the left and the edge at
    // 10.
    SetAnchoredPosition({left - pivot_.x * (left + right), bottom - pivot_.y * (bottom + top)});
}

void Node::SetSize(Vec2 size) {
    EnsureLocal();
    // size_ minus sizeDelta_ is the span between the anchors, current only after EnsureLocal. With
    // a span of 400, asking for 300 stores -100.
    SetSizeDelta(size - (size_ - sizeDelta_));
}

void Node::Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot) {
    SetAnchor(anchor);
    SetPivot(pivot);
    SetSizeDelta(size);
    SetAnchoredPosition(position);
}

void Node::EnsureLocal() const {
    if (!localDirty_) return;
    if (!parent_) {
        size_ = ui_->CanvasSize();
        localPos_ = {};
        localDirty_ = false;
        return;
    }
    parent_->EnsureLocal();
    const Vec2 psize = parent_->size_;
    const Vec2 pmin = Vec2{-parent_->pivot_.x * psize.x, -parent_->pivot_.y * psize.y};
    const Vec2 amin = pmin + anchorMin_ * psize;
    const Vec2 amax = pmin + anchorMax_ * psize;
    size_ = (amax - amin) + sizeDelta_;
    // Measured from the parent's pivot: in a parent 400 wide with pivot 0.5, an anchor at 1 lies
    // at 200, and an anchored position of -20 puts the node at 180.
    localPos_ = amin + (amax - amin) * pivot_ + anchoredPosition_;
    localDirty_ = false;
}

void Node::EnsureWorld() const {
    EnsureLocal();
    const std::uint64_t now = ui_->GeometryStamp();
    // A matching stamp means the kept place is current, so the walk up the ancestors is skipped.
    if (worldStamp_ == now) return;
    if (parent_) {
        parent_->EnsureWorld();
        PlaceIn(parent_->worldOrigin_, parent_->worldScale_);
    } else {
        worldOrigin_ = {};
        worldScale_ = {scale_.x, scale_.y};
    }
    worldStamp_ = now;
}

// Needs localPos_ to be current and leaves worldStamp_ alone; EnsureWorld sees to both. The offset
// takes the parent's scale, not the node's own: origin 100, scale 2 and position 30 give 160.
void Node::PlaceIn(Vec2 parentOrigin, Vec2 parentScale) const {
    worldScale_ = parentScale * Vec2{scale_.x, scale_.y};
    worldOrigin_ = parentOrigin + parentScale * localPos_;
}

Vec3 Node::LocalPosition() const {
    EnsureLocal();
    return {localPos_.x, localPos_.y, 0};
}

void Node::SetLocalPosition(Vec3 position) {
    EnsureLocal();
    const Vec2 reference = localPos_ - anchoredPosition_;
    SetAnchoredPosition(position.XY() - reference);
}

Vec2 Node::Size() const {
    EnsureLocal();
    return size_;
}

Rect Node::LocalRect() const {
    EnsureLocal();
    return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y};
}

Vec2 Node::WorldScale() const {
    EnsureWorld();
    return worldScale_;
}

Rect Node::WorldRect() const {
    EnsureWorld();
    return PlacedRect();
}

Rect Node::PlacedRect() const {
    const Vec2 min = worldOrigin_ + worldScale_ * Vec2{-pivot_.x * size_.x, -pivot_.y * size_.y};
    Vec2 size = worldScale_ * size_;
    Rect r{min.x, min.y, size.x, size.y};
    // A negative scale turns the rectangle over: 100 wide at scale -1 with a centred pivot starts
    // at +50 with width -100, and becomes -50 with width 100.
    if (r.w < 0) { r.x += r.w; r.w = -r.w; }
    if (r.h < 0) { r.y += r.h; r.h = -r.h; }
    return r;
}

// ---------------------------------------------------------------- extent

void Node::ExtentChanged() {
    // A stale node has stale ancestors (a clean one was computed from clean children), so
    // the walk stops at the first one already marked.
    for (Node* n = this; n && !n->extentDirty_; n = n->parent_) n->extentDirty_ = true;
}

const Rect& Node::LocalExtent() const {
    if (!extentDirty_) return extent_;
    Rect e = Normalized(LocalRect());
    for (const auto& c : children_) {
        if (!c->active_) continue;
        const Rect ce = c->LocalExtent();
        // LocalExtent may answer from its cache without refreshing localPos_, which is read next.
        c->EnsureLocal();
        const Vec2 p = c->localPos_;
        // Brings the child's extent into this node's space: a child at 50 with scale 2 and an
        // extent from -10 to 10 covers 30 to 70.
        e = Union(e, Normalized({p.x + c->scale_.x * ce.x, p.y + c->scale_.y * ce.y, c->scale_.x * ce.w, c->scale_.y * ce.h}));
    }
    extent_ = e;
    extentDirty_ = false;
    return extent_;
}

Rect Node::WorldExtent() const {
    EnsureWorld();
    return PlacedExtent();
}

// Reads the kept canvas place as it is, so EnsureWorld or PlaceIn must have run first.
Rect Node::PlacedExtent() const {
    const Rect e = LocalExtent();
    return Normalized({worldOrigin_.x + worldScale_.x * e.x, worldOrigin_.y + worldScale_.y * e.y, worldScale_.x * e.w, worldScale_.y * e.h});
}

// ---------------------------------------------------------------- components

void Node::AttachComponent(std::unique_ptr<Component> c) {
    // Set before ComponentAdded, since ui() and game() go through node_ and a component added to
    // an active node is woken.
    c->node_ = this;
    components_.push_back(std::move(c));
    ui_->ComponentAdded(*components_.back());
    MarkLayoutDirty();
    ui_->Touch();
}

}  // namespace ui
