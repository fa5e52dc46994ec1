// The few file operations the progress store is written with, behind one
// small interface, so tests can stand a disk in for the real one that loses
// whatever was not yet flushed when the power goes (tests/core). The real
// disk is plain POSIX: write, fsync, rename, fsync of the folder.
#pragma once

#include <filesystem>
#include <string>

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
};

// The machine's own file system.
StoreDisk& realDisk();

}  // namespace lk
