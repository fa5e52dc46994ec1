// One writer per data folder. A game or a scenario runner that plays from a
// data folder claims it for as long as it runs: an advisory lock (flock) on
// the file `latchkey.lock` in the folder, with the claimant's process id in
// it for the message a second one gets. Every claim of one folder within a
// process shares the one lock, so the runner's scripts and the game roots
// they start count as one player. A second process is told who holds the
// folder; the game then plays without saving, the runner stops. A process
// may instead say it shares the folder (latchkey-run --share-data-dir): it
// takes no lock, and its saves never lower what the other wrote (the store
// merges by the maximum, src/core/progress_store.h).
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace lk {

inline constexpr const char* kDataFolderLockFile = "latchkey.lock";

class DataFolderClaim : public std::enable_shared_from_this<DataFolderClaim> {
public:
    enum class State {
        Held,        // this process holds the folder
        Shared,      // this process shares it with whoever else plays there
        Busy,        // another process holds it: play, but do not save
        Unlockable,  // no lock could be made (the folder cannot be written); saving is tried as usual
    };

    // The folder's claim for this process: the one already made, else a new
    // lock (Held), else what stands in the way (Busy, Unlockable). The
    // folder is made when missing.
    static std::shared_ptr<DataFolderClaim> claim(const std::filesystem::path& folder);
    // From now on, while the result lives, every claim of `folder` in this
    // process is Shared and takes no lock.
    static std::shared_ptr<DataFolderClaim> share(const std::filesystem::path& folder);
    // Whether this process shares `folder` (share() above); takes nothing.
    static bool isShared(const std::filesystem::path& folder);

    ~DataFolderClaim();
    DataFolderClaim(const DataFolderClaim&) = delete;
    DataFolderClaim& operator=(const DataFolderClaim&) = delete;

    State state() const { return state_; }
    bool maySave() const { return state_ != State::Busy; }
    // Busy: who holds the folder ("another Latchkey (process 4242) is playing
    // from DIR"); Unlockable: why no lock could be made; else "".
    const std::string& why() const { return why_; }
    // Busy: tries again to take the folder, true once this process holds it
    // (the other player has quit). Otherwise whether saving is allowed.
    bool retry();

private:
    DataFolderClaim() = default;
    void take();

    std::filesystem::path folder_;
    std::string key_;
    State state_ = State::Unlockable;
    std::string why_;
    int fd_ = -1;
};

}  // namespace lk
