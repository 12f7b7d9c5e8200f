// Ui: scenes, the frame, the lifecycle walks, the dispatcher and the draw list.
#include "platform/ui/Ui.h"

#include <algorithm>

#include "platform/Game.h"
#include "platform/Log.h"

namespace ui {

namespace {
// Drives a scene tree and a persistent tree through a frame. Tick opens a save, runs pending Start
// hooks, sequences and loads, then the action-end hooks, layout and queued destruction, and
// switches scene last. Component hooks go through Dispatch, which logs exceptions and, outside a
// frame, wraps the whole action in one save. Activation runs parent first through Wake, teardown
// children first through DisableTree and then DestroyTree; removed nodes sit in graveyard_ until
// the frame's end, and Forget must clear stored pointers before they are freed. CollectDrawList
// walks both trees into a list sorted by layer.
int Depth(const Node& n) {
    int d = 0;
    for (const Node* p = n.Parent(); p; p = p->Parent()) ++d;
    return d;
}
std::vector<Node*> ChildSnapshot(const Node& n) {
    std::vector<Node*> out;
    out.reserve(n.ChildCount());
    for (const auto& c : n.Children()) out.push_back(c.get());
    return out;
}
}  // namespace

// A rough size without font data: each code point is half the font size wide, and lines break at
// any character. Size 20 with maxWidth 45 gives 10 a character, so with wrap on the fifth would
// reach 50 and starts a second line; five characters measure 40 wide and 2 * 20 * lineSpacing
// high. Empty text is one line high and has no width.
Vec2 EstimateMeasurer::Measure(const Text& text, float fontSize, float maxWidth) {
    const std::string plain = text.PlainText();
    float lineWidth = 0, widest = 0;
    int lines = 1;
    const float charWidth = fontSize * 0.5f;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const auto c = static_cast<unsigned char>(plain[i]);
        if ((c & 0xC0) == 0x80) continue;  // UTF-8 continuation byte
        if (c == '\n') {
            widest = std::max(widest, lineWidth);
            lineWidth = 0;
            ++lines;
            continue;
        }
        if (text.wrap && maxWidth > 0 && lineWidth + charWidth > maxWidth && lineWidth > 0) {
            widest = std::max(widest, lineWidth);
            lineWidth = 0;
            ++lines;
        }
        lineWidth += charWidth;
    }
    widest = std::max(widest, lineWidth);
    return {widest, static_cast<float>(lines) * fontSize * text.lineSpacing};
}

Ui::Ui(Game& game)
    : game_(game),
      sequencer_([this](Component* owner, std::exception_ptr error) {
          std::string what = owner ? "Sequence of " + owner->node().Path() : std::string("Sequence");
          try {
              std::rethrow_exception(error);
          } catch (const std::exception& e) {
              log().Error(what + ": " + e.what());
          } catch (...) {
              log().Error(what + ": unknown error");
          }
      }),
      measurer_(std::make_unique<EstimateMeasurer>()) {
    scene_ = std::make_unique<Node>(*this, nullptr, "Scene");
    persistent_ = std::make_unique<Node>(*this, nullptr, "Persistent");
}

// The sequencer is declared after the trees, so its chains go before the nodes they touch.
Ui::~Ui() = default;

Log& Ui::log() const { return game_.Logger(); }

// ---------------------------------------------------------------- scenes

void Ui::RegisterScene(int index, SceneBuilder build) { builders_[index] = std::move(build); }

// Only noted; the switch comes at the end of a Tick, and a later request before then replaces this
// one.
void Ui::LoadScene(int index) { pendingScene_ = index; }

std::shared_ptr<AsyncLoad> Ui::LoadSceneAsync(int index) {
    auto load = std::make_shared<AsyncLoad>();
    load->scene_ = index;
    asyncLoads_.push_back(load);
    return load;
}

void Ui::SwitchScene(int index) {
    auto it = builders_.find(index);
    if (it == builders_.end()) {
        log().Error("Scene " + std::to_string(index) + " is not registered");
        return;
    }
    ClearPointer();
    SetFocused(nullptr);
    // The old scene leaves: hidden, then destroyed, children first.
    DisableTree(*scene_, true);
    DestroyTree(*scene_);
    // The next assignment frees these nodes, so queues and pointers naming them are cleared while
    // their ancestry can still be walked.
    for (const auto& c : scene_->Children()) Forget(*c);
    scene_ = std::make_unique<Node>(*this, nullptr, "Scene");
    sceneIndex_ = index;
    {
        auto scope = Building();
        Dispatch("Building scene " + std::to_string(index), [&] { it->second(*scene_); });
    }
    Touch();
}

Node* Ui::Find(std::string_view path) const {
    if (Node* n = scene_->Find(path); n && n != scene_.get()) return n;
    if (Node* n = persistent_->Find(path); n && n != persistent_.get()) return n;
    return nullptr;
}

Node* Ui::FindDeep(std::string_view name) const {
    if (Node* n = scene_->FindDeep(name)) return n;
    return persistent_->FindDeep(name);
}

// ---------------------------------------------------------------- lifecycle

void Ui::EndBuild() {
    // Builds nest; only the outermost end wakes what was gathered.
    if (--building_ > 0) return;
    auto pending = std::move(pendingWake_);
    pendingWake_.clear();
    // Parents wake before their children. A node is queued once per added component and may appear
    // repeatedly; awake_ and enabled_ keep the repeats from running its hooks again.
    std::stable_sort(pending.begin(), pending.end(), [](Node* a, Node* b) { return Depth(*a) < Depth(*b); });
    for (Node* n : pending)
        if (n->ActiveInHierarchy()) Wake(*n);
}

// During a build the node is queued for EndBuild, so its hooks run once the tree around it stands;
// otherwise it wakes at once if shown.
void Ui::ComponentAdded(Component& c) {
    if (building_ > 0) {
        pendingWake_.push_back(&c.node());
        return;
    }
    if (c.node().ActiveInHierarchy()) Wake(c.node());
}

void Ui::NodeActivated(Node& node) {
    if (building_ > 0) {
        pendingWake_.push_back(&node);
        return;
    }
    Wake(node);
}

void Ui::NodeDeactivated(Node& node) { DisableTree(node, false); }

// Shown goes parent first: each component wakes (once) and is enabled, then the children.
void Ui::Wake(Node& node) {
    if (!node.ActiveInHierarchy()) return;
    // By index with the size read each time, since Awake or OnEnable may add components to this
    // node.
    for (std::size_t i = 0; i < node.components_.size(); ++i) {
        Component& c = *node.components_[i];
        if (c.destroyed_ || !node.ActiveInHierarchy()) continue;
        if (!c.awake_) {
            c.awake_ = true;
            Dispatch("Awake of " + node.Path(), [&] { c.Awake(); });
        }
        // Awake may have hidden the node, in which case OnEnable waits for a later Wake.
        if (!c.enabled_ && node.ActiveInHierarchy()) {
            c.enabled_ = true;
            Dispatch("OnEnable of " + node.Path(), [&] { c.OnEnable(); });
            if (!c.started_ && !c.startQueued_) {
                // Start is put off to RunStarts; the flag stops a hide and show before then from
                // queuing it twice.
                c.startQueued_ = true;
                startQueue_.push_back(&c);
            }
        }
    }
    for (Node* child : ChildSnapshot(node))
        if (child->parent_ == &node && child->active_) Wake(*child);
}

void Ui::EnableTree(Node& node) { Wake(node); }

// Hidden goes children first, last to first, then the node's components, last to first.
// `force`: the node leaves (destroyed, or its scene unloaded) whatever its flags say.
void Ui::DisableTree(Node& node, bool force) {
    auto children = ChildSnapshot(node);
    for (auto it = children.rbegin(); it != children.rend(); ++it) DisableTree(**it, force);
    for (std::size_t i = node.components_.size(); i-- > 0;) {
        Component& c = *node.components_[i];
        if (!c.enabled_) continue;
        if (!force && node.ActiveInHierarchy()) continue;  // shown again meanwhile
        // Cleared before the hook runs, so a nested DisableTree reached from OnDisable finds
        // nothing left to do for this component.
        c.enabled_ = false;
        sequencer_.StopOwner(&c);
        Dispatch("OnDisable of " + node.Path(), [&] { c.OnDisable(); });
    }
    if (focused_ && &focused_->node() == &node) SetFocused(nullptr);
}

void Ui::DestroyTree(Node& node) {
    auto children = ChildSnapshot(node);
    for (auto it = children.rbegin(); it != children.rend(); ++it) DestroyTree(**it);
    for (std::size_t i = node.components_.size(); i-- > 0;) {
        Component& c = *node.components_[i];
        if (c.destroyed_) continue;
        c.destroyed_ = true;
        sequencer_.StopOwner(&c);
        RemoveBackHandlers(&c);
        RemoveActionEndHooks(&c);
        if (c.awake_) Dispatch("OnDestroy of " + node.Path(), [&] { c.OnDestroy(); });
    }
}

void Ui::RunStarts() {
    if (startQueue_.empty()) return;
    // Taken out whole, so components enabled by a Start hook queue for the next call.
    auto queue = std::move(startQueue_);
    startQueue_.clear();
    // Deepest first, the reverse of Wake: a child's Start runs before that of a parent queued with
    // it.
    std::stable_sort(queue.begin(), queue.end(), [](Component* a, Component* b) { return Depth(a->node()) > Depth(b->node()); });
    for (Component* c : queue) {
        // Reset before the checks, so a component hidden before its Start is queued again when
        // Wake next enables it.
        c->startQueued_ = false;
        if (c->started_ || !c->enabled_ || c->destroyed_) continue;
        c->started_ = true;
        Dispatch("Start of " + c->node().Path(), [&] { c->Start(); });
    }
}

// Takes the node from its parent now but keeps it alive in graveyard_; OnDisable and OnDestroy run
// in FlushDestroyed. Roots, nodes without a parent and nodes already queued are ignored.
void Ui::QueueDestroy(Node& node) {
    if (!node.parent_ || &node == scene_.get() || &node == persistent_.get()) return;
    if (node.destroyQueued_) return;
    Node* parent = node.parent_;
    auto& v = parent->children_;
    auto it = std::find_if(v.begin(), v.end(), [&](const auto& c) { return c.get() == &node; });
    if (it == v.end()) return;
    node.destroyQueued_ = true;
    // Sequences stop at once; the hooks run at the end of the frame.
    std::vector<Component*> comps;
    node.CollectInChildren(comps);
    for (Component* c : comps) sequencer_.StopOwner(c);
    if (pressNode_ && (pressNode_ == &node || node.IsAncestorOf(*pressNode_))) ClearPointer();
    if (focused_ && (&focused_->node() == &node || node.IsAncestorOf(focused_->node()))) focused_ = nullptr;
    if (hovered_ && (&hovered_->node() == &node || node.IsAncestorOf(hovered_->node()))) hovered_ = nullptr;
    // Ownership moves first, then the emptied slot is erased, so the erase frees no node.
    graveyard_.push_back(std::move(*it));
    v.erase(it);
    parent->MarkLayoutDirty();
    parent->ExtentChanged();
    Touch();
}

void Ui::FlushDestroyed() {
    // Hooks may queue further nodes, so batches repeat until none is left.
    while (!graveyard_.empty()) {
        auto dead = std::move(graveyard_);
        graveyard_.clear();
        for (auto& n : dead) {
            DisableTree(*n, true);
            DestroyTree(*n);
        }
        // Comes after the hooks of the whole batch, since a hook can still queue a reference to
        // one of these nodes; they are freed when dead goes out of scope.
        for (auto& n : dead) Forget(*n);
    }
}

// Drops every reference the Ui keeps to a node (and its subtree) about to be freed.
void Ui::Forget(const Node& node) {
    auto gone = [&](const Node* n) { return n == &node || node.IsAncestorOf(*n); };
    layoutQueue_.erase(std::remove_if(layoutQueue_.begin(), layoutQueue_.end(), gone), layoutQueue_.end());
    pendingWake_.erase(std::remove_if(pendingWake_.begin(), pendingWake_.end(), gone), pendingWake_.end());
    startQueue_.erase(std::remove_if(startQueue_.begin(), startQueue_.end(), [&](Component* c) { return gone(&c->node()); }),
                      startQueue_.end());
    if (pressNode_ && gone(pressNode_)) ClearPointer();
    if (hovered_ && gone(&hovered_->node())) hovered_ = nullptr;
    if (focused_ && gone(&focused_->node())) focused_ = nullptr;
}

void Ui::NodeRemoved(const Node& node) { Forget(node); }

void Ui::ListShown(VirtualList& list) {
    if (std::find(lists_.begin(), lists_.end(), &list) == lists_.end()) lists_.push_back(&list);
}

void Ui::ListHidden(VirtualList& list) { std::erase(lists_, &list); }

void Ui::NodeRecycled(const Node& row) {
    const auto inside = [&](const Node* n) { return n && (n == &row || row.IsAncestorOf(*n)); };
    if (!dragging_ && inside(pressNode_)) ClearPointer();
    if (hovered_ && inside(&hovered_->node())) {
        hovered_->SetHovered(false);
        hovered_ = nullptr;
    }
    if (focused_ && inside(&focused_->node())) SetFocused(nullptr);
    if (sequencer_.Empty()) return;
    std::vector<Component*> components;
    row.CollectInChildren(components);
    for (Component* c : components) sequencer_.StopOwner(c);
}

// Sync stands left of ||, so a list is synced even after an earlier one has reported a change.
bool Ui::SyncLists() {
    bool changed = false;
    // By index: a row built may show or hide a list (one hidden now syncs when shown again).
    for (std::size_t i = 0; i < lists_.size(); ++i) changed = lists_[i]->Sync() || changed;
    return changed;
}

bool Ui::Attached(const Node& node) const {
    const Node* n = &node;
    while (n->parent_) {
        // A queued node still points at its old parent, so without this test the climb would reach
        // a root and call it attached.
        if (n->destroyQueued_) return false;
        n = n->parent_;
    }
    return n == scene_.get() || n == persistent_.get();
}

// ---------------------------------------------------------------- frame

void Ui::Tick(float deltaTime) {
    // Whatever the frame writes (a step of a sequence, a scene being built) is one save.
    game_.Files().Begin();
    // While set, Dispatch neither opens nor commits a save and leaves the action-end hooks to the
    // single run below.
    inFrame_ = true;
    ++frame_;
    deltaTime_ = deltaTime;
    time_ += static_cast<double>(deltaTime);
    RunStarts();
    sequencer_.Tick(frame_, time_);
    for (auto& load : asyncLoads_) {
        // A load starting at 0 goes to 0.45, then 0.9, and on its third Tick asks for the scene
        // switch made later in this same call.
        if (load->progress_ >= 0.9f) {
            load->done_ = true;
            pendingScene_ = load->scene_;
        } else {
            load->progress_ = std::min(0.9f, load->progress_ + 0.45f);
        }
    }
    asyncLoads_.erase(std::remove_if(asyncLoads_.begin(), asyncLoads_.end(), [](const auto& l) { return l->done_; }),
                      asyncLoads_.end());
    RunActionEndHooks();
    RunLayout();
    FlushDestroyed();
    if (pendingScene_ >= 0) {
        // Emptied before the switch, so a LoadScene made while the new scene builds is kept for
        // the next Tick. The second layout places the new nodes within this frame.
        const int next = std::exchange(pendingScene_, -1);
        SwitchScene(next);
        RunLayout();
    }
    inFrame_ = false;
    CommitSaves();
}

void Ui::CommitSaves() {
    try {
        game_.Files().Commit();
    } catch (const std::exception& e) {
        ReportSaveFailure(e.what());
    }
}

void Ui::ReportSaveFailure(const std::string& why) {
    log().Error("Nothing of the last action was saved: " + why);
    if (!saveFailed_) return;
    try {
        saveFailed_(why);
    } catch (const std::exception& e) {
        log().Error(std::string("After a failed save: ") + e.what());
    }
}

// Runs a handler so that its exception is logged and reported as false instead of spreading. Calls
// nest: when a Back handler gets a node woken, OnEnable enters here at depth 1 and is not
// outermost, so the action-end hooks and the commit wait until the Back handler itself has
// finished.
bool Ui::Dispatch(std::string_view what, const std::function<void()>& handler) {
    bool ok = false;
    const bool outermost = dispatchDepth_ == 0 && !inFrame_;
    if (outermost) game_.Files().Begin();
    ++dispatchDepth_;
    try {
        handler();
        ok = true;
    } catch (const std::exception& e) {
        log().Error(std::string(what) + ": " + e.what());
    } catch (...) {
        log().Error(std::string(what) + ": unknown error");
    }
    // Hooks run before the commit, so what they write belongs to the same save.
    if (--dispatchDepth_ == 0 && !inFrame_) RunActionEndHooks();
    if (outermost) CommitSaves();
    return ok;
}

void Ui::OnActionEnd(const Component* owner, std::function<void()> hook) { actionHooks_.push_back({owner, std::move(hook)}); }

void Ui::RemoveActionEndHooks(const Component* owner) {
    actionHooks_.erase(std::remove_if(actionHooks_.begin(), actionHooks_.end(), [&](const ActionHook& h) { return h.owner == owner; }),
                       actionHooks_.end());
}

void Ui::RunActionEndHooks() {
    // A copy, so a hook may register or remove hooks while this loop runs. The list is not
    // emptied, so a hook runs again after the next action.
    const auto hooks = actionHooks_;
    for (const auto& h : hooks) {
        try {
            h.hook();
        } catch (const std::exception& e) {
            log().Error(std::string("After an action: ") + e.what());
        }
    }
}

void Ui::SetCanvasSize(Vec2 size) {
    if (canvasSize_ == size) return;
    canvasSize_ = size;
    scene_->ExtentChanged();
    persistent_->ExtentChanged();
    scene_->MarkRectDirty();
    persistent_->MarkRectDirty();
    scene_->MarkLayoutDirty();
    Touch();
}

void Ui::SetViewport(Rect fractions) {
    viewport_ = fractions;
    Touch();
}

void Ui::SetTextMeasurer(std::unique_ptr<TextMeasurer> measurer) {
    // Null puts the built-in estimate back, so measurer_ is not left empty.
    measurer_ = measurer ? std::move(measurer) : std::make_unique<EstimateMeasurer>();
}

void Ui::PushBackHandler(const Component* owner, std::function<bool()> handler) {
    backHandlers_.push_back({owner, std::move(handler)});
}

void Ui::RemoveBackHandlers(const Component* owner) {
    backHandlers_.erase(std::remove_if(backHandlers_.begin(), backHandlers_.end(), [&](const BackHandler& b) { return b.owner == owner; }),
                        backHandlers_.end());
}

// Asks the handlers newest first until one returns true. One that throws leaves taken false, so
// the next is asked. The list is copied because a handler may push or remove handlers.
void Ui::Back() {
    auto handlers = backHandlers_;
    for (auto it = handlers.rbegin(); it != handlers.rend(); ++it) {
        bool taken = false;
        Dispatch("Back", [&] { taken = it->handler(); });
        if (taken) return;
    }
}

// ---------------------------------------------------------------- drawing

namespace {
// Wholly outside: not even touching, since a press on a shared edge still lands. The slack
// covers the rounding between an extent and the rectangles it was summed from.
constexpr float kSlack = 0.01f;
bool Outside(const Rect& r, const Rect& clip) {
    return r.Right() < clip.x - kSlack || r.x > clip.Right() + kSlack || r.Top() < clip.y - kSlack || r.y > clip.Top() + kSlack;
}
// Wholly inside: nothing below it needs the test again.
bool Within(const Rect& r, const Rect& clip) {
    // Stricter by the same slack, so a rectangle flush with the clip is not within; its children
    // are merely tested again.
    return r.x > clip.x + kSlack && r.Right() < clip.Right() - kSlack && r.y > clip.y + kSlack && r.Top() < clip.Top() - kSlack;
}

}  // namespace

// Walks a tree parent first and appends items in that order. Layer, clip and alpha are passed by
// value, so what a node changes reaches its subtree and not its siblings. Layers are numbered as
// canvases are met, and CollectDrawList turns the numbers into ranks.
struct Ui::DrawWalk {
    const Ui& ui;
    std::vector<DrawItem>& out;
    std::vector<std::pair<int, int>> layerOrder;  // (sortingOrder, first seen) per layer

    // `inside`: an ancestor under the same clip lies wholly within it, and so does this node.
    void Visit(const Node& n, int layer, Rect clip, bool clipped, bool inside, float alpha, bool blocks) {
        if (!n.ActiveSelf()) return;
        // Its canvas place from its parent's, which this walk has just worked out.
        n.EnsureLocal();
        if (n.parent_) n.PlaceIn(n.parent_->worldOrigin_, n.parent_->worldScale_);
        else n.EnsureWorld();
        n.worldStamp_ = ui.geometry_;
        // A row scrolled out of its view: nothing below it could show or be pressed.
        if (clipped && !inside) {
            const Rect extent = n.PlacedExtent();
            if (Outside(extent, clip)) return;
            inside = Within(extent, clip);
        }
        const Canvas* canvas = nullptr;
        const CanvasGroup* group = nullptr;
        bool clips = false;
        for (const auto& c : n.Components()) {
            if (!canvas) canvas = c->As<Canvas>();
            if (!group) group = c->As<CanvasGroup>();
            clips = clips || c->Is<RectMask>() || c->Is<ScrollRect>();
        }
        if (canvas) {
            // The size before the append is the new layer's own index. A nested canvas gets a
            // layer of its own, ranked against all others and not just within its parent.
            layer = static_cast<int>(layerOrder.size());
            layerOrder.emplace_back(canvas->sortingOrder, layer);
        }
        if (group) {
            // Nested groups multiply, so 0.5 inside 0.5 gives 0.25, and one group that does not
            // block raycasts switches them off for its whole subtree.
            alpha *= group->alpha;
            blocks = blocks && group->blocksRaycasts;
        }
        // A subtree at alpha 0 that still blocks raycasts stays in the list, since its graphics
        // can take a press.
        if (alpha <= 0 && !blocks) return;
        const Rect rect = n.PlacedRect();
        // Its own look may lie outside while something below it hangs into the view.
        if (!clipped || inside || !Outside(rect, clip)) {
            const Rect visible = clipped ? clip.Intersect(rect) : rect;
            for (const auto& c : n.Components()) {
                const auto* g = c->As<Graphic>();
                if (!g) continue;
                // Filled in place: an item built aside and copied in stalled on the copy.
                DrawItem& item = out.emplace_back();
                item.kind = c->Is<Text>() ? DrawItem::Kind::Text : DrawItem::Kind::Image;
                item.node = &n;
                item.graphic = g;
                item.rect = rect;
                item.clip = visible;
                item.alpha = alpha;
                item.layer = layer;
                item.raycast = blocks && g->raycastTarget;
            }
        }
        if (clips) {
            // Narrowed after the node's own items are added, so those are cut by the ancestors'
            // clip alone. Lying within the old clip says nothing about the new one, so inside has
            // to be proved afresh.
            clip = clipped ? clip.Intersect(rect) : rect;
            clipped = true;
            inside = false;
        }
        for (const auto& c : n.Children()) Visit(*c, layer, clip, clipped, inside, alpha, blocks);
    }
};

void Ui::CollectDrawList(std::vector<DrawItem>& out) const {
    out.clear();
    DrawWalk w{*this, out, {}};
    // Layer 0, with order 0, takes everything outside a canvas.
    w.layerOrder.emplace_back(0, 0);
    w.Visit(*scene_, 0, {}, false, false, 1, true);
    w.Visit(*persistent_, 0, {}, false, false, 1, true);
    // Layers by their sorting order, ties in tree order; items keep their order within a layer.
    std::vector<int> rank(w.layerOrder.size());
    std::vector<int> idx(w.layerOrder.size());
    for (std::size_t i = 0; i < idx.size(); ++i) idx[i] = static_cast<int>(i);
    std::stable_sort(idx.begin(), idx.end(), [&](int a, int b) { return w.layerOrder[a].first < w.layerOrder[b].first; });
    // idx lists the layers in drawing order and rank inverts it: orders 0, 5, -1 sort to idx 2, 0,
    // 1, so layer 0 gets rank 1, layer 1 rank 2 and layer 2 rank 0.
    for (std::size_t i = 0; i < idx.size(); ++i) rank[static_cast<std::size_t>(idx[i])] = static_cast<int>(i);
    for (auto& item : out) item.layer = rank[static_cast<std::size_t>(item.layer)];
    const auto byLayer = [](const DrawItem& a, const DrawItem& b) { return a.layer < b.layer; };
    // Sorted only when needed; the sort has to be stable, because the order within a layer is tree
    // order.
    if (!std::is_sorted(out.begin(), out.end(), byLayer)) std::stable_sort(out.begin(), out.end(), byLayer);
}

}  // namespace ui
