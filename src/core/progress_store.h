// The progress store: a small key-value file that survives restarts, kept in
// the player's data folder as NAME.json with the previous good copy beside it
// as NAME.json.bak. A change is written at once and atomically (temporary
// file, flushed to disk, the old copy renamed to the backup, the temporary
// renamed over it, the folder flushed), so a crash or a power cut at any step
// leaves the old progress or the new, never nothing; a set that changes
// nothing writes nothing. A file that cannot be read is moved aside as .bad
// with one warning and the backup is used; a single key whose value the game
// could not have written (Rules) is taken from the backup, else dropped.
// With no good copy, play starts from the beginning. Good progress is never
// overwritten by bad.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/progress_store_disk.h"
#include "runtime/clip.h"

namespace lk {

class ProgressStore {
public:
    using Warn = std::function<void(const std::string&)>;
    // Per key: true when the value is one the game can have written.
    using Rules = std::map<std::string, std::function<bool(const Value&)>>;

    // `disk` defaults to the real file system; it must outlive the store.
    ProgressStore(std::filesystem::path folder, std::string name, Warn warn, Rules rules = {},
                  StoreDisk* disk = nullptr);

    // Reads the file (or its backup). Safe to call once; later calls re-read.
    void open();
    bool isOpen() const { return open_; }
    std::optional<Value> get(const std::string& key) const;
    // Sets the key and, when that changes the store, writes it out. Returns
    // false, after one warning, when the disk refuses; the value stays in
    // memory for the rest of the run and the next set tries the disk again.
    bool set(const std::string& key, Value v);

    std::filesystem::path file() const { return folder_ / (name_ + ".json"); }
    std::filesystem::path backup() const { return folder_ / (name_ + ".json.bak"); }

private:
    struct Copy {
        std::map<std::string, Value> values;                   // the usable keys
        std::vector<std::pair<std::string, std::string>> bad;  // key, what is wrong with its value
    };
    // Parses one copy; nullopt and the reason when none of it is usable.
    std::optional<Copy> read(const std::filesystem::path& p, std::string& why) const;
    void moveAside(const std::filesystem::path& p, const std::string& why);
    // Keys of `main` that were unusable come from `backup` where it has them good.
    void mendFromBackup(Copy& main);
    bool writeOut();

    std::filesystem::path folder_;
    std::string name_;
    Warn warn_;
    Rules rules_;
    StoreDisk* disk_;
    std::map<std::string, Value> values_;
    bool open_ = false;
    bool unsaved_ = false;            // the last write failed: what is in memory is not on disk
    bool warnedNoBackup_ = false;
};

}  // namespace lk
