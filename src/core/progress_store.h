// The progress store: a small key-value file that survives restarts, kept in
// the player's data folder as NAME.json with the previous good copy beside it
// as NAME.json.bak. Every change is written at once and atomically (temporary
// file, flushed to disk, renamed over the old one), so a crash or a full disk
// never leaves half a file. A file that cannot be read is moved aside as .bad
// with one warning and the backup is used; with no good copy, play starts from
// the beginning. Good progress is never overwritten by bad.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "runtime/clip.h"

namespace lk {

class ProgressStore {
public:
    using Warn = std::function<void(const std::string&)>;

    ProgressStore(std::filesystem::path folder, std::string name, Warn warn);

    // Reads the file (or its backup). Safe to call once; later calls re-read.
    void open();
    bool isOpen() const { return open_; }
    std::optional<Value> get(const std::string& key) const;
    // Sets the key and writes the store out. Returns false, after one warning,
    // when the disk refuses; the value stays in memory for the rest of the run.
    bool set(const std::string& key, Value v);

    std::filesystem::path file() const { return folder_ / (name_ + ".json"); }
    std::filesystem::path backup() const { return folder_ / (name_ + ".json.bak"); }

private:
    // Parses one copy; returns nullopt and the reason when it is not usable.
    std::optional<std::map<std::string, Value>> read(const std::filesystem::path& p, std::string& why) const;
    void moveAside(const std::filesystem::path& p, const std::string& why);
    bool writeOut();

    std::filesystem::path folder_;
    std::string name_;
    Warn warn_;
    std::map<std::string, Value> values_;
    bool open_ = false;
};

}  // namespace lk
