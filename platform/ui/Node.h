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

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Geometry.h"
#include "platform/ui/Sequence.h"

class Game;

namespace ui {

class Ui;
class Node;

// A misuse of the toolkit (a missing node, a duplicate name); the message names the node's path.
class UiError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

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

    // ------------------------------------------------------------ components
    template <class T, class... A>
    T& Add(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *c;
        AttachComponent(std::move(c));
        return ref;
    }
    template <class T>
    T* Get() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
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
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (const auto& ch : children_) ch->CollectInChildren(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }

    // Set when anything that changes the node's rectangle or looks changes.
    void MarkRectDirty();
    void MarkLayoutDirty();

private:
    friend class Ui;
    void AttachComponent(std::unique_ptr<Component> c);
    void EnsureRect() const;
    void CheckName(const std::string& name, const Node* except) const;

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

    // Derived, computed on demand.
    mutable bool rectDirty_ = true;
    mutable Vec2 size_{};
    mutable Vec2 localPos_{};
    mutable Vec2 worldOrigin_{};
    mutable Vec2 worldScale_{1, 1};
};

}  // namespace ui
