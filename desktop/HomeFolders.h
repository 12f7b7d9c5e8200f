// HomeFolders: where the data folder and the window's settings go, by the XDG rules, when
// HOME may be missing or useless (a launcher, a service or su can leave it unset or "/").
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace desktop {

// What the folders are resolved from; tests give their own.
struct HomeSources {
    std::function<std::optional<std::string>(const std::string& name)> env;  // nullopt: unset
    std::function<std::optional<std::string>()> passwordHome;               // the user's home in the password database
};
// The process's environment and getpwuid(getuid()).
HomeSources SystemHomeSources();

struct HomeFolders {
    std::string home;        // the home folder; empty: none
    std::string dataHome;    // $XDG_DATA_HOME or home/.local/share; empty: none
    std::string configHome;  // $XDG_CONFIG_HOME or home/.config; empty: none
    // What the environment needs so that Qt, which takes HOME and the XDG variables as they
    // stand, agrees: HOME set to home, and XDG variables that the rules ignore removed.
    bool setHome = false;
    std::vector<std::string> unset;
};

// A usable folder is absolute and not the root of the file system. An XDG variable is used
// when usable; HOME when usable, else the password database's home when usable, else none.
HomeFolders ResolveHomeFolders(const HomeSources& sources);
// Applies setHome and unset to the process's environment. Call before Qt reads it.
void ApplyHomeFolders(const HomeFolders& folders);
// What the player is told when there is no data folder to default to.
std::string NoHomeMessage();

}  // namespace desktop
