// Disk: held writes, commits that survive a crash at any operation, failures that keep nothing.
#include "platform/Disk.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <thread>

#include "support/TestGame.h"

namespace {

using Folder = std::map<std::string, std::string>;

std::vector<std::uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

void Put(const std::filesystem::path& p, std::string_view text) {
    std::ofstream(p, std::ios::binary) << text;
}

bool IsSpare(const std::filesystem::path& p) { return files::IsHeldName(p.filename().native()); }

// Every file of the folder with its text; the spares a commit leaves beside its files only
// when asked.
Folder Contents(const std::filesystem::path& dir, bool spares = false) {
    Folder out;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        if (!spares && IsSpare(e.path())) continue;
        std::ifstream in(e.path(), std::ios::binary);
        out[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return out;
}

const Folder kBefore{{"a.dat", "old a"}, {"b.dat", "old b"}, {"c.dat", "old c"}};
const Folder kAfter{{"a.dat", "new a"}, {"b.dat", "old b"}, {"d.dat", "new d"}};

// Writes a, adds d and removes c in one stage.
void ChangeAll(files::Disk& disk) {
    const auto& dir = disk.Folder();
    disk.Begin();
    disk.Write(dir / "a.dat", Bytes("new a"));
    disk.Write(dir / "d.dat", Bytes("new d"));
    disk.Remove(dir / "c.dat");
    disk.Commit();
}

// The folder before the change. With `spares`, it came from a commit of its own, which left
// the versions it replaced beside a and c.
void Seed(const std::filesystem::path& dir, bool spares = false) {
    if (!spares) {
        for (const auto& [name, text] : kBefore) Put(dir / name, text);
        return;
    }
    Put(dir / "a.dat", "older a");
    Put(dir / "b.dat", "old b");
    Put(dir / "c.dat", "older c");
    files::Disk disk(dir);
    disk.Begin();
    disk.Write(dir / "a.dat", Bytes("old a"));
    disk.Write(dir / "c.dat", Bytes("old c"));
    disk.Commit();
}

std::uint64_t Inode(const std::filesystem::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? st.st_ino : 0;
}

}  // namespace

TEST(Disk, HeldWritesAreSeenByReadsAndReachTheFolderOnlyOnCommit) {
    TempDir dir;
    Seed(dir.path());
    files::Disk disk(dir.path());
    disk.Begin();
    disk.Write(dir.path() / "a.dat", Bytes("new a"));
    EXPECT_TRUE(disk.Remove(dir.path() / "c.dat"));
    EXPECT_EQ(disk.Read(dir.path() / "a.dat"), Bytes("new a"));
    EXPECT_FALSE(disk.Exists(dir.path() / "c.dat"));
    EXPECT_FALSE(disk.Read(dir.path() / "c.dat"));
    EXPECT_EQ(Contents(dir.path()), kBefore);

    disk.Write(dir.path() / "d.dat", Bytes("new d"));
    // A listing sees the folder as reads do: the held file, not the held removal.
    const std::vector<std::filesystem::path> listed{dir.path() / "a.dat", dir.path() / "b.dat", dir.path() / "d.dat"};
    EXPECT_EQ(disk.Files(), listed);
    disk.Commit();
    EXPECT_EQ(Contents(dir.path()), kAfter);
    EXPECT_EQ(disk.Files(), listed);
    EXPECT_FALSE(disk.Staging());
}

TEST(Disk, AnAbandonedStageLeavesTheFolderAsItWas) {
    TempDir dir;
    Seed(dir.path());
    files::Disk disk(dir.path());
    {
        files::DiskStage stage(disk);
        disk.Write(dir.path() / "a.dat", Bytes("new a"));
        disk.Remove(dir.path() / "b.dat");
    }
    EXPECT_EQ(Contents(dir.path()), kBefore);
    EXPECT_EQ(disk.Read(dir.path() / "a.dat"), Bytes("old a"));
    EXPECT_EQ(disk.Held(), 0u);
}

TEST(Disk, AnInnerCommitWritesAtOnceAndTheOuterStageGoesOn) {
    TempDir dir;
    Seed(dir.path());
    files::Disk disk(dir.path());
    disk.Begin();
    ChangeAll(disk);
    EXPECT_EQ(Contents(dir.path()), kAfter);
    EXPECT_TRUE(disk.Staging());
    disk.Write(dir.path() / "b.dat", Bytes("new b"));
    EXPECT_EQ(Contents(dir.path()).at("b.dat"), "old b");
    disk.Commit();
    EXPECT_EQ(Contents(dir.path()).at("b.dat"), "new b");
}

// A stage's file that already holds its bytes is left as it is; any other difference is written.
TEST(Disk, ACommitWritesOnlyTheFilesThatChange) {
    TempDir dir;
    Seed(dir.path());
    files::Disk disk(dir.path());
    std::vector<std::string> written;
    disk.SetFaultHook([&](files::DiskOp op, const std::filesystem::path& p) {
        if (op == files::DiskOp::Rename) written.push_back(p.filename().string());
        return files::DiskFault::None;
    });
    disk.Begin();
    disk.Write(dir.path() / "a.dat", Bytes("old a"));   // as it stands
    disk.Write(dir.path() / "b.dat", Bytes("new b"));   // the same size, other bytes
    disk.Write(dir.path() / "c.dat", Bytes("old"));     // the start of what stands
    disk.Write(dir.path() / "d.dat", Bytes(""));        // a new file, empty
    disk.Commit();
    // The journal decides the change, then the files take their places, then the journal goes
    // back to being a spare.
    EXPECT_EQ(written, (std::vector<std::string>{"SaveJournal.txt", "b.dat", "c.dat", "d.dat", "SaveJournal.txt.staged"}));
    EXPECT_EQ(Contents(dir.path()), (Folder{{"a.dat", "old a"}, {"b.dat", "new b"}, {"c.dat", "old"}, {"d.dat", ""}}));

    // A stage that changes nothing touches nothing, not even the journal.
    written.clear();
    disk.Begin();
    disk.Write(dir.path() / "a.dat", Bytes("old a"));
    disk.Write(dir.path() / "b.dat", Bytes("new b"));
    disk.Commit();
    EXPECT_TRUE(written.empty());
}

// A crash at every operation of the commit, then a start on the folder: all of it or none.
// With spares, the held files trade places with their targets one by one: a start after a
// crash between two trades must not bring an old version back.
TEST(Disk, ACrashAtAnyOperationLeavesAllOfTheStageOrNone) {
    for (const bool spares : {false, true}) {
        SCOPED_TRACE(spares ? "over the spares of an earlier commit" : "on a folder of plain files");
        int sawBefore = 0, sawAfter = 0;
        for (int crashAt = 0;; ++crashAt) {
            TempDir dir;
            Seed(dir.path(), spares);
            bool crashed = false;
            {
                files::Disk disk(dir.path());
                int op = 0;
                disk.SetFaultHook([&](files::DiskOp, const std::filesystem::path&) {
                    if (op++ != crashAt) return files::DiskFault::None;
                    crashed = true;
                    return files::DiskFault::Crash;
                });
                ChangeAll(disk);
            }
            files::Disk restarted(dir.path());
            restarted.Recover();
            // A start leaves no spare behind.
            const Folder now = Contents(dir.path(), true);
            SCOPED_TRACE("crash at operation " + std::to_string(crashAt));
            if (now == kBefore) ++sawBefore;
            else if (now == kAfter) ++sawAfter;
            else ADD_FAILURE() << "a folder that is neither before nor after";
            if (!crashed) break;
        }
        EXPECT_GT(sawBefore, 1);
        EXPECT_GT(sawAfter, 2);
    }
}

// A commit leaves each replaced version beside its file, out of the folder's listing, and the
// next commit writes over it: a day's commit makes and frees no files, its journal's included.
// A removed table's spare goes with it.
TEST(Disk, ACommitKeepsTheReplacedVersionsAsSparesForTheNext) {
    TempDir dir;
    Seed(dir.path());
    files::Disk disk(dir.path());
    const auto a = dir.path() / "a.dat", b = dir.path() / "b.dat";
    const auto journalSpare = dir.path() / "SaveJournal.txt.staged";
    // The spares of the tables; the journal's spare holds the last commit's journal.
    auto tableSpares = [&] {
        Folder f = Contents(dir.path(), true);
        EXPECT_EQ(f.count("SaveJournal.txt.staged"), 1u);
        f.erase("SaveJournal.txt.staged");
        return f;
    };
    disk.Begin();
    disk.Write(a, Bytes("new a"));
    disk.Write(b, Bytes("new b"));
    disk.Commit();
    EXPECT_EQ(tableSpares(), (Folder{{"a.dat", "new a"}, {"a.dat.staged", "old a"}, {"b.dat", "new b"},
                                     {"b.dat.staged", "old b"}, {"c.dat", "old c"}}));
    const std::uint64_t journal = Inode(journalSpare);
    EXPECT_EQ(disk.Files(), (std::vector<std::filesystem::path>{a, b, dir.path() / "c.dat"}));

    const std::uint64_t spareA = Inode(dir.path() / "a.dat.staged"), nowA = Inode(a);
    disk.Begin();
    disk.Write(a, Bytes("newest a, longer"));
    disk.Write(b, Bytes("b"));  // shorter than the spare it is written over
    disk.Commit();
    EXPECT_EQ(Contents(dir.path()), (Folder{{"a.dat", "newest a, longer"}, {"b.dat", "b"}, {"c.dat", "old c"}}));
    EXPECT_EQ(Inode(a), spareA);
    EXPECT_EQ(Inode(dir.path() / "a.dat.staged"), nowA);
    EXPECT_EQ(Inode(journalSpare), journal);

    disk.Begin();
    disk.Remove(a);
    disk.Write(dir.path() / "c.dat", Bytes("new c"));
    disk.Commit();
    disk.Remove(b);
    EXPECT_EQ(tableSpares(), (Folder{{"c.dat", "new c"}, {"c.dat.staged", "old c"}}));
}

std::size_t Threads() {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}));
}

// The threads that sync a commit's files are started once and kept: day after day of commits
// neither starts more nor leaves any behind, whichever thread commits; and a process forked
// from this one, which has none of them, syncs its commits on its own.
TEST(Disk, CommitsSyncOnTheSameFewThreadsAndAForkedProcessSyncsAlone) {
    TempDir dir;
    files::Disk disk(dir.path());
    auto commit = [&](int n) {
        disk.Begin();
        for (char f = 'a'; f <= 'l'; ++f) disk.Write(dir.path() / (std::string(1, f) + ".dat"), Bytes(std::string(f - 'a' + 1, f) + std::to_string(n)));
        disk.Commit();
    };
    commit(0);
    const std::size_t threads = Threads();
    for (int n = 1; n <= 20; ++n) commit(n);
    std::thread([&] { commit(21); }).join();
    EXPECT_EQ(Threads(), threads);
    EXPECT_EQ(Contents(dir.path())["l.dat"], "llllllllllll21");

    const pid_t child = fork();
    if (child == 0) {
        try {
            commit(22);
        } catch (...) {
            _exit(2);
        }
        _exit(Contents(dir.path())["a.dat"] == "a22" ? 0 : 1);
    }
    ASSERT_GT(child, 0);
    int status = -1;
    // Ten seconds is far more than a commit of a dozen small files takes; a child still
    // waiting then is waiting for threads it does not have.
    for (int k = 0; k < 1000 && waitpid(child, &status, WNOHANG) == 0; ++k) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (waitpid(child, &status, WNOHANG) == 0) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        FAIL() << "the forked process's commit did not finish";
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(Contents(dir.path())["a.dat"], "a22");
}

// A full disk before the change is decided: a SaveError, nothing kept, no file left behind.
TEST(Disk, AFullDiskFailsTheCommitAndKeepsNothing) {
    for (int failAt = 0; failAt < 4; ++failAt) {
        SCOPED_TRACE("full at operation " + std::to_string(failAt));
        TempDir dir;
        Seed(dir.path());
        files::Disk disk(dir.path());
        int op = 0;
        disk.SetFaultHook([&](files::DiskOp, const std::filesystem::path&) {
            return op++ == failAt ? files::DiskFault::NoSpace : files::DiskFault::None;
        });
        EXPECT_THROW(ChangeAll(disk), files::SaveError);
        EXPECT_EQ(Contents(dir.path()), kBefore);
        EXPECT_EQ(disk.Read(dir.path() / "a.dat"), Bytes("old a"));
    }
}

TEST(Disk, AWriteOutsideAStageFailsLoudlyOnAFullDisk) {
    TempDir dir;
    Seed(dir.path());
    files::Disk disk(dir.path());
    disk.SetFaultHook([](files::DiskOp, const std::filesystem::path&) { return files::DiskFault::NoSpace; });
    EXPECT_THROW(disk.Write(dir.path() / "a.dat", Bytes("new a")), files::SaveError);
    EXPECT_EQ(Contents(dir.path()), kBefore);
}

TEST(Disk, AProtectedFileIsNeverWrittenOver) {
    TempDir dir;
    Seed(dir.path());
    files::Disk disk(dir.path());
    disk.Protect(dir.path() / "b.dat");
    disk.Begin();
    disk.Write(dir.path() / "a.dat", Bytes("new a"));
    EXPECT_THROW(disk.Write(dir.path() / "b.dat", Bytes("new b")), files::SaveError);
    // A store that swallows the refusal cannot make the rest of the stage look kept.
    EXPECT_THROW(disk.Commit(), files::SaveError);
    EXPECT_EQ(Contents(dir.path()), kBefore);
    EXPECT_FALSE(disk.Staging());
}

// Recovery follows only a whole journal, and only to files inside the folder.
TEST(Disk, RecoveryIgnoresAJournalThatIsNotWholeOrPointsOutside) {
    TempDir dir;
    const auto saves = dir.path() / "saves";
    std::filesystem::create_directory(saves);
    Put(dir.path() / "outside.dat", "keep me");
    Put(saves / "a.dat", "old a");
    Put(saves / "a.dat.staged", "new a");
    Put(saves / "SaveJournal.txt", "save journal 1\nW a.dat\n");  // no end line
    files::Disk(saves).Recover();
    EXPECT_EQ(Contents(saves), (Folder{{"a.dat", "old a"}}));

    Put(saves / "x.staged", "x");
    Put(saves / "SaveJournal.txt", "save journal 1\nD ../outside.dat\nend\n");
    files::Disk(saves).Recover();
    EXPECT_EQ(Contents(saves), (Folder{{"a.dat", "old a"}}));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "outside.dat"));

    // A journal that gives fingerprints puts back only a file that matches its own.
    Put(saves / "a.dat.staged", "new a");
    Put(saves / "SaveJournal.txt", "save journal 2\nW 0123456789abcdef a.dat\nend\n");
    EXPECT_TRUE(files::Disk(saves).Recover().empty());
    EXPECT_EQ(Contents(saves, true), (Folder{{"a.dat", "old a"}}));
    for (const char* bad : {"W a.dat", "W 0123456789abcdeX a.dat", "W 0123 a.dat"}) {
        Put(saves / "a.dat.staged", "new a");
        Put(saves / "SaveJournal.txt", std::string("save journal 2\n") + bad + "\nend\n");
        EXPECT_TRUE(files::Disk(saves).Recover().empty()) << bad;
        EXPECT_EQ(Contents(saves, true), (Folder{{"a.dat", "old a"}})) << bad;
    }

    // A journal of the first kind, from an earlier build, names its files only.
    Put(saves / "a.dat.staged", "new a");
    Put(saves / "SaveJournal.txt", "save journal 1\nW a.dat\nend\n");
    EXPECT_EQ(files::Disk(saves).Recover(), std::vector<std::string>{"a.dat"});
    EXPECT_EQ(Contents(saves), (Folder{{"a.dat", "new a"}}));
}
