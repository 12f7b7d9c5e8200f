// DataFolderLock: one running program per data folder, so two never write the same tables.
#pragma once

#include <QLockFile>
#include <QString>

namespace desktop {

class DataFolderLock {
public:
    explicit DataFolderLock(const QString& dataDir);
    // False while another running program holds the folder; a lock left by a program
    // that is no longer running is taken over.
    bool TryLock();
    // What a second start says.
    QString BusyMessage() const;

private:
    QString dataDir_;
    QLockFile lock_;
};

}  // namespace desktop
