// Every table of a slot, listed once: each saves and reads back, and a wipe leaves none.
#include <gtest/gtest.h>

#include <set>

#include "platform/ui/Ui.h"
#include "shell/MenuManager.h"
#include "shell/Scenes.h"
#include "shell/StoreRegistry.h"
#include "support/TestGame.h"

namespace {

std::string FileFor(const StoreEntry& s, int slot) {
    const std::string name = s.fileFormat;
    const auto at = name.find("{0}");
    if (at == std::string::npos) return name;
    return name.substr(0, at) + std::to_string(slot) + name.substr(at + 3);
}

TEST(StoreRegistry, EveryTableSavesReadsBackAndIsWiped) {
    TestGame t;
    t.game().Prefs().SetInt("save", 3);
    for (int i = 0; i < 8; ++i) t.random().Int(3);    // the skill levels of a new slot
    for (int i = 0; i < 73; ++i) t.random().Int(60);  // the friendships of the default roster
    std::set<std::string> names;
    for (const auto& s : AllStores()) {
        EXPECT_TRUE(names.insert(s.fileFormat).second) << s.fileFormat << " is listed twice";
        s.touch(t.game());
        EXPECT_TRUE(t.Exists(FileFor(s, 3))) << s.fileFormat;
        s.touch(t.game());  // what was written reads back
    }
    EXPECT_FALSE(t.log().HasContaining(LogLevel::Error, ""));
    t.game().Prefs().SetString("SpotifyColor3", "x");
    t.WriteFile("Other4.dat", {1});
    MenuManager::ClearAllDataFiles(t.game());
    for (const auto& s : AllStores()) EXPECT_FALSE(t.Exists(FileFor(s, 3))) << s.fileFormat;
    EXPECT_TRUE(t.Exists("Other4.dat"));  // another slot's file stays
    EXPECT_FALSE(t.game().Prefs().HasKey("SpotifyColor3"));
    EXPECT_TRUE(t.log().Has(LogLevel::Info, "Deleted file: SongsReleased3.dat"));
}

}  // namespace
