// HomeFolders: the data and settings folders by the XDG rules, never at the root of the
// file system, whatever HOME holds.
#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>

#include <cstdlib>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "desktop/HomeFolders.h"

namespace {

using Env = std::map<std::string, std::string>;

// Stands in for the system's two sources, the environment and the password entry's home, so that
// the rules can be run on made-up values. The lambdas hold copies and may outlive the arguments. A
// name missing from the map gives nullopt while an empty value comes back as an empty string,
// which keeps an unset HOME apart from an empty one.
desktop::HomeSources Sources(const Env& env, std::optional<std::string> passwordHome) {
    return {
        .env = [env](const std::string& name) -> std::optional<std::string> {
            const auto it = env.find(name);
            if (it == env.end()) return std::nullopt;
            return it->second;
        },
        .passwordHome = [passwordHome] { return passwordHome; },
    };
}

// One row of the table: the inputs, then the folders expected. setHome says whether HOME is to be
// replaced, and unset lists the variables to remove, compared in order.
struct Case {
    const char* name;
    Env env;
    std::optional<std::string> passwordHome;
    std::string home, dataHome, configHome;
    bool setHome;
    std::vector<std::string> unset;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Case's namespace;
// failures then show the row's name.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class Resolve : public testing::TestWithParam<Case> {};

TEST_P(Resolve, FollowsTheRules) {
    const Case& c = GetParam();
    const desktop::HomeFolders folders = desktop::ResolveHomeFolders(Sources(c.env, c.passwordHome));
    EXPECT_EQ(folders.home, c.home);
    EXPECT_EQ(folders.dataHome, c.dataHome);
    EXPECT_EQ(folders.configHome, c.configHome);
    EXPECT_EQ(folders.setHome, c.setHome);
    EXPECT_EQ(folders.unset, c.unset);
}

// Two different homes, so a result shows which source it came from.
const std::string kAnn = "/home/ann", kPw = "/home/pw";

// HOME wins when it is absolute and not the root, however the root is spelled; otherwise the
// password home is held to the same test. A slash at HOME's end stays in home but is not doubled
// in the folders below it. With no usable home, home is empty and setHome false, yet absolute XDG
// folders still count. Row names become test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    HomeFolders, Resolve,
    testing::Values(
        Case{"Home", {{"HOME", kAnn}}, kPw, kAnn, kAnn + "/.local/share", kAnn + "/.config", false, {}},
        Case{"HomeWithASlashAtTheEnd", {{"HOME", kAnn + "/"}}, kPw, kAnn + "/", kAnn + "/.local/share", kAnn + "/.config", false, {}},
        Case{"XdgFolders",
             {{"HOME", kAnn}, {"XDG_DATA_HOME", "/xdg/data"}, {"XDG_CONFIG_HOME", "/xdg/config"}},
             kPw, kAnn, "/xdg/data", "/xdg/config", false, {}},
        // The rules say a relative XDG folder is ignored; Qt would take it relative to the working folder.
        Case{"RelativeXdgFolders",
             {{"HOME", kAnn}, {"XDG_DATA_HOME", "data"}, {"XDG_CONFIG_HOME", ""}},
             kPw, kAnn, kAnn + "/.local/share", kAnn + "/.config", false, {"XDG_DATA_HOME", "XDG_CONFIG_HOME"}},
        Case{"XdgFolderAtTheRoot", {{"HOME", kAnn}, {"XDG_DATA_HOME", "/"}}, kPw, kAnn, kAnn + "/.local/share", kAnn + "/.config",
             false, {"XDG_DATA_HOME"}},
        Case{"NoHome", {}, kPw, kPw, kPw + "/.local/share", kPw + "/.config", true, {}},
        Case{"EmptyHome", {{"HOME", ""}}, kPw, kPw, kPw + "/.local/share", kPw + "/.config", true, {}},
        Case{"RelativeHome", {{"HOME", "ann"}}, kPw, kPw, kPw + "/.local/share", kPw + "/.config", true, {}},
        Case{"HomeAtTheRoot", {{"HOME", "/"}}, kPw, kPw, kPw + "/.local/share", kPw + "/.config", true, {}},
        Case{"HomeAtTheRootSpelledOtherwise", {{"HOME", "//."}}, kPw, kPw, kPw + "/.local/share", kPw + "/.config", true, {}},
        // Nothing to go on: no folder at all rather than one at the root.
        Case{"NoHomeAnywhere", {{"HOME", "/"}}, std::nullopt, "", "", "", false, {}},
        Case{"PasswordHomeAtTheRoot", {}, "/", "", "", "", false, {}},
        Case{"RelativePasswordHome", {{"HOME", ""}}, "pw", "", "", "", false, {}},
        Case{"OnlyXdgDataHome", {{"XDG_DATA_HOME", "/xdg/data"}}, std::nullopt, "", "/xdg/data", "", false, {}},
        Case{"OnlyXdgFolders", {{"XDG_DATA_HOME", "/xdg/data"}, {"XDG_CONFIG_HOME", "/xdg/config"}}, std::nullopt, "", "/xdg/data",
             "/xdg/config", false, {}}),
    [](const auto& param) { return param.param.name; });

// The process's environment, put back after the test.
class Environment : public testing::Test {
protected:
    // Only variables that are set get an entry, so TearDown can tell an empty one from one that
    // was absent.
    void SetUp() override {
        for (const char* name : kNames)
            if (const char* value = std::getenv(name)) saved_[name] = value;
    }
    // Removes what was absent before, or the test's values would leak into later tests in the
    // process.
    void TearDown() override {
        for (const char* name : kNames) {
            if (const auto it = saved_.find(name); it != saved_.end()) setenv(name, it->second.c_str(), 1);
            else unsetenv(name);
        }
    }
    static constexpr const char* kNames[] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"};
    // Holds copies, because a pointer from getenv may not survive a later setenv.
    Env saved_;
};

TEST_F(Environment, AppliedFoldersAreWhereQtLooks) {
    // A root HOME, a relative data folder and no config folder: each forces a fallback.
    setenv("HOME", "/", 1);
    setenv("XDG_DATA_HOME", "relative/data", 1);
    unsetenv("XDG_CONFIG_HOME");
    desktop::HomeSources sources = desktop::SystemHomeSources();
    // Only the password home is replaced, so the outcome does not hang on the account running the
    // test; the variables are still read from the real environment.
    sources.passwordHome = [] { return std::optional<std::string>("/home/from-passwd"); };
    const desktop::HomeFolders folders = desktop::ResolveHomeFolders(sources);
    desktop::ApplyHomeFolders(folders);
    EXPECT_STREQ(std::getenv("HOME"), "/home/from-passwd");
    EXPECT_EQ(std::getenv("XDG_DATA_HOME"), nullptr);
    // Qt reads HOME at each call, so it sees the change made after the application started.
    EXPECT_EQ(QDir::homePath().toStdString(), folders.home);
    // QSettings keeps the window's place in the config folder; Main builds the data folder on dataHome.
    EXPECT_EQ(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString(), folders.configHome);
    // With both XDG variables gone, Qt derives its folders from the new HOME, and they must match
    // the resolved ones.
    EXPECT_EQ(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString(), folders.dataHome);
}

}  // namespace
