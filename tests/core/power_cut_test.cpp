// The progress store against a disk that loses power. PowerCutDisk keeps,
// like a real one, two states: what a program sees, and what is really on
// the platter. File contents reach the platter on sync, names (new files,
// renames) on a sync of the folder. When the power goes, what is not on the
// platter is lost: all of it, or, as journalling file systems may leave it,
// some of the renames in the order they were made, and half of a file's
// unsynced data. The power is cut before every step of a write in turn, and
// each time the next start must find the old level or the new one.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/game_root.h"
#include "core/progress_store.h"
#include "core/progress_store_disk.h"

namespace lk {
namespace {

namespace fs = std::filesystem;

class PowerCutDisk final : public StoreDisk {
public:
    enum class UnsyncedData { Lost, HalfKept };

    // The disk goes dark after `steps` more changing operations.
    void powerFailsAfter(int steps) { budget_ = steps; }
    // The power comes back: the platter's state, plus the first `renamesKept`
    // unsynced name changes and, with HalfKept, half of each unsynced file.
    void restart(size_t renamesKept, UnsyncedData data) {
        std::map<fs::path, int> names = durableNames_;
        for (size_t i = 0; i < std::min(renamesKept, journal_.size()); ++i) apply(names, journal_[i]);
        names_ = names;
        durableNames_ = names;
        journal_.clear();
        for (auto& f : inodes_) {
            if (f.data != f.durable && data == UnsyncedData::HalfKept) f.durable = f.data.substr(0, f.data.size() / 2);
            f.data = f.durable;
        }
        budget_ = -1;
    }
    size_t unsyncedRenames() const { return journal_.size(); }
    int changes() const { return changes_; }
    int saves() const { return saves_; }  // renames onto a main copy, not a backup

    Kind kind(const fs::path& p) override {
        if (p == folder_) return Kind::Other;
        return names_.count(p) ? Kind::File : Kind::None;
    }
    bool read(const fs::path& p, std::string& text, size_t, std::string& why) override {
        auto it = names_.find(p);
        if (it == names_.end()) return fail(why, "no such file");
        text = inodes_[it->second].data;
        return true;
    }
    bool write(const fs::path& p, const std::string& text, std::string& why) override {
        if (!step(why)) return false;
        auto it = names_.find(p);
        if (it == names_.end()) {
            inodes_.push_back({});
            it = names_.emplace(p, int(inodes_.size()) - 1).first;
            journal_.push_back({Op::Create, p, {}, it->second});
        }
        inodes_[it->second].data = text;
        return true;
    }
    bool sync(const fs::path& p, std::string& why) override {
        if (!step(why)) return false;
        auto it = names_.find(p);
        if (it == names_.end()) return fail(why, "no such file");
        inodes_[it->second].durable = inodes_[it->second].data;
        return true;
    }
    bool rename(const fs::path& from, const fs::path& to, std::string& why) override {
        if (!step(why)) return false;
        if (!names_.count(from)) return fail(why, "no such file");
        const Op op{Op::Rename, from, to, 0};
        saves_ += to.extension() == ".json";
        apply(names_, op);
        journal_.push_back(op);
        return true;
    }
    bool syncFolder(const fs::path&, std::string& why) override {
        if (!step(why)) return false;
        durableNames_ = names_;
        journal_.clear();
        return true;
    }
    bool makeFolder(const fs::path& folder, std::string&) override {
        folder_ = folder;
        return true;
    }
    void remove(const fs::path& p) override {
        std::string why;
        if (!names_.count(p) || !step(why)) return;
        const Op op{Op::Remove, p, {}, 0};
        apply(names_, op);
        journal_.push_back(op);
    }

private:
    struct Inode {
        std::string data, durable;
    };
    struct Op {
        enum Kind { Create, Rename, Remove } kind;
        fs::path a, b;
        int inode;
    };
    static void apply(std::map<fs::path, int>& names, const Op& op) {
        if (op.kind == Op::Create) names[op.a] = op.inode;
        else if (op.kind == Op::Remove) names.erase(op.a);
        else if (auto it = names.find(op.a); it != names.end()) {
            const int inode = it->second;
            names.erase(it);
            names[op.b] = inode;
        }
    }
    static bool fail(std::string& why, const char* what) {
        why = what;
        return false;
    }
    bool step(std::string& why) {
        if (budget_ == 0) return fail(why, "the power is off");
        if (budget_ > 0) --budget_;
        ++changes_;
        return true;
    }

    std::vector<Inode> inodes_;
    std::map<fs::path, int> names_, durableNames_;
    std::vector<Op> journal_;  // name changes since the last folder sync
    fs::path folder_;
    int budget_ = -1;          // -1: the power stays on
    int changes_ = 0, saves_ = 0;
};

const fs::path kFolder = "/data";

struct Start {
    std::optional<double> level;
    std::vector<std::string> warnings;
};

Start startOn(PowerCutDisk& disk) {
    Start s;
    ProgressStore store(
        kFolder, "progress", [&](const std::string& w) { s.warnings.push_back(w); }, GameRoot::progressRules(), &disk);
    store.open();
    if (auto v = store.get("game_level"); v && std::holds_alternative<double>(*v)) s.level = std::get<double>(*v);
    return s;
}

using Before = std::function<void(PowerCutDisk&, ProgressStore&)>;
using During = std::function<bool(ProgressStore&)>;

struct Played {
    bool said;  // what `during` reported
    int steps;  // the changing steps `during` took before it ended or the power went
};

// Plays `before` on the disk with the power on, then `during` with the power
// failing after `cutAfter` changes (-1: never).
Played play(PowerCutDisk& disk, const Before& before, const During& during, int cutAfter) {
    std::vector<std::string> ignored;
    auto warn = [&](const std::string& w) { ignored.push_back(w); };
    {
        ProgressStore store(kFolder, "progress", warn, GameRoot::progressRules(), &disk);
        store.open();
        before(disk, store);
    }
    const int from = disk.changes();
    disk.powerFailsAfter(cutAfter);
    ProgressStore store(kFolder, "progress", warn, GameRoot::progressRules(), &disk);
    const bool said = during(store);
    return {said, disk.changes() - from};
}

struct CutCase {
    const char* what;
    Before before;
    During during;
    std::set<std::optional<double>> allowed;  // levels the next start may find
    double promised;                          // what it must find once `during` said it succeeded
};

// The steps of one write: temporary written and synced, a copy of the old
// file written, synced and renamed over the backup, the temporary renamed
// over the file, folder synced; with a mend at start, also the damaged copy
// moved aside before them.
TEST(PowerCut, EveryStepOfAWriteLeavesTheOldLevelOrTheNew) {
    const CutCase kCases[] = {
        {"the first level ever written",
         [](PowerCutDisk&, ProgressStore&) {},
         [](ProgressStore& s) {
             s.open();
             return s.set("game_level", 2.0);
         },
         {std::nullopt, 2.0},
         2},
        {"a level after others, with a backup beside it",
         [](PowerCutDisk&, ProgressStore& s) {
             s.set("game_level", 11.0);
             s.set("game_level", 12.0);
         },
         [](ProgressStore& s) {
             s.open();
             return s.set("game_level", 13.0);
         },
         {12.0, 13.0},
         13},
        {"a start that mends a damaged copy from the backup, then a new level",
         [](PowerCutDisk& disk, ProgressStore& s) {
             s.set("game_level", 8.0);
             s.set("game_level", 9.0);
             std::string why;
             const fs::path main = kFolder / "progress.json";
             disk.write(main, "{\"game_level\": 500}", why);
             disk.sync(main, why);
             disk.syncFolder(kFolder, why);
         },
         [](ProgressStore& s) {
             s.open();
             return s.set("game_level", 10.0);
         },
         {8.0, 10.0},
         10},
    };
    int cuts = 0;
    for (const auto& c : kCases) {
        PowerCutDisk counting;
        const Played whole = play(counting, c.before, c.during, -1);
        ASSERT_TRUE(whole.said) << c.what;
        ASSERT_GE(whole.steps, 4) << c.what;  // at least write, sync, rename, folder sync

        for (int cut = 0; cut <= whole.steps; ++cut) {
            for (auto data : {PowerCutDisk::UnsyncedData::Lost, PowerCutDisk::UnsyncedData::HalfKept}) {
                for (size_t kept = 0;; ++kept) {
                    PowerCutDisk disk;
                    ++cuts;
                    const Played played = play(disk, c.before, c.during, cut);
                    const size_t unsynced = disk.unsyncedRenames();
                    disk.restart(kept, data);
                    SCOPED_TRACE(std::string(c.what) + ": power cut after " + std::to_string(cut) + " of " +
                                 std::to_string(whole.steps) + " steps, " + std::to_string(kept) +
                                 " unsynced name changes kept" +
                                 (data == PowerCutDisk::UnsyncedData::HalfKept ? ", half of unsynced data" : ""));
                    const Start next = startOn(disk);
                    EXPECT_TRUE(c.allowed.count(next.level))
                        << "found " << (next.level ? std::to_string(*next.level) : "nothing");
                    if (played.said) { EXPECT_EQ(next.level, c.promised); }
                    if (cut == whole.steps) { EXPECT_TRUE(played.said); }
                    // The store works as before afterwards: a new level is kept.
                    {
                        std::vector<std::string> w;
                        ProgressStore store(
                            kFolder, "progress", [&](const std::string& m) { w.push_back(m); },
                            GameRoot::progressRules(), &disk);
                        store.open();
                        EXPECT_TRUE(store.set("game_level", 50.0));
                    }
                    EXPECT_EQ(startOn(disk).level, 50.0);
                    if (kept >= unsynced) break;
                }
            }
        }
    }
    RecordProperty("power_cuts", cuts);
}

// A visit that changes nothing writes nothing; a change is written at once.
TEST(PowerCut, OnlyAChangeIsWritten) {
    PowerCutDisk disk;
    ProgressStore store(kFolder, "progress", nullptr, GameRoot::progressRules(), &disk);
    store.open();
    struct Step {
        const char* key;
        Value value;
        int saves;
    } kSteps[] = {
        {"saved", std::string("saved"), 1},
        {"saved", std::string("saved"), 0},
        {"game_level", 4.0, 1},
        {"game_level", 4.0, 0},
        {"game_level", 5.0, 1},
        {"saved", std::string("saved"), 0},
    };
    for (const auto& s : kSteps) {
        const int before = disk.saves();
        EXPECT_TRUE(store.set(s.key, s.value));
        EXPECT_EQ(disk.saves() - before, s.saves) << s.key << " = " << valueToString(s.value);
    }
}

// A write the disk refused is tried again by the next set, even of the same value.
TEST(PowerCut, ARefusedWriteIsTriedAgain) {
    PowerCutDisk disk;
    std::vector<std::string> warnings;
    ProgressStore store(
        kFolder, "progress", [&](const std::string& w) { warnings.push_back(w); }, GameRoot::progressRules(), &disk);
    store.open();
    disk.powerFailsAfter(0);
    EXPECT_FALSE(store.set("game_level", 6.0));
    EXPECT_EQ(warnings.size(), 1u);
    disk.restart(0, PowerCutDisk::UnsyncedData::Lost);
    EXPECT_TRUE(store.set("game_level", 6.0));
    EXPECT_EQ(startOn(disk).level, 6.0);
}

}  // namespace
}  // namespace lk
