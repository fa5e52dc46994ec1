#include "core/progress_store_disk.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "runtime/file_reader.h"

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
        const FileReadStatus status = readFileCapped(p, text, maxBytes, why);
        if (status == FileReadStatus::TooBig) why += ", far more than progress ever takes";
        error_ = status == FileReadStatus::Ok ? 0 : EIO;
        return status == FileReadStatus::Ok;
    }

    bool write(const fs::path& p, const std::string& text, std::string& why) override {
        const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd < 0) return failed(why);
        size_t done = 0;
        while (done < text.size()) {
            const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
            if (n < 0) {
                if (errno == EINTR) continue;
                failed(why);
                ::close(fd);
                return false;
            }
            done += static_cast<size_t>(n);
        }
        if (::close(fd) != 0) return failed(why);
        return true;
    }

    bool sync(const fs::path& p, std::string& why) override { return syncPath(p, O_WRONLY, why); }
    bool syncFolder(const fs::path& folder, std::string& why) override {
        // A file system that keeps no folder state to flush says so with
        // EINVAL; its renames are as safe as it can make them already.
        if (syncPath(folder, O_RDONLY | O_DIRECTORY, why)) return true;
        return error_ == EINVAL || error_ == ENOTSUP || error_ == EOPNOTSUPP;
    }

    bool rename(const fs::path& from, const fs::path& to, std::string& why) override {
        if (::rename(from.c_str(), to.c_str()) != 0) return failed(why);
        return true;
    }

    bool makeFolder(const fs::path& folder, std::string& why) override {
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (ec) {
            error_ = ec.value();
            why = ec.message();
        }
        return !ec;
    }

    void remove(const fs::path& p) override {
        std::error_code ec;
        fs::remove(p, ec);
    }

    fs::path resolve(const fs::path& p) override { return followLinks(p); }

    std::vector<fs::path> list(const fs::path& folder) override {
        std::vector<fs::path> out;
        std::error_code ec;
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) out.push_back(it->path());
        return out;
    }

    // An flock on the folder itself: writers of every process take turns.
    // A writer holds it for a few milliseconds; one that holds it for two
    // seconds is stuck, and the save is refused (and tried again later).
    bool lock(const fs::path& folder, std::string& why) override {
        lockFd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (lockFd_ < 0) {
            // A folder not made yet has nothing in it to guard; one that
            // cannot be opened fails at the write, with its own reason.
            return true;
        }
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        for (;;) {
            if (::flock(lockFd_, LOCK_EX | LOCK_NB) == 0) return true;
            const int err = errno;
            if (err == EINTR) continue;
            if (err != EWOULDBLOCK) return true;  // a file system without locks: no turns to take
            if (std::chrono::steady_clock::now() > until) {
                error_ = err;
                why = "another game has been saving to " + folder.string() + " for over 2 s";
                unlock();
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    void unlock() override {
        if (lockFd_ >= 0) ::close(lockFd_);
        lockFd_ = -1;
    }

    int lastError() const override { return error_; }

private:
    bool failed(std::string& why) {
        error_ = errno;
        why = std::strerror(error_);
        return false;
    }
    bool syncPath(const fs::path& p, int flags, std::string& why) {
        const int fd = ::open(p.c_str(), flags | O_CLOEXEC);
        if (fd < 0) return failed(why);
        const bool ok = ::fsync(fd) == 0;
        if (!ok) failed(why);
        ::close(fd);
        return ok;
    }

    int error_ = 0;
    int lockFd_ = -1;
};

}  // namespace

// Built on the first call and kept until the program exits, so callers may hold its address.
StoreDisk& realDisk() {
    static PosixDisk disk;
    return disk;
}

}  // namespace lk
