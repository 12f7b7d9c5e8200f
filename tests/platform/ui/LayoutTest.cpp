// Rectangles on the reference canvas, layout groups and content-size fitting.
#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/Ui.h"
#include "support/TestGame.h"

namespace {

using ui::Rect;
using ui::Vec2;

// Builds small node trees under the scene root and compares their rectangles with numbers worked
// out by hand, or with a second tree built the same way. Plain rectangles are read straight after
// a setter, while anything a layout group or fitter decides is read only after RunLayout, which is
// run again after a change. Each test has its own fixture, so a resized canvas or leftover nodes
// never reach the next one.
struct Fixture {
    TestGame t;
    // Members are built in this order: the Ui needs the game, and root refers into the Ui.
    ui::Ui u{t.game()};
    ui::Node& root = u.SceneRoot();
};

TEST(UiRects, AnchorsPivotPositionAndScale) {
    Fixture f;
    struct Case {
        const char* what;
        Vec2 amin, amax, pivot, pos, sizeDelta;
        Rect want;
    };
    // The canvas is 1080 x 1920 centred on (0, 0), y up.
    const Case cases[] = {
        {"centred point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {-100, -50, 200, 100}},
        {"bottom-left corner, pivot at its corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 50}, {-530, -940, 50, 50}},
        {"top bar stretched across", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 120}, {-540, 840, 1080, 120}},
        {"fills with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {10, 0}, {-40, -100}, {-510, -910, 1040, 1820}},
    };
    // The size is the anchors' span of the parent plus the size delta, and the position moves the
    // pivot from its anchor point. For the insets case that is 1080 - 40 = 1040 by 1920 - 100 =
    // 1820 around (10, 0), so the left edge is 10 - 520 = -510.
    for (const auto& c : cases) {
        ui::Node& n = f.root.AddChild(c.what);
        n.SetAnchors(c.amin, c.amax);
        n.SetPivot(c.pivot);
        n.SetAnchoredPosition(c.pos);
        n.SetSizeDelta(c.sizeDelta);
        EXPECT_EQ(n.WorldRect(), c.want) << c.what;
    }
    ui::Node& s = f.root.AddChild("stretch");
    // The second inset is the bottom and the fourth the top: y starts at -960 + 180 = -780 and the
    // height is 1920 - 180 - 120 = 1620.
    s.SetStretch(48, 180, 48, 120);
    EXPECT_EQ(s.WorldRect(), (Rect{-492, -780, 984, 1620}));
    // Scale around the pivot, inherited by children.
    ui::Node& parent = f.root.AddChild("scaled");
    parent.Place({0.5f, 0.5f}, {100, 0}, {200, 200});
    parent.SetLocalScale({2, 2, 1});
    ui::Node& child = parent.AddChild("child");
    child.Place({0.5f, 0.5f}, {10, 0}, {20, 20});
    // The parent's scale doubles the child's offset as well as its size: the centre is at 100 + 2
    // * 10 = 120, and the width of 40 puts the left edge at 100.
    EXPECT_EQ(child.WorldRect(), (Rect{100, -20, 40, 40}));
    // The canvas size follows the viewport's shape.
    f.u.SetCanvasSize({1080, 2160});
    EXPECT_EQ(f.root.Child("top bar stretched across")->WorldRect(), (Rect{-540, 960, 1080, 120}));
}

// Rectangles are kept between changes: after each change a chain of nodes must stand where
// the same chain built afresh stands.
TEST(UiRects, KeptRectanglesFollowEveryChangeAboveThem) {
    Fixture f;
    // The chain's settings as they stand now. Every step that changes a node must record the
    // change here too, or the fresh chain would be built from old values.
    struct Chain {
        Vec2 holderSize{100, 10}, holderPivot{0.5f, 0}, holderPos{0, 0}, frameMax{1, 1};
        ui::Vec3 holderScale{1, 1, 1};
    };
    const auto build = [&](const std::string& name, const Chain& c) -> ui::Node& {
        ui::Node& holder = f.root.AddChild(name);
        holder.Place({0.5f, 0.5f}, c.holderPos, c.holderSize, c.holderPivot);
        holder.SetLocalScale(c.holderScale);
        ui::Node& frame = holder.AddChild("Frame");
        frame.SetAnchors({0, 0}, c.frameMax);  // stretched across the holder
        frame.SetSizeDelta({0, 0});
        ui::Node& mark = frame.AddChild("Mark");
        mark.Place({1, 1}, {-5, 30}, {20, 20}, {1, 1});  // at the frame's top corner
        return mark;
    };
    Chain now;
    ui::Node& mark = build("Live", now);
    ui::Node& holder = *f.root.Child("Live");
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    // The assignment inside each call stores the new value and passes it on, so the live node and
    // the record cannot differ. Steps add up: each one starts from what the earlier ones left.
    const std::vector<Step> steps{
        {"the holder grows", [&] { holder.SetSizeDelta(now.holderSize = {300, 400}); }},
        {"its pivot moves", [&] { holder.SetPivot(now.holderPivot = {0, 1}); }},
        {"it moves", [&] { holder.SetAnchoredPosition(now.holderPos = {-120, 60}); }},
        {"it is scaled", [&] { holder.SetLocalScale(now.holderScale = {2, 0.5f, 1}); }},
        {"the frame stretches half as far", [&] { holder.At("Frame").SetAnchors({0, 0}, now.frameMax = {0.5f, 0.5f}); }},
        {"the canvas changes shape", [&] { f.u.SetCanvasSize({1080, 2400}); }},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        (void)mark.WorldRect();  // kept from before the change
        (void)mark.LocalPosition();
        steps[i].change();
        // The fresh chain is made after the change, so it has no older rectangle to keep. This
        // comparison finds stale values, not a wrong formula, which would give both chains the
        // same result; the fixed numbers in the test above cover that.
        const ui::Node& fresh = build("Fresh" + std::to_string(i), now);
        EXPECT_EQ(mark.WorldRect(), fresh.WorldRect()) << steps[i].what;
        EXPECT_EQ(mark.Parent()->Size(), fresh.Parent()->Size()) << steps[i].what;
    }
}

TEST(UiRects, LocalPositionIsThePivotFromTheParentsPivot) {
    Fixture f;
    ui::Node& panel = f.root.AddChild("panel");
    panel.SetAnchors({0.5f, 0}, {0.5f, 0});
    panel.SetAnchoredPosition({0, -1720});
    panel.SetSizeDelta({1000, 1600});
    // The anchor is on the canvas's bottom edge, 960 below the parent's pivot, so the anchored
    // -1720 becomes -2680. Setting the local position goes the other way: -75 + 960 = 885.
    EXPECT_EQ(panel.LocalPosition(), (ui::Vec3{0, -960 - 1720, 0}));
    panel.SetLocalPosition({0, -75, 0});
    EXPECT_EQ(panel.AnchoredPosition(), (Vec2{0, 885}));
    EXPECT_EQ(panel.LocalPosition(), (ui::Vec3{0, -75, 0}));
}

// The size given here holds only on an axis the parent's group does not control; elsewhere the
// group overrides it.
ui::Node& Box(ui::Node& parent, const std::string& name, Vec2 size) {
    ui::Node& n = parent.AddChild(name);
    n.SetSizeDelta(size);
    n.Add<ui::Image>();
    return n;
}

TEST(UiLayout, ColumnPlacesChildrenTopDownWithPaddingAndSpacing) {
    Fixture f;
    ui::Node& col = f.root.AddChild("col");
    col.Place({0.5f, 0.5f}, {0, 0}, {400, 600});
    auto& lg = col.Add<ui::LinearLayout>(ui::LinearLayout::Axis::Vertical);
    // The third value is the top padding. The two tens at the sides leave 400 - 20 = 380 for each
    // child's width, whatever its own 50 says.
    lg.padding = {10, 10, 20, 0};
    lg.spacing = 16;
    lg.controlChildWidth = true;
    lg.forceExpandWidth = true;
    Box(col, "a", {50, 100});
    Box(col, "b", {50, 60});
    ui::Node& hidden = Box(col, "hidden", {50, 500});
    // An inactive child takes neither its height nor a spacing, so c follows b after a single gap
    // of 16.
    hidden.SetActive(false);
    Box(col, "c", {50, 40});
    f.u.RunLayout();
    // Column top at y = 300; 20 padding, then 100, 16, 60, 16, 40.
    EXPECT_EQ(col.Child("a")->WorldRect(), (Rect{-190, 180, 380, 100}));
    EXPECT_EQ(col.Child("b")->WorldRect(), (Rect{-190, 104, 380, 60}));
    EXPECT_EQ(col.Child("c")->WorldRect(), (Rect{-190, 48, 380, 40}));
}

TEST(UiLayout, RowExpandsAndAlignsAndGridWraps) {
    Fixture f;
    ui::Node& row = f.root.AddChild("row");
    row.Place({0.5f, 0.5f}, {0, 0}, {600, 100});
    auto& lg = row.Add<ui::LinearLayout>(ui::LinearLayout::Axis::Horizontal);
    lg.controlChildWidth = true;
    lg.forceExpandWidth = true;
    lg.spacing = 20;
    // Only the width is controlled, so the boxes keep their height of 60 and the alignment centres
    // it in the row's 100.
    lg.childAlignment = ui::TextAnchor::MiddleCenter;
    for (const char* n : {"t0", "t1", "t2"}) Box(row, n, {80, 60});
    f.u.RunLayout();
    // (600 - 2 * 20) / 3 each.
    EXPECT_NEAR(row.Child("t1")->WorldRect().x, -300 + 186.6667f + 20, 0.01f);
    EXPECT_NEAR(row.Child("t1")->WorldRect().w, 186.6667f, 0.01f);
    EXPECT_EQ(row.Child("t1")->WorldRect().y, -30);  // centred across

    ui::Node& grid = f.root.AddChild("grid");
    grid.Place({0.5f, 0.5f}, {0, 0}, {350, 1000});
    auto& g = grid.Add<ui::GridLayout>();
    g.cellSize = {100, 50};
    g.spacing = {10, 10};
    // The cell size replaces the boxes' 1 x 1. Three cells and two gaps take 320 of the 350, and a
    // fourth would need 430, so cell3 starts the second row.
    for (int i = 0; i < 7; ++i) Box(grid, "cell" + std::to_string(i), {1, 1});
    f.u.RunLayout();
    EXPECT_EQ(grid.Child("cell3")->WorldRect(), (Rect{-175, 500 - 110, 100, 50}));  // 3 per row: second row
    EXPECT_EQ(grid.Child("cell5")->WorldRect(), (Rect{-175 + 220, 500 - 110, 100, 50}));
}

TEST(UiLayout, FitterGrowsScrollContentAndAChangedChildRelaysOut) {
    Fixture f;
    ui::Node& view = f.root.AddChild("view");
    view.Place({0.5f, 0.5f}, {0, 0}, {500, 400});
    auto& scroll = view.Add<ui::ScrollRect>();
    ui::Node& content = view.AddChild("content");
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 0});
    scroll.content = &content;
    auto& lg = content.Add<ui::LinearLayout>(ui::LinearLayout::Axis::Vertical);
    lg.spacing = 10;
    // With the height controlled, rows get the preferred height of their LayoutElement, and the
    // fitter sums the same heights into the content's own, which starts at 0.
    lg.controlChildHeight = true;
    auto& fit = content.Add<ui::ContentSizeFitter>();
    fit.verticalFit = ui::ContentSizeFitter::Fit::PreferredSize;
    for (int i = 0; i < 5; ++i) {
        ui::Node& r = Box(content, "row" + std::to_string(i), {500, 160});
        r.Add<ui::LayoutElement>().preferredHeight = 160;
    }
    f.u.RunLayout();
    EXPECT_EQ(content.Size().y, 5 * 160 + 4 * 10);
    // One wheel step moves the content by 120, and a negative step goes towards the end of the
    // list.
    scroll.Wheel(-1);
    EXPECT_EQ(content.AnchoredPosition().y, 120);
    scroll.SetVerticalNormalizedPosition(0);  // the end of the list
    EXPECT_EQ(content.AnchoredPosition().y, 840 - 400);
    // Without row0 and its gap the content is 670 high, so the furthest offset drops from 440 to
    // 270 and the old position has to be pulled back.
    content.Child("row0")->SetActive(false);
    f.u.RunLayout();
    EXPECT_EQ(content.Size().y, 4 * 160 + 3 * 10);
    EXPECT_EQ(content.AnchoredPosition().y, 670 - 400);  // the shorter list is kept within its end
    EXPECT_EQ(content.Child("row1")->WorldRect().Top(), 200 + 270);
}

TEST(UiLayout, WrappedTextHeightFollowsItsWidth) {
    Fixture f;
    ui::Node& col = f.root.AddChild("col");
    col.Place({0.5f, 0.5f}, {0, 0}, {200, 10});
    auto& lg = col.Add<ui::LinearLayout>(ui::LinearLayout::Axis::Vertical);
    // The column has to hand its width down, since the label's height depends on it. The fitter
    // then replaces the column's starting height of 10 with 100 for two lines.
    lg.controlChildWidth = lg.controlChildHeight = true;
    lg.forceExpandWidth = true;
    col.Add<ui::ContentSizeFitter>().verticalFit = ui::ContentSizeFitter::Fit::PreferredSize;
    auto& text = col.AddChild("label").Add<ui::Text>();
    text.SetFontSize(40);
    text.SetText("twenty characters ab");  // 20 x 20 units: two lines in 200
    f.u.RunLayout();
    EXPECT_EQ(col.Size().y, 2 * 40 * 1.25f);
    // The same nodes are laid out again, so this also shows that the column shrinks back to one
    // line of 50 and does not keep its largest height.
    text.SetText("short");
    f.u.RunLayout();
    EXPECT_EQ(col.Size().y, 40 * 1.25f);
}

}  // namespace
