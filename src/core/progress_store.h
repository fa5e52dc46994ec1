// The progress store: a small key-value file that survives restarts, kept in
// the player's data folder as NAME.json with the previous good copy beside it
// as NAME.json.bak. A change is written at once and atomically: a temporary
// file of a name no other writer uses, flushed to disk; a copy of what the
// file held, flushed, renamed over the backup; the temporary renamed over the
// file; the folder flushed. So a crash or a power cut at any step leaves the
// old progress or the new, and a reader at any moment finds the file whole.
// Writers of one folder take turns (a lock on the folder for each write),
// and each first reads what is on disk and keeps the highest value of the
// keys told to only rise (keepHighest), so two games on one folder never
// lower each other's progress. A set that changes nothing writes nothing. A
// file that cannot be read is moved aside as .bad with one warning and the
// backup is used; a single key whose value the game could not have written
// (Rules) is taken from the backup, else dropped. With no good copy, play
// starts from the beginning. Good progress is never overwritten by bad. A
// symlinked file is written where it points, and stays a symlink.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "core/progress_store_disk.h"
#include "runtime/clip.h"

namespace lk {

// What the player should be told about the store (GameRoot shows it).
struct StoreReport {
    enum class Event {
        RestoredFromBackup,  // the file could not be read; the backup's progress is used
        Lost,                // no copy could be read; play starts from the beginning
        SaveFailed,          // a save failed; said once, until a save succeeds again
        Saved,               // a save succeeded after one had failed
    };
    Event event;
    int error = 0;  // SaveFailed: the errno of the refusal, 0 when unknown
};

class ProgressStore {
public:
    using Warn = std::function<void(const std::string&)>;
    // Per key: true when the value is one the game can have written.
    using Rules = std::map<std::string, std::function<bool(const Value&)>>;
    using Listener = std::function<void(const StoreReport&)>;

    // `disk` defaults to the real file system; it must outlive the store.
    ProgressStore(std::filesystem::path folder, std::string name, Warn warn, Rules rules = {},
                  StoreDisk* disk = nullptr);

    // Number keys that only ever rise: a write keeps the higher of the value
    // in memory and the one on disk. Set before open().
    void keepHighest(std::set<std::string> keys) { highest_ = std::move(keys); }
    // Hears what the player should be told. Set before open().
    void setListener(Listener l) { listener_ = std::move(l); }
    // Asked before the store changes anything on disk; false keeps every
    // change in memory, quietly (another game holds the folder). Set before open().
    void setSaveGate(std::function<bool()> gate) { gate_ = std::move(gate); }

    // Reads the file (or its backup). Safe to call once; later calls re-read.
    void open();
    bool isOpen() const { return open_; }
    std::optional<Value> get(const std::string& key) const;
    // Sets the key and, when that changes the store, writes it out. Returns
    // false, after one warning, when the disk refuses; the value stays in
    // memory for the rest of the run and the next set tries the disk again.
    bool set(const std::string& key, Value v);
    // Writes what a refused or held-back save left in memory only; true when
    // nothing is left unsaved. The game calls it when it quits.
    bool flush();
    bool unsaved() const { return unsaved_; }

    std::filesystem::path file() const { return folder_ / (name_ + ".json"); }
    std::filesystem::path backup() const { return folder_ / (name_ + ".json.bak"); }

private:
    struct Copy {
        std::map<std::string, Value> values;                   // the usable keys
        std::vector<std::pair<std::string, std::string>> bad;  // key, what is wrong with its value
        std::string text;                                      // the file as read
    };
    // Parses one copy; nullopt and the reason when none of it is usable.
    std::optional<Copy> read(const std::filesystem::path& p, std::string& why) const;
    void moveAside(const std::filesystem::path& p, const std::string& why);
    // Keys of `main` that were unusable come from `backup` where it has them
    // good; tells the player when a key the game relies on was damaged.
    void mendFromBackup(Copy& main);
    // Takes in what another writer put on disk since we read it.
    void mergeFrom(const Copy& disk);
    bool mayTouchDisk();
    bool writeOut();
    bool writeLocked();
    // Removes the temporaries a crashed writer left; only while holding the folder's write lock.
    void sweepTemporaries();
    std::filesystem::path uniqueTemporary(const std::filesystem::path& beside);
    void tell(StoreReport::Event e, int error = 0);

    std::filesystem::path folder_;
    std::string name_;
    Warn warn_;
    Rules rules_;
    StoreDisk* disk_;
    std::set<std::string> highest_;
    Listener listener_;
    std::function<bool()> gate_;
    std::map<std::string, Value> values_;
    bool open_ = false;
    bool unsaved_ = false;            // what is in memory is not on disk
    bool failureTold_ = false;        // the player was told a save failed, and none has succeeded since
    bool warnedNoBackup_ = false;
};

}  // namespace lk
