/*
 * Loads a whole regular file into memory under a size cap, using POSIX calls. readFileCapped
 * checks type and size by name, opens the file, checks the type again on the descriptor, then
 * enforces the cap while reading. Refusals other than a missing file go through small helpers that
 * word the fault and return the matching status together. followLinks stands apart and only works
 * out a path.
 */
#include "runtime/file_reader.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lk {

namespace {

const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "something other than a file";
}

FileReadStatus notAFile(mode_t mode, std::string& fault) {
    fault = std::string("is ") + kindOf(mode) + ", not a file";
    return FileReadStatus::NotAFile;
}

// A size of 0 means the file outgrew the cap during the read: 0 is never above maxBytes, so the
// text becomes "is more than the ..." without a byte count.
FileReadStatus tooBig(size_t size, size_t maxBytes, std::string& fault) {
    fault = (size > maxBytes ? "is " + std::to_string(size) + " bytes, more" : std::string("is more")) + " than the " +
            describeBytes(maxBytes) + " such a file may be";
    return FileReadStatus::TooBig;
}

FileReadStatus unreadable(int error, std::string& fault) {
    fault = std::string("cannot be read (") + std::strerror(error) + ")";
    return FileReadStatus::Unreadable;
}

}  // namespace

std::filesystem::path followLinks(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    fs::path at = path;
    std::error_code ec;
    // The hop limit ends a loop of links; the result is then still a link.
    for (int hops = 0; hops < 40 && fs::is_symlink(at, ec); ++hops) {
        const fs::path to = fs::read_symlink(at, ec);
        if (ec) break;
        // A relative target counts from the link's own folder: /a/b/link pointing to ../c gives
        // /a/c.
        at = (to.is_absolute() ? to : at.parent_path() / to).lexically_normal();
    }
    return at;
}

std::string describeBytes(size_t bytes) {
    // Only exact multiples are shortened: 65536 gives "64 KB", while 1536 stays "1536 bytes".
    if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MB";
    if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes >> 10) + " KB";
    return std::to_string(bytes) + " bytes";
}

FileReadStatus readFileCapped(const std::filesystem::path& path, std::string& text, size_t maxBytes,
                              std::string& fault) {
    text.clear();
    // Looked at before it is opened: opening a device or a pipe can block or
    // do something by itself.
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0) {
        // ENOTDIR means a parent in the path is not a folder, so the file counts as missing too.
        if (errno == ENOENT || errno == ENOTDIR) {
            fault = "missing file";
            return FileReadStatus::Missing;
        }
        return unreadable(errno, fault);
    }
    if (!S_ISREG(st.st_mode)) return notAFile(st.st_mode, fault);
    if (static_cast<uint64_t>(st.st_size) > maxBytes) return tooBig(static_cast<size_t>(st.st_size), maxBytes, fault);
    // Non-blocking, and looked at again once open, in case the name was
    // swapped for a pipe in between.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return unreadable(errno, fault);
    // Closes the descriptor on every return below; errno is read into the fault before this runs.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    if (::fstat(fd, &st) != 0) return unreadable(errno, fault);
    if (!S_ISREG(st.st_mode)) return notAFile(st.st_mode, fault);
    // Only a hint to save reallocations; the loop below enforces the cap.
    text.reserve(static_cast<size_t>(st.st_size));
    char buf[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            text.clear();
            return unreadable(errno, fault);
        }
        if (n == 0) break;
        // Tested before appending, so text never holds more than maxBytes.
        if (text.size() + static_cast<size_t>(n) > maxBytes) {
            text.clear();
            return tooBig(0, maxBytes, fault);
        }
        text.append(buf, static_cast<size_t>(n));
    }
    return FileReadStatus::Ok;
}

}  // namespace lk
