// The phone's fields as a player types into them in the window: the ad campaign's budget
// regrouped under the caret with its screenings following each key, and the microblog's
// composer wrapping a long post over its lines. CHARTBOUND_COMPOSER_PNG=FILE keeps a picture of
// the window with the long post in the composer, for a look.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QLineEdit>
#include <QTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include <cstdlib>

#include "QtTestApp.h"
#include "core/CampaignData.h"
#include "core/SocialPosts.h"
#include "desktop/GameWindow.h"
#include "shell/App.h"
#include "support/SampleSlot.h"
#include "support/UiDriver.h"

namespace {

const std::string kAds = "Phone/Screen/Reachpad/";
const std::string kNbsp = "\u00A0";  // the French group separator

GameOptions Options(const std::filesystem::path& dir) {
    GameOptions o;
    o.dataDir = dir;
    o.captureLog = true;
    o.assetsDir = ASSETS_DIR;
    return o;
}

// Slot 1's phone in a window, with three singles and an album out and campaigns running for the
// newest single (a budget of 40 a day on one point per audience) and the album.
struct PhoneWindow {
    PhoneWindow() {
        SampleSlot slot;
        slot.singles = 3;
        slot.campaigns = 1;
        slot.Write(app.game());
        app.ui().SetTextMeasurer(std::make_unique<desktop::QtTextMeasurer>(text));
        app.Start();
        window.show();
        Step(3);
        Press("Tab3");
        Step(40);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) window.Step(1.0f / 60);
    }
    // A press through the model's hit testing, as a tap is.
    void Press(const std::string& path) {
        d.Press(path);
        Step();
    }
    // A click of the window's mouse on a node.
    void Click(const std::string& path) {
        const QPoint at = window.Mapping().ToWindow(d.Node(path).WorldRect().Center()).toPoint();
        QTest::mouseClick(&window, Qt::LeftButton, {}, at);
        Step();
    }
    std::vector<CampaignData> Campaigns() { return app.game().Get<CampaignDatabase>().LoadCampaigns().Vec(); }

    TempDir dir;
    App app{Options(dir.path()), AppOptions{1}};
    std::shared_ptr<desktop::TextEngine> text = std::make_shared<desktop::TextEngine>(QtTestFonts(), ASSETS_DIR);
    desktop::GameWindow window{app, text, {.rememberGeometry = false, .runClock = false}};
    UiDriver d{app.ui()};
};

// A key in the line edit, then a frame, as the window runs them.
void Key(PhoneWindow& p, QLineEdit& edit, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(&edit, key, modifiers);
    p.Step();
}

TEST(PhoneWindow, ABudgetClearedAndTypedAgainKeepsEachDigitWhereItWasTyped) {
    PhoneWindow p;
    p.Press("Phone/Screen/Home/Apps/Reachpad");
    p.Press(kAds + "Campaigns/List/Content/Row0");
    const std::string figures = kAds + "Figures/Body/Content/";
    const std::string screenings = figures + "Screenings/Text";
    for (int k = 0; k < 5; ++k) p.Press(figures + "Choice1/Next");
    for (int k = 0; k < 2; ++k) p.Press(figures + "Choice2/Next");
    p.Click(figures + "Budget/Input");
    QLineEdit& edit = p.window.Editor();
    ASSERT_TRUE(edit.isVisible());
    EXPECT_EQ(edit.text(), QStringLiteral("$40"));
    EXPECT_EQ(p.d.Text(screenings), "Screenings: 5 000/d");

    Key(p, edit, Qt::Key_A, Qt::ControlModifier);
    Key(p, edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), QStringLiteral("$0"));  // no budget reads $0
    EXPECT_EQ(edit.cursorPosition(), 2);
    EXPECT_EQ(p.d.Text(screenings), "Screenings: 0/d");
    Key(p, edit, Qt::Key_5);
    EXPECT_EQ(edit.text(), QStringLiteral("$5"));
    EXPECT_EQ(edit.cursorPosition(), 2);
    EXPECT_EQ(p.d.Text(screenings), "Screenings: 625/d");
    Key(p, edit, Qt::Key_0);
    Key(p, edit, Qt::Key_0);
    Key(p, edit, Qt::Key_0);
    EXPECT_EQ(edit.text(), QString::fromStdString("$5" + kNbsp + "000"));
    EXPECT_EQ(edit.cursorPosition(), edit.text().size());
    EXPECT_EQ(p.d.Text(screenings), "Screenings: 625 000/d");
    // A digit typed inside the number: the groups move, the caret stays after it.
    Key(p, edit, Qt::Key_Home);
    Key(p, edit, Qt::Key_Right);
    Key(p, edit, Qt::Key_Right);
    Key(p, edit, Qt::Key_2);
    EXPECT_EQ(edit.text(), QString::fromStdString("$52" + kNbsp + "000"));
    EXPECT_EQ(edit.cursorPosition(), 3);
    EXPECT_EQ(p.d.Text(screenings), "Screenings: 6 500 000/d");
    Key(p, edit, Qt::Key_Delete);
    Key(p, edit, Qt::Key_Delete);
    Key(p, edit, Qt::Key_Delete);
    Key(p, edit, Qt::Key_Delete);
    EXPECT_EQ(edit.text(), QStringLiteral("$52"));
    Key(p, edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), QStringLiteral("$5"));
    EXPECT_EQ(p.d.Text(screenings), "Screenings: 625/d");
    Key(p, edit, Qt::Key_Return);
    EXPECT_FALSE(edit.isVisible());

    p.app.ui().Wheel(p.d.Node(kAds + "Figures/Body").WorldRect().Center(), -20);  // down to the buttons
    p.Step();
    p.Press(figures + "SavePlace/Save");
    const auto campaigns = p.Campaigns();
    ASSERT_EQ(campaigns.size(), 2u);
    EXPECT_EQ(campaigns[0].songName, "Single 1");
    EXPECT_EQ(campaigns[0].costs, 5);
    EXPECT_EQ(campaigns[0].screenings, 625);
}

TEST(PhoneWindow, AFirstCampaignsBudgetIsTheNumberTyped) {
    PhoneWindow p;
    p.Press("Phone/Screen/Home/Apps/Reachpad");
    p.Press(kAds + "Campaigns/New");
    p.Press(kAds + "Kinds/Single");
    p.Press(kAds + "Releases/List/Content/Row0");
    const std::string setup = kAds + "NewCampaign/Body/Content/";
    for (int k = 0; k < 5; ++k) p.Press(setup + "Choice1/Next");
    for (int k = 0; k < 2; ++k) p.Press(setup + "Choice2/Next");
    p.Click(setup + "Budget/Input");
    QLineEdit& edit = p.window.Editor();
    ASSERT_TRUE(edit.isVisible());
    EXPECT_EQ(edit.text(), QString());
    Key(p, edit, Qt::Key_1);
    EXPECT_EQ(edit.text(), QStringLiteral("$1"));
    EXPECT_EQ(p.d.Text(setup + "Screenings/Text"), "Screenings: 125/d");
    Key(p, edit, Qt::Key_0);
    EXPECT_EQ(edit.text(), QStringLiteral("$10"));
    EXPECT_EQ(p.d.Text(setup + "Screenings/Text"), "Screenings: 1 250/d");
    Key(p, edit, Qt::Key_Return);
    p.Press(setup + "StartPlace/Start");
    const auto campaigns = p.Campaigns();
    ASSERT_EQ(campaigns.size(), 3u);
    EXPECT_EQ(campaigns[2].songName, "Single 2");
    EXPECT_EQ(campaigns[2].costs, 10);
    EXPECT_EQ(campaigns[2].screenings, 1'250);
}

// The composer is a text box of lines: a long post wraps at its width and Return breaks a line.
TEST(PhoneWindow, TheMicroblogComposerWrapsALongPostOverItsLines) {
    PhoneWindow p;
    const std::string app = "Phone/Screen/Murmur/";
    p.Press("Phone/Screen/Home/Apps/Murmur");
    p.Press(app + "Main/Header/NewPost");
    p.Click(app + "NewPost/Input");
    QTextEdit* lines = nullptr;
    for (QTextEdit* e : p.window.findChildren<QTextEdit*>())
        if (e->isVisible()) lines = e;
    ASSERT_NE(lines, nullptr) << "the composer is edited in a box of lines";
    EXPECT_FALSE(p.window.Editor().isVisible());
    const QRect box = p.window.Mapping().ToWindow(p.d.Node(app + "NewPost/Input/Text").WorldRect()).toAlignedRect();
    EXPECT_EQ(lines->geometry(), box) << "over the composer's text, its whole height";

    const QString post = QStringLiteral("Three nights in the studio and the new single is finally mixed, mastered and ready for you");
    QTest::keyClicks(lines, post);
    p.Step();
    EXPECT_EQ(p.d.Node(app + "NewPost/Input").Require<ui::InputField>().GetText(), post.toStdString());
    const QTextBlock block = lines->document()->firstBlock();
    ASSERT_NE(block.layout(), nullptr);
    EXPECT_GE(block.layout()->lineCount(), 2);
    EXPECT_EQ(lines->horizontalScrollBar()->maximum(), 0) << "nothing runs off to the side";
    if (const char* shot = std::getenv("CHARTBOUND_COMPOSER_PNG")) p.window.grab().save(QString::fromUtf8(shot));
    QTest::keyClick(lines, Qt::Key_Return);
    QTest::keyClicks(lines, QStringLiteral("Out Friday"));
    p.Step();
    EXPECT_EQ(p.d.Node(app + "NewPost/Input").Require<ui::InputField>().GetText(), post.toStdString() + "\nOut Friday");
    QTest::keyClick(lines, Qt::Key_Escape);  // ends the edit, as in a line
    p.Step();
    EXPECT_FALSE(lines->isVisible());
}

}  // namespace
