// Whole-file reads and crash-safe whole-file writes.
#include "Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "Rooms.h"

namespace files {

std::optional<std::vector<std::uint8_t>> ReadAll(const std::filesystem::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    // Read straight into room for the size the file has now (and one byte more, to see the
    // end at once); a file that grows meanwhile is read to its end all the same.
    struct stat st {};
    // The size is only a starting guess: when fstat fails or the path is not a regular file it is
    // 0, and the loop below still reads to the end.
    const std::size_t expected = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? static_cast<std::size_t>(st.st_size) : 0;
    std::vector<std::uint8_t> out = rooms::Take(RoomFor(expected));
    out.resize(expected + 1);
    std::size_t size = 0;
    for (;;) {
        // A full buffer has to grow before the read, because asking for zero bytes returns 0 and
        // would pass for the end of the file. With an expected size of 0 the buffer starts at 1
        // byte and jumps to 65536 once that byte is filled.
        if (size == out.size()) out.resize(std::max<std::size_t>(out.size() * 2, 1 << 16));
        ssize_t n = ::read(fd, out.data() + size, out.size() - size);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Saved first, since close may overwrite errno.
            int err = errno;
            ::close(fd);
            throw std::runtime_error("cannot read " + path.string() + ": " + std::strerror(err));
        }
        if (n == 0) break;
        size += static_cast<std::size_t>(n);
    }
    ::close(fd);
    out.resize(size);
    return out;
}

void WriteAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    // The temporary file sits in the target's own folder, so the rename stays within one file
    // system. Its name is fixed, and O_TRUNC clears whatever an interrupted write left there.
    std::filesystem::path tmp = path;
    tmp += ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw std::runtime_error("cannot create " + tmp.string() + ": " + std::strerror(errno));
    const std::uint8_t* p = bytes.data();
    std::size_t left = bytes.size();
    // write may take fewer bytes than asked, so the loop advances by what was accepted. Empty
    // input skips it and yields an empty file.
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            ::unlink(tmp.c_str());
            throw std::runtime_error("cannot write " + tmp.string() + ": " + std::strerror(err));
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    // The sync has to come before the rename; otherwise a crash could leave the target's name on
    // contents that never reached the disk.
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        int err = errno;
        ::unlink(tmp.c_str());
        throw std::runtime_error("cannot write " + tmp.string() + ": " + std::strerror(err));
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        int err = errno;
        ::unlink(tmp.c_str());
        throw std::runtime_error("cannot replace " + path.string() + ": " + std::strerror(err));
    }
}

void WriteAtomic(const std::filesystem::path& path, std::string_view text) {
    WriteAtomic(path, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path) {
    return KeepAside(path, [](const std::filesystem::path& p, std::span<const std::uint8_t> b) { WriteAtomic(p, b); });
}

// Tries ".damaged", then ".damaged.2" up to ".damaged.99", and stops at the first name that is
// free or already holds the same bytes. The original is only read, never moved or changed.
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path,
                                               const std::function<void(const std::filesystem::path&, std::span<const std::uint8_t>)>& write) {
    std::optional<std::vector<std::uint8_t>> bytes;
    try {
        bytes = ReadAll(path);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (!bytes) return std::nullopt;
    for (int i = 1; i < 100; ++i) {
        std::filesystem::path copy = path;
        copy += i == 1 ? std::string(".damaged") : ".damaged." + std::to_string(i);
        std::error_code ec;
        if (std::filesystem::exists(copy, ec)) {
            std::optional<std::vector<std::uint8_t>> old;
            try {
                old = ReadAll(copy);
            } catch (const std::exception&) {
            }
            // An earlier copy that cannot be read counts as different, so it is kept and the next
            // name is tried.
            if (old && *old == *bytes) return copy;  // already kept
            continue;
        }
        try {
            write(copy, *bytes);
            return copy;
        } catch (const std::exception&) {
            // A failed write ends the search instead of moving on to another name.
            return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace files
