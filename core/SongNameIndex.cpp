// SongNameIndex: the first row of each song name.
#include "core/SongNameIndex.h"

SongNameIndex::SongNameIndex(const Array<SongReleased>& songs) {
    if (songs.IsNull()) return;
    const auto& v = songs.Vec();
    names_.reserve(v.size());
    rows_.reserve(v.size());
    for (std::size_t row = 0; row < v.size(); ++row) {
        const Text& name = v[row].SongName;
        if (name.IsNull()) {
            if (!firstNull_) firstNull_ = row;
            continue;
        }
        // A text's characters never move while it is held, so the key stays valid.
        names_.push_back(name);
        rows_.try_emplace(names_.back().View(), row);  // a later row of the same name is not the first
    }
}

std::optional<std::size_t> SongNameIndex::Find(const Text& name) const {
    if (name.IsNull()) return firstNull_;
    return Find(name.View());
}

std::optional<std::size_t> SongNameIndex::Find(std::string_view name) const {
    const auto it = rows_.find(name);
    if (it == rows_.end()) return std::nullopt;
    return it->second;
}
