// Preferences: typed values, explicit save, atomic file, damaged files.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/Log.h"
#include "platform/Preferences.h"
#include "support/TestGame.h"

namespace {

// Exercises stored settings, random sources and per-run game state, with fresh objects in each
// test. The preferences tests work in a temporary directory; one reopens the saved file through a
// second Preferences, so the values it compares have been through the disk. The random tests pair
// a scripted source, which replays queued draws, with a seeded one sampled many times. Slurp
// returns a file's whole text for comparison.
std::string Slurp(const std::filesystem::path& p) {
    std::ifstream in(p);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Preferences, TypedValuesDefaultsAndDeletes) {
    TempDir dir;
    Log log;
    Preferences prefs(dir.path() / "prefs.json", log);
    EXPECT_EQ(prefs.GetInt("save", 1), 1);
    prefs.SetInt("save", 3);
    prefs.SetFloat("volume", 0.1f);
    prefs.SetString("Language", "pt");
    EXPECT_EQ(prefs.GetInt("save", 1), 3);
    // A key holds one type; asking for another gives the default.
    EXPECT_EQ(prefs.GetFloat("save", 7.5f), 7.5f);
    EXPECT_EQ(prefs.GetString("volume", "x"), "x");
    EXPECT_TRUE(prefs.HasKey("Language"));
    prefs.DeleteKey("Language");
    EXPECT_FALSE(prefs.HasKey("Language"));
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("save"));
}

TEST(Preferences, NothingIsWrittenUntilSaveAndValuesSurviveExactly) {
    TempDir dir;
    Log log;
    const auto file = dir.path() / "prefs.json";
    {
        Preferences prefs(file, log);
        // The lowest int is built by subtraction, because 2147483648 alone does not fit an int
        // before the minus applies.
        prefs.SetInt("save", -2147483647 - 1);
        prefs.SetFloat("f", 0.1f);
        // JSON has no number for infinity, so a plain JSON number could not carry this value back.
        prefs.SetFloat("inf", std::numeric_limits<float>::infinity());
        prefs.SetString("name", "Ünïcode \"quoted\"");
        EXPECT_FALSE(std::filesystem::exists(file));
        ASSERT_TRUE(prefs.Save());
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "prefs.json.tmp"));
    }
    Preferences again(file, log);
    EXPECT_EQ(again.GetInt("save"), -2147483647 - 1);
    EXPECT_EQ(again.GetFloat("f"), 0.1f);
    EXPECT_EQ(again.GetFloat("inf"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(again.GetString("name"), "Ünïcode \"quoted\"");
}

TEST(Preferences, DamagedFileIsLoggedKeptAsideAndDefaultsApply) {
    // JSON cut short, an array at the root, an int beyond 32 bits, and an entry that is a bare
    // number instead of an object.
    for (const char* damaged : {"{\"save\": {\"int\": ", "[1,2]", "{\"save\": {\"int\": 99999999999}}", "{\"a\": 5}"}) {
        TempDir dir;
        Log log;
        log.Capture(true);
        const auto file = dir.path() / "prefs.json";
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // Preferences opens the file.
        std::ofstream(file) << damaged;
        Preferences prefs(file, log);
        EXPECT_EQ(prefs.GetInt("save", 1), 1) << damaged;
        EXPECT_TRUE(log.HasContaining(LogLevel::Error, "Preferences file is damaged")) << damaged;
        EXPECT_EQ(Slurp(dir.path() / "prefs.json.damaged"), damaged);
    }
}

TEST(Random, ScriptedSourceGivesItsValuesAndFailsLoudly) {
    ScriptedRandom r;
    r.Int(3).Float(0.25f).Int(9);
    EXPECT_EQ(r.Range(0, 5), 3);
    // Had this call used up a draw, the 0.25 queued next would be gone before the float range asks
    // for it.
    EXPECT_EQ(r.Range(5, 5), 5);  // an empty range draws nothing
    EXPECT_EQ(r.Range(0.0f, 1.0f), 0.25f);
    EXPECT_THROW(r.Range(0, 5), ScriptError);  // 9 is outside [0, 5)
    ScriptedRandom kinds;
    kinds.Float(0.5f);
    EXPECT_THROW(kinds.Range(0, 10), ScriptError);
    ScriptedRandom empty;
    EXPECT_THROW(empty.Range(0.0f, 1.0f), ScriptError);
}

TEST(Random, SystemSourceKeepsItsBounds) {
    SystemRandom r(12345);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 10000; ++i) {
        // The upper end is excluded for ints, so v runs from -2 to 2; the float check below admits
        // 2.5 itself.
        const int v = r.Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        sawLow |= v == -2;
        sawHigh |= v == 2;
        const float f = r.Range(1.5f, 2.5f);
        ASSERT_GE(f, 1.5f);
        ASSERT_LE(f, 2.5f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // With the ends reversed, the first argument comes back.
    EXPECT_EQ(r.Range(7, 2), 7);
    EXPECT_EQ(r.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::min() + 1), std::numeric_limits<int>::min());
}

// Starts at 5, so a fresh instance can be told from one set to 9.
struct Counter {
    explicit Counter(Game& g) : game(g) {}
    Game& game;
    int value = 5;
};

TEST(GameState, OneInstancePerTypeAndRun) {
    TestGame t;
    auto& a = t.game().Get<Counter>();
    a.value = 9;
    EXPECT_EQ(&t.game().Get<Counter>(), &a);
    EXPECT_EQ(&a.game, &t.game());
    TestGame other;
    EXPECT_EQ(other.game().Get<Counter>().value, 5);  // runs do not share state
    // The Counter is fetched again after this instead of through a, and its 5 shows that the 9 is
    // gone.
    t.game().Reset<Counter>();
    EXPECT_EQ(t.game().Get<Counter>().value, 5);
    EXPECT_EQ(t.game().Slot(), 1);
    EXPECT_EQ(t.game().PhotosDir(), t.dir() / "Photos");
}

}  // namespace
