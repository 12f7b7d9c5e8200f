// DataFolderLock: one running program per data folder, so two never write the same tables;
// and an honest answer when the folder cannot be used at all.
#pragma once

#include <QLockFile>
#include <QString>

#include <functional>

namespace desktop {

class DataFolderLock {
public:
    enum class Status {
        Locked,
        Busy,         // another running program holds the folder
        NotWritable,  // read-only, or no permission
        DiskFull,
        Failed,       // any other reason the folder or its lock cannot be made
    };
    // Writes a small file into the folder and removes it again: the errno of the first step
    // that failed, 0 when all went through. Tests give their own to stand for a full disk.
    using WriteProbe = std::function<int(const QString& folder)>;
    static int ProbeWrite(const QString& folder);

    explicit DataFolderLock(const QString& dataDir, WriteProbe probe = ProbeWrite);

    // Creates the folder, checks that it takes a file and takes the lock. A lock whose
    // program is no longer running, and an empty or unreadable one that no program holds,
    // are taken over (see Warning).
    Status TryLock();
    bool IsLocked() const { return lock_.isLocked(); }
    // Why the last TryLock failed, as the player is told.
    const QString& Message() const { return message_; }
    // Which lock the last TryLock took over; empty when there was none.
    const QString& Warning() const { return warning_; }
    // What a second start says.
    QString BusyMessage() const;

private:
    enum class Leftover { TakenOver, Held, Fresh, Gone, Error };
    Leftover RemoveUnreadable(int& error) const;
    Status Fail(int error, bool creating);

    QString dataDir_;
    QString lockPath_;
    WriteProbe probe_;
    QLockFile lock_;
    QString message_;
    QString warning_;
};

}  // namespace desktop
