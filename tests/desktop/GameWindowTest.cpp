// GameWindow: input from the desktop reaching the model, and the line edit over a focused field.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>

#include "QtTestApp.h"
#include "desktop/GameWindow.h"
#include "shell/App.h"

namespace {

// Drives a real window by synthetic mouse, touch, wheel, key and clipboard input, and checks what
// arrives in the UI model behind it. Each test builds its own fixture, whose scene is one name
// field, one button and one list; node paths are turned into window points, so input passes
// through the window's own mapping. Qt delivers the events at once, while work done per frame
// needs a Step before it can be checked. Listeners on the scene record button clicks and ended
// edits in the fixture.
constexpr int kScene = 42;

GameOptions Options(const std::filesystem::path& dir) {
    GameOptions o;
    o.dataDir = dir;
    o.captureLog = true;
    o.assetsDir = ASSETS_DIR;
    return o;
}

// A window on a run showing a scene of its own: a name field, a button and a list.
struct WindowFixture {
    // Runs after the member initialisers, so the pointers that Build stores are not reset to null
    // afterwards.
    WindowFixture() {
        app.ui().SetTextMeasurer(std::make_unique<desktop::QtTextMeasurer>(text));
        app.ui().RegisterScene(kScene, [this](ui::Node& root) { Build(root); });
        app.ui().LoadScene(kScene);
        window.show();
        Step(2);
    }
    // The listeners capture this, so the fixture has to stay where it was built. The three nodes
    // share one anchor and sit at heights 600, 300 and -400, far enough apart that a click on
    // one's centre cannot land on another.
    void Build(ui::Node& root) {
        ui::Node& layer = root.AddChild("Layer");
        layer.SetStretch();
        layer.Add<ui::Canvas>();
        layer.Add<ui::Image>().SetColor(ui::Color::Hex("#0E1014"));
        layer.Get<ui::Image>()->raycastTarget = false;

        ui::Node& name = layer.AddChild("Name");
        name.Place({0.5f, 0.5f}, {0, 600}, {800, 140});
        name.Add<ui::Image>().SetColor(ui::Color::Hex("#181B22"));
        field = &name.Add<ui::InputField>();
        ui::Node& label = name.AddChild("Text");
        label.SetStretch(24, 0, 24, 0);
        auto& t = label.Add<ui::Text>();
        t.alignment = ui::TextAnchor::MiddleLeft;
        // The line edit's font is later checked against this size times the window mapping's
        // scale.
        t.SetFontSize(44);
        t.SetColor(ui::Color::Hex("#F2F4F8"));
        field->textComponent = &t;
        field->SetTextWithoutNotify("Ada");
        field->onEndEdit.AddListener([this](const std::string& s) { ended.push_back(s); });

        ui::Node& ok = layer.AddChild("Ok");
        ok.Place({0.5f, 0.5f}, {0, 300}, {400, 128});
        ok.Add<ui::Image>().SetColor(ui::Color::Hex("#7C5CFF"));
        ok.Add<ui::Button>().onClick.AddListener([this] { ++clicks; });

        ui::Node& view = layer.AddChild("List");
        view.Place({0.5f, 0.5f}, {0, -400}, {800, 600});
        list = &view.Add<ui::ScrollRect>();
        ui::Node& content = view.AddChild("Content");
        // Anchored along the view's top edge with its pivot at the top, the content hangs down
        // 3000 units in a view 600 high. That leaves 2400 to scroll, so the wheel test does not
        // start at a limit.
        content.SetAnchors({0, 1}, {1, 1});
        content.SetPivot({0.5f, 1});
        content.SetSizeDelta({0, 3000});
        list->content = &content;
        content.Add<ui::Image>();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) window.Step(1.0f / 60);
    }
    // Works the point out anew on each call, so it follows a changed viewport. The node is
    // dereferenced unchecked: the path must exist.
    QPoint WindowPoint(const char* path) {
        return window.Mapping().ToWindow(app.ui().Find(path)->WorldRect().Center()).toPoint();
    }
    // The frame after the click lets the window bring its line edit in step with the model's focus
    // before a test looks at it.
    void Click(const char* path) {
        QTest::mouseClick(&window, Qt::LeftButton, {}, WindowPoint(path));
        Step();
    }

    // Order matters: the app needs the folder, and the window needs the app and the text engine.
    // Making the text engine calls QtTestFonts, which creates the QApplication that must exist
    // before any widget does.
    TempDir dir;
    App app{Options(dir.path())};
    std::shared_ptr<desktop::TextEngine> text = std::make_shared<desktop::TextEngine>(QtTestFonts(), ASSETS_DIR);
    desktop::GameWindow window{app, text, {.rememberGeometry = false, .runClock = false}};
    ui::InputField* field = nullptr;
    ui::ScrollRect* list = nullptr;
    std::vector<std::string> ended;
    int clicks = 0;
};

TEST(GameWindow, ClicksAndTapsReachTheButtonUnderThemInsideTheLetterbox) {
    WindowFixture f;
    f.Click("Layer/Ok");
    EXPECT_EQ(f.clicks, 1);
    // A viewport inside the window moves everything; the click must follow it.
    f.app.ui().SetViewport({0.1f, 0.2f, 0.8f, 0.6f});
    // The new viewport needs a frame before the button's position is asked for again.
    f.Step();
    f.Click("Layer/Ok");
    EXPECT_EQ(f.clicks, 2);
    QPointingDevice* screen = QTest::createTouchDevice();
    const QPoint at = f.WindowPoint("Layer/Ok");
    // The temporary sequence sends its event when it is destroyed at the end of the statement, so
    // press and release arrive as two events. The click counts without a further frame.
    QTest::touchEvent(&f.window, screen).press(0, at);
    QTest::touchEvent(&f.window, screen).release(0, at);
    EXPECT_EQ(f.clicks, 3);
}

TEST(GameWindow, TheWheelScrollsTheListUnderThePointerDownTowardsThePlayer) {
    WindowFixture f;
    const QPointF at = f.WindowPoint("Layer/List");
    const auto turn = [&](int angle) {
        // Only the angle is filled in, not the pixel delta. Qt counts 120 to a notch, so -240 is
        // two wheel steps and 120 takes one back.
        QWheelEvent wheel(at, f.window.mapToGlobal(at), {}, {0, angle}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&f.window, &wheel);
    };
    turn(-240);  // two notches towards the player: further down the list
    const float down = f.list->content->AnchoredPosition().y;
    EXPECT_FLOAT_EQ(down, 2 * f.list->wheelStep);
    turn(120);
    EXPECT_FLOAT_EQ(f.list->content->AnchoredPosition().y, down - f.list->wheelStep);
}

TEST(GameWindow, EscGoesToTheModelsBackHandlers) {
    WindowFixture f;
    int backs = 0;
    // Returns true on every call, since the count is raised before it is compared.
    f.app.ui().PushBackHandler(f.list, [&] { return ++backs > 0; });
    QTest::keyClick(&f.window, Qt::Key_Escape);
    EXPECT_EQ(backs, 1);
}

TEST(GameWindow, ALineEditCoversTheFocusedFieldAndItsEditsGoToTheModel) {
    WindowFixture f;
    QLineEdit& edit = f.window.Editor();
    EXPECT_FALSE(edit.isVisible());
    f.Click("Layer/Name");
    ASSERT_TRUE(f.field->Focused());
    ASSERT_TRUE(edit.isVisible());
    EXPECT_EQ(edit.text(), QStringLiteral("Ada"));
    EXPECT_TRUE(edit.geometry().contains(f.WindowPoint("Layer/Name/Text")));
    // Rounded outwards to whole pixels, so a fractional field edge does not fail the containment
    // check.
    const QRect field = f.window.Mapping().ToWindow(f.field->node().WorldRect()).toAlignedRect();
    EXPECT_TRUE(field.contains(edit.geometry())) << "over the field, not beyond it";
    EXPECT_EQ(edit.font().family(), QtTestFonts().textFamily);
    EXPECT_EQ(edit.font().pixelSize(), qRound(44 * f.window.Mapping().Scale()));

    QTest::keyClicks(&edit, " L");
    EXPECT_EQ(f.field->GetText(), "Ada L");
    // Focus and the end-edit listener are checked straight after the key; the line edit's hiding
    // is checked one frame later.
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_FALSE(f.field->Focused());
    EXPECT_EQ(f.ended, std::vector<std::string>{"Ada L"});
    f.Step();
    EXPECT_FALSE(edit.isVisible());
}

TEST(GameWindow, TheFieldsFilterShowsInTheLineEdit) {
    WindowFixture f;
    f.field->contentType = ui::InputField::ContentType::IntegerNumber;
    f.field->characterLimit = 4;
    f.field->SetTextWithoutNotify("");
    f.Click("Layer/Name");
    QLineEdit& edit = f.window.Editor();
    // The letter is refused, 1, 2, 3 and 4 fill the limit of four, and the 5 is dropped.
    QTest::keyClicks(&edit, "12a345");
    EXPECT_EQ(f.field->GetText(), "1234");
    EXPECT_EQ(edit.text(), QStringLiteral("1234"));
}

// What the player pastes reaches the field as pasted: a line break is kept for the title rule
// to refuse, and the field's limit, in whole characters, is the only one.
TEST(GameWindow, APasteReachesTheFieldWholeAndItsLimitCutsBetweenCharacters) {
    // Eight code points that make one character on screen: 13 UTF-16 units, or 29 bytes in UTF-8.
    // A limit counted in either would cut it apart.
    const QString family = QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466\U0001F3FD");
    struct Case {
        int limit;
        QString pasted, kept;
    };
    // Limit 0 lets all eleven characters through. Limit 2 keeps A and one family and drops B;
    // limit 3 drops the second family whole. Twenty families fit a limit of 20 although they take
    // 260 UTF-16 units.
    for (const Case& c : {Case{0, QStringLiteral("Night\nDrive"), QStringLiteral("Night\nDrive")},
                          Case{40, QStringLiteral("Night\r\nDrive"), QStringLiteral("Night\r\nDrive")},
                          Case{2, QStringLiteral("A") + family + QStringLiteral("B"), QStringLiteral("A") + family},
                          Case{3, QStringLiteral("ab") + family + family, QStringLiteral("ab") + family},
                          Case{20, family.repeated(20), family.repeated(20)}}) {
        WindowFixture f;
        f.field->characterLimit = c.limit;
        f.field->SetTextWithoutNotify("");
        f.Click("Layer/Name");
        QLineEdit& edit = f.window.Editor();
        ASSERT_TRUE(edit.isVisible());
        QGuiApplication::clipboard()->setText(c.pasted);
        edit.paste();
        EXPECT_EQ(f.field->GetText(), c.kept.toStdString()) << c.pasted.toStdString();
        EXPECT_EQ(edit.text(), c.kept) << c.pasted.toStdString();
        // A frame could write the model's text back over the line edit, so the text is compared
        // again after one.
        f.Step();
        EXPECT_EQ(edit.text(), c.kept) << "the model's text stays in the line edit";
    }
}

// The line edit draws in the text font with the emoji font behind it, as the labels do: the
// symbols Inter lacks show in colour, not in another font's white outlines.
TEST(GameWindow, TheLineEditDrawsEmojiInColour) {
    if (QtTestFonts().emojiFamily.isEmpty()) GTEST_SKIP() << "no emoji font (fonts-noto-color-emoji)";
    WindowFixture f;
    f.field->SetTextWithoutNotify("\u26A1\u270C\u263A");
    f.Click("Layer/Name");
    QLineEdit& edit = f.window.Editor();
    ASSERT_TRUE(edit.isVisible());
    const QImage shot = edit.grab().toImage();
    int coloured = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            // Adds one for each pixel that is opaque, saturated and not dark. The label's
            // near-white has a saturation of about 6 and the field's background about 75, so
            // neither passes 120.
            coloured += c.alpha() > 200 && c.hsvSaturation() > 120 && c.value() > 80;
        }
    EXPECT_GT(coloured, 20);
}

TEST(GameWindow, TheLineEditGoesWhenTheModelsFocusDoes) {
    WindowFixture f;
    QLineEdit& edit = f.window.Editor();
    f.Click("Layer/Name");
    ASSERT_TRUE(edit.isVisible());
    f.Click("Layer/Ok");  // a press elsewhere ends the edit
    EXPECT_FALSE(edit.isVisible());
    EXPECT_EQ(f.ended.size(), 1u);
    // The press that ended the edit also clicked the button; it was not used up by closing the
    // line edit.
    EXPECT_EQ(f.clicks, 1);

    f.Click("Layer/Name");
    ASSERT_TRUE(edit.isVisible());
    f.field->node().SetActive(false);  // the screen hides the field
    f.Step();
    EXPECT_FALSE(edit.isVisible());

    f.field->node().SetActive(true);
    f.Click("Layer/Name");
    ASSERT_TRUE(edit.isVisible());
    QTest::keyClick(&edit, Qt::Key_Escape);  // the line edit passes Esc on
    EXPECT_FALSE(f.field->Focused());
    // Checked without a frame in between: Esc hides the line edit within the key event.
    EXPECT_FALSE(edit.isVisible());
}

}  // namespace
