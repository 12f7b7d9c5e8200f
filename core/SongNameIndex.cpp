// SongNameIndex: the first row of each song name.
#include "core/SongNameIndex.h"

// Builds a hash table over the song names in one pass and answers lookups from it by linear
// probing. A slot holds an entry's index plus 1, so 0 can mean free, and rows with a null name
// stay outside the table in firstNull_. Both lookups must hash and step just as the constructor
// does.
SongNameIndex::SongNameIndex(const Array<SongReleased>& songs) {
    if (songs.IsNull()) return;
    const auto& v = songs.Vec();
    // At least twice as many slots as rows: 9 rows need 18, so 16 grows to 32. The free slots end
    // every probe, and the power of two lets the mask replace a modulo.
    std::size_t room = 16;
    while (room < v.size() * 2) room *= 2;
    slots_.assign(room, 0);
    entries_.reserve(v.size());
    const std::size_t mask = room - 1;
    for (std::size_t row = 0; row < v.size(); ++row) {
        const Text& name = v[row].SongName;
        if (name.IsNull()) {
            if (!firstNull_) firstNull_ = row;
            continue;
        }
        const std::string_view chars = name.View();
        const std::size_t hash = std::hash<std::string_view>()(chars);
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            if (slots_[i] == 0) {
                entries_.push_back({name, hash, row});
                slots_[i] = static_cast<std::uint32_t>(entries_.size());
                break;
            }
            const Entry& e = entries_[slots_[i] - 1];
            if (e.hash == hash && e.name.View() == chars) break;  // a later row of the same name is not the first
        }
    }
}

std::optional<std::size_t> SongNameIndex::Find(const Text& name) const {
    if (name.IsNull()) return firstNull_;
    return Find(name.View());
}

std::optional<std::size_t> SongNameIndex::Find(std::string_view name) const {
    // A null table left no slots, and the mask below would wrap around.
    if (slots_.empty()) return std::nullopt;
    const std::size_t hash = std::hash<std::string_view>()(name);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask; slots_[i] != 0; i = (i + 1) & mask) {
        const Entry& e = entries_[slots_[i] - 1];
        if (e.hash == hash && e.name.View() == name) return e.row;
    }
    return std::nullopt;
}
