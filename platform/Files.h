// Whole-file reads and crash-safe whole-file writes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace files {

// The room a table's bytes are given, read or written: a little more than they take, for the
// rows a table gains from one save to the next (some tens of them). A table read and then
// written again takes rooms of one size, so the writing takes the room the reading left.
constexpr std::size_t RoomFor(std::size_t bytes) { return bytes + bytes / 32 + 4096; }

// The whole file, or nullopt when it cannot be opened. Throws std::runtime_error on a read error.
std::optional<std::vector<std::uint8_t>> ReadAll(const std::filesystem::path& path);

// Writes a temporary file beside the target, flushes it to disk and renames it over the
// target, so a crash mid-write leaves the old file or the new one, never a torn one.
// Throws std::runtime_error with the reason on failure (the target is then untouched).
void WriteAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
void WriteAtomic(const std::filesystem::path& path, std::string_view text);

// Copies a damaged file beside itself as "<name>.damaged" (or ".damaged.2", ... when that
// name holds other bytes), unless an identical copy is already there. Returns the copy's
// path, or nullopt when nothing could be copied.
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path);
// The same, writing the copy with `write` (which throws on failure).
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path,
                                               const std::function<void(const std::filesystem::path&, std::span<const std::uint8_t>)>& write);

}  // namespace files
