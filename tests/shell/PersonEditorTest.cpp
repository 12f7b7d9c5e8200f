// The artist figure on the phone's home page and the look editor: the figure a slot dresses,
// its places per screen ratio, the hair steps and the second hair layer, the colour sliders,
// the editor's pages, the colours saved on hide and on quit, and the wardrobe's trades.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>

#include "core/DailyStatDB.h"
#include "core/PlayerData.h"
#include "core/Wallet.h"
#include "platform/ui/Ui.h"
#include "shell/CharacterDB.h"
#include "shell/LookArt.h"
#include "shell/PersonEditor.h"
#include "shell/Scenes.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

namespace {

constexpr const char* kEditLook = "LookStage/Card/Look/EditLook";
constexpr const char* kStore = "LookStage/Card/Look/Store";

bool Near(ui::Color a, ui::Color b) {
    return std::abs(a.r - b.r) < 0.002f && std::abs(a.g - b.g) < 0.002f && std::abs(a.b - b.b) < 0.002f && std::abs(a.a - b.a) < 0.002f;
}
ui::Color Rgb(int r, int g, int b) { return ui::Color::Rgb8(r, g, b); }

// The phone scene of slot 1; `before` writes what the slot holds first. Scripted draws unless
// a seed is given (for a day to run).
struct Look {
    std::unique_ptr<TestGame> owned;
    TestGame& t;
    ui::Ui u{t.game()};
    UiDriver d{u};
    explicit Look(const std::function<void(Game&)>& before = {}, std::optional<std::uint64_t> seed = {})
        : owned(seed ? std::make_unique<TestGame>(*seed) : std::make_unique<TestGame>()), t(*owned) {
        if (before) before(t.game());
        scenes::StartGame(u, 1);
        d.Tick(2);
    }
    PersonEditor& E() { return d.Node("LookEditor").Require<PersonEditor>(); }
    CharacterDB& Db() { return t.game().Get<CharacterDB>(); }
    ui::Node& Figure() { return d.Node("Person/Figure"); }
    ui::Image& Layer(const std::string& name) { return d.Node("Person/Figure/" + name).Require<ui::Image>(); }
    std::string Editor(const std::string& path) { return "LookEditor/Pages/" + path; }
    // Scrolls a grid until the node shows whole in its view.
    void Reveal(const std::string& path) {
        ui::Node& n = d.Node(path);
        ui::Node* view = &n;
        while (view && !view->Get<ui::ScrollRect>()) view = view->Parent();
        if (!view) return;
        for (int i = 0; i < 40; ++i) {
            u.RunLayout();
            const ui::Rect r = n.WorldRect(), v = view->WorldRect();
            if (r.y >= v.y && r.Top() <= v.Top()) return;
            d.Wheel(view->Path(), r.y < v.y ? -1.0f : 1.0f);
        }
        ADD_FAILURE() << path << " never comes into view";
    }
    void Press(const std::string& path) {
        Reveal(path);
        d.Press(path);
    }
    // The page codes' pages that show: 0 to 9.
    std::vector<int> Shown() {
        std::vector<int> pages;
        for (int k = 0; k < 10; ++k)
            if (E().Scenes[static_cast<std::size_t>(k)]->ActiveSelf()) pages.push_back(k);
        return pages;
    }
};

void Damaged(Game& g) {
    const std::uint8_t bytes[] = {0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1};
    std::ofstream(g.DataDir() / "CharacterDB1.dat", std::ios::binary).write(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// ---------------------------------------------------------------- the figure

// A slot without a look, and one whose look file is damaged, both show the default look:
// skin 3, the first chest, eyes, nose, lips and brows, no hair and no beard (the first entries
// are none), the basic outfit, no jewelry, and hair, brows and beard in #260000.
TEST(PersonEditor, TheFigureOfANewOrDamagedLookIsTheDefaultLook) {
    for (const bool damaged : {false, true}) {
        Look l(damaged ? std::function<void(Game&)>(Damaged) : nullptr);
        EXPECT_TRUE(l.d.Visible("Person/Figure")) << damaged;
        EXPECT_TRUE(Near(l.Layer("Body").GetColor(), look_art::SkinColors()[3])) << damaged;
        EXPECT_EQ(l.Layer("Chest").AssetName(), look_art::Chests()[0]);
        EXPECT_EQ(l.Layer("Chest").GetColor().a, 1);
        EXPECT_EQ(l.Layer("Eyes").AssetName(), look_art::Eyes()[0]);
        EXPECT_TRUE(l.d.Node("Person/Figure/Eyes/Colors0").ActiveSelf());
        EXPECT_FALSE(l.d.Node("Person/Figure/Eyes/Colors1").ActiveSelf());
        EXPECT_TRUE(Near(l.Layer("Eyes/Colors0/Iris").GetColor(), look_art::EyeColors()[0]));
        EXPECT_EQ(l.Layer("Nose").AssetName(), look_art::Noses()[0]);
        EXPECT_EQ(l.Layer("Lips").AssetName(), look_art::Lips()[0]);
        EXPECT_EQ(l.Layer("Brows").AssetName(), look_art::Brows()[0]);
        EXPECT_TRUE(l.d.Visible("Person/Figure/Brows"));
        EXPECT_FALSE(l.d.Node("Person/Figure/Hairstyle/Image").ActiveSelf());
        EXPECT_FALSE(l.d.Node("Person/Figure/Beard").ActiveSelf());
        for (const char* part : {"Hairstyle/Image", "Brows", "Beard"}) EXPECT_TRUE(Near(l.Layer(part).GetColor(), Rgb(38, 0, 0))) << part;
        EXPECT_EQ(l.Layer("Cloth").AssetName(), look_art::Clothes()[0]);  // the basic outfit's picture
        EXPECT_TRUE(Near(l.Layer("Cloth").GetColor(), {1, 1, 1, 1}));
        for (const char* place : {"Jewelry0", "Jewelry1", "Jewelry2"}) EXPECT_FALSE(l.d.Node(std::string("Person/Figure/") + place).ActiveSelf());
        EXPECT_EQ(l.E().ObjID, (std::vector<std::int32_t>{-2, -1}));
        EXPECT_EQ(l.t.log().HasContaining(LogLevel::Error, "The look cannot be read"), damaged);
        l.t.log().ClearCapture();
    }
}

TEST(PersonEditor, TheFigureStandsWhereTheScreenRatioPutsIt) {
    struct Case {
        int resolution;
        ui::Vec2 home, editor;
        ui::Vec2 clothCell, jewelCell;
    };
    const Case cases[] = {
        {0, {-252.5f, -298.5f}, {6.5f, -498.5f}, {470, 230}, {470, 230}},
        {1, {-245, -322}, {6.5f, -528.06f}, {450, 230}, {450, 230}},
        {2, {-238, -345}, {6.5f, -556.73f}, {437, 230}, {436, 230}},
    };
    for (const Case& c : cases) {
        Look l([&](Game& g) { g.Prefs().SetInt("Resolution", c.resolution); });
        EXPECT_EQ(l.Figure().AnchoredPosition(), c.home) << c.resolution;
        l.d.Press(kEditLook);
        EXPECT_EQ(l.Figure().AnchoredPosition(), c.editor) << c.resolution;
        EXPECT_TRUE(l.d.Visible("Person/Figure"));
        EXPECT_EQ(l.E().grids[0]->Require<ui::GridLayout>().cellSize, c.clothCell) << c.resolution;
        EXPECT_EQ(l.E().ownedGrids[1]->Require<ui::GridLayout>().cellSize, c.jewelCell) << c.resolution;
        l.d.Press(l.Editor("Page0/Back"));
        EXPECT_FALSE(l.d.Visible("LookEditor"));
        EXPECT_EQ(l.Figure().AnchoredPosition(), c.home) << c.resolution;
        EXPECT_TRUE(l.d.Visible("Person/Figure"));
    }
}

// The help's answer: a press on the figure opens the look editor, wherever the screen ratio puts
// the figure; standing in the editor, over its pages, the figure takes no press.
TEST(PersonEditor, APressOnTheFigureOpensTheLookEditor) {
    for (int resolution : {0, 1, 2}) {
        SCOPED_TRACE(resolution);
        Look l([&](Game& g) { g.Prefs().SetInt("Resolution", resolution); });
        ASSERT_FALSE(l.d.Visible("LookEditor"));
        l.d.Press("Person/Figure");
        EXPECT_TRUE(l.d.Visible("LookEditor"));
        EXPECT_EQ(l.Shown(), std::vector<int>{0});
        const ui::Node* hit = l.u.HitTest(l.Figure().WorldRect().Center());
        ASSERT_NE(hit, nullptr);
        EXPECT_FALSE(hit == &l.Figure() || l.Figure().IsAncestorOf(*hit)) << hit->Path();
        l.d.Press(l.Editor("Page0/Back"));
        EXPECT_FALSE(l.d.Visible("LookEditor"));
        l.d.Press("Person/Figure");  // back on the home page, it opens the editor again
        EXPECT_TRUE(l.d.Visible("LookEditor"));
    }
}

TEST(PersonEditor, TheFigureIsHiddenWhileTheDayRunsAndComesBackWithItsSummaryClosed) {
    Look l({}, 3);
    l.d.Press("NextDay");
    EXPECT_FALSE(l.d.Visible("Person/Figure"));
    l.d.Tick(3);
    ASSERT_TRUE(l.d.Visible("DaySummary"));
    l.d.Press("DaySummary/Card/Close");
    EXPECT_TRUE(l.d.Visible("Person/Figure"));
    PersonEditor::OnOffPersonSt(l.t.game(), 0);  // neither shows nor hides
    EXPECT_TRUE(l.d.Visible("Person/Figure"));
}

// ---------------------------------------------------------------- the editor

TEST(PersonEditor, PageCodesShowTheirPages) {
    struct Case {
        int code;
        std::vector<int> shown;
    };
    const Case cases[] = {{-1, {0}},       {0, {1, 2}},    {1, {1, 3}}, {2, {1, 4}}, {3, {5}},  {4, {6, 9}},
                          {5, {5}},        {6, {7}},       {7, {8, 9}}, {8, {7}},    {9, {}},   {-2, {}}};
    Look l;
    l.d.Press(kEditLook);
    for (const Case& c : cases) {
        for (ui::Node* page : l.E().Scenes) page->SetActive(true);
        l.E().OnOffScenes(c.code);
        std::vector<int> expected = c.shown;
        // Codes outside the table only hide pages 2 to 9.
        if (c.code < -1 || c.code > 8) expected = {0, 1};
        EXPECT_EQ(l.Shown(), expected) << c.code;
    }
}

// However often the editor is opened and closed, next and previous carry one handler each:
// one tap is one step. Hairstyle 10 with beards 2 to 5 shows the second hair layer in the
// hair's colour; another beard hides it.
TEST(PersonEditor, OneTapIsOneStepAndHairstyleTenJoinsTheFullBeards) {
    Look l;
    for (int i = 0; i < 3; ++i) {
        l.d.Press(kEditLook);
        l.d.Press(l.Editor("Page0/Back"));
    }
    l.d.Press(kEditLook);
    l.d.Press(l.Editor("Page0/Appearance"));
    l.d.Press(l.Editor("Page1/LookTabs/Hair"));
    EXPECT_EQ(l.Shown(), (std::vector<int>{1, 4}));
    EXPECT_EQ(l.E().ButtonsNext[0]->onClick.Count(), 1u);
    EXPECT_EQ(l.E().ButtonsNext[1]->onClick.Count(), 1u);
    const std::string next = l.Editor("Page4/Stepper/Next"), previous = l.Editor("Page4/Stepper/Previous");
    l.d.Press(next);
    EXPECT_EQ(l.Db().Hairstyle, 1);
    EXPECT_EQ(l.d.Text(l.Editor("Page4/Stepper/Count")), "2 / 14");
    EXPECT_EQ(l.d.Node("Person/Figure/Hairstyle").SizeDelta(), (ui::Vec2{340, 300}));
    l.d.Press(previous);
    l.d.Press(previous);  // wraps to the last hairstyle
    EXPECT_EQ(l.Db().Hairstyle, 13);
    EXPECT_EQ(l.d.Node("Person/Figure/Hairstyle").SizeDelta(), (ui::Vec2{266, 296}));
    for (int i = 0; i < 11; ++i) l.d.Press(next);
    EXPECT_EQ(l.Db().Hairstyle, 10);
    EXPECT_EQ(l.d.Node("Person/Figure/Hairstyle").SizeDelta(), (ui::Vec2{420, 628}));
    EXPECT_EQ(l.Layer("Hairstyle/Image").AssetName(), look_art::Hairstyles()[10]);
    EXPECT_FALSE(l.d.Node("Person/Figure/Hairstyle2").ActiveSelf());  // no beard yet

    l.d.Press(l.Editor("Page4/HairTabs/Beard"));
    EXPECT_EQ(l.E().ButtonsNext[0]->onClick.Count(), 1u);
    for (int i = 0; i < 3; ++i) l.d.Press(next);
    EXPECT_EQ(l.Db().Beard, 3);
    EXPECT_EQ(l.Db().Hairstyle, 10);  // the steps went to the beard
    EXPECT_TRUE(l.d.Visible("Person/Figure/Hairstyle2"));
    EXPECT_EQ(l.Layer("Hairstyle2").GetColor(), l.Layer("Hairstyle/Image").GetColor());
    l.d.Press(previous);
    l.d.Press(previous);
    EXPECT_EQ(l.Db().Beard, 1);
    EXPECT_FALSE(l.d.Node("Person/Figure/Hairstyle2").ActiveSelf());
}

// A channel slider sets the channel rounded up, and its label reads the share of 255 rounded
// down; the colours are written as "#RRGGBB" when the editor closes, and at a quit.
TEST(PersonEditor, ColourSlidersLabelTheirShareAndTheColoursAreSavedOnHideAndOnQuit) {
    Look l;
    l.d.Press(kEditLook);
    l.d.Press(l.Editor("Page0/Appearance"));
    l.d.Press(l.Editor("Page1/LookTabs/Hair"));
    EXPECT_EQ(l.d.Text(l.Editor("Page4/RedRow/Label")), "RED 14%");  // 38 of 255
    struct Case {
        float value;
        const char* label;
        std::uint8_t channel;
    };
    ui::Slider& red = l.d.Node(l.Editor("Page4/RedRow/Slider")).Require<ui::Slider>();
    for (const Case& c : {Case{128, "RED 50%", 128}, Case{255, "RED 100%", 255}, Case{0, "RED 0%", 0}, Case{128, "RED 50%", 128}}) {
        red.SetValue(c.value);
        EXPECT_EQ(l.d.Text(l.Editor("Page4/RedRow/Label")), c.label) << c.value;
        EXPECT_EQ(l.E().ColorsHair[0].r, c.channel) << c.value;
    }
    l.E().ColorChange(127.2f, 0);  // between whole values
    EXPECT_EQ(l.E().ColorsHair[0].r, 128);
    EXPECT_EQ(l.d.Text(l.Editor("Page4/RedRow/Label")), "RED 49%");
    EXPECT_TRUE(Near(l.Layer("Hairstyle/Image").GetColor(), Rgb(128, 0, 0)));
    EXPECT_TRUE(Near(l.Layer("Brows").GetColor(), Rgb(38, 0, 0)));  // only the part shown

    l.d.Press(l.Editor("Page1/Back"));
    l.d.Press(l.Editor("Page0/Back"));
    EXPECT_TRUE(l.t.log().Has(LogLevel::Info, "COLOR SAVED = #800000"));
    EXPECT_EQ(nrbf::DecodeRecord<CharacterData>(l.t.ReadFile("CharacterDB1.dat")).HairColor,
              (Array<Text>{Text("#800000"), Text("#260000"), Text("#260000")}));

    // The brows' sliders take the brows' colour; a quit saves what the open editor shows.
    l.d.Press(kEditLook);
    l.d.Press(l.Editor("Page0/Appearance"));
    l.d.Press(l.Editor("Page1/LookTabs/Hair"));
    l.d.Press(l.Editor("Page4/HairTabs/Brows"));
    EXPECT_EQ(red.Value(), 38);
    l.d.Node(l.Editor("Page4/GreenRow/Slider")).Require<ui::Slider>().SetValue(255);
    scenes::OnQuit(l.u);
    EXPECT_EQ(nrbf::DecodeRecord<CharacterData>(l.t.ReadFile("CharacterDB1.dat")).HairColor,
              (Array<Text>{Text("#800000"), Text("#26FF00"), Text("#260000")}));

    // The next phone scene dresses the figure in the saved colours and sets the sliders by them.
    l.u.LoadScene(scenes::kPhone);
    l.d.Tick(2);
    EXPECT_TRUE(Near(l.Layer("Hairstyle/Image").GetColor(), Rgb(128, 0, 0)));
    EXPECT_TRUE(Near(l.Layer("Brows").GetColor(), Rgb(38, 255, 0)));
    EXPECT_EQ(l.d.Node(l.Editor("Page4/RedRow/Slider")).Require<ui::Slider>().Value(), 128);
}

// ---------------------------------------------------------------- the wardrobe

TEST(PersonEditor, TheWardrobeBuysSellsBackAndPutsOn) {
    const ui::Color red{0.682f, 0, 0, 1}, green{0, 0.643f, 0.027f, 1};
    struct Case {
        const char* what;
        std::int64_t money;
        std::vector<std::int32_t> ownedJewels;  // before
        std::array<std::int32_t, 3> wornJewels;
        std::vector<std::string> presses;
        std::int64_t moneyAfter, other, otherSpend;
        std::int32_t cloth;
        std::array<std::int32_t, 3> jewelry;
        std::vector<std::int32_t> clothesTiles, jewelTiles;  // the owned grids, in order
        const char* tile;
        const char* price;
        ui::Color state;
        int clothPicture;  // of the figure's clothing layer
        ui::Color clothColor;
        std::array<int, 3> jewelLayers;  // the jewel shown in each place; -1 hidden
        bool flashes = false;                    // the money text, for a purchase refused
    };
    const std::string s5 = "Page5/View/Grid/", s7 = "Page7/View/Grid/", o6 = "Page6/View/Grid/", o8 = "Page8/View/Grid/";
    const std::array<int, 3> none{-1, -1, -1};
    const Case cases[] = {
        {"clothing ID 0 bought with 150", 150, {}, {-1, -1, -1}, {kStore, s5 + "Cloth0"},
         50, 0, 100, -1, {-1, -1, -1}, {-2, -1, 0}, {}, "Page5/View/Grid/Cloth0", "$70", red,
         0, {1, 1, 1, 1}, none},
        {"clothing ID 3 bought and put on", 500, {}, {-1, -1, -1}, {kStore, s5 + "Cloth3", "Page5/Owned", o6 + "Cloth3"},
         320, 0, 180, 3, {-1, -1, -1}, {-2, -1, 3}, {}, "Page5/View/Grid/Cloth3", "$126", red,
         1, {214 / 255.0f, 0, 0, 1}, none},
        {"the worn clothing sold back", 150, {}, {-1, -1, -1},
         {kStore, s5 + "Cloth0", "Page5/Owned", o6 + "Cloth0", "Page9/Shop", s5 + "Cloth0"},
         120, 70, 100, -1, {-1, -1, -1}, {-2, -1}, {}, "Page5/View/Grid/Cloth0", "$100", green,
         0, {1, 1, 1, 1}, none},
        {"no clothing put on", 0, {}, {-1, -1, -1}, {kStore, "Page5/Owned", o6 + "Cloth-2"},
         0, 0, 0, -2, {-1, -1, -1}, {-2, -1}, {}, "Page5/View/Grid/Cloth32", "$19,900", green,
         0, {1, 1, 1, 0}, none},
        {"the worn jewel ID 9 sold back for 17,500,000", 0, {0, 9}, {0, -1, 9}, {kEditLook, "Page0/JewelryStore", s7 + "Jewel9"},
         17'500'000, 17'500'000, 0, -1, {0, -1, -1}, {-2, -1}, {0}, "Page7/View/Grid/Jewel9", "$25,000,000", green,
         0, {1, 1, 1, 1}, {0, -1, -1}},
        {"a jewel bought and put on", 13000, {}, {-1, -1, -1},
         {kEditLook, "Page0/JewelryStore", s7 + "Jewel2", "Page7/Owned", o8 + "Jewel2"},
         1000, 0, 12000, -1, {-1, 2, -1}, {-2, -1}, {2}, "Page7/View/Grid/Jewel2", "$8,400", red,
         0, {1, 1, 1, 1}, {-1, 2, -1}},
        {"the worn jewel tapped again comes off", 7000, {}, {-1, -1, -1},
         {kEditLook, "Page0/JewelryStore", s7 + "Jewel0", "Page7/Owned", o8 + "Jewel0", o8 + "Jewel0"},
         800, 0, 6200, -1, {-1, -1, -1}, {-2, -1}, {0}, "Page7/View/Grid/Jewel0", "$4,340", red,
         0, {1, 1, 1, 1}, none},
        {"a purchase refused with 99", 99, {}, {-1, -1, -1}, {kStore, s5 + "Cloth0"},
         99, 0, 0, -1, {-1, -1, -1}, {-2, -1}, {}, "Page5/View/Grid/Cloth0", "$100", green,
         0, {1, 1, 1, 1}, none, true},
    };
    for (const Case& c : cases) {
        Look l([&](Game& g) {
            g.Get<SaveLoadManager>().Save(PlayerData{c.money, 100, 0});
            auto& db = g.Get<CharacterDB>();
            for (std::int32_t id : c.ownedJewels) db.FindJewelry(id)->PurchaseStatus = 1;
            db.Jewelry = {c.wornJewels[0], c.wornJewels[1], c.wornJewels[2]};
            db.SaveData();
        });
        MoneyManager& wallet = l.d.Node("Wallet").Require<MoneyManager>();
        const ui::Color resting = wallet.moneyText->GetColor();
        for (const std::string& p : c.presses) l.Press(p.rfind("Look", 0) == 0 ? p : l.Editor(p));
        if (c.flashes) {
            l.d.Tick();
            EXPECT_FALSE(Near(wallet.moneyText->GetColor(), resting)) << c.what;  // the money flashes
            l.d.Wait(0.6f);
            EXPECT_TRUE(Near(wallet.moneyText->GetColor(), resting)) << c.what;
        }
        EXPECT_EQ(wallet.money(), c.moneyAfter) << c.what;
        EXPECT_EQ(l.t.game().Get<SaveLoadManager>().Load().value_or(PlayerData{}).Money, c.moneyAfter) << c.what;
        auto& ledger = l.t.game().Get<DailyStatDB>();
        ledger.Load();
        EXPECT_EQ(ledger.Other, c.other) << c.what;
        EXPECT_EQ(ledger.OtherSpend, c.otherSpend) << c.what;

        // The record is saved after every trade; what is worn is the store's until the next save.
        EXPECT_EQ(l.Db().Cloth, c.cloth) << c.what;
        EXPECT_EQ(l.Db().Jewelry, (Array<std::int32_t>{c.jewelry[0], c.jewelry[1], c.jewelry[2]})) << c.what;
        const CharacterData saved = nrbf::DecodeRecord<CharacterData>(l.t.ReadFile("CharacterDB1.dat"));
        std::vector<std::int32_t> clothes, jewels;
        for (const ClothesData& item : saved.AllClothes)
            if (item.PurchaseStatus) clothes.push_back(item.ID);
        for (const JewelryData& item : saved.AllJewelry)
            if (item.PurchaseStatus) jewels.push_back(item.ID);
        EXPECT_EQ(clothes, c.clothesTiles) << c.what;
        EXPECT_EQ(jewels, c.jewelTiles) << c.what;
        EXPECT_EQ(l.E().ObjID, c.clothesTiles) << c.what;
        EXPECT_EQ(l.E().ObjIDJew, c.jewelTiles) << c.what;
        for (std::size_t k = 0; k < l.E().ObjClothes.size(); ++k)
            EXPECT_EQ(l.E().ObjClothes[k]->At("Highlight").ActiveSelf(), l.E().ObjID[k] == c.cloth) << c.what << " " << l.E().ObjID[k];
        for (std::size_t k = 0; k < l.E().ObjJewelry.size(); ++k) {
            const bool worn = std::count(c.jewelry.begin(), c.jewelry.end(), l.E().ObjIDJew[k]) > 0;
            EXPECT_EQ(l.E().ObjJewelry[k]->At("Highlight").ActiveSelf(), worn) << c.what;
            EXPECT_TRUE(Near(l.E().ObjJewelry[k]->At("Frame").Require<ui::Image>().GetColor(),
                             worn ? PersonEditor::kFrameWorn : PersonEditor::kFrameOff))
                << c.what;
        }

        EXPECT_EQ(l.d.Text(l.Editor(std::string(c.tile) + "/State/Price")), c.price) << c.what;
        EXPECT_TRUE(Near(l.d.ColorOf(l.Editor(std::string(c.tile) + "/State")), c.state)) << c.what;
        EXPECT_EQ(l.Layer("Cloth").AssetName(), look_art::Clothes()[static_cast<std::size_t>(c.clothPicture)]) << c.what;
        EXPECT_TRUE(Near(l.Layer("Cloth").GetColor(), c.clothColor)) << c.what;
        for (std::size_t place = 0; place < 3; ++place) {
            ui::Image& layer = l.Layer("Jewelry" + std::to_string(place));
            EXPECT_EQ(layer.node().ActiveSelf(), c.jewelLayers[place] >= 0) << c.what << " " << place;
            if (c.jewelLayers[place] >= 0) {
                EXPECT_EQ(layer.AssetName(), look_art::Jewels()[static_cast<std::size_t>(c.jewelLayers[place])]) << c.what;
            }
        }
    }
}

}  // namespace
