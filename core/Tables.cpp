// Tables: file names, keeping damaged tables aside, atomic writes.
#include "core/Tables.h"

namespace tables {

std::filesystem::path PathFor(const Game& game, std::string_view fileFormat) {
    std::string name(fileFormat);
    const auto at = name.find("{0}");
    if (at != std::string::npos) name.replace(at, 3, std::to_string(game.Slot()));
    return game.DataDir() / name;
}

void KeepDamaged(Game& game, const std::filesystem::path& path) {
    if (auto copy = files::KeepAside(path))
        game.Logger().Warning("The damaged table " + path.filename().string() + " was kept as " + copy->filename().string());
    else
        game.Logger().Warning("The damaged table " + path.filename().string() + " could not be kept aside");
}

void WriteTable(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    files::WriteAtomic(path, bytes);
}

}  // namespace tables
