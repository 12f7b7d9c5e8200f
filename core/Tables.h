// Tables: the four kinds of save-table store, shared by every record of the game.
//
// A table is one file of the current slot in the data folder, named by a format whose
// "{0}" is the slot number ("SongsReleased{0}.dat" -> "SongsReleased3.dat"). Stores read
// the whole file on each load and write it whole on each save; writes go to a temporary
// file renamed over the table, and a table that fails to read is kept aside before
// anything can write over it.
//
// Sections: file names and raw reads - array store - list store - record store - static record store.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Array.h"
#include "platform/Files.h"
#include "platform/Game.h"
#include "platform/List.h"
#include "platform/nrbf/Schema.h"

namespace tables {

// ---------------------------------------------------------------- file names and raw reads

// The table's path for the current slot: the format with "{0}" replaced by the slot.
std::filesystem::path PathFor(const Game& game, std::string_view fileFormat);

// Copies a table that failed to read beside itself and logs where it went.
void KeepDamaged(Game& game, const std::filesystem::path& path);

// Reads and decodes a table. nullopt when there is no file; a file that cannot be read or
// decoded is kept aside (logged as a warning naming the copy) and the failure is rethrown.
template <class Decode>
auto ReadTable(Game& game, const std::filesystem::path& path, Decode decode) -> std::optional<decltype(decode(std::span<const std::uint8_t>()))> {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return std::nullopt;
    try {
        auto bytes = files::ReadAll(path);
        if (!bytes) throw std::runtime_error("cannot open " + path.string());
        return decode(std::span<const std::uint8_t>(*bytes));
    } catch (const nrbf::FormatError&) {
        KeepDamaged(game, path);
        throw;
    } catch (const std::bad_alloc&) {
        // A table too big to read is as lost to the game as a damaged one.
        KeepDamaged(game, path);
        throw;
    }
}

// Writes a table atomically; throws std::runtime_error on failure.
void WriteTable(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

// The log texts of an array store.
struct ArrayTexts {
    const char* notFound;
    const char* loadError;
    const char* saveError;
    const char* cleared;
    const char* clearError;
};

// ---------------------------------------------------------------- array store

// A table holding an array of records. Failures are logged and swallowed: a failed load
// gives an empty array, a failed save leaves the file as it was.
template <class R>
class ArrayStore {
public:
    ArrayStore(Game& game, std::string_view fileFormat, const ArrayTexts& texts)
        : game_(game), format_(fileFormat), texts_(texts) {}

    std::filesystem::path GetFilePath() const { return PathFor(game_, format_); }

    Array<R> Load() {
        const auto path = GetFilePath();
        try {
            auto table = ReadTable(game_, path, [](std::span<const std::uint8_t> b) { return nrbf::DecodeArray<R>(b); });
            if (table) return std::move(*table);
            game_.Logger().Warning(texts_.notFound);
        } catch (const std::exception& e) {
            game_.Logger().Error(std::string(texts_.loadError) + e.what());
        }
        return Array<R>(std::vector<R>{});
    }

    // True when the table was written.
    bool Save(const Array<R>& table) {
        try {
            WriteTable(GetFilePath(), nrbf::EncodeArray(table));
            return true;
        } catch (const std::exception& e) {
            game_.Logger().Error(std::string(texts_.saveError) + e.what());
            return false;
        }
    }

    void Clear() {
        const auto path = GetFilePath();
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) {
            game_.Logger().Warning("Database file not found.");
            return;
        }
        if (std::filesystem::remove(path, ec) && !ec) game_.Logger().Info(texts_.cleared);
        else game_.Logger().Error(std::string(texts_.clearError) + ec.message());
    }

protected:
    Game& game_;

private:
    std::string format_;
    ArrayTexts texts_;
};

// ---------------------------------------------------------------- list store

// A table holding a list of records that lives in memory for the whole run.
template <class R>
class ListStore {
public:
    ListStore(Game& game, std::string_view fileFormat) : game_(game), format_(fileFormat) {}

    std::filesystem::path GetFilePath() const { return PathFor(game_, format_); }

    // Replaces `list` with the table's list (a new empty list when missing or damaged).
    void LoadList(List<R>& list) {
        const auto path = GetFilePath();
        try {
            auto table = ReadTable(game_, path, [](std::span<const std::uint8_t> b) { return nrbf::DecodeList<R>(b); });
            if (table) {
                list = std::move(*table);
                game_.Logger().Info("Data loaded successfully");
                return;
            }
            list = List<R>::New();
            game_.Logger().Warning("Save file not found");
        } catch (const std::exception& e) {
            list = List<R>::New();
            game_.Logger().Error(std::string("Error loading data: ") + e.what());
        }
    }

    bool SaveList(const List<R>& list) {
        try {
            WriteTable(GetFilePath(), nrbf::EncodeList(list));
            game_.Logger().Info("Data saved successfully");
            return true;
        } catch (const std::exception& e) {
            game_.Logger().Error(std::string("Error saving data: ") + e.what());
            return false;
        }
    }

protected:
    Game& game_;

private:
    std::string format_;
};

// ---------------------------------------------------------------- record store

// A table holding one record, handed to and from the caller. Failures are logged.
template <class R>
class RecordStore {
public:
    RecordStore(Game& game, std::string_view fileFormat) : game_(game), format_(fileFormat) {}

    std::filesystem::path GetFilePath() const { return PathFor(game_, format_); }

    std::optional<R> LoadRecord() {
        try {
            auto r = ReadTable(game_, GetFilePath(), [](std::span<const std::uint8_t> b) { return nrbf::DecodeRecord<R>(b); });
            if (r) return r;
            game_.Logger().Warning("Save file not found");
        } catch (const std::exception& e) {
            game_.Logger().Error(std::string("Error loading data: ") + e.what());
        }
        return std::nullopt;
    }

    bool SaveRecord(const R& r) {
        try {
            WriteTable(GetFilePath(), nrbf::EncodeRecord(r));
            game_.Logger().Info("Data saved successfully");
            return true;
        } catch (const std::exception& e) {
            game_.Logger().Error(std::string("Error saving data: ") + e.what());
            return false;
        }
    }

protected:
    Game& game_;

private:
    std::string format_;
};

// ---------------------------------------------------------------- static record store

// A table holding one record whose fields the store keeps as its own members. Failures are
// not handled here: they end the action that asked (the dispatcher logs them).
template <class R>
class StaticRecordStore {
public:
    StaticRecordStore(Game& game, std::string_view fileFormat) : game_(game), format_(fileFormat) {}

    std::filesystem::path GetFilePath() const { return PathFor(game_, format_); }
    bool FileExists() const {
        std::error_code ec;
        return std::filesystem::exists(GetFilePath(), ec);
    }

protected:
    // The stored record, or nullopt when there is none; throws on a damaged file.
    std::optional<R> ReadRecord() {
        return ReadTable(game_, GetFilePath(), [](std::span<const std::uint8_t> b) { return nrbf::DecodeRecord<R>(b); });
    }
    void WriteRecord(const R& r) { WriteTable(GetFilePath(), nrbf::EncodeRecord(r)); }
    void DeleteFile() {
        std::error_code ec;
        std::filesystem::remove(GetFilePath(), ec);
    }

    Game& game_;

private:
    std::string format_;
};

}  // namespace tables
