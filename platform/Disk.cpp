// Disk: held writes committed together through a journal.
#include "Disk.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <mutex>
#include <cstring>
#include <sstream>
#include <utility>

#include "Files.h"
#include "Rooms.h"

namespace files {

namespace {

// A journal of the first kind names its files; one of the second kind gives each written file's
// fingerprint too, so that a start can tell the held file from the one it replaced.
constexpr std::string_view kJournalHeader1 = "save journal 1";
constexpr std::string_view kJournalHeader = "save journal 2";
constexpr std::string_view kJournalEnd = "end";
constexpr std::string_view kHeldSuffix = ".staged";

std::runtime_error Failure(const std::string& what, const std::filesystem::path& path, int err) {
    return std::runtime_error(what + " " + path.string() + ": " + std::strerror(err));
}

// Files synced at once, this thread's among them: more made no commit faster on this disk.
constexpr std::size_t kSyncers = 4;

// The threads a commit syncs its files on, started with the first commit that needs them and
// kept, waiting, for every commit after it: starting them for each commit cost the commit its
// processor time, and the process the memory of their stacks again each day. They wait until
// the process ends; the crew is never destroyed, so nothing is torn down under them.
class SyncCrew {
public:
    static SyncCrew& Get() {
        static SyncCrew* crew = new SyncCrew;
        return *crew;
    }

    // Runs `work` on this thread and on `helpers` of the crew's, and returns when every run of
    // it has returned. A helper that wakes after this thread's run is over stays out.
    void Run(std::size_t helpers, const std::function<void()>& work) {
        // A process forked from this one has none of the crew's threads.
        if (helpers == 0 || ::getpid() != pid_) {
            work();
            return;
        }
        std::lock_guard one(runs_);
        std::unique_lock lock(m_);
        while (threads_ < helpers && Start()) ++threads_;
        work_ = &work;
        open_ = std::min(helpers, threads_);
        ++round_;
        lock.unlock();
        wake_.notify_all();
        work();
        lock.lock();
        open_ = 0;
        done_.wait(lock, [&] { return running_ == 0; });
        work_ = nullptr;
    }

private:
    SyncCrew() : pid_(::getpid()) {}

    // A thread of the crew, left to run on its own: it takes nothing from the allocator, so it
    // holds no room of its own there either. False when the system has no thread to give.
    bool Start() {
        pthread_attr_t attr;
        if (pthread_attr_init(&attr) != 0) return false;
        pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
        pthread_t thread;
        const bool started = pthread_create(&thread, &attr, [](void* crew) -> void* {
            static_cast<SyncCrew*>(crew)->Serve();
            return nullptr;
        }, this) == 0;
        pthread_attr_destroy(&attr);
        return started;
    }

    void Serve() {
        std::uint64_t seen = 0;
        std::unique_lock lock(m_);
        for (;;) {
            wake_.wait(lock, [&] { return round_ != seen && open_ > 0; });
            seen = round_;
            --open_;
            ++running_;
            const std::function<void()>* work = work_;
            lock.unlock();
            (*work)();
            lock.lock();
            if (--running_ == 0) done_.notify_all();
        }
    }

    const pid_t pid_;
    std::mutex runs_;  // one run at a time, whichever thread commits
    std::mutex m_;
    std::condition_variable wake_, done_;
    std::size_t threads_ = 0;
    const std::function<void()>* work_ = nullptr;
    std::uint64_t round_ = 0;
    std::size_t open_ = 0;     // helpers the round still takes
    std::size_t running_ = 0;  // helpers in the round's work
};

// A journal entry names a file inside the folder: relative, with no way up or out.
bool SafeEntry(const std::string& name) {
    if (name.empty()) return false;
    const std::filesystem::path p(name);
    if (p.is_absolute()) return false;
    for (const auto& part : p)
        if (part == ".." || part == ".") return false;
    return name.find('\0') == std::string::npos;
}

// A 64-bit fingerprint of the bytes: four lanes of words, each multiplied and folded, then
// joined with the length. It tells two versions of one table apart; it is no defence against
// a file made to match.
std::uint64_t Fingerprint(std::span<const std::uint8_t> bytes) {
    constexpr std::uint64_t k = 0x9E3779B97F4A7C15ull;
    std::uint64_t lane[4] = {k, k ^ 0x243F6A8885A308D3ull, k ^ 0x13198A2E03707344ull, k ^ 0xA4093822299F31D0ull};
    auto mix = [](std::uint64_t h, std::uint64_t w) {
        h = (h ^ w) * 0xBF58476D1CE4E5B9ull;
        return h ^ (h >> 31);
    };
    const std::uint8_t* p = bytes.data();
    std::size_t left = bytes.size();
    for (; left >= 32; p += 32, left -= 32) {
        for (int i = 0; i < 4; ++i) {
            std::uint64_t w;
            std::memcpy(&w, p + 8 * i, 8);
            lane[i] = mix(lane[i], w);
        }
    }
    for (int i = 0; left > 0; i = (i + 1) % 4) {
        std::uint64_t w = 0;
        const std::size_t n = std::min<std::size_t>(left, 8);
        std::memcpy(&w, p, n);
        lane[i] = mix(lane[i], w);
        p += n;
        left -= n;
    }
    std::uint64_t h = bytes.size();
    for (const std::uint64_t l : lane) h = mix(h * 0x94D049BB133111EBull, l);
    return h;
}

std::string Hex(std::uint64_t v) {
    char text[17];
    for (int i = 15; i >= 0; --i, v >>= 4) text[i] = "0123456789abcdef"[v & 15];
    text[16] = '\0';
    return text;
}

std::optional<std::uint64_t> FromHex(std::string_view text) {
    if (text.size() != 16) return std::nullopt;
    std::uint64_t v = 0;
    for (const char c : text) {
        const int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (d < 0) return std::nullopt;
        v = v << 4 | static_cast<std::uint64_t>(d);
    }
    return v;
}

}  // namespace

bool IsHeldName(std::string_view name) { return name.size() > kHeldSuffix.size() && name.ends_with(kHeldSuffix); }

Disk::Disk(std::filesystem::path folder, std::string journalName)
    : folder_(std::move(folder)), journalName_(std::move(journalName)) {}

std::filesystem::path Disk::HeldPath(const std::filesystem::path& target) {
    std::filesystem::path p = target;
    p += std::string(kHeldSuffix);
    return p;
}

// ---------------------------------------------------------------- reads

std::optional<std::vector<std::uint8_t>> Disk::Read(const std::filesystem::path& path) const {
    if (auto it = held_.find(path.lexically_normal()); it != held_.end()) {
        if (it->second.removed) return std::nullopt;
        return it->second.bytes;
    }
    return ReadAll(path);
}

bool Disk::Exists(const std::filesystem::path& path) const {
    if (auto it = held_.find(path.lexically_normal()); it != held_.end()) return !it->second.removed;
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

std::vector<std::filesystem::path> Disk::Files() const {
    std::set<std::filesystem::path> seen;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
        if (!entry.is_regular_file() || IsHeldName(entry.path().filename().native())) continue;
        const auto path = entry.path().lexically_normal();
        auto it = held_.find(path);
        if (it == held_.end() || !it->second.removed) seen.insert(path);
    }
    for (const auto& [path, file] : held_)
        if (!file.removed && path.parent_path() == folder_.lexically_normal()) seen.insert(path);
    return {seen.begin(), seen.end()};
}

// ---------------------------------------------------------------- writes

void Disk::Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    Write(path, bytes, nullptr);
}

void Disk::Write(const std::filesystem::path& path, std::vector<std::uint8_t>&& bytes) { Write(path, bytes, &bytes); }

void Disk::Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, std::vector<std::uint8_t>* taken) {
    if (IsProtected(path)) {
        std::string why = path.filename().string() + " could not be read or kept aside, so it is not written over";
        // The stage that wanted this write is not kept either.
        if (depth_ > 0 && failed_.empty()) failed_ = why;
        throw SaveError(why);
    }
    if (depth_ > 0) {
        auto& h = held_[path.lexically_normal()];
        h.removed = false;
        if (taken) h.bytes = std::move(*taken);
        else h.bytes.assign(bytes.begin(), bytes.end());
        return;
    }
    try {
        WriteNow(path, bytes);
    } catch (const std::runtime_error& e) {
        throw SaveError(e.what());
    }
}

bool Disk::Remove(const std::filesystem::path& path) {
    const bool existed = Exists(path);
    if (depth_ > 0) {
        auto& h = held_[path.lexically_normal()];
        h.removed = true;
        h.bytes.clear();
        return existed;
    }
    if (!existed) return false;
    try {
        RemoveFile(path);
        // Its spare goes with it: nothing of a removed table stays behind.
        if (std::error_code ec; std::filesystem::exists(HeldPath(path), ec)) RemoveFile(HeldPath(path));
        SyncFolder();
    } catch (const std::runtime_error& e) {
        throw SaveError(e.what());
    }
    return true;
}

std::optional<std::filesystem::path> Disk::KeepAside(const std::filesystem::path& path) {
    return files::KeepAside(path, [this](const std::filesystem::path& copy, std::span<const std::uint8_t> bytes) {
        if (dead_) throw std::runtime_error("the disk is gone");
        WriteNow(copy, bytes);
    });
}

// ---------------------------------------------------------------- stages

void Disk::Begin() {
    if (stageHook_) stageHook_(StageEvent::Begin);
    ++depth_;
    marks_.push_back({held_, failed_});
}

void Disk::Commit() {
    if (stageHook_) stageHook_(StageEvent::Commit);
    if (depth_ == 0) return Flush();
    --depth_;
    marks_.pop_back();
    if (!failed_.empty()) {
        const std::string why = failed_;
        held_.clear();
        // What the outer stages held went with it: they are told when they end.
        if (depth_ == 0) failed_.clear();
        throw SaveError(why);
    }
    try {
        Flush();
    } catch (const SaveError& e) {
        if (depth_ > 0) failed_ = e.what();
        throw;
    }
}

void Disk::Abandon() {
    if (depth_ == 0) return;
    --depth_;
    // Only this stage's own writes go; what the stages around it held stays held.
    held_ = std::move(marks_.back().held);
    failed_ = std::move(marks_.back().failed);
    marks_.pop_back();
    if (stageHook_) stageHook_(StageEvent::Abandoned);
}

namespace {

// Whether the file holds just these bytes already; any doubt (no file, a read error) is a no.
bool SameOnDisk(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool same = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::uint64_t>(st.st_size) == bytes.size();
    std::uint8_t buffer[16384];
    for (std::size_t at = 0; same && at < bytes.size();) {
        const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, bytes.size() - at));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0 || std::memcmp(buffer, bytes.data() + at, static_cast<std::size_t>(n)) != 0) same = false;
        else at += static_cast<std::size_t>(n);
    }
    if (same) {
        // Nothing more than was asked for: a file that grew since is not the same.
        std::uint8_t extra;
        ssize_t n;
        do n = ::read(fd, &extra, 1);
        while (n < 0 && errno == EINTR);
        same = n == 0;
    }
    ::close(fd);
    return same;
}

}  // namespace

void Disk::Flush() {
    if (held_.empty()) return;
    std::map<std::filesystem::path, HeldFile> held;
    held.swap(held_);
    // Written or not, the held bytes leave their room for the next day's tables.
    struct GiveBack {
        std::map<std::filesystem::path, HeldFile>& held;
        ~GiveBack() {
            for (auto& entry : held) rooms::Give(std::move(entry.second.bytes));
        }
    } giveBack{held};
    // A table saved as it already stands needs no write: a day saves many that did not change.
    std::erase_if(held, [](const auto& entry) { return !entry.second.removed && SameOnDisk(entry.first, entry.second.bytes); });
    if (held.empty()) return;

    // One file alone is already all or nothing.
    if (held.size() == 1) {
        const auto& [path, h] = *held.begin();
        try {
            if (h.removed) {
                std::error_code ec;
                if (std::filesystem::exists(path, ec)) {
                    RemoveFile(path);
                    SyncFolder();
                }
            } else {
                WriteNow(path, h.bytes);
            }
        } catch (const std::runtime_error& e) {
            throw SaveError(e.what());
        }
        return;
    }

    // Each file is written over the spare its last commit left beside it (its version before
    // that), so a day's commit makes and frees no files: the file system's cost of a commit is
    // mostly in making and freeing them. The journal is written beside them, over its own
    // spare, and synced with them.
    std::ostringstream journal;
    journal << kJournalHeader << '\n';
    std::vector<std::filesystem::path> written;
    std::vector<Unsynced> unsynced;
    const auto journalSpare = HeldPath(JournalPath());
    try {
        for (const auto& [path, h] : held) {
            const auto rel = path.lexically_relative(folder_).string();
            if (!SafeEntry(rel)) throw std::runtime_error(path.string() + " is outside the save folder");
            if (h.removed) {
                journal << "D " << rel << '\n';
                continue;
            }
            written.push_back(HeldPath(path));
            WriteFile(written.back(), h.bytes, true, &unsynced, true);
            journal << "W " << Hex(Fingerprint(h.bytes)) << ' ' << rel << '\n';
        }
        journal << kJournalEnd << '\n';
        const std::string text = journal.str();
        WriteFile(journalSpare, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), true, &unsynced, true);
        // Every held file and the journal are on the disk before the journal's rename decides
        // the change.
        SyncAll(unsynced);
        RenameFile(journalSpare, JournalPath());
        SyncFolder();
    } catch (const std::runtime_error& e) {
        // Not decided yet: drop what was written, the targets are untouched.
        for (const auto& u : unsynced) ::close(u.fd);
        std::error_code ec;
        for (const auto& p : written) std::filesystem::remove(p, ec);
        std::filesystem::remove(journalSpare, ec);
        throw SaveError(e.what());
    }

    // Decided: put everything in place. Each held file trades places with its target, which
    // stays beside it as the next commit's spare. A failure here leaves the journal, which the
    // next start (or the retry below) finishes.
    try {
        for (const auto& [path, h] : held) {
            if (h.removed) {
                std::error_code ec;
                if (std::filesystem::exists(path, ec)) RemoveFile(path);
                if (std::filesystem::exists(HeldPath(path), ec)) RemoveFile(HeldPath(path));
            } else {
                PlaceFile(HeldPath(path), path);
            }
        }
        SyncFolder();
        // Done: the journal goes back to being a spare, which no start acts on (a start
        // deletes the spares), and the next commit writes its journal over it.
        RenameFile(JournalPath(), journalSpare);
    } catch (const std::runtime_error&) {
        try {
            Recover();
        } catch (const std::runtime_error& e) {
            throw SaveError(std::string(e.what()) + " (it is finished on the next start)");
        }
    }
}

// ---------------------------------------------------------------- recovery

std::vector<std::string> Disk::Recover() {
    std::vector<std::string> placed;
    const auto journalPath = JournalPath();
    std::error_code ec;
    if (std::filesystem::exists(journalPath, ec)) {
        std::optional<std::vector<std::uint8_t>> bytes = ReadAll(journalPath);
        struct Entry {
            char kind;
            std::string name;
            std::optional<std::uint64_t> print;  // a written file's, in a journal of the second kind
        };
        std::vector<Entry> entries;
        bool whole = false;
        if (bytes) {
            std::istringstream in(std::string(bytes->begin(), bytes->end()));
            std::string line;
            int kind = 0;
            while (std::getline(in, line)) {
                if (kind == 0) {
                    kind = line == kJournalHeader ? 2 : line == kJournalHeader1 ? 1 : -1;
                    if (kind < 0) break;
                    continue;
                }
                if (line == kJournalEnd) {
                    whole = true;
                    break;
                }
                if (line.size() < 3 || (line[0] != 'W' && line[0] != 'D') || line[1] != ' ') break;
                Entry e{line[0], line.substr(2), std::nullopt};
                if (kind == 2 && e.kind == 'W') {
                    const auto space = e.name.find(' ');
                    if (space == std::string::npos) break;
                    e.print = FromHex(std::string_view(e.name).substr(0, space));
                    if (!e.print) break;
                    e.name.erase(0, space + 1);
                }
                if (!SafeEntry(e.name)) break;
                entries.push_back(std::move(e));
            }
        }
        if (whole) {
            // Whether the file holds the bytes the journal decided on.
            auto holds = [](const std::filesystem::path& path, std::uint64_t print) {
                const auto b = ReadAll(path);
                return b && Fingerprint(*b) == print;
            };
            for (const auto& [kind, name, print] : entries) {
                const auto target = folder_ / name;
                if (kind == 'W') {
                    const auto from = HeldPath(target);
                    // A file that already traded places holds its bytes, and the file beside
                    // it is the version it replaced: that one must not come back.
                    if (print && holds(target, *print)) continue;
                    if (std::filesystem::exists(from, ec) && (!print || holds(from, *print))) {
                        RenameFile(from, target);
                        placed.push_back(name);
                    }
                } else if (std::filesystem::exists(target, ec)) {
                    RemoveFile(target);
                    placed.push_back(name);
                }
            }
            SyncFolder();
        }
        // A journal that is not whole was never renamed into place by a commit: nothing of it
        // was decided.
        RemoveFile(journalPath);
        SyncFolder();
    }
    // Held files no journal names: a stage that never reached its journal, or the spares of
    // the last commits.
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        const auto name = entry.path().filename().string();
        if ((IsHeldName(name) || name == journalName_ + ".tmp") && entry.is_regular_file(ec)) RemoveFile(entry.path());
    }
    return placed;
}

// ---------------------------------------------------------------- the folder's operations

bool Disk::Allow(DiskOp op, const std::filesystem::path& path) {
    if (dead_) return false;
    if (!hook_) return true;
    switch (hook_(op, path)) {
        case DiskFault::None: return true;
        case DiskFault::Crash: dead_ = true; return false;
        case DiskFault::NoSpace: throw Failure("cannot write", path, ENOSPC);
    }
    return true;
}

void Disk::WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, bool sync,
                     std::vector<Unsynced>* later, bool overSpare) {
    const bool wasDead = dead_;
    const bool allowed = Allow(DiskOp::Write, path);
    if (!allowed && wasDead) return;
    // A crash on a write leaves the half of it that reached the disk.
    const std::size_t size = allowed ? bytes.size() : bytes.size() / 2;
    // Over a spare, the bytes go in place and the rest of it is cut: its blocks are used again
    // rather than freed and taken anew.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (overSpare ? 0 : O_TRUNC), 0644);
    if (fd < 0) throw Failure("cannot create", path, errno);
    const std::uint8_t* p = bytes.data();
    std::size_t left = size;
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            ::unlink(path.c_str());
            throw Failure("cannot write", path, err);
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    if (!allowed) {
        ::close(fd);
        return;
    }
    if (overSpare && ::ftruncate(fd, static_cast<off_t>(size)) != 0) {
        const int err = errno;
        ::close(fd);
        ::unlink(path.c_str());
        throw Failure("cannot write", path, err);
    }
    bool syncNow = false;
    try {
        syncNow = sync && Allow(DiskOp::Sync, path);
    } catch (const std::runtime_error&) {
        ::close(fd);
        ::unlink(path.c_str());
        throw;
    }
    if (syncNow && later) {
#ifdef SYNC_FILE_RANGE_WRITE
        // The bytes start on their way to the disk now, while the next files are written; the
        // sync that follows waits only for what is left.
        ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
        later->push_back({fd, path});
        return;
    }
    if (syncNow && ::fsync(fd) != 0) {
        const int err = errno;
        ::close(fd);
        ::unlink(path.c_str());
        throw Failure("cannot write", path, err);
    }
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(path.c_str());
        throw Failure("cannot write", path, err);
    }
}

void Disk::SyncAll(std::vector<Unsynced>& files) {
    // Synced side by side: the file system gathers syncs that wait together into one commit
    // of its journal, where one after another each would wait for its own.
    std::vector<int> errors(files.size(), 0);
    std::atomic<std::size_t> next{0};
    const std::function<void()> work = [&] {
        for (std::size_t i = next++; i < files.size(); i = next++)
            if (::fsync(files[i].fd) != 0) errors[i] = errno;
    };
    SyncCrew::Get().Run(std::min(files.size(), kSyncers) - (files.empty() ? 0 : 1), work);
    std::size_t failed = files.size();
    int err = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (::close(files[i].fd) != 0 && !errors[i]) errors[i] = errno;
        if (errors[i] && failed == files.size()) {
            failed = i;
            err = errors[i];
        }
    }
    const auto path = failed < files.size() ? files[failed].path : std::filesystem::path();
    files.clear();
    if (err) throw Failure("cannot write", path, err);
}

void Disk::RenameFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (!Allow(DiskOp::Rename, to)) return;
    if (::rename(from.c_str(), to.c_str()) != 0) throw Failure("cannot replace", to, errno);
}

void Disk::PlaceFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (!Allow(DiskOp::Rename, to)) return;
    // Traded, the target's old version stays as the spare; a new target (or a file system
    // that cannot trade) takes a plain rename.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE) == 0) return;
    if (errno != ENOENT && errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) throw Failure("cannot replace", to, errno);
    if (::rename(from.c_str(), to.c_str()) != 0) throw Failure("cannot replace", to, errno);
}

void Disk::RemoveFile(const std::filesystem::path& path) {
    if (!Allow(DiskOp::Remove, path)) return;
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) throw Failure("cannot remove", path, errno);
}

void Disk::SyncFolder() {
    if (!Allow(DiskOp::SyncFolder, folder_)) return;
    int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;  // a folder that cannot be opened for syncing still holds the renames
    ::fsync(fd);
    ::close(fd);
}

void Disk::WriteNow(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::filesystem::path tmp = path;
    tmp += ".tmp";
    try {
        WriteFile(tmp, bytes, true);
        RenameFile(tmp, path);
    } catch (const std::runtime_error&) {
        std::error_code ec;
        if (!dead_) std::filesystem::remove(tmp, ec);
        throw;
    }
    SyncFolder();
}

}  // namespace files
