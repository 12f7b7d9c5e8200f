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

#include <any>
#include <filesystem>
#include <map>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Array.h"
#include "platform/Disk.h"
#include "platform/Files.h"
#include "platform/Game.h"
#include "platform/List.h"
#include "platform/Rooms.h"
#include "platform/nrbf/Schema.h"

namespace tables {

// ---------------------------------------------------------------- file names and raw reads

// The table's path for the current slot: the format with "{0}" replaced by the slot.
std::filesystem::path PathFor(const Game& game, std::string_view fileFormat);

// The files of a slot in the data folder as the game sees them (what the open stage and the
// table session hold to be written counts), sorted by name: its tables ("*3.dat" for slot 3) and,
// with `keptCopies`, the copies of its damaged tables ("*3.dat.damaged", "*3.dat.damaged.2").
// Throws std::filesystem::filesystem_error when the folder cannot be listed.
std::vector<std::filesystem::path> SlotFiles(Game& game, int slot, bool keptCopies);

// Copies a table that failed to read beside itself and logs where it went. The table then
// starts afresh, and the player is told once (see DamagedTables).
void KeepDamaged(Game& game, const std::filesystem::path& path);

// The tables this run found damaged and started afresh, by slot, until the player is told.
struct DamagedTables {
    struct Entry {
        int slot = 0;
        std::string file;  // "SongsReleased3.dat"
        bool keptAside = false;
    };
    std::vector<Entry> pending;
    // Each damage is told once, however often the table is read before it is written anew:
    // the slot, the file and where its copy went (none when it could not be kept).
    std::set<std::string> known;

    // The entries of that slot, taken out of the list.
    std::vector<Entry> Take(int slot);
};

// ---------------------------------------------------------------- tables kept decoded

// Writes a table (held while a stage is open); throws files::SaveError on failure.
void WriteTable(Game& game, const std::filesystem::path& path, std::vector<std::uint8_t> bytes);


// The day reads the same tables again and again and writes some of them several times. While
// a TableSession is open, each table is decoded at its first read and kept; a save keeps the
// records instead of writing them. Every read in between gets a copy of what was last read or
// saved, as a read of the file would, and each table that changed is encoded and written once:
// when the session closes, or before a stage of the disk begins or commits inside it, so that
// what was saved lands in the stage it was saved in. A stage abandoned inside it drops all
// that is kept; a session that ends without Close writes nothing.
class HeldTables {
public:
    explicit HeldTables(Game& game) : game_(game) {}
    HeldTables(const HeldTables&) = delete;
    HeldTables& operator=(const HeldTables&) = delete;
    ~HeldTables();

    bool Open() const { return open_ > 0; }

    // The kept table of that path and type; nullptr when there is none.
    template <class T>
    const T* Find(const std::filesystem::path& path) const {
        auto it = kept_.find(path);
        if (it == kept_.end()) return nullptr;
        return std::any_cast<T>(&it->second.value);
    }
    // The kept table itself, for a pass that changes it in place; nullptr when there is none.
    template <class T>
    T* FindKept(const std::filesystem::path& path) {
        auto it = kept_.find(path);
        if (it == kept_.end()) return nullptr;
        return std::any_cast<T>(&it->second.value);
    }
    // Keeps a table as read from its file.
    template <class T>
    void KeepRead(const std::filesystem::path& path, const T& value) {
        Entry& e = Keep(path, value);
        e.encode = nullptr;
        e.dirty = false;
        e.saveError.clear();
    }
    // Keeps a table as read from its file, taking it over instead of copying it.
    template <class T>
    T& KeepReadTaken(const std::filesystem::path& path, T&& value) {
        kept_.erase(path);
        Entry& e = kept_.emplace(path, Entry{std::any(std::move(value)), nullptr, false, {}}).first->second;
        return *std::any_cast<T>(&e.value);
    }
    // Keeps a table saved by the game, to be written with `encode`; failures of that write
    // are logged after `saveError`.
    template <class T, class Encode>
    void KeepSaved(const std::filesystem::path& path, const T& value, Encode encode, std::string saveError) {
        Entry& e = Keep(path, value);
        e.encode = [encode](const std::any& v) { return encode(*std::any_cast<T>(&v)); };
        e.dirty = true;
        e.saveError = std::move(saveError);
    }
    // Whether the table was saved in the session and not yet written.
    bool Saved(const std::filesystem::path& path) const {
        auto it = kept_.find(path);
        return it != kept_.end() && it->second.dirty;
    }
    // The tables saved in the session and not yet written.
    std::vector<std::filesystem::path> SavedPaths() const {
        std::vector<std::filesystem::path> paths;
        for (const auto& [path, e] : kept_)
            if (e.dirty) paths.push_back(path);
        return paths;
    }
    // Drops what is kept of that table, saved or not (it is about to be written or removed).
    void Forget(const std::filesystem::path& path) { kept_.erase(path); }
    // Writes that table if it was saved and not yet written; it stays kept.
    void WriteOut(const std::filesystem::path& path);
    // Writes every table saved and not yet written (each once, failures logged).
    void WriteOut();

private:
    friend class TableSession;
    struct Entry {
        std::any value;
        std::function<std::vector<std::uint8_t>(const std::any&)> encode;
        bool dirty = false;
        std::string saveError;
    };
    // The entry of that path holding a copy of `value`. A table kept again (the day reads and
    // saves the big ones several times) is assigned over the copy already held, which reuses
    // its records' storage instead of freeing one table and allocating the next.
    template <class T>
    Entry& Keep(const std::filesystem::path& path, const T& value) {
        auto it = kept_.find(path);
        if (it != kept_.end()) {
            if (T* held = std::any_cast<T>(&it->second.value)) {
                if (held != &value) *held = value;
                return it->second;
            }
            it->second.value = value;
            return it->second;
        }
        return kept_.emplace(path, Entry{std::any(value), nullptr, false, {}}).first->second;
    }
    void WriteEntry(const std::filesystem::path& path, Entry& e);
    void OnStage(files::StageEvent event);

    Game& game_;
    int open_ = 0;
    std::map<std::filesystem::path, Entry> kept_;
};

// Holds the game's tables decoded while it lives (see HeldTables). Sessions nest; the
// outermost one writes at Close.
class TableSession {
public:
    explicit TableSession(Game& game);
    TableSession(const TableSession&) = delete;
    TableSession& operator=(const TableSession&) = delete;
    ~TableSession();
    // Writes every table that changed (once each) and ends the session.
    void Close();

private:
    HeldTables& held_;
    bool closed_ = false;
};

// Reads and decodes a table. nullopt when there is no file; a file that cannot be read or
// decoded is kept aside (logged as a warning naming the copy) and the failure is rethrown.
// In a table session the kept table is copied instead.
// ReadTableFile reads the file only, whatever the session keeps.
template <class Decode>
auto ReadTableFile(Game& game, const std::filesystem::path& path, Decode decode) -> std::optional<decltype(decode(std::span<const std::uint8_t>()))>;

template <class Decode>
auto ReadTable(Game& game, const std::filesystem::path& path, Decode decode) -> std::optional<decltype(decode(std::span<const std::uint8_t>()))> {
    using T = decltype(decode(std::span<const std::uint8_t>()));
    auto& held = game.Get<HeldTables>();
    if (held.Open()) {
        if (const T* kept = held.Find<T>(path)) return *kept;
        // Kept as another type: the file must hold what was saved before it is read.
        held.WriteOut(path);
    }
    auto table = ReadTableFile(game, path, decode);
    if (table && held.Open()) held.KeepRead(path, *table);
    return table;
}

template <class Decode>
auto ReadTableFile(Game& game, const std::filesystem::path& path, Decode decode) -> std::optional<decltype(decode(std::span<const std::uint8_t>()))> {
    using T = decltype(decode(std::span<const std::uint8_t>()));
    auto& disk = game.Files();
    if (!disk.Exists(path)) return std::nullopt;
    std::optional<std::vector<std::uint8_t>> bytes;
    try {
        bytes = disk.Read(path);
        if (!bytes) throw std::runtime_error("cannot open " + path.string());
    } catch (const std::exception&) {
        // A table that is there but cannot be read is not written over as if it were empty.
        disk.Protect(path);
        throw;
    }
    // Once decoded, the file's bytes leave their room for the next big buffer.
    struct GiveBack {
        std::optional<std::vector<std::uint8_t>>& bytes;
        ~GiveBack() { rooms::Give(std::move(*bytes)); }
    } giveBack{bytes};
    try {
        return std::optional<T>(decode(std::span<const std::uint8_t>(*bytes)));
    } catch (const nrbf::FormatError&) {
        KeepDamaged(game, path);
        throw;
    } catch (const std::bad_alloc&) {
        // A table too big to read is as lost to the game as a damaged one.
        KeepDamaged(game, path);
        throw;
    }
}

// Saves a table. In a table session inside a stage of the disk the records are kept and
// written later (such a held write cannot fail but for a table the disk refuses to write
// over, which is written at once so that it fails here); otherwise it is written at once and
// throws files::SaveError on failure.
template <class T, class Encode>
void SaveTable(Game& game, const std::filesystem::path& path, const T& value, Encode encode, const char* saveError) {
    auto& held = game.Get<HeldTables>();
    if (!held.Open()) return WriteTable(game, path, encode(value));
    auto& disk = game.Files();
    if (disk.Staging() && !disk.IsProtected(path)) return held.KeepSaved(path, value, encode, saveError);
    if (held.Find<T>(path) != &value) {
        WriteTable(game, path, encode(value));
        held.KeepRead(path, value);
        return;
    }
    // The kept table itself, changed in place: it stays kept once it is on disk.
    try {
        disk.Write(path, encode(value));
    } catch (...) {
        held.Forget(path);
        throw;
    }
    held.KeepRead(path, value);
}

// Whether the table exists as the game sees it; RemoveTable removes it (held in a stage).
bool TableExists(Game& game, const std::filesystem::path& path);
bool RemoveTable(Game& game, const std::filesystem::path& path);

// For an action that must know at once whether what it wrote was kept (to give back what it
// was paid, or to stay on its page): runs `save` and commits what the action holds so far,
// the wallet with it, as one step. False when `save` failed or the commit did; nothing of
// the step is then kept.
bool SaveNow(Game& game, const std::function<bool()>& save);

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

    // The table for a day's pass that changes it in place and saves it whole: in a table
    // session, the kept records themselves (read here first when not yet kept), so neither
    // the load nor the save copies them; elsewhere, or when the table cannot be kept (missing
    // or damaged, logged as Load logs it), `own` loaded as Load loads it.
    Array<R>& Edit(Array<R>& own) {
        auto& held = game_.Get<HeldTables>();
        if (!held.Open()) return own = Load();
        const auto path = GetFilePath();
        if (Array<R>* kept = held.FindKept<Array<R>>(path)) return *kept;
        try {
            // Kept as another type: the file must hold what was saved before it is read.
            held.WriteOut(path);
            auto table = ReadTableFile(game_, path, [](std::span<const std::uint8_t> b) { return nrbf::DecodeArray<R>(b); });
            if (table) return held.KeepReadTaken(path, std::move(*table));
            game_.Logger().Warning(texts_.notFound);
        } catch (const std::exception& e) {
            game_.Logger().Error(std::string(texts_.loadError) + e.what());
        }
        return own = Array<R>(std::vector<R>{});
    }

    // True when the table was written.
    bool Save(const Array<R>& table) {
        try {
            SaveTable(game_, GetFilePath(), table, [](const Array<R>& t) { return nrbf::EncodeArray(t); }, texts_.saveError);
            return true;
        } catch (const std::exception& e) {
            game_.Logger().Error(std::string(texts_.saveError) + e.what());
            return false;
        }
    }

    // As Save, but in a table session the records are not kept: their bytes are made now (held
    // by the open stage), and a read later in the session decodes them again. For a table the
    // caller keeps in memory itself, so that the session holds no second copy of it.
    bool SaveUnkept(const Array<R>& table) {
        try {
            WriteTable(game_, GetFilePath(), nrbf::EncodeArray(table));
            return true;
        } catch (const std::exception& e) {
            game_.Logger().Error(std::string(texts_.saveError) + e.what());
            return false;
        }
    }

    void Clear() {
        const auto path = GetFilePath();
        if (!TableExists(game_, path)) {
            game_.Logger().Warning("Database file not found.");
            return;
        }
        try {
            RemoveTable(game_, path);
            game_.Logger().Info(texts_.cleared);
        } catch (const std::exception& e) {
            game_.Logger().Error(std::string(texts_.clearError) + e.what());
        }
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
    Game& game() const { return game_; }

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
            SaveTable(game_, GetFilePath(), list, [](const List<R>& l) { return nrbf::EncodeList(l); }, "Error saving data: ");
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
            SaveTable(game_, GetFilePath(), r, [](const R& x) { return nrbf::EncodeRecord(x); }, "Error saving data: ");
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

// A table holding one record whose fields the store keeps as its own members. A damaged
// table is kept aside, and each store either goes on from its defaults (ReadRecordOr) or
// lets the failure end the action that asked; a write that fails ends that action too.
template <class R>
class StaticRecordStore {
public:
    StaticRecordStore(Game& game, std::string_view fileFormat) : game_(game), format_(fileFormat) {}

    std::filesystem::path GetFilePath() const { return PathFor(game_, format_); }
    bool FileExists() const { return TableExists(game_, GetFilePath()); }

protected:
    // The stored record, or nullopt when there is none; throws on a damaged file.
    std::optional<R> ReadRecord() {
        return ReadTable(game_, GetFilePath(), [](std::span<const std::uint8_t> b) { return nrbf::DecodeRecord<R>(b); });
    }
    // As ReadRecord, but a file that cannot be read is logged after `error` and reads as
    // none, so the store goes on from its defaults (the damaged file kept aside).
    std::optional<R> ReadRecordOr(std::string_view error) {
        try {
            return ReadRecord();
        } catch (const std::exception& e) {
            game_.Logger().Error(std::string(error) + e.what());
            return std::nullopt;
        }
    }
    void WriteRecord(const R& r) {
        SaveTable(game_, GetFilePath(), r, [](const R& x) { return nrbf::EncodeRecord(x); }, "Error saving data: ");
    }
    void DeleteFile() { RemoveTable(game_, GetFilePath()); }

    Game& game_;

private:
    std::string format_;
};

}  // namespace tables
