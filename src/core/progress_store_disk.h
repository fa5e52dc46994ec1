// The few file operations the progress store is written with, behind one
// small interface, so tests can stand a disk in for the real one that loses
// whatever was not yet flushed when the power goes (tests/core). The real
// disk is plain POSIX: write, fsync, rename, fsync of the folder, an flock
// of the folder around each write, and reads through the game's one reader.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lk {

class StoreDisk {
public:
    enum class Kind { None, File, Other };  // Other: a folder or anything else that is no file

    virtual ~StoreDisk() = default;
    virtual Kind kind(const std::filesystem::path& p) = 0;
    // The whole file; false with `why` when it cannot be read or is over `maxBytes`.
    virtual bool read(const std::filesystem::path& p, std::string& text, size_t maxBytes, std::string& why) = 0;
    // Creates or truncates `p` and writes `text`; nothing is on the disk for sure until sync.
    virtual bool write(const std::filesystem::path& p, const std::string& text, std::string& why) = 0;
    virtual bool sync(const std::filesystem::path& p, std::string& why) = 0;
    // Replaces `to` by `from`; it survives a power cut only once the folder is synced.
    virtual bool rename(const std::filesystem::path& from, const std::filesystem::path& to, std::string& why) = 0;
    virtual bool syncFolder(const std::filesystem::path& folder, std::string& why) = 0;
    virtual bool makeFolder(const std::filesystem::path& folder, std::string& why) = 0;
    virtual void remove(const std::filesystem::path& p) = 0;

    // Where a write meant for `p` goes: its target when `p` is a symlink.
    virtual std::filesystem::path resolve(const std::filesystem::path& p) { return p; }
    // The folder's entries, for clearing what a crashed writer left.
    virtual std::vector<std::filesystem::path> list(const std::filesystem::path&) { return {}; }
    // Waits a little for the folder's write lock, held by one writer at a
    // time across processes; false with `why` when it stays taken. Every
    // successful lock is followed by one unlock.
    virtual bool lock(const std::filesystem::path&, std::string&) { return true; }
    virtual void unlock() {}
    // The errno of the last failed operation, 0 when unknown.
    virtual int lastError() const { return 0; }
};

// The machine's own file system.
StoreDisk& realDisk();

}  // namespace lk
