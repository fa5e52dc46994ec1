/*
 * Holds the progress as a map in memory and mirrors it to a JSON file with a backup beside it.
 * open() fills the map from the file, falls back to the backup for what is unusable, and writes
 * the mended result back. set() and flush() go through writeOut(), which takes the folder lock, to
 * writeLocked(), which merges, writes and renames; open() already holds that lock and calls
 * writeLocked() directly. The flag unsaved_ ties these paths together: a held-back or refused
 * write leaves it true, and that makes a later set() or flush() try again.
 */
#include "core/progress_store.h"

#include <atomic>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "runtime/loader_json.h"

namespace lk {

namespace fs = std::filesystem;

namespace {

std::string shown(const Value& v) {
    if (std::holds_alternative<double>(v)) {
        const double d = std::get<double>(v);
        char buf[32];
        // Fifteen digits keep 0.1 as "0.1" and 3.0 as "3", where seventeen would print 0.1 as
        // 0.10000000000000001. The longest result, such as -1.23456789012345e-308, fits the
        // buffer.
        std::snprintf(buf, sizeof buf, "%.15g", d);
        return buf;
    }
    if (std::holds_alternative<bool>(v)) return std::get<bool>(v) ? "true" : "false";
    if (std::holds_alternative<std::string>(v)) return "'" + clipQuoted(std::get<std::string>(v)) + "'";
    return "nothing";
}

// Called only once booleans, numbers and strings are ruled out, so what is neither a list nor an
// object here is null.
const char* kindOf(const nlohmann::json& v) {
    if (v.is_array()) return "a list";
    if (v.is_object()) return "an object";
    return "null";
}

bool endsWith(const std::string& s, const std::string& tail) {
    // The size test must come first: with a shorter `s` the unsigned subtraction would wrap to a
    // huge position and compare() would throw.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Held for the length of one write or open, released on every way out.
class FolderLock {
public:
    // Don't nest two of these on one disk: the real disk keeps a single lock descriptor, and the
    // second flock would wait on the first until it times out.
    FolderLock(StoreDisk& disk, const fs::path& folder, std::string& why) : disk_(disk) {
        held_ = disk_.lock(folder, why);
    }
    ~FolderLock() {
        if (held_) disk_.unlock();
    }
    bool held() const { return held_; }

private:
    StoreDisk& disk_;
    bool held_ = false;
};

}  // namespace

ProgressStore::ProgressStore(fs::path folder, std::string name, Warn warn, Rules rules, StoreDisk* disk)
    : folder_(std::move(folder)),
      name_(std::move(name)),
      warn_(std::move(warn)),
      rules_(std::move(rules)),
      disk_(disk ? disk : &realDisk()) {
    // With a fallback in place, the rest of the class calls warn_ without testing it.
    if (!warn_) warn_ = [](const std::string& m) { std::fprintf(stderr, "warning: %s\n", m.c_str()); };
}

// Faults come at two levels. Text that can't be read or parsed, or isn't an object, gives nullopt
// with the reason in `why`; a single unusable key goes into `bad` while the others stay usable.
// Callers must therefore check `bad` before they treat a copy as good.
std::optional<ProgressStore::Copy> ProgressStore::read(const fs::path& p, std::string& why) const {
    Copy out;
    if (!disk_->read(p, out.text, kMaxJsonFileBytes, why)) return std::nullopt;
    nlohmann::json json;
    std::string fault;
    if (!parseJsonText(out.text, json, fault)) {
        why = "is not valid JSON (" + fault + ")";
        return std::nullopt;
    }
    if (!json.is_object()) {
        why = "does not hold a table of keys";
        return std::nullopt;
    }
    for (const auto& [k, v] : json.items()) {
        Value value;
        if (v.is_boolean()) value = v.get<bool>();
        else if (v.is_number()) value = v.get<double>();
        else if (v.is_string()) value = v.get<std::string>();
        else {
            out.bad.emplace_back(k, std::string("holds ") + kindOf(v));
            continue;
        }
        // A key without a rule is accepted with any boolean, number or string, so stray keys
        // survive a load and are written back.
        if (auto rule = rules_.find(k); rule != rules_.end() && !rule->second(value)) {
            out.bad.emplace_back(k, "is " + shown(value) + ", which the game never writes");
            continue;
        }
        out.values[k] = std::move(value);
    }
    return out;
}

void ProgressStore::moveAside(const fs::path& p, const std::string& why) {
    fs::path bad = p;
    bad += ".bad";
    std::string failed;
    if (!disk_->rename(p, bad, failed))
        warn_("progress: " + p.string() + " " + why + " and could not be moved aside (" + failed + ")");
    else warn_("progress: " + p.string() + " " + why + "; moved aside to " + bad.string());
}

void ProgressStore::tell(StoreReport::Event e, int error) {
    if (listener_) listener_({e, error});
}

// A key that is also bad in the backup is missing from saved->values, so a damaged backup value is
// not taken over. Only keys that have a rule count towards the report to the player; others just
// give a warning.
void ProgressStore::mendFromBackup(Copy& main) {
    std::string why;
    std::optional<Copy> saved;
    if (disk_->kind(backup()) == StoreDisk::Kind::File) saved = read(backup(), why);
    bool restored = false, lost = false;
    for (const auto& [key, what] : main.bad) {
        const std::string said = "progress: " + file().string() + ": '" + clipQuoted(key) + "' " + what;
        auto good = saved ? saved->values.find(key) : std::map<std::string, Value>::iterator{};
        const bool relied = rules_.count(key) > 0;  // a key the game reads back, not a stray one
        if (saved && good != saved->values.end()) {
            warn_(said + "; the backup's " + shown(good->second) + " is used");
            main.values[key] = good->second;
            restored |= relied;
        } else {
            warn_(said + "; ignored, as if never stored");
            lost |= relied;
        }
    }
    // One report at most, the worse one: if two ruled keys are bad and the backup has just one of
    // them, the player hears Lost.
    if (lost) tell(StoreReport::Event::Lost);
    else if (restored) tell(StoreReport::Event::RestoredFromBackup);
}

bool ProgressStore::mayTouchDisk() { return !gate_ || gate_(); }

void ProgressStore::open() {
    open_ = true;
    unsaved_ = false;
    values_.clear();
    // The whole open under the folder's write lock, so that no other
    // writer's rename lands between our read and a move aside or a mend.
    std::string why;
    // Asked once for the whole open. When the gate says no, nothing is locked, swept, moved or
    // written, and the progress is only read.
    const bool touch = mayTouchDisk();
    std::optional<FolderLock> lock;
    if (touch) lock.emplace(*disk_, folder_, why);
    const bool mayWrite = touch && lock->held();
    if (touch && !mayWrite) warn_("progress: " + why + "; the progress is read but not mended now");
    if (mayWrite) sweepTemporaries();
    const auto aside = [&](const fs::path& p, const std::string& what) {
        if (mayWrite) moveAside(p, what);
        else warn_("progress: " + p.string() + " " + what);
    };
    const auto mended = [&] {
        // writeLocked() sets unsaved_ itself. When writing isn't allowed the flag is set here, so
        // that the mended values reach the disk with a later set() or flush().
        if (!mayWrite || !writeLocked()) unsaved_ = true;
    };

    if (disk_->kind(backup()) == StoreDisk::Kind::Other && !warnedNoBackup_) {
        warnedNoBackup_ = true;
        warn_("progress: " + backup().string() + " is not a file, so no backup of the progress can be kept; remove it");
    }
    // Tells a loss from a first run: it stays false when neither copy exists, and then nothing is
    // reported.
    bool damaged = false;
    if (disk_->kind(file()) != StoreDisk::Kind::None) {
        if (auto copy = read(file(), why)) {
            if (copy->bad.empty()) {
                values_ = std::move(copy->values);
                return;
            }
            // Keep what can be kept; the damaged copy goes aside, so it never
            // becomes the backup of the mended one.
            aside(file(), "holds values the game never writes");
            mendFromBackup(*copy);
            // The map must be filled before mended() runs, since writeLocked() writes out values_.
            values_ = std::move(copy->values);
            mended();
            return;
        }
        aside(file(), why);
        damaged = true;
    }
    if (disk_->kind(backup()) == StoreDisk::Kind::File) {
        if (auto copy = read(backup(), why)) {
            for (const auto& [key, what] : copy->bad)
                warn_("progress: " + backup().string() + ": '" + clipQuoted(key) + "' " + what + "; ignored");
            values_ = std::move(copy->values);
            warn_("progress: restored from the backup " + backup().string());
            tell(StoreReport::Event::RestoredFromBackup);
            mended();  // make the main copy good again
            return;
        }
        aside(backup(), why);
        damaged = true;
    }
    // No good copy: a first run, or one whose progress could not be saved.
    if (damaged) tell(StoreReport::Event::Lost);
}

std::optional<Value> ProgressStore::get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool ProgressStore::set(const std::string& key, Value v) {
    auto it = values_.find(key);
    // While a save is pending, even an equal value goes on to the disk, because unsaved_ covers
    // the whole map and not just this key.
    if (it != values_.end() && it->second == v && !unsaved_) return true;  // already on disk as it is
    values_[key] = std::move(v);
    if (!mayTouchDisk()) {
        unsaved_ = true;
        return false;
    }
    return writeOut();
}

bool ProgressStore::flush() {
    if (!unsaved_) return true;
    if (!mayTouchDisk()) return false;
    return writeOut();
}

// Memory wins except for rising numbers: with 7 in memory and 9 on disk a keepHighest key becomes
// 9, while another key stays 7. So a set() that lowers a rising key is raised again here, and a
// key missing from memory comes back from the disk.
void ProgressStore::mergeFrom(const Copy& disk) {
    for (const auto& [key, theirs] : disk.values) {
        auto mine = values_.find(key);
        if (mine == values_.end()) values_.emplace(key, theirs);  // a key another writer added
        else if (highest_.count(key) && std::holds_alternative<double>(theirs) &&
                 std::holds_alternative<double>(mine->second) &&
                 std::get<double>(theirs) > std::get<double>(mine->second))
            mine->second = theirs;
    }
}

// The name is built on the target's own path, which keeps the later rename inside one folder. For
// a.json in process 41 it gives a.json.41-1.tmp.
fs::path ProgressStore::uniqueTemporary(const fs::path& beside) {
    // Unique across processes (the id) and within one (the count), so two
    // writers never write into the same temporary file.
    static std::atomic<unsigned> count{0};
    fs::path tmp = beside;
    tmp += "." + std::to_string(::getpid()) + "-" + std::to_string(++count) + ".tmp";
    return tmp;
}

void ProgressStore::sweepTemporaries() {
    // For the name "a" this matches a.json.41-1.tmp and a.json.bak.41-2.tmp, but neither a.json
    // nor ab.json.41-1.tmp. A live writer's temporary would match too, hence the need for the
    // lock.
    const std::string prefix = name_ + ".json.";
    for (const auto& p : disk_->list(folder_)) {
        const std::string n = p.filename().string();
        if (n.rfind(prefix, 0) == 0 && endsWith(n, ".tmp")) disk_->remove(p);
    }
}

bool ProgressStore::writeOut() {
    std::string why;
    const FolderLock lock(*disk_, folder_, why);
    if (!lock.held()) {
        unsaved_ = true;
        warn_("progress: " + why + "; progress is kept for this run only");
        if (!failureTold_) {
            failureTold_ = true;
            tell(StoreReport::Event::SaveFailed, disk_->lastError());
        }
        return false;
    }
    return writeLocked();
}

bool ProgressStore::writeLocked() {
    std::string why;
    // Assume failure first, so that each early return below leaves the save pending.
    unsaved_ = true;
    // Reads `why` as it stands at the call. The warning is given for each refusal, the player's
    // report only for the first until a save succeeds.
    const auto refused = [&](const std::string& what, int error) {
        warn_("progress: " + what + " (" + why + "); progress is kept for this run only");
        if (!failureTold_) {
            failureTold_ = true;
            tell(StoreReport::Event::SaveFailed, error);
        }
        return false;
    };
    if (!disk_->makeFolder(folder_, why))
        return refused("could not make the folder " + folder_.string(), disk_->lastError());

    // 1. what is on disk now: another game on the folder may have saved
    //    since we read it, and what it reached is kept.
    std::optional<Copy> onDisk;
    if (disk_->kind(file()) == StoreDisk::Kind::File) {
        onDisk = read(file(), why);
        if (!onDisk) moveAside(file(), why);
        else mergeFrom(*onDisk);
        // Compared after the merge, so equal means neither side has news, and the backup isn't
        // replaced by a copy of the current state. A file with bad keys is rewritten even so,
        // which drops or replaces them.
        if (onDisk && onDisk->bad.empty() && onDisk->values == values_) {
            unsaved_ = false;  // the disk holds all of it already
            return true;
        }
    }
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [k, v] : values_) {
        if (std::holds_alternative<bool>(v)) j[k] = std::get<bool>(v);
        else if (std::holds_alternative<double>(v)) j[k] = std::get<double>(v);
        else if (std::holds_alternative<std::string>(v)) j[k] = std::get<std::string>(v);
    }
    // Without `replace`, dump() throws on a string that isn't valid UTF-8; with it the bad bytes
    // become replacement characters.
    const std::string text = j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    // 2. the new copy, whole and on the disk, before any name points at it;
    //    beside the file's target when the file is a symlink.
    const fs::path target = disk_->resolve(file());
    const fs::path tmp = uniqueTemporary(target);
    if (!disk_->write(tmp, text, why) || !disk_->sync(tmp, why)) {
        // Taken before the clean-up, so that remove() can't change the error being reported.
        const int error = disk_->lastError();
        disk_->remove(tmp);
        return refused("could not write " + tmp.string(), error);
    }
    // 3. the copy being replaced was good, so a copy of it becomes the
    //    backup; the file itself keeps its name throughout.
    if (onDisk && onDisk->bad.empty()) {
        std::string failed;
        if (disk_->kind(backup()) == StoreDisk::Kind::Other) {
            failed = "it is not a file";
        } else {
            const fs::path bakTarget = disk_->resolve(backup());
            const fs::path bakTmp = uniqueTemporary(bakTarget);
            // The backup gets the exact text read in step 1, not a new dump. A failure here
            // doesn't stop the save: the old backup stays and one warning is given.
            if (!disk_->write(bakTmp, onDisk->text, failed) || !disk_->sync(bakTmp, failed) ||
                !disk_->rename(bakTmp, bakTarget, failed))
                disk_->remove(bakTmp);
            else failed.clear();
        }
        if (!failed.empty() && !warnedNoBackup_) {
            warnedNoBackup_ = true;
            warn_("progress: could not keep the backup " + backup().string() + " (" + failed + ")");
        }
    }
    // 4. the new copy takes the name, and 5. the folder is flushed so the
    //    renames survive a power cut.
    if (!disk_->rename(tmp, target, why)) {
        const int error = disk_->lastError();
        disk_->remove(tmp);
        return refused("could not replace " + file().string(), error);
    }
    // The two folders differ when the file is a symlink to another place; the new copy was then
    // renamed there, while the backup's name lives in folder_.
    if (!disk_->syncFolder(target.parent_path(), why) ||
        (target.parent_path() != folder_ && !disk_->syncFolder(folder_, why)))
        return refused("could not flush the folder " + folder_.string(), disk_->lastError());
    unsaved_ = false;
    if (failureTold_) {
        failureTold_ = false;
        tell(StoreReport::Event::Saved);
    }
    return true;
}

}  // namespace lk
