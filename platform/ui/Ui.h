// Ui: the screen model of one run: scenes loaded by number, the frame clock and its
// sequences, the one dispatcher every handler runs through, pointer input, layout and the
// list of what to draw. The desktop front end draws that list and forwards input; tests
// drive the same calls.
//
// A frame (Tick): a pending scene switch, Start of newly shown components, the sequences
// that are due, asynchronous loads, layout, then the destruction queued during the frame.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/ui/Node.h"
#include "platform/ui/VirtualList.h"
#include "platform/ui/Widgets.h"

class Game;
class Log;

namespace ui {

// Measures text for layout; the front end supplies one that uses its fonts.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // The size of the laid-out text, wrapped at maxWidth when wrapping is on (maxWidth <= 0: no limit).
    virtual Vec2 Measure(const Text& text, float fontSize, float maxWidth) = 0;
};

// An estimate good enough for headless layout: half the font size per character.
class EstimateMeasurer final : public TextMeasurer {
public:
    Vec2 Measure(const Text& text, float fontSize, float maxWidth) override;
};

struct DrawItem {
    enum class Kind { Image, Text } kind;
    const Node* node;
    const Graphic* graphic;
    Rect rect;      // canvas units, y up
    Rect clip;      // what is visible of it
    float alpha;    // from canvas groups
    int layer;
    bool raycast;   // takes the pointer
};

// A scene load in the background: progress climbs to 0.9 over a few frames, then the
// scene replaces the current one.
class AsyncLoad {
public:
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }

private:
    friend class Ui;
    int scene_ = 0;
    float progress_ = 0;
    bool done_ = false;
};

class Ui {
public:
    explicit Ui(Game& game);
    ~Ui();
    Ui(const Ui&) = delete;
    Ui& operator=(const Ui&) = delete;

    Game& game() const { return game_; }
    Log& log() const;

    // ------------------------------------------------------------ scenes
    using SceneBuilder = std::function<void(Node& sceneRoot)>;
    void RegisterScene(int index, SceneBuilder build);
    // Replaces the current scene at the end of this frame (at once outside a frame).
    void LoadScene(int index);
    std::shared_ptr<AsyncLoad> LoadSceneAsync(int index);
    int SceneIndex() const { return sceneIndex_; }
    Node& SceneRoot() const { return *scene_; }
    // Objects kept for the whole run, across scene loads.
    Node& Persistent() const { return *persistent_; }
    // Finds a node by path from the scene root, then from the persistent root.
    Node* Find(std::string_view path) const;
    Node* FindDeep(std::string_view name) const;

    // ------------------------------------------------------------ building
    // While a scope is open, components added to active nodes wait; when the last scope
    // closes they wake and are enabled in tree order, as a loaded scene's or a copied
    // template's are.
    class BuildScope {
    public:
        explicit BuildScope(Ui& ui) : ui_(&ui) { ++ui_->building_; }
        BuildScope(BuildScope&& o) noexcept : ui_(std::exchange(o.ui_, nullptr)) {}
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
        ~BuildScope() {
            if (ui_) ui_->EndBuild();
        }

    private:
        Ui* ui_;
    };
    BuildScope Building() { return BuildScope(*this); }
    bool IsBuilding() const { return building_ > 0; }

    // ------------------------------------------------------------ clock
    void Tick(float deltaTime);
    double Time() const { return time_; }
    float DeltaTime() const { return deltaTime_; }
    long FrameCount() const { return frame_; }
    Sequencer& Sequences() { return sequencer_; }

    // ------------------------------------------------------------ dispatch
    // Runs a handler; an exception ends it, is logged as an error naming `what`, and the
    // game goes on. True when it ran to its end.
    bool Dispatch(std::string_view what, const std::function<void()>& handler);
    // Runs after every action: the end of each outermost dispatched handler and of each frame.
    void OnActionEnd(const Component* owner, std::function<void()> hook);
    void RemoveActionEndHooks(const Component* owner);
    // Every action and every frame saves as one step: what it writes is held and committed
    // together at its end. When that fails nothing of it is kept, and this hook is told why.
    void OnSaveFailed(std::function<void(const std::string& why)> hook) { saveFailed_ = std::move(hook); }
    // For a step that commits on its own (the day): tells the hook as a failed action does.
    void ReportSaveFailure(const std::string& why);

    // ------------------------------------------------------------ canvas and input
    Vec2 CanvasSize() const { return canvasSize_; }
    void SetCanvasSize(Vec2 size);
    void PointerDown(Vec2 canvasPoint);
    void PointerMove(Vec2 canvasPoint);
    void PointerUp(Vec2 canvasPoint);
    void Wheel(Vec2 canvasPoint, float notches);
    // The topmost node that takes the pointer at a point, or nullptr.
    Node* HitTest(Vec2 canvasPoint) const;
    InputField* Focused() const { return focused_; }
    void SetFocused(InputField* field);
    // Handlers for the back key (Esc), newest first; one that returns true takes the key.
    void PushBackHandler(const Component* owner, std::function<bool()> handler);
    void RemoveBackHandlers(const Component* owner);
    void Back();

    // ------------------------------------------------------------ layout, drawing, changes
    void SetTextMeasurer(std::unique_ptr<TextMeasurer> measurer);
    TextMeasurer& Measurer() const { return *measurer_; }
    // Lays out what changed, then lets the lists shown take the rows for where they stand.
    void RunLayout();
    bool IsLayingOut() const { return layingOut_; }
    void CollectDrawList(std::vector<DrawItem>& out) const;
    // Bumped by every change that needs a redraw.
    std::uint64_t Revision() const { return revision_; }
    void Touch() { ++revision_; }

    // Screen size in pixels, as the device reports it (the ratio handling reads it).
    Vec2 ScreenSize() const { return screenSize_; }
    void SetScreenSize(Vec2 pixels) { screenSize_ = pixels; Touch(); }
    // The part of the screen the canvas is drawn into, as fractions (x, y from the bottom-left).
    Rect Viewport() const { return viewport_; }
    void SetViewport(Rect fractions);

    // ------------------------------------------------------------ internals for nodes
    void NodeActivated(Node& node);
    void NodeDeactivated(Node& node);
    void ComponentAdded(Component& c);
    void QueueDestroy(Node& node);
    void NodeRemoved(const Node& node);
    void LayoutDirty(Node& node);
    // Bumped by every change of a rectangle: the canvas places worked out before it are stale.
    std::uint64_t GeometryStamp() const { return geometry_; }
    void GeometryChanged() { ++geometry_; }
    void ListShown(VirtualList& list);
    void ListHidden(VirtualList& list);
    // A row handed to another item: a press, hover or focus inside it ends, and so do the
    // sequences of its components; a drag of its list goes on.
    void NodeRecycled(const Node& row);

private:
    void EndBuild();
    void Wake(Node& root);
    void EnableTree(Node& node);
    void DisableTree(Node& node, bool force);
    void DestroyTree(Node& node);
    void RunStarts();
    void SwitchScene(int index);
    void FlushDestroyed();
    void Forget(const Node& node);
    void ClearPointer();
    bool Attached(const Node& node) const;
    void LayoutPass();
    bool SyncLists();
    struct DrawWalk;
    void LayoutAxis(Node& node, int axis);
    float Preferred(const Node& node, int axis);
    void Arrange(Node& node, int axis);
    std::unordered_map<const Node*, float> prefMemo_[2];

    Game& game_;
    std::unique_ptr<Node> scene_;
    std::unique_ptr<Node> persistent_;
    std::map<int, SceneBuilder> builders_;
    int sceneIndex_ = -1;
    int pendingScene_ = -1;
    std::vector<std::shared_ptr<AsyncLoad>> asyncLoads_;

    Sequencer sequencer_;
    double time_ = 0;
    float deltaTime_ = 0;
    long frame_ = 0;
    bool inFrame_ = false;
    int building_ = 0;

    std::vector<Component*> startQueue_;
    std::vector<std::unique_ptr<Node>> graveyard_;
    std::vector<Node*> layoutQueue_;
    std::vector<Node*> pendingWake_;
    std::vector<VirtualList*> lists_;
    bool layingOut_ = false;
    std::uint64_t geometry_ = 1;

    Vec2 canvasSize_{1080, 1920};
    Vec2 screenSize_{1080, 1920};
    Rect viewport_{0, 0, 1, 1};
    std::unique_ptr<TextMeasurer> measurer_;
    std::uint64_t revision_ = 1;

    // pointer state
    Node* pressNode_ = nullptr;
    Selectable* pressed_ = nullptr;
    Component* dragTarget_ = nullptr;
    Vec2 pressPoint_{}, lastPoint_{};
    bool dragging_ = false;
    Selectable* hovered_ = nullptr;
    InputField* focused_ = nullptr;
    struct BackHandler {
        const Component* owner;
        std::function<bool()> handler;
    };
    std::vector<BackHandler> backHandlers_;
    struct ActionHook {
        const Component* owner;
        std::function<void()> hook;
    };
    std::vector<ActionHook> actionHooks_;
    int dispatchDepth_ = 0;
    void RunActionEndHooks();
    std::function<void(const std::string&)> saveFailed_;
    void CommitSaves();
};

}  // namespace ui
