/*
 * Carries out each operation directly on the machine's file system and reports errors through
 * return values and a reason text, not file-system exceptions. Writing and flushing are separate:
 * write hands the bytes to the kernel, while sync and syncFolder reopen the path and share one
 * fsync helper. No descriptor stays open between calls, so the order of steps is the caller's to
 * keep.
 */
#include "core/progress_store_disk.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace lk {

namespace fs = std::filesystem;

namespace {

class PosixDisk final : public StoreDisk {
public:
    // Links are followed, so a dangling one is None, as is a path whose status cannot be read.
    Kind kind(const fs::path& p) override {
        std::error_code ec;
        const auto st = fs::status(p, ec);
        if (ec || !fs::exists(st)) return Kind::None;
        return fs::is_regular_file(st) ? Kind::File : Kind::Other;
    }

    bool read(const fs::path& p, std::string& text, size_t maxBytes, std::string& why) override {
        std::error_code ec;
        const auto size = fs::file_size(p, ec);
        if (ec) {
            why = "cannot be opened (" + ec.message() + ")";
            return false;
        }
        // Checked before loading, so an oversized file costs no memory; exactly maxBytes still
        // passes.
        if (size > maxBytes) {
            why = "is " + std::to_string(size) + " bytes, far more than progress ever takes";
            return false;
        }
        std::ifstream in(p, std::ios::binary);
        if (!in) {
            why = "cannot be opened";
            return false;
        }
        std::ostringstream buf;
        buf << in.rdbuf();
        text = buf.str();
        return true;
    }

    bool write(const fs::path& p, const std::string& text, std::string& why) override {
        const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) {
            why = std::strerror(errno);
            return false;
        }
        size_t done = 0;
        // The kernel may take only part: if 4 of 10 bytes go, the next pass offers 6 from offset
        // 4. Empty text leaves an empty file.
        while (done < text.size()) {
            const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
            if (n < 0) {
                if (errno == EINTR) continue;
                why = std::strerror(errno);
                ::close(fd);
                return false;
            }
            done += static_cast<size_t>(n);
        }
        // Some file systems report a delayed write error only here, so a failed close fails the
        // write.
        if (::close(fd) != 0) {
            why = std::strerror(errno);
            return false;
        }
        return true;
    }

    bool sync(const fs::path& p, std::string& why) override { return syncPath(p, O_WRONLY, why); }
    bool syncFolder(const fs::path& folder, std::string& why) override {
        // A file system that keeps no folder state to flush says so with
        // EINVAL; its renames are as safe as it can make them already.
        if (syncPath(folder, O_RDONLY | O_DIRECTORY, why)) return true;
        // Relies on the errno syncPath restores; `why` is already filled even when this returns
        // true.
        return errno == EINVAL || errno == ENOTSUP || errno == EOPNOTSUPP;
    }

    bool rename(const fs::path& from, const fs::path& to, std::string& why) override {
        std::error_code ec;
        fs::rename(from, to, ec);
        if (ec) why = ec.message();
        return !ec;
    }

    bool makeFolder(const fs::path& folder, std::string& why) override {
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (ec) why = ec.message();
        return !ec;
    }

    void remove(const fs::path& p) override {
        std::error_code ec;
        fs::remove(p, ec);
    }

private:
    // fsync acts on the file, not the descriptor, so a fresh one also flushes what write sent
    // earlier.
    static bool syncPath(const fs::path& p, int flags, std::string& why) {
        const int fd = ::open(p.c_str(), flags | O_CLOEXEC);
        if (fd < 0) {
            why = std::strerror(errno);
            return false;
        }
        const bool ok = ::fsync(fd) == 0;
        // Saved before close, which may overwrite it.
        const int err = errno;
        if (!ok) why = std::strerror(err);
        ::close(fd);
        errno = err;  // the caller may ask why
        return ok;
    }
};

}  // namespace

// Built on the first call and kept until the program exits, so callers may hold its address.
StoreDisk& realDisk() {
    static PosixDisk disk;
    return disk;
}

}  // namespace lk
