// Long lists: what a scroll view clips away is neither drawn nor pressed, components are
// found by their class (and the classes it derives from), and a virtual list builds only the
// rows in view while the content keeps the size of the whole list.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <set>

#include "platform/ui/Ui.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

namespace {

using ui::Node;
using ui::Rect;
using ui::Vec2;

constexpr float kRow = 100, kGap = 10, kPitch = kRow + kGap;

// A 600 x 400 scroll view in the middle of the canvas, its column content fitted to its rows.
struct Fixture {
    TestGame t;
    ui::Ui u{t.game()};
    UiDriver d{u};
    Node& canvas = u.SceneRoot().AddChild("Canvas");
    Node* view = nullptr;
    Node* content = nullptr;
    ui::ScrollRect* scroll = nullptr;

    Fixture() {
        canvas.SetStretch();
        canvas.Add<ui::Canvas>();
        view = &canvas.AddChild("View");
        view->Place({0.5f, 0.5f}, {0, 0}, {600, 400});
        view->Add<ui::Image>();
        view->Add<ui::RectMask>();
        scroll = &view->Add<ui::ScrollRect>();
        content = &Column(*view, "Content");
        scroll->content = content;
    }
    static Node& Column(Node& parent, const std::string& name) {
        Node& c = parent.AddChild(name);
        c.SetAnchors({0, 1}, {1, 1});
        c.SetPivot({0.5f, 1});
        c.SetSizeDelta({0, 0});
        auto& col = c.Add<ui::LinearLayout>(ui::LinearLayout::Axis::Vertical);
        col.spacing = kGap;
        col.padding.top = 20;
        col.padding.bottom = 30;
        col.controlChildWidth = col.forceExpandWidth = true;
        c.Add<ui::ContentSizeFitter>().verticalFit = ui::ContentSizeFitter::Fit::PreferredSize;
        return c;
    }
    // A row: a card that takes presses and a label.
    static Node& Row(Node& parent, const std::string& name, std::function<void()> pressed = {}) {
        Node& row = parent.AddChild(name);
        row.SetSizeDelta({600, kRow});
        row.Add<ui::LayoutElement>().preferredHeight = kRow;
        row.Add<ui::Image>();
        auto& b = row.Add<ui::Button>();
        if (pressed) b.onClick.AddListener(std::move(pressed));
        Node& label = row.AddChild("Label");
        label.SetStretch();
        label.Add<ui::Text>().SetText(name);
        return row;
    }
    std::set<const Node*> Drawn() {
        std::vector<ui::DrawItem> items;
        u.RunLayout();
        u.CollectDrawList(items);
        std::set<const Node*> out;
        for (const auto& i : items) out.insert(i.node);
        return out;
    }
    bool Pressable(const Node& n) {
        u.RunLayout();
        const Node* hit = u.HitTest(n.WorldRect().Center());
        return hit && (hit == &n || n.IsAncestorOf(*hit));
    }
};

bool Overlaps(const Rect& a, const Rect& b) { return a.x <= b.Right() && b.x <= a.Right() && a.y <= b.Top() && b.y <= a.Top(); }

// ---------------------------------------------------------------- clipping

TEST(UiClipping, WhatTheViewClipsAwayIsNeitherDrawnNorPressedUntilScrolledBack) {
    Fixture f;
    int pressed = 0;
    for (int i = 0; i < 20; ++i) Fixture::Row(*f.content, "Row" + std::to_string(i), [&pressed, i] { pressed = i; });
    const auto drawnAsTheViewShows = [&] {
        // Every node with a graphic that touches the view, and nothing else below the content.
        f.u.RunLayout();
        const Rect clip = f.view->WorldRect();
        std::set<const Node*> expected, drawn;
        for (const auto& row : f.content->Children())
            for (const Node* n : {row.get(), &row->ChildAt(0)})
                if (Overlaps(n->WorldRect(), clip)) expected.insert(n);
        for (const Node* n : f.Drawn())
            if (n != f.view) drawn.insert(n);
        return drawn == expected && !expected.empty();
    };
    Node& far = *f.content->Child("Row15");
    EXPECT_TRUE(drawnAsTheViewShows());
    EXPECT_EQ(f.Drawn().count(&far), 0u);
    EXPECT_FALSE(f.Pressable(far));

    f.scroll->Drag({0, 15 * kPitch});
    EXPECT_TRUE(drawnAsTheViewShows());
    ASSERT_TRUE(f.Pressable(far));
    f.d.Press("Canvas/View/Content/Row15");
    EXPECT_EQ(pressed, 15);

    f.scroll->Drag({0, -15 * kPitch});
    EXPECT_TRUE(drawnAsTheViewShows());
    EXPECT_FALSE(f.Pressable(far));
    EXPECT_TRUE(f.Pressable(*f.content->Child("Row0")));
}

TEST(UiClipping, ARowOutOfViewStillShowsWhatItHangsIntoTheView) {
    Fixture f;
    for (int i = 0; i < 6; ++i) Fixture::Row(*f.content, "Row" + std::to_string(i));
    // Row4 starts below the view's bottom edge.
    Node& row = *f.content->Child("Row4");
    Node& badge = row.AddChild("Badge");
    badge.Place({0.5f, 1}, {0, 0}, {80, 40}, {0.5f, 0});
    badge.Add<ui::Image>();
    ASSERT_FALSE(f.Drawn().count(&row));
    EXPECT_FALSE(f.Drawn().count(&badge));

    // Moved up into the view: it shows and takes presses, while its row stays clipped away.
    badge.SetAnchoredPosition({0, 150});
    EXPECT_TRUE(f.Drawn().count(&badge));
    EXPECT_FALSE(f.Drawn().count(&row));
    EXPECT_TRUE(f.Pressable(badge));
}

// The extent a subtree is culled by is cached: every change below a node must reach it.
TEST(UiClipping, AnExtentFollowsEveryChangeBelowIt) {
    Fixture f;
    Node& holder = f.canvas.AddChild("Holder");
    holder.Place({0.5f, 0.5f}, {0, 0}, {100, 10}, {0.5f, 0});
    Node& frame = holder.AddChild("Frame");
    frame.SetStretch();  // takes the holder's size
    Node& mark = frame.AddChild("Mark");
    mark.Place({1, 1}, {0, 100}, {20, 20}, {1, 1});  // above the frame's top corner
    const auto covered = [&] {
        Rect r = holder.WorldRect();
        for (const Node* n : {&frame, &mark, frame.Child("Late")})
            if (n && n->ActiveInHierarchy()) {
                const Rect o = n->WorldRect();
                const float x = std::min(r.x, o.x), y = std::min(r.y, o.y);
                r = {x, y, std::max(r.Right(), o.Right()) - x, std::max(r.Top(), o.Top()) - y};
            }
        return r;
    };
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    const std::vector<Step> steps{
        {"the holder grows, and the frame stretched across it", [&] { holder.SetSizeDelta({100, 300}); }},
        {"the mark moves", [&] { mark.SetAnchoredPosition({60, 400}); }},
        {"the frame is scaled", [&] { frame.SetLocalScale({2, 2, 1}); }},
        {"the frame's anchors change", [&] { frame.SetAnchors({0, 0}, {1, 0.5f}); }},
        {"the mark's pivot changes", [&] { mark.SetPivot({0, 0}); }},
        {"a child is added far off", [&] { frame.AddChild("Late").Place({0, 0}, {-500, -500}, {10, 10}); }},
        {"it goes again", [&] { frame.Child("Late")->Destroy(); }},
        {"the mark is hidden", [&] { mark.SetActive(false); }},
        {"the holder moves", [&] { holder.SetAnchoredPosition({-200, 300}); }},
    };
    for (const Step& step : steps) {
        (void)holder.WorldExtent();  // cached before the change
        step.change();
        const Rect got = holder.WorldExtent(), want = covered();
        EXPECT_NEAR(got.x, want.x, 0.01f) << step.what;
        EXPECT_NEAR(got.y, want.y, 0.01f) << step.what;
        EXPECT_NEAR(got.w, want.w, 0.01f) << step.what;
        EXPECT_NEAR(got.h, want.h, 0.01f) << step.what;
    }
}

// ---------------------------------------------------------------- finding components

struct Base : ui::Component {};
struct Derived : Base {};
struct Other : ui::Component {};
struct BigButton : ui::Button {};

TEST(UiComponents, GetFindsAComponentByItsClassOrOneItDerivesFrom) {
    Fixture f;
    Node& a = f.canvas.AddChild("A");
    auto& text = a.Add<ui::Text>();
    auto& image = a.Add<ui::Image>();
    auto& derived = a.Add<Derived>();
    Node& b = f.canvas.AddChild("B");
    auto& base = b.Add<Base>();
    auto& big = b.Add<BigButton>();

    EXPECT_EQ(a.Get<ui::Graphic>(), &text);  // the first that is one
    EXPECT_EQ(a.Get<ui::Image>(), &image);
    EXPECT_EQ(a.Get<Base>(), &derived);
    EXPECT_EQ(a.Get<Derived>(), &derived);
    EXPECT_EQ(a.Get<Other>(), nullptr);
    EXPECT_EQ(a.Get<ui::Selectable>(), nullptr);
    EXPECT_EQ(b.Get<Derived>(), nullptr);  // a Base is no Derived
    EXPECT_EQ(b.Get<Base>(), &base);
    EXPECT_EQ(b.Get<ui::Selectable>(), &big);
    EXPECT_EQ(b.Get<ui::Button>(), &big);
    std::vector<Base*> bases;
    f.canvas.CollectInChildren(bases);
    EXPECT_EQ(bases, (std::vector<Base*>{&derived, &base}));

    // A button of a class of its own is pressed as any button.
    int clicks = 0;
    big.onClick.AddListener([&clicks] { ++clicks; });
    b.Place({0.5f, 0.5f}, {0, 700}, {200, 100});
    b.Add<ui::Image>();
    f.d.Press("Canvas/B");
    EXPECT_EQ(clicks, 1);
}

// ---------------------------------------------------------------- virtual lists

// A virtual list of `count` items and, for comparison, the same rows built eagerly in a
// second view of the same size.
struct Lists : Fixture {
    ui::VirtualList& list = content->Add<ui::VirtualList>();
    std::vector<int> presses;
    std::vector<std::size_t> bound;

    explicit Lists(std::size_t count) : presses(count) {
        list.rowHeight = kRow;
        list.makeRow = [this](Node& parent, const std::string& name) -> Node& {
            Node& row = Row(parent, name);
            // Set once: the row answers for whichever item it shows at the press.
            Node* at = &row;
            row.Require<ui::Button>().onClick.AddListener([this, at] { ++presses.at(*list.IndexOf(*at)); });
            return row;
        };
        list.bindRow = [this](Node& row, std::size_t i) {
            bound.push_back(i);
            row.At("Label").Require<ui::Text>().SetText("Item " + std::to_string(i));
        };
        list.SetCount(count);
        u.Tick(1.0f / 60);
    }
    std::string Label(std::size_t i) {
        Node* row = content->Child("Row" + std::to_string(i));
        return row ? row->At("Label").Require<ui::Text>().GetText() : "(not built)";
    }
    std::vector<std::string> Names() {
        std::vector<std::string> out;
        for (const auto& c : content->Children()) out.push_back(c->Name());
        return out;
    }
};

TEST(UiVirtualList, BuildsTheRowsInViewWhereAColumnOfAllRowsWouldHaveThem) {
    Lists f(200);
    Node& eagerView = f.canvas.AddChild("Eager");
    eagerView.Place({0.5f, 0.5f}, {0, 0}, {600, 400});
    auto& eagerScroll = eagerView.Add<ui::ScrollRect>();
    Node& eager = Fixture::Column(eagerView, "Content");
    eagerScroll.content = &eager;
    for (int i = 0; i < 200; ++i) Fixture::Row(eager, "Row" + std::to_string(i));
    f.u.RunLayout();

    // The whole list's size, so the scroll range is the same.
    EXPECT_EQ(f.content->Size().y, 20 + 200 * kRow + 199 * kGap + 30);
    EXPECT_EQ(f.content->Size(), eager.Size());
    for (const float t : {1.0f, 0.63f, 0.0f}) {
        SCOPED_TRACE(t);
        f.scroll->SetVerticalNormalizedPosition(t);
        eagerScroll.SetVerticalNormalizedPosition(t);
        f.u.RunLayout();
        // As many rows as the view can overlap, in item order, each where the column has it.
        ASSERT_EQ(f.content->ChildCount(), 5u);
        std::size_t first = *f.list.IndexOf(f.content->ChildAt(0));
        for (std::size_t k = 0; k < 5; ++k) {
            const Node& row = f.content->ChildAt(k);
            EXPECT_EQ(row.Name(), "Row" + std::to_string(first + k));
            EXPECT_EQ(row.WorldRect(), eager.ChildAt(first + k).WorldRect()) << row.Name();
            EXPECT_EQ(f.Label(first + k), "Item " + std::to_string(first + k));
        }
        // From the row at the view's top edge to the one at its bottom edge (or the list's end).
        const Rect v = f.view->WorldRect();
        if (first > 0) {
            EXPECT_GE(f.content->ChildAt(0).WorldRect().Top(), v.Top());
        }
        if (first + 4 < 199) {
            EXPECT_LE(f.content->ChildAt(4).WorldRect().y, v.y);
        }
    }
    EXPECT_EQ(f.Label(199), "Item 199");  // the end of the list
}

TEST(UiVirtualList, ScrolledRowsShowAndAnswerForTheItemsTheyNowShow) {
    Lists f(1000);
    EXPECT_EQ(f.Names(), (std::vector<std::string>{"Row0", "Row1", "Row2", "Row3", "Row4"}));
    f.bound.clear();

    // A wheel turn hands rows on at once, without waiting for a frame.
    f.d.Wheel("Canvas/View", -5);  // 600 units: six rows down
    EXPECT_EQ(f.Names(), (std::vector<std::string>{"Row5", "Row6", "Row7", "Row8", "Row9"}));
    EXPECT_EQ(f.Label(7), "Item 7");
    EXPECT_EQ(f.bound.size(), 5u);  // each handed over once, none built
    f.d.Press("Canvas/View/Content/Row7");
    EXPECT_EQ(f.presses[7], 1);
    EXPECT_EQ(f.presses[2], 0);

    // A drag goes on while the row under the finger is handed to another item.
    const float before = f.content->AnchoredPosition().y;
    f.d.Drag("Canvas/View/Content/Row6", {0, 300});
    EXPECT_EQ(f.content->AnchoredPosition().y, before + 300);
    EXPECT_EQ(f.presses[6], 0);
    EXPECT_EQ(f.Label(9), "Item 9");

    f.scroll->SetVerticalNormalizedPosition(1);
    EXPECT_EQ(f.Label(0), "Item 0");
    f.d.Press("Canvas/View/Content/Row0");
    EXPECT_EQ(f.presses[0], 1);
    EXPECT_EQ(std::accumulate(f.presses.begin(), f.presses.end(), 0), 2);
}

TEST(UiVirtualList, ANewCountBindsEveryRowAgainAndAHiddenListWaits) {
    Lists f(1000);
    f.scroll->SetVerticalNormalizedPosition(0);  // the end
    f.list.SetCount(10);
    f.u.RunLayout();
    // Kept within the shorter list's end: its last rows show, bound afresh.
    EXPECT_EQ(f.content->Size().y, 20 + 10 * kRow + 9 * kGap + 30);
    EXPECT_EQ(f.content->AnchoredPosition().y, f.content->Size().y - 400);
    EXPECT_EQ(f.Names(), (std::vector<std::string>{"Row5", "Row6", "Row7", "Row8", "Row9"}));
    EXPECT_EQ(f.Label(9), "Item 9");

    f.list.SetCount(2);
    EXPECT_EQ(f.Names(), (std::vector<std::string>{"Row0", "Row1"}));
    f.list.SetCount(0);
    EXPECT_EQ(f.content->ChildCount(), 0u);

    f.view->SetActive(false);
    f.list.SetCount(3);
    EXPECT_EQ(f.content->ChildCount(), 0u);
    f.view->SetActive(true);
    EXPECT_EQ(f.Names(), (std::vector<std::string>{"Row0", "Row1", "Row2"}));
}

}  // namespace
