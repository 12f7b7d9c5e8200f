// Node and Component: the tree every screen is built from.
//
// A node has a name unique among its siblings, an active flag and a rectangle on the
// reference canvas: anchors in its parent (a point, or a stretched span), a pivot, a
// position from the anchors, a size and a scale. Components give it behaviour and looks.
//
// Lifecycle of a component, in the order the game relies on:
//   Awake      once, when its node is first active in the hierarchy (or when added to one);
//   OnEnable   each time the node becomes active in the hierarchy (parents first);
//   Start      once, at the start of the next frame after its first OnEnable (children first);
//   OnDisable  each time the node stops being active (children first, last to first);
//   OnDestroy  once, when the node is destroyed (children first), if it was ever awake.
// Destroying is queued to the end of the frame; the tree may be changed from any hook.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/ui/Geometry.h"
#include "platform/ui/Sequence.h"

class Game;

namespace ui {

class Ui;
class Node;
class Graphic;
class Text;
class Image;
class Selectable;
class Button;
class Toggle;
class InputField;
class Slider;
class ScrollRect;
class LayoutElement;
class LayoutGroup;
class LinearLayout;
class GridLayout;
class ContentSizeFitter;
class Canvas;
class CanvasGroup;
class RectMask;
class VirtualList;

// A misuse of the toolkit (a missing node, a duplicate name); the message names the node's path.
class UiError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace detail {
// The toolkit's own classes, which every frame's walks ask about, are a bit each: a
// component keeps the bits of all it is, and a lookup of one of them is a single test.
template <class... K>
struct KindList {
    template <class T>
    static constexpr std::uint32_t Bit() {
        std::uint32_t bit = 1, out = 0;
        ((out |= std::is_same_v<T, K> ? bit : 0u, bit <<= 1), ...);
        return out;
    }
    template <class T>
    static constexpr std::uint32_t Of() {
        std::uint32_t bit = 1, out = 0;
        ((out |= std::is_base_of_v<K, T> ? bit : 0u, bit <<= 1), ...);
        return out;
    }
};
using Kinds = KindList<Graphic, Text, Image, Selectable, Button, Toggle, InputField, Slider, ScrollRect, LayoutElement, LayoutGroup,
                       LinearLayout, GridLayout, ContentSizeFitter, Canvas, CanvasGroup, RectMask, VirtualList>;

// Other classes are numbered as they are first added; 0 is no number.
std::uint32_t NextComponentTag();
template <class T>
std::uint32_t ComponentTag() {
    static const std::uint32_t tag = NextComponentTag();
    return tag;
}
// Whether the class numbered `tag` (that of `c`) is a T, asked of the type system once per
// pair of classes: a lookup is then a table read, where a cast walked the class tree (and
// compared type names) every time. The answer is a fact about the program, not the run.
template <class T>
struct Kinship {
    static constexpr std::uint32_t kClasses = 1024;
    static inline std::atomic<std::int8_t> known[kClasses]{};  // 0 not asked yet, 1 yes, -1 no
    template <class C>
    static bool Of(std::uint32_t tag, const C& c) {
        if (tag == 0 || tag >= kClasses) return dynamic_cast<const T*>(&c) != nullptr;
        std::int8_t k = known[tag].load(std::memory_order_relaxed);
        if (k == 0) {
            k = dynamic_cast<const T*>(&c) ? 1 : -1;
            known[tag].store(k, std::memory_order_relaxed);
        }
        return k > 0;
    }
};
}  // namespace detail

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    Node& node() const { return *node_; }
    Ui& ui() const;
    Game& game() const;

    // Runs a timed sequence owned by this component; it stops when the node is hidden or destroyed.
    long StartSequence(Sequence sequence);
    void StopSequences();
    std::size_t RunningSequences() const;

    bool IsAwake() const { return awake_; }
    bool IsEnabled() const { return enabled_; }
    bool IsStarted() const { return started_; }

    // Whether this is a T (or derived from one), by the class's tag rather than a cast.
    template <class T>
    bool Is() const {
        if constexpr (std::is_same_v<T, Component>) return true;
        else if constexpr (detail::Kinds::Bit<T>() != 0) return (kinds_ & detail::Kinds::Bit<T>()) != 0;
        else return tag_ == detail::ComponentTag<T>() || detail::Kinship<T>::Of(tag_, *this);
    }
    template <class T>
    T* As() {
        return Is<T>() ? static_cast<T*>(this) : nullptr;
    }
    template <class T>
    const T* As() const {
        return Is<T>() ? static_cast<const T*>(this) : nullptr;
    }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class Ui;
    Node* node_ = nullptr;
    std::uint32_t tag_ = 0;    // the class it was added as
    std::uint32_t kinds_ = 0;  // the toolkit classes that class is
    bool awake_ = false;
    bool enabled_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;
};

// A reference to a node that knows when the node is gone.
class NodeRef {
public:
    NodeRef() = default;
    Node* Get() const { return alive_.expired() ? nullptr : node_; }
    explicit operator bool() const { return Get() != nullptr; }

private:
    friend class Node;
    NodeRef(Node* n, std::weak_ptr<int> alive) : node_(n), alive_(std::move(alive)) {}
    Node* node_ = nullptr;
    std::weak_ptr<int> alive_;
};

class Node {
public:
    Node(Ui& ui, Node* parent, std::string name);
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node();

    // ------------------------------------------------------------ tree
    const std::string& Name() const { return name_; }
    void Rename(std::string name);
    std::string Path() const;  // "Phone/Panel11/Delete"
    Node* Parent() const { return parent_; }
    Ui& ui() const { return *ui_; }

    // A new active child, last among its siblings; a taken name is a UiError.
    Node& AddChild(std::string name);
    std::size_t ChildCount() const { return children_.size(); }
    Node& ChildAt(std::size_t i) const { return *children_.at(i); }
    Node* Child(std::string_view name) const;
    // A descendant by a relative path "a/b/c"; nullptr when there is none.
    Node* Find(std::string_view path) const;
    // The first descendant of that name, breadth first; nullptr when there is none.
    Node* FindDeep(std::string_view name) const;
    // As Find, but a missing node is a UiError naming the path.
    Node& At(std::string_view path) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(parent_ ? parent_->children_.size() : 0) - 1); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    bool IsAncestorOf(const Node& other) const;
    // Moves the node (with its subtree) under another parent, last among its children.
    void MoveTo(Node& newParent);
    NodeRef Ref() const { return NodeRef(const_cast<Node*>(this), alive_); }

    // Queued: the node leaves the tree at the end of the frame (hooks run then).
    void Destroy();
    void DestroyChildren();
    bool IsDestroyed() const { return destroyQueued_; }

    // ------------------------------------------------------------ activation
    bool ActiveSelf() const { return active_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // ------------------------------------------------------------ rectangle
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    Vec2 SizeDelta() const { return sizeDelta_; }
    Vec3 LocalScale() const { return scale_; }

    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchor(Vec2 point) { SetAnchors(point, point); }
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 sizeDelta);
    void SetLocalScale(Vec3 scale);
    // Fills the parent, inset from its left, bottom, right and top edges.
    void SetStretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // Sets the size the rectangle has with the current anchors.
    void SetSize(Vec2 size);
    // A point anchor, pivot and size, placed at a position from that anchor.
    void Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot = {0.5f, 0.5f});

    // The pivot's position in the parent's space (from the parent's pivot).
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    Vec2 Size() const;                 // the rectangle's size, before scale
    Rect LocalRect() const;            // around the pivot, before scale
    Rect WorldRect() const;            // on the canvas, scale applied
    Vec2 WorldScale() const;
    // What the node and its active descendants cover on the canvas: a subtree wholly outside
    // a clip draws nothing and takes no press. Kept in the node's own space, so scrolling
    // (which only moves a content node) leaves every cached extent below it as it was.
    Rect WorldExtent() const;

    // ------------------------------------------------------------ components
    template <class T, class... A>
    T& Add(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *c;
        c->tag_ = detail::ComponentTag<T>();
        c->kinds_ = detail::Kinds::Of<T>();
        AttachComponent(std::move(c));
        return ref;
    }
    template <class T>
    T* Get() const {
        for (const auto& c : components_)
            if (c->template Is<T>()) return static_cast<T*>(c.get());
        return nullptr;
    }
    // As Get, but a missing component is a UiError naming the node.
    template <class T>
    T& Require() const {
        if (T* t = Get<T>()) return *t;
        throw UiError(Path() + ": no such component");
    }
    template <class T>
    T* GetInParent() const {
        for (const Node* n = this; n; n = n->parent_)
            if (T* t = n->Get<T>()) return t;
        return nullptr;
    }
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive = true) const {
        if (!includeInactive && !active_) return;
        for (const auto& c : components_)
            if (c->template Is<T>()) out.push_back(static_cast<T*>(c.get()));
        for (const auto& ch : children_) ch->CollectInChildren(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }

    // Set when anything that changes the node's rectangle or looks changes.
    void MarkRectDirty();
    void MarkLayoutDirty();

private:
    friend class Ui;
    friend class VirtualList;
    void AttachComponent(std::unique_ptr<Component> c);
    // The rectangle in the parent's space, and then on the canvas.
    void EnsureLocal() const;
    void EnsureWorld() const;
    // Keeps the node's canvas place from its parent's (for a walk down the tree).
    void PlaceIn(Vec2 parentOrigin, Vec2 parentScale) const;
    Rect PlacedRect() const;    // WorldRect and WorldExtent from the place kept
    Rect PlacedExtent() const;
    // The rectangle changed; `resized`: its size may have, and so those of children
    // stretched across it.
    void Replaced(bool resized);
    void ResizedBelow();
    void CheckName(const std::string& name, const Node* except) const;
    const Rect& LocalExtent() const;
    // The cached extent is stale here and so in every ancestor.
    void ExtentChanged();

    Ui* ui_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    Node* parent_;
    std::string name_;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool destroyQueued_ = false;
    bool layoutQueued_ = false;

    Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{}, sizeDelta_{100, 100};
    Vec3 scale_{1, 1, 1};

    // Derived, computed on demand: the rectangle in the parent's space until the node or
    // its parent's size changes, the canvas place until any rectangle changes.
    mutable bool localDirty_ = true;
    mutable Vec2 size_{};
    mutable Vec2 localPos_{};
    mutable std::uint64_t worldStamp_ = 0;
    mutable Vec2 worldOrigin_{};
    mutable Vec2 worldScale_{1, 1};
    mutable bool extentDirty_ = true;
    mutable Rect extent_{};  // around the pivot, before scale, as LocalRect
};

}  // namespace ui
