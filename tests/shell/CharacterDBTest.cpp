// The look record and its store: the defaults of a new slot, the saved format, and what a
// damaged, short or foreign look file turns into.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "core/PlayerProfileDB.h"
#include "platform/nrbf/Graph.h"
#include "shell/CharacterDB.h"
#include "support/TestGame.h"

namespace {

std::vector<std::int32_t> Owned(const Array<ClothesData>& clothes) {
    std::vector<std::int32_t> ids;
    for (const ClothesData& c : clothes)
        if (c.PurchaseStatus != 0) ids.push_back(c.ID);
    return ids;
}

std::vector<std::int32_t> Owned(const Array<JewelryData>& jewels) {
    std::vector<std::int32_t> ids;
    for (const JewelryData& j : jewels)
        if (j.PurchaseStatus != 0) ids.push_back(j.ID);
    return ids;
}

// The shop's prices and the jewels' places, as the catalogue lists them.
void ExpectDefaultCatalogues(const CharacterDB& db) {
    const std::int32_t clothPrices[33] = {100,  100,  100,  180,  180,  180,  180,  180,   180,   350,   520,
                                          1100, 1400, 2200, 2200, 2200, 2900, 2900, 3500,  4200,  4500,  5300,
                                          6500, 7100, 7100, 8000, 8700, 10500, 10500, 14800, 16900, 19900, 19900};
    ASSERT_EQ(db.AllClothes.Length(), 35u);
    EXPECT_EQ(db.AllClothes[0], ClothesData(-2, 1, 0));
    EXPECT_EQ(db.AllClothes[1], ClothesData(-1, 1, 0));
    for (std::int32_t id = 0; id < 33; ++id)
        EXPECT_EQ(db.AllClothes[static_cast<std::size_t>(id) + 2], ClothesData(id, 0, clothPrices[id])) << id;
    const JewelryData jewels[10] = {{0, 0, 6200, 0},   {1, 0, 9900, 0},   {2, 0, 12000, 1}, {3, 0, 13300, 0}, {4, 0, 15500, 1},
                                    {5, 0, 18900, 0},  {6, 0, 37000, 0},  {7, 0, 55000, 1}, {8, 0, 86000, 0}, {9, 0, 25000000, 2}};
    ASSERT_EQ(db.AllJewelry.Length(), 10u);
    for (std::size_t k = 0; k < 10; ++k) EXPECT_EQ(db.AllJewelry[k], jewels[k]) << k;
}

void ExpectDefaultLook(const CharacterDB& db) {
    EXPECT_EQ(db.SkinColor, 3);
    EXPECT_EQ((std::vector<std::int32_t>{db.Chest, db.Eyes, db.EyesColor, db.Nose, db.Lips, db.Hairstyle, db.Brows, db.Beard}),
              (std::vector<std::int32_t>(8, 0)));
    EXPECT_EQ(db.Cloth, -1);
    EXPECT_EQ(db.Jewelry, (Array<std::int32_t>{-1, -1, -1}));
    EXPECT_EQ(db.HairColor, (Array<Text>{Text("#260000"), Text("#260000"), Text("#260000")}));
    ExpectDefaultCatalogues(db);
}

TEST(CharacterDB, ANewSlotHasTheDefaultLookAndOnlyTheTwoFreeClothesOwned) {
    TestGame t;
    auto& db = t.game().Get<CharacterDB>();
    ExpectDefaultLook(db);  // before any load, as the store starts
    db.Hairstyle = 7;
    db.Load();  // no file: the defaults again, nothing written
    ExpectDefaultLook(db);
    EXPECT_EQ(Owned(db.AllClothes), (std::vector<std::int32_t>{-2, -1}));
    EXPECT_TRUE(Owned(db.AllJewelry).empty());
    EXPECT_FALSE(t.Exists("CharacterDB1.dat"));
}

// The file is one CharacterData with its arrays and item objects inside, every member under
// its plain name, in the library every table of the game records; what is saved loads back.
TEST(CharacterDB, TheLookIsSavedInItsFormatAndLoadsBackAfterARestart) {
    TestGame t;
    t.game().Get<CharacterDB>().ClearData();  // written at once
    const std::vector<std::uint8_t> bytes = t.ReadFile("CharacterDB1.dat");
    const nrbf::Graph graph = nrbf::Decode(bytes);
    std::set<std::string> classes;
    for (const nrbf::ClassInfo& c : graph.classes) classes.insert(c.name);
    EXPECT_EQ(classes, (std::set<std::string>{"CharacterData", "ClothesData", "JewelryData"}));
    const nrbf::ClassInfo& root = graph.ClassOf(graph.objects[graph.root.index]);
    EXPECT_EQ(root.name, "CharacterData");
    EXPECT_EQ(root.memberNames, (std::vector<std::string>{"SkinColor", "Chest", "Eyes", "EyesColor", "Nose", "Lips", "Hairstyle", "Brows",
                                                          "Beard", "Cloth", "Jewelry", "HairColor", "AllClothes", "AllJewelry"}));
    for (const nrbf::ClassInfo& c : graph.classes)
        if (c.name == "JewelryData") {
            EXPECT_EQ(c.memberNames, (std::vector<std::string>{"ID", "PurchaseStatus", "Price", "Type"}));
        }
    t.game().Get<PlayerProfileDB>().Save();
    const nrbf::Graph profile = nrbf::Decode(t.ReadFile("PlayerProfile1.dat"));
    ASSERT_EQ(graph.libraries.size(), 1u);
    EXPECT_EQ(graph.libraries[0].name, profile.libraries[0].name);

    auto& db = t.game().Get<CharacterDB>();
    db.SkinColor = 6;
    db.Chest = -1;
    db.Eyes = 2;
    db.EyesColor = 4;
    db.Nose = 1;
    db.Lips = 3;
    db.Hairstyle = 10;
    db.Brows = 2;
    db.Beard = 3;
    db.FindCloth(17)->PurchaseStatus = 1;
    db.Cloth = 17;
    db.FindJewelry(9)->PurchaseStatus = 1;
    db.Jewelry[2] = 9;
    db.HairColor = {Text("#80FF00"), Text("#000000"), Text("#123ABC")};
    const CharacterData saved = db.ToRecord();
    db.SaveData();

    t.Restart();
    auto& again = t.game().Get<CharacterDB>();
    again.Load();
    EXPECT_EQ(again.ToRecord(), saved);
    EXPECT_FALSE(t.log().HasContaining(LogLevel::Warning, "mended"));
}

// A look file the figure cannot be dressed from never stops the game: an unreadable one is
// kept aside and the default look used, one of the wrong shape is mended.
TEST(CharacterDB, ADamagedOrShortLookIsKeptAsideAndTheDefaultsUsed) {
    struct Case {
        const char* what;
        std::function<std::vector<std::uint8_t>(const std::vector<std::uint8_t>& good)> bytes;
    };
    const Case cases[] = {
        {"cut short", [](const std::vector<std::uint8_t>& good) { return std::vector<std::uint8_t>(good.begin(), good.begin() + 200); }},
        {"no save file at all", [](const std::vector<std::uint8_t>&) { return std::vector<std::uint8_t>{'{', '}', 0, 7}; }},
        {"empty", [](const std::vector<std::uint8_t>&) { return std::vector<std::uint8_t>{}; }},
        {"another table", [](const std::vector<std::uint8_t>&) { return nrbf::EncodeRecord(PlayerProfile{}); }},
    };
    for (const Case& c : cases) {
        TestGame t;
        auto& db = t.game().Get<CharacterDB>();
        db.ClearData();
        const std::vector<std::uint8_t> damaged = c.bytes(t.ReadFile("CharacterDB1.dat"));
        t.WriteFile("CharacterDB1.dat", damaged);
        db.Hairstyle = 5;
        db.Cloth = -2;
        db.Load();
        ExpectDefaultLook(db);
        EXPECT_TRUE(t.log().HasContaining(LogLevel::Error, "The look cannot be read, the default look is used")) << c.what;
        ASSERT_TRUE(t.Exists("CharacterDB1.dat.damaged")) << c.what;
        EXPECT_EQ(t.ReadFile("CharacterDB1.dat.damaged"), damaged) << c.what;
        EXPECT_EQ(t.ReadFile("CharacterDB1.dat"), damaged) << c.what;  // nothing written by the load
        t.log().ClearCapture();
    }
}

// Catalogues of the wrong length are rebuilt from the defaults with what the old ones said
// the player owns; short arrays are made whole and worn items that point at nothing owned
// come off. Prices are the shop's, whatever the file said.
TEST(CharacterDB, AForeignShapedLookIsMendedKeepingWhatThePlayerOwns) {
    TestGame t;
    CharacterData foreign(1, 1, 0, 0, 0, 0, 99, 0, -4, 12, Array<std::int32_t>{0}, Array<Text>{Text("#FFFFFF")},
                          Array<ClothesData>{{-1, 1, 0}, {5, 1, 1}, {12, 1, 1400}, {40, 1, 5}, {7, 0, 180}},
                          Array<JewelryData>{{9, 1, 3, 2}, {0, 1, 6200, 0}, {2, 0, 12000, 1}, {10, 1, 0, 0}, {3, 1, 13300, 0},
                                             {4, 0, 0, 1}, {5, 0, 0, 0}, {6, 0, 0, 0}, {7, 0, 0, 1}, {8, 0, 0, 0}, {1, 0, 0, 0}});
    t.WriteFile("CharacterDB1.dat", nrbf::EncodeRecord(foreign));
    auto& db = t.game().Get<CharacterDB>();
    db.Load();
    EXPECT_EQ(Owned(db.AllClothes), (std::vector<std::int32_t>{-2, -1, 5, 12}));
    EXPECT_EQ(db.FindCloth(5)->Price, 180);
    ASSERT_EQ(db.AllClothes.Length(), 35u);
    EXPECT_EQ(Owned(db.AllJewelry), (std::vector<std::int32_t>{0, 3, 9}));
    EXPECT_EQ(db.FindJewelry(9)->Price, 25000000);
    ASSERT_EQ(db.AllJewelry.Length(), 10u);
    EXPECT_EQ(db.Cloth, 12);                                       // owned, so still worn
    EXPECT_EQ(db.Jewelry, (Array<std::int32_t>{0, -1, -1}));       // made whole
    EXPECT_EQ(db.HairColor, (Array<Text>{Text("#FFFFFF"), Text("#260000"), Text("#260000")}));
    EXPECT_EQ(db.Hairstyle, 0);                                    // no such hairstyle
    EXPECT_EQ(db.Beard, 0);
    EXPECT_EQ(db.SkinColor, 1);
    EXPECT_TRUE(t.log().Has(LogLevel::Warning, "The stored look was mended: the clothing catalogue was rebuilt"));
    EXPECT_FALSE(t.Exists("CharacterDB1.dat.damaged"));  // readable: nothing to keep aside

    // Worn items the file does not own come off.
    foreign.AllClothes = CharacterDB::DefaultClothes();
    foreign.AllJewelry = CharacterDB::DefaultJewelry();
    foreign.Jewelry = {3, -1, 9};
    t.WriteFile("CharacterDB1.dat", nrbf::EncodeRecord(foreign));
    db.Load();
    EXPECT_EQ(db.Cloth, -1);
    EXPECT_EQ(db.Jewelry, (Array<std::int32_t>{-1, -1, -1}));
}

}  // namespace
