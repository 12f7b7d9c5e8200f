// The order of the lifecycle hooks down the tree, scene loads and the dispatcher.
#include <gtest/gtest.h>

#include "platform/ui/Ui.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

namespace {

using ui::Node;

// Records every hook it receives.
class Probe : public ui::Component {
public:
    explicit Probe(std::vector<std::string>& log) : log_(log) {}
    std::function<void(Probe&)> onEnable;

protected:
    void Awake() override { log_.push_back("Awake " + node().Name()); }
    void OnEnable() override {
        log_.push_back("OnEnable " + node().Name());
        // The entry is logged before the callback runs, so a callback that throws still leaves its
        // OnEnable line, which the failing hook test relies on.
        if (onEnable) onEnable(*this);
    }
    void Start() override { log_.push_back("Start " + node().Name()); }
    void OnDisable() override { log_.push_back("OnDisable " + node().Name()); }
    void OnDestroy() override { log_.push_back("OnDestroy " + node().Name()); }

private:
    std::vector<std::string>& log_;
};

struct Fixture {
    TestGame t;
    ui::Ui u{t.game()};
    UiDriver d{u};
    std::vector<std::string> log;
    // A{B{C}, D} under the scene root.
    Node& Build() {
        auto scope = u.Building();
        Node& a = u.SceneRoot().AddChild("A");
        Node& b = a.AddChild("B");
        Node& c = b.AddChild("C");
        Node& dd = a.AddChild("D");
        for (Node* n : {&a, &b, &c, &dd}) n->Add<Probe>(log);
        return a;
    }
    // Hands the entries over and empties the log, so each check sees just the hooks since the last
    // Take.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
};

using V = std::vector<std::string>;

TEST(UiLifecycle, ShownParentsFirstStartedChildrenFirstHiddenChildrenFirst) {
    Fixture f;
    Node& a = f.Build();
    // A node gets both Awake and OnEnable before its children get either, and B's subtree is
    // finished before the sibling D.
    EXPECT_EQ(f.Take(), (V{"Awake A", "OnEnable A", "Awake B", "OnEnable B", "Awake C", "OnEnable C", "Awake D", "OnEnable D"}));
    f.d.Tick();
    // Start waits for the tick and runs children first: C, then its parent B, then D, and A last.
    EXPECT_EQ(f.Take(), (V{"Start C", "Start B", "Start D", "Start A"}));
    a.SetActive(false);
    // The exact reverse of the enable order, so the last sibling goes first and A goes after its
    // whole subtree.
    EXPECT_EQ(f.Take(), (V{"OnDisable D", "OnDisable C", "OnDisable B", "OnDisable A"}));
    a.SetActive(true);
    f.d.Tick();
    EXPECT_EQ(f.Take(), (V{"OnEnable A", "OnEnable B", "OnEnable C", "OnEnable D"}));  // no second Awake or Start
    a.Destroy();
    EXPECT_TRUE(f.Take().empty());  // queued to the end of the frame
    EXPECT_EQ(f.u.SceneRoot().Child("A"), nullptr);
    f.d.Tick();
    // The whole subtree is disabled before the first OnDestroy, both passes in the same reverse
    // order.
    EXPECT_EQ(f.Take(), (V{"OnDisable D", "OnDisable C", "OnDisable B", "OnDisable A", "OnDestroy D", "OnDestroy C",
                           "OnDestroy B", "OnDestroy A"}));
}

TEST(UiLifecycle, HiddenNodesWakeOnlyWhenFirstShown) {
    Fixture f;
    Node& panel = f.u.SceneRoot().AddChild("Panel");
    // Hidden before the probe is added, so the probe meets no active node until the panel is
    // shown.
    panel.SetActive(false);
    panel.Add<Probe>(f.log);
    EXPECT_TRUE(f.Take().empty());
    panel.SetActive(true);
    EXPECT_EQ(f.Take(), (V{"Awake Panel", "OnEnable Panel"}));
    // Destroying a node that never woke runs no hooks.
    Node& never = f.u.SceneRoot().AddChild("Never");
    never.SetActive(false);
    never.Add<Probe>(f.log);
    never.Destroy();
    f.d.Tick();
    // Start Panel was still due from the showing above; nothing comes from Never.
    EXPECT_EQ(f.Take(), (V{"Start Panel"}));
}

TEST(UiLifecycle, HooksMayRebuildTheTreeWithTheSameNames) {
    // A list that rebuilds its rows each time it is shown, as screens do.
    Fixture f;
    Node& list = f.u.SceneRoot().AddChild("List");
    auto& probe = list.Add<Probe>(f.log);
    int shown = 0;
    // Set after Add, so an OnEnable during Add would find no callback; the two rounds below
    // account for shown being 2.
    probe.onEnable = [&](Probe& p) {
        // In the second round the old Row0 to Row2 must give up their names at once, or AddChild
        // would throw for a duplicate.
        p.node().DestroyChildren();
        for (int i = 0; i < 3; ++i) p.node().AddChild("Row" + std::to_string(i)).Add<Probe>(f.log);
        ++shown;
    };
    for (int i = 0; i < 2; ++i) {
        list.SetActive(false);
        list.SetActive(true);
    }
    f.d.Tick();
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(list.ChildCount(), 3u);
    EXPECT_TRUE(f.d.Visible("List/Row2"));
}

TEST(UiLifecycle, DuplicateSiblingNamesAreRefusedWithThePath) {
    Fixture f;
    Node& a = f.u.SceneRoot().AddChild("Phone");
    a.AddChild("Delete");
    try {
        a.AddChild("Delete");
        FAIL();
    } catch (const ui::UiError& e) {
        EXPECT_EQ(std::string(e.what()), "Phone: a child named \"Delete\" already exists");
    }
}

TEST(UiScenes, LoadReplacesTheSceneAtTheEndOfTheFrameAndKeepsPersistentObjects) {
    Fixture f;
    f.u.RegisterScene(0, [&](Node& root) { root.AddChild("Menu").Add<Probe>(f.log); });
    f.u.RegisterScene(1, [&](Node& root) { root.AddChild("Phone").Add<Probe>(f.log); });
    f.u.Persistent().AddChild("Music").Add<Probe>(f.log);
    f.u.LoadScene(0);
    f.d.Tick();
    // The first tick loads the menu and the second runs its Start, so Take can clear both before
    // the load under test.
    f.d.Tick();
    f.Take();
    f.u.LoadScene(1);
    EXPECT_EQ(f.u.SceneIndex(), 0);
    f.d.Tick();
    EXPECT_EQ(f.u.SceneIndex(), 1);
    // The old scene is torn down before the new one is built. Start Phone is missing because it
    // waits for the next tick, and Music adds no entry because it is left alone.
    EXPECT_EQ(f.Take(), (V{"OnDisable Menu", "OnDestroy Menu", "Awake Phone", "OnEnable Phone"}));
    EXPECT_TRUE(f.d.Exists("Music"));
    EXPECT_FALSE(f.d.Exists("Menu"));
}

TEST(UiScenes, AsyncLoadReportsProgressPerFrame) {
    Fixture f;
    f.u.RegisterScene(0, [](Node& root) { root.AddChild("Menu"); });
    f.u.RegisterScene(1, [](Node& root) { root.AddChild("Phone"); });
    f.u.LoadScene(1);
    f.d.Tick();
    auto load = f.u.LoadSceneAsync(0);
    // One reading before the load's first tick and one after each, so the four values below mean
    // three ticks. Progress stays at 0.9 even once the load is done.
    std::vector<float> progress{load->Progress()};
    while (!load->IsDone()) {
        f.d.Tick();
        progress.push_back(load->Progress());
    }
    EXPECT_EQ(progress, (std::vector<float>{0, 0.45f, 0.9f, 0.9f}));
    EXPECT_TRUE(f.d.Exists("Menu"));
}

TEST(UiDispatch, AnExceptionEndsTheActionIsLoggedAndTheGameGoesOn) {
    Fixture f;
    Node& b = f.u.SceneRoot().AddChild("Canvas").AddChild("Broken");
    b.Add<ui::Image>();
    auto& button = b.Add<ui::Button>();
    int after = 0;
    button.onClick.AddListener([] { throw std::runtime_error("no such table"); });
    button.onClick.AddListener([&] { ++after; });
    f.d.Press("Broken");
    EXPECT_TRUE(f.t.log().Has(LogLevel::Error, "Button Canvas/Broken: no such table"));
    EXPECT_EQ(after, 1);  // each listener is its own action
    // A failing hook does not stop the walk.
    Node& p = f.u.SceneRoot().AddChild("Hooks");
    // Hidden first, so that the throwing callback is in place before the first OnEnable.
    p.SetActive(false);
    auto& probe = p.Add<Probe>(f.log);
    probe.onEnable = [](Probe&) { throw std::logic_error("bad"); };
    p.AddChild("Child").Add<Probe>(f.log);
    f.Take();
    p.SetActive(true);
    EXPECT_EQ(f.Take(), (V{"Awake Hooks", "OnEnable Hooks", "Awake Child", "OnEnable Child"}));
    EXPECT_TRUE(f.t.log().Has(LogLevel::Error, "OnEnable of Hooks: bad"));
}

}  // namespace
