/*
 * Holds a table of keys and values in memory and mirrors it to a JSON file with one backup beside
 * it. A store is constructed, then opened, then read and changed: opening fills the table from the
 * main file, or from the backup when the main one is missing or unreadable. Reading goes only to
 * memory, while a change rewrites the whole table to disk. Keys that break a rule are set apart
 * one by one, so a single bad value does not cost the rest. Disk trouble is reported through the
 * warning function and leaves the values usable in memory.
 */
#include "core/progress_store.h"

#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "runtime/loader_json.h"

namespace lk {

namespace fs = std::filesystem;

namespace {

// Text of a value for warnings. Fifteen significant digits print 0.1 as 0.1 without binary
// rounding noise, and the longest such number still fits the 32-byte buffer.
std::string shown(const Value& v) {
    if (std::holds_alternative<double>(v)) {
        const double d = std::get<double>(v);
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.15g", d);
        return buf;
    }
    if (std::holds_alternative<bool>(v)) return std::get<bool>(v) ? "true" : "false";
    if (std::holds_alternative<std::string>(v)) return "'" + clipQuoted(std::get<std::string>(v)) + "'";
    return "nothing";
}

// Asked only after boolean, number and string have been ruled out, so what is left of parsed JSON
// is a list, an object or null.
const char* kindOf(const nlohmann::json& v) {
    if (v.is_array()) return "a list";
    if (v.is_object()) return "an object";
    return "null";
}

}  // namespace

// Touches no disk; open() does the loading. A null disk selects the real one, and a disk passed in
// is not owned, so it must outlive the store.
ProgressStore::ProgressStore(fs::path folder, std::string name, Warn warn, Rules rules, StoreDisk* disk)
    : folder_(std::move(folder)),
      name_(std::move(name)),
      warn_(std::move(warn)),
      rules_(std::move(rules)),
      disk_(disk ? disk : &realDisk()) {
    // Gives warn_ a target in every case, so the other methods call it without a check.
    if (!warn_) warn_ = [](const std::string& m) { std::fprintf(stderr, "warning: %s\n", m.c_str()); };
}

// Two levels of failure: nullopt with the reason in why means the whole copy is unusable, while a
// returned copy may still list single rejected keys in bad. With the game's rule for game_level (1
// to 101), a file holding 150 yields a copy without that key and a bad entry "is 150, which the
// game never writes".
std::optional<ProgressStore::Copy> ProgressStore::read(const fs::path& p, std::string& why) const {
    std::string text;
    if (!disk_->read(p, text, kMaxJsonFileBytes, why)) return std::nullopt;
    nlohmann::json json;
    std::string fault;
    if (!parseJsonText(text, json, fault)) {
        why = "is not valid JSON (" + fault + ")";
        return std::nullopt;
    }
    if (!json.is_object()) {
        why = "does not hold a table of keys";
        return std::nullopt;
    }
    Copy out;
    for (const auto& [k, v] : json.items()) {
        Value value;
        if (v.is_boolean()) value = v.get<bool>();
        else if (v.is_number()) value = v.get<double>();
        else if (v.is_string()) value = v.get<std::string>();
        else {
            out.bad.emplace_back(k, std::string("holds ") + kindOf(v));
            continue;
        }
        // A key without a rule is accepted with any boolean, number or string.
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

// Replaces only the rejected keys: with game_level -7 in the main copy and 12 in the backup, 12 is
// used and the other keys stay. The backup went through the same rules in read(), so a value taken
// from it has passed them. An unreadable backup just means no replacement.
void ProgressStore::mendFromBackup(Copy& main) {
    std::string why;
    std::optional<Copy> saved;
    if (disk_->kind(backup()) == StoreDisk::Kind::File) saved = read(backup(), why);
    for (const auto& [key, what] : main.bad) {
        const std::string said = "progress: " + file().string() + ": '" + clipQuoted(key) + "' " + what;
        auto good = saved ? saved->values.find(key) : std::map<std::string, Value>::iterator{};
        if (saved && good != saved->values.end()) {
            warn_(said + "; the backup's " + shown(good->second) + " is used");
            main.values[key] = good->second;
        } else {
            warn_(said + "; ignored, as if never stored");
        }
    }
}

void ProgressStore::open() {
    open_ = true;
    unsaved_ = false;
    values_.clear();
    std::string why;
    if (disk_->kind(backup()) == StoreDisk::Kind::Other && !warnedNoBackup_) {
        warnedNoBackup_ = true;
        warn_("progress: " + backup().string() + " is not a file, so no backup of the progress can be kept; remove it");
    }
    // Nothing under the name is the normal first run, so that case passes without a warning.
    if (disk_->kind(file()) != StoreDisk::Kind::None) {
        if (auto copy = read(file(), why)) {
            if (copy->bad.empty()) {
                values_ = std::move(copy->values);
                return;
            }
            // Keep what can be kept; the damaged copy goes aside, so it never
            // becomes the backup of the mended one.
            moveAside(file(), "holds values the game never writes");
            mendFromBackup(*copy);
            values_ = std::move(copy->values);
            // The result is not needed here: if the write fails, unsaved_ stays true and the next
            // set() tries again.
            writeOut();
            return;
        }
        moveAside(file(), why);
    }
    if (disk_->kind(backup()) == StoreDisk::Kind::File) {
        if (auto copy = read(backup(), why)) {
            for (const auto& [key, what] : copy->bad)
                warn_("progress: " + backup().string() + ": '" + clipQuoted(key) + "' " + what + "; ignored");
            values_ = std::move(copy->values);
            warn_("progress: restored from the backup " + backup().string());
            writeOut();  // make the main copy good again
            return;
        }
        moveAside(backup(), why);
    }
    // No good copy: a first run, or one whose progress could not be saved.
}

// Answers from memory, so it also returns a value whose write to disk failed.
std::optional<Value> ProgressStore::get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool ProgressStore::set(const std::string& key, Value v) {
    auto it = values_.find(key);
    // Setting 12 over a saved 12 costs no disk write, but after a failed write the same call goes
    // through and retries the whole table.
    if (it != values_.end() && it->second == v && !unsaved_) return true;  // already on disk as it is
    values_[key] = std::move(v);
    return writeOut();
}

bool ProgressStore::writeOut() {
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [k, v] : values_) {
        if (std::holds_alternative<bool>(v)) j[k] = std::get<bool>(v);
        else if (std::holds_alternative<double>(v)) j[k] = std::get<double>(v);
        else if (std::holds_alternative<std::string>(v)) j[k] = std::get<std::string>(v);
    }
    fs::path tmp = file();
    tmp += ".tmp";
    std::string why;
    // Set before the first disk step and cleared only after the last, so every early return leaves
    // the table marked as not saved.
    unsaved_ = true;
    const auto refused = [&](const std::string& what) {
        warn_("progress: " + what + " (" + why + "); progress is kept for this run only");
        return false;
    };
    if (!disk_->makeFolder(folder_, why)) return refused("could not make the folder " + folder_.string());
    // 1. the new copy, whole and on the disk, before any name points at it
    if (!disk_->write(tmp, j.dump(2) + "\n", why) || !disk_->sync(tmp, why)) {
        disk_->remove(tmp);
        return refused("could not write " + tmp.string());
    }
    // 2. the copy being replaced was good (read or written by us), so it
    //    becomes the backup; a cut between the renames leaves the backup.
    if (disk_->kind(file()) == StoreDisk::Kind::File) {
        // Here why doubles as the failure flag. A backup that cannot be kept is warned about once
        // per store and does not stop the save.
        if (disk_->kind(backup()) == StoreDisk::Kind::Other) why = "it is not a file";
        else if (disk_->rename(file(), backup(), why)) why.clear();
        if (!why.empty() && !warnedNoBackup_) {
            warnedNoBackup_ = true;
            warn_("progress: could not keep the backup " + backup().string() + " (" + why + ")");
        }
    }
    // 3. the new copy takes the name, and 4. the folder is flushed so the
    //    renames survive a power cut.
    if (!disk_->rename(tmp, file(), why)) return refused("could not replace " + file().string());
    // The new copy already bears the main name at this point, but a failed flush still counts as
    // unsaved, so the next set() writes again even for an equal value.
    if (!disk_->syncFolder(folder_, why)) return refused("could not flush the folder " + folder_.string());
    unsaved_ = false;
    return true;
}

}  // namespace lk
