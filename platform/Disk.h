// Disk: the save folder's files as the game sees them, with writes that can be held back and
// committed together.
//
// Outside a stage a write goes straight to its file (temporary file, synced, renamed). Inside
// a stage writes and removals are held in memory, and every read through the disk sees them;
// committing writes each held file beside its target (over the spare the last commit left
// there) and a journal naming them with their fingerprints (over the journal's own spare),
// syncs them all, renames the journal into place (from here on the change is decided), then
// trades each held file with its target, syncs the folder and renames the journal back to its
// spare. The targets' old versions stay beside them as the next commit's spares, so a day's
// commit makes and frees no files; the folder's listing never shows them. A start that finds a journal finishes it, by the fingerprints, and drops every
// held file and spare; held files without a journal are an unfinished stage. So a crash at any
// point leaves all of a stage or none of it.
//
// Sections: faults for tests - the disk.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace files {

// ---------------------------------------------------------------- faults for tests

// The operations that change the folder, in the order a commit makes them.
enum class DiskOp { Write, Sync, Rename, Remove, SyncFolder };

// What a fault hook makes of an operation. Crash stands for the process dying just there: a
// write leaves half its bytes, and this and every later change is dropped (reads still see
// the folder). NoSpace fails the operation as a full disk does.
enum class DiskFault { None, Crash, NoSpace };

// Asked before each operation that changes the folder.
using DiskFaultHook = std::function<DiskFault(DiskOp, const std::filesystem::path&)>;

// For a holder of writes above the disk (tables kept decoded): told before a stage begins or
// commits, so that what it holds goes into the stage it was written in, and after a stage was
// abandoned, so that it drops what may have come from that stage.
enum class StageEvent { Begin, Commit, Abandoned };
using StageHook = std::function<void(StageEvent)>;

// A commit or a write that did not reach the disk; nothing of the stage was kept.
class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// ---------------------------------------------------------------- the disk

// Whether a file name is one the disk keeps beside a table for itself (a held file, or the
// spare a commit leaves): never a table of the slot.
bool IsHeldName(std::string_view name);

class Disk {
public:
    // `journalName` is the journal's file name in `folder`.
    explicit Disk(std::filesystem::path folder, std::string journalName = "SaveJournal.txt");

    const std::filesystem::path& Folder() const { return folder_; }

    // The file's bytes as the game sees them (a held write or removal first); nullopt when
    // there is none. Throws std::runtime_error on a read error.
    std::optional<std::vector<std::uint8_t>> Read(const std::filesystem::path& path) const;
    bool Exists(const std::filesystem::path& path) const;
    // The regular files of the folder as the game sees them: those on disk less the removals
    // an open stage holds, with the files it holds written; sorted. Throws
    // std::filesystem::filesystem_error when the folder cannot be listed.
    std::vector<std::filesystem::path> Files() const;

    // Writes the whole file, or holds the write while a stage is open. Throws SaveError.
    void Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
    // The same, holding these very bytes rather than a copy of them.
    void Write(const std::filesystem::path& path, std::vector<std::uint8_t>&& bytes);
    // Removes the file, or holds the removal while a stage is open. False when there was none.
    bool Remove(const std::filesystem::path& path);

    // Stages nest; each Commit writes everything held so far, so an action inside a longer
    // stage knows at once whether it was kept. Commit throws SaveError when the held files
    // could not be written; they are then dropped, the folder is as before them, and each
    // stage around it fails too when it ends.
    void Begin();
    void Commit();
    // Ends a stage dropping what it held itself; what the stages around it held stays held.
    void Abandon();
    bool Staging() const { return depth_ > 0; }
    // How many files the open stage holds.
    std::size_t Held() const { return held_.size(); }

    // Copies a file that failed to read beside itself (as files::KeepAside), at once even
    // inside a stage; nullopt when it could not be copied.
    std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path);

    // A file that could not be kept aside after it failed to read: writing over it would
    // lose it for good, so a write to it fails (and with it the stage that wanted it).
    void Protect(const std::filesystem::path& path) { protected_.insert(path.lexically_normal()); }
    bool IsProtected(const std::filesystem::path& path) const { return protected_.count(path.lexically_normal()) > 0; }

    // Finishes a commit a journal left in the folder and drops held files no journal names.
    // Returns the files a finished journal put in place. Throws std::runtime_error when the
    // folder cannot be put right (the journal is then kept for the next start).
    std::vector<std::string> Recover();

    void SetFaultHook(DiskFaultHook hook) { hook_ = std::move(hook); }
    void SetStageHook(StageHook hook) { stageHook_ = std::move(hook); }
    // Whether a fault hook stood for a crash: nothing more reaches the folder.
    bool Dead() const { return dead_; }

private:
    struct HeldFile {
        bool removed = false;
        std::vector<std::uint8_t> bytes;
    };

    bool Allow(DiskOp op, const std::filesystem::path& path);
    // A write of `bytes`; a held one takes them from `taken` when it is given (they are the same).
    void Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, std::vector<std::uint8_t>* taken);
    // A file written and still open, to be synced with others at once.
    struct Unsynced {
        int fd;
        std::filesystem::path path;
    };
    // With `later`, a file that is to be synced is left open there instead of synced now. With
    // `overSpare`, a file already there is written over in place.
    void WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, bool sync,
                   std::vector<Unsynced>* later = nullptr, bool overSpare = false);
    static void SyncAll(std::vector<Unsynced>& files);
    void SyncFolder();
    void RenameFile(const std::filesystem::path& from, const std::filesystem::path& to);
    // Puts a held file in place, keeping the target's old version at `from` as a spare.
    void PlaceFile(const std::filesystem::path& from, const std::filesystem::path& to);
    void RemoveFile(const std::filesystem::path& path);
    void WriteNow(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
    void Flush();
    std::filesystem::path JournalPath() const { return folder_ / journalName_; }
    static std::filesystem::path HeldPath(const std::filesystem::path& target);

    std::filesystem::path folder_;
    std::string journalName_;
    int depth_ = 0;
    std::map<std::filesystem::path, HeldFile> held_;
    std::set<std::filesystem::path> protected_;
    DiskFaultHook hook_;
    StageHook stageHook_;
    bool dead_ = false;
    // Why a write of the open stage was refused; its Commit then keeps nothing.
    std::string failed_;
    // What each open stage found when it began, for its Abandon.
    struct Mark {
        std::map<std::filesystem::path, HeldFile> held;
        std::string failed;
    };
    std::vector<Mark> marks_;
};

// A stage held for a scope: committed by Commit(), dropped when the scope ends without it.
class DiskStage {
public:
    explicit DiskStage(Disk& disk) : disk_(disk) { disk_.Begin(); }
    DiskStage(const DiskStage&) = delete;
    DiskStage& operator=(const DiskStage&) = delete;
    ~DiskStage() {
        if (!done_) disk_.Abandon();
    }
    void Commit() {
        done_ = true;
        disk_.Commit();
    }
    void Abandon() {
        if (!std::exchange(done_, true)) disk_.Abandon();
    }

private:
    Disk& disk_;
    bool done_ = false;
};

}  // namespace files
