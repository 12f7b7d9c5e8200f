// HandOver: every key's default, write, read and clear, and what the clears of one visit take.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/FeatHandOver.h"
#include "core/HandOver.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "support/TestGame.h"

namespace {

using namespace hand_over;

// Walks the tables of hand-over keys against a Preferences store in a fresh temporary directory,
// so each fixture starts with nothing written. Text and integer keys go through write, read and
// clear; slot keys are only compared by prefix. Because the tests loop over the tables, a key
// added to one is covered without a new test. The members depend on their order: dir comes first
// because prefs builds its path from it, and log is passed to prefs.
struct Prefs {
    TempDir dir;
    Log log;
    Preferences prefs{dir.path() / "prefs.json", log};
};

TEST(HandOver, EveryKeyRoundTripsAndFallsBackToItsDefault) {
    Prefs f;
    Preferences& p = f.prefs;
    for (const TextKey* key : kTextKeys) {
        SCOPED_TRACE(key->name);
        EXPECT_FALSE(key->Has(p));
        EXPECT_EQ(key->Read(p), "");
        key->Write(p, "Night Drive <color=#D1E8FF> (Remix)</color>");
        EXPECT_TRUE(key->Has(p));
        EXPECT_EQ(key->Read(p), "Night Drive <color=#D1E8FF> (Remix)</color>");
        key->Write(p, "");  // written empty is still written
        EXPECT_TRUE(key->Has(p));
        key->Clear(p);
        EXPECT_FALSE(key->Has(p));
        EXPECT_EQ(key->Read(p), "");
    }
    for (const IntKey* key : kIntKeys) {
        SCOPED_TRACE(key->name);
        const std::int32_t fallback = key == &kYourShare ? 100 : 0;  // a song is all the artist's until a feat takes a share
        EXPECT_FALSE(key->Has(p));
        EXPECT_EQ(key->Read(p), fallback);
        // Zero is also the fallback of every integer key but kYourShare, so after writing it only
        // Has tells a written key from an untouched one.
        for (const std::int32_t v : {-10, 0, 2147483647}) {
            key->Write(p, v);
            EXPECT_TRUE(key->Has(p));
            EXPECT_EQ(key->Read(p), v);
        }
        key->Clear(p);
        EXPECT_FALSE(key->Has(p));
        EXPECT_EQ(key->Read(p), fallback);
    }
}

// Insert reports false for a name already in the set, so a clash is caught across the three tables
// as well as within one.
TEST(HandOver, NoTwoKeysShareAPreference) {
    std::set<std::string> names;
    for (const TextKey* key : kTextKeys) EXPECT_TRUE(names.insert(key->name).second) << key->name;
    for (const IntKey* key : kIntKeys) EXPECT_TRUE(names.insert(key->name).second) << key->name;
    for (const SlotIntKey* key : kSlotIntKeys) EXPECT_TRUE(names.insert(key->prefix).second) << key->prefix;
    // The total is pinned: adding or removing a key in a table means changing this number too.
    EXPECT_EQ(names.size(), 24u);
}

// ReadOr goes by whether the key was written, not by whether its text is empty.
TEST(HandOver, APlaceholderStandsOnlyWhileNothingIsWritten) {
    Prefs f;
    EXPECT_EQ(kSelectedSongName.ReadOr(f.prefs, "DefaultSongName"), "DefaultSongName");
    kSelectedSongName.Write(f.prefs, "");
    EXPECT_EQ(kSelectedSongName.ReadOr(f.prefs, "DefaultSongName"), "");
    kSelectedSongName.Write(f.prefs, "Neon");
    EXPECT_EQ(kSelectedSongName.ReadOr(f.prefs, "DefaultSongName"), "Neon");
}

// Each clear of one visit takes its own keys and leaves every other hand-over as it was.
TEST(HandOver, TheClearsOfOneVisitTakeTheirKeysAndNoOthers) {
    struct Case {
        const char* visit;
        void (*clear)(Preferences&);
        std::set<std::string> gone;
    };
    const Case cases[] = {
        {"feats", FeatHandOver::Clear,
         {kFeat1.name, kFeat2.name, kFeat1Price.name, kFeat2Price.name, kYourShare.name, kFeat1Remix.name, kFeat2Remix.name}},
        {"song on the bench", ClearSongOnBench, {kSelectedSongName.name, kSelectedSongGenre.name, kSelectedSongTheme.name}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.visit);
        // A new store for each case keeps one clear from hiding what the next leaves behind.
        Prefs f;
        for (const TextKey* key : kTextKeys) key->Write(f.prefs, "x");
        for (const IntKey* key : kIntKeys) key->Write(f.prefs, 1);
        c.clear(f.prefs);
        // The set's count is 0 or 1, so the check works both ways: a listed key that survives
        // fails, and so does an unlisted key that was taken.
        for (const TextKey* key : kTextKeys) EXPECT_EQ(key->Has(f.prefs), !c.gone.count(key->name)) << key->name;
        for (const IntKey* key : kIntKeys) EXPECT_EQ(key->Has(f.prefs), !c.gone.count(key->name)) << key->name;
    }
}

}  // namespace
