// ExitStatus: what the program's exit status tells the shell, a launcher or a script.
#pragma once

#include "desktop/DataFolderLock.h"

namespace desktop::exit_status {

constexpr int kOk = 0;
constexpr int kFailure = 1;               // already running on this data folder; a bad option; no screenshot written
constexpr int kDataFolderNotWritable = 2; // read-only, or no permission
constexpr int kDiskFull = 3;
constexpr int kNoHome = 4;                // no usable HOME, nor a home in the password database, and no --data-dir
constexpr int kDataFolderFailed = 5;      // the data folder or its lock cannot be made for another reason

constexpr int Of(DataFolderLock::Status status) {
    switch (status) {
    case DataFolderLock::Status::Locked: return kOk;
    case DataFolderLock::Status::Busy: return kFailure;
    case DataFolderLock::Status::NotWritable: return kDataFolderNotWritable;
    case DataFolderLock::Status::DiskFull: return kDiskFull;
    case DataFolderLock::Status::Failed: return kDataFolderFailed;
    }
    return kFailure;
}

}  // namespace desktop::exit_status
