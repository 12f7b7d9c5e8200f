// DataFolderLock: a lock file in the data folder.
#include "desktop/DataFolderLock.h"

#include <QDir>

namespace desktop {

DataFolderLock::DataFolderLock(const QString& dataDir)
    : dataDir_(QDir(dataDir).absolutePath()), lock_(QDir(dataDir).absoluteFilePath(QStringLiteral("Chartbound.lock"))) {
    // Only a dead owner makes a lock stale; by age alone a long session would lose its lock.
    lock_.setStaleLockTime(0);
}

bool DataFolderLock::TryLock() { return lock_.isLocked() || lock_.tryLock(0); }

QString DataFolderLock::BusyMessage() const {
    return QStringLiteral("Chartbound is already running with data folder %1").arg(QDir::toNativeSeparators(dataDir_));
}

}  // namespace desktop
