#include "core/data_folder.h"

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lk {

namespace fs = std::filesystem;

namespace {

// The claims this process holds or shares, by folder.
std::mutex& registryLock() {
    static std::mutex m;
    return m;
}
std::map<std::string, std::weak_ptr<DataFolderClaim>>& registry() {
    static std::map<std::string, std::weak_ptr<DataFolderClaim>> claims;
    return claims;
}

std::string keyOf(const fs::path& folder) {
    std::error_code ec;
    fs::path p = fs::absolute(folder, ec);
    if (ec) p = folder;
    const fs::path canonical = fs::weakly_canonical(p, ec);
    return (ec ? p.lexically_normal() : canonical).string();
}

// Whether `fd` is still the file at `path`: a lock on a file that was
// removed or replaced keeps no one else out.
bool isStill(int fd, const fs::path& path) {
    struct stat open{}, named{};
    return ::fstat(fd, &open) == 0 && ::lstat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

}  // namespace

std::shared_ptr<DataFolderClaim> DataFolderClaim::claim(const fs::path& folder) {
    std::lock_guard hold(registryLock());
    const std::string key = keyOf(folder);
    if (auto it = registry().find(key); it != registry().end())
        if (auto held = it->second.lock()) {
            if (held->state_ == State::Held && !isStill(held->fd_, held->folder_ / kDataFolderLockFile)) held->take();
            if (held->state_ == State::Held || held->state_ == State::Shared) return held;
        }
    std::shared_ptr<DataFolderClaim> c(new DataFolderClaim);
    c->folder_ = folder;
    c->key_ = key;
    c->take();
    if (c->state_ == State::Held) registry()[key] = c;
    return c;
}

std::shared_ptr<DataFolderClaim> DataFolderClaim::share(const fs::path& folder) {
    std::lock_guard hold(registryLock());
    std::shared_ptr<DataFolderClaim> c(new DataFolderClaim);
    c->folder_ = folder;
    c->key_ = keyOf(folder);
    c->state_ = State::Shared;
    registry()[c->key_] = c;
    return c;
}

bool DataFolderClaim::isShared(const fs::path& folder) {
    std::lock_guard hold(registryLock());
    const auto it = registry().find(keyOf(folder));
    const auto c = it == registry().end() ? nullptr : it->second.lock();
    return c && c->state_ == State::Shared;
}

DataFolderClaim::~DataFolderClaim() {
    if (fd_ >= 0) ::close(fd_);  // the lock goes with the descriptor
}

bool DataFolderClaim::retry() {
    std::lock_guard hold(registryLock());
    if (state_ == State::Held && !isStill(fd_, folder_ / kDataFolderLockFile)) take();
    else if (state_ == State::Busy) take();
    // Taken at last: the process's later claims of the folder share it.
    if (auto& slot = registry()[key_]; state_ == State::Held && !slot.lock()) slot = weak_from_this();
    return maySave();
}

void DataFolderClaim::take() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    why_.clear();
    std::error_code ec;
    fs::create_directories(folder_, ec);
    const fs::path file = folder_ / kDataFolderLockFile;
    // A lock file someone removes between our open and our lock is opened
    // again, so that two players never lock two different files.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0644);
        if (fd < 0) {
            state_ = State::Unlockable;
            why_ = "cannot make the lock file " + file.string() + " (" + std::strerror(errno) + ")";
            return;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int err = errno;
            if (err == EWOULDBLOCK) {
                char pid[24] = {};
                const ssize_t n = ::pread(fd, pid, sizeof pid - 1, 0);
                std::string who = "another Latchkey";
                if (n > 0) {
                    std::string digits(pid, static_cast<size_t>(n));
                    digits = digits.substr(0, digits.find_first_not_of("0123456789"));
                    if (!digits.empty()) who += " (process " + digits + ")";
                }
                state_ = State::Busy;
                why_ = who + " is playing from the data folder " + folder_.string();
            } else {
                state_ = State::Unlockable;
                why_ = "cannot lock " + file.string() + " (" + std::strerror(err) + ")";
            }
            ::close(fd);
            return;
        }
        if (!isStill(fd, file)) {
            ::close(fd);
            continue;
        }
        // Who holds it, for the message a second player gets; a disk too
        // full for these few bytes still leaves the lock itself working.
        const std::string pid = std::to_string(::getpid()) + "\n";
        if (::ftruncate(fd, 0) == 0) (void)!::pwrite(fd, pid.data(), pid.size(), 0);
        fd_ = fd;
        state_ = State::Held;
        return;
    }
    state_ = State::Unlockable;
    why_ = "the lock file " + file.string() + " keeps being replaced";
}

}  // namespace lk
