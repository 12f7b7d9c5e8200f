// HomeFolders: the XDG base folders from the environment and the password database.
#include "desktop/HomeFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace desktop {

namespace {

// The check is on the text alone, not on whether the folder exists. Normalising first means
// "/home/.." is refused like "/", as both leave nothing below the root.
bool Usable(const std::optional<std::string>& folder) {
    if (!folder || folder->empty()) return false;
    const std::filesystem::path path(*folder);
    return path.is_absolute() && !path.lexically_normal().relative_path().empty();
}

// An XDG base folder: the variable when usable, else the home's own subfolder.
std::string Base(const HomeSources& sources, const std::string& variable, const std::string& home, const char* underHome,
                 HomeFolders& folders) {
    const std::optional<std::string> value = sources.env(variable);
    if (Usable(value)) return *value;
    // Set but unusable, such as "" or "data": noted for removal. A variable that was never set
    // needs none.
    if (value) folders.unset.push_back(variable);
    // With home "/home/player" and ".local/share" this gives "/home/player/.local/share"; without
    // a home it stays empty rather than becoming a relative path.
    return home.empty() ? std::string() : (std::filesystem::path(home) / underHome).string();
}

}  // namespace

HomeSources SystemHomeSources() {
    return {
        .env = [](const std::string& name) -> std::optional<std::string> {
            const char* value = std::getenv(name.c_str());
            if (value == nullptr) return std::nullopt;
            return std::string(value);
        },
        .passwordHome = []() -> std::optional<std::string> {
            const passwd* entry = getpwuid(getuid());
            if (entry == nullptr || entry->pw_dir == nullptr) return std::nullopt;
            // Copied at once, because the entry lies in storage that a later password lookup may
            // overwrite.
            return std::string(entry->pw_dir);
        },
    };
}

HomeFolders ResolveHomeFolders(const HomeSources& sources) {
    HomeFolders folders;
    // The password database is asked only when HOME is unusable. If both fail, home stays empty
    // and setHome false, so nothing is written back.
    if (const std::optional<std::string> home = sources.env("HOME"); Usable(home)) {
        folders.home = *home;
    } else if (const std::optional<std::string> entry = sources.passwordHome(); Usable(entry)) {
        folders.home = *entry;
        folders.setHome = true;
    }
    // Needs the home settled above. A usable variable still gives its folder when there is no home
    // at all.
    folders.dataHome = Base(sources, "XDG_DATA_HOME", folders.home, ".local/share", folders);
    folders.configHome = Base(sources, "XDG_CONFIG_HOME", folders.home, ".config", folders);
    return folders;
}

// Changes the whole process's environment, so it must run before other threads or libraries read
// it. HOME is overwritten because it may be set to an unusable value.
void ApplyHomeFolders(const HomeFolders& folders) {
    if (folders.setHome) setenv("HOME", folders.home.c_str(), 1);
    for (const std::string& name : folders.unset) unsetenv(name.c_str());
}

std::string NoHomeMessage() {
    return "Chartbound cannot find your home folder to keep its data in: HOME is unset, empty, relative or \"/\", "
           "and the password database names no home either. Set HOME to your home folder, or choose a data folder "
           "with --data-dir DIR.";
}

}  // namespace desktop
