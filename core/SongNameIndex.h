// SongNameIndex: the row of each song name in a table of released songs, built once for a
// pass over the table so that finding a song by name does not scan the table each time.
//
// A name that several rows share maps to the first of them in table order, as a scan from
// the top finds it. Names compare as managed strings: a null name matches only a null name.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <cstdint>
#include <vector>

#include "core/SongReleased.h"
#include "platform/Array.h"
#include "platform/Text.h"

class SongNameIndex {
public:
    // The rows of `songs` as it stands; a null table gives an empty index. The index holds
    // its own copies of the names, but its rows mean something only for that table while no
    // row is added, removed, moved or renamed.
    explicit SongNameIndex(const Array<SongReleased>& songs);

    // The first row whose SongName equals `name`, or nullopt.
    std::optional<std::size_t> Find(const Text& name) const;
    // The first row whose SongName holds exactly these characters (never a null name).
    std::optional<std::size_t> Find(std::string_view name) const;

private:
    // Open addressing over the distinct names: a table of thousands of rows is indexed with a
    // handful of allocations, not one per name.
    struct Entry {
        Text name;  // keeps the characters alive
        std::size_t hash;
        std::size_t row;
    };
    std::vector<Entry> entries_;
    std::vector<std::uint32_t> slots_;  // a power of two of them: an entry's index + 1, or 0
    std::optional<std::size_t> firstNull_;
};
