#include "app/run/fresh_data.h"

#include <cstdlib>
#include <iterator>
#include <set>
#include <system_error>
#include <vector>

#include "ads/game_settings.h"
#include "app/shared/message_text.h"
#include "core/data_folder.h"
#include "core/game_root.h"
#include "platform/window_settings.h"

namespace lk {

namespace fs = std::filesystem;

namespace {

// How many of a folder's other entries a refusal names.
constexpr size_t kMostNamed = 5;

// The folders no data folder may be, whatever they hold.
bool isHomeOrRoot(const fs::path& folder) {
    std::error_code ec;
    const fs::path at = fs::weakly_canonical(folder, ec);
    if (ec) return false;
    if (at == at.root_path()) return true;
    const char* home = std::getenv("HOME");
    if (!home || !*home) return false;
    const fs::path homeAt = fs::weakly_canonical(home, ec);
    return !ec && at == homeAt;
}

}  // namespace

bool isGameDataFile(const std::string& name) {
    // Each file the game writes, and everything written beside it under its
    // name: the backup (.bak), a copy moved aside (.bad, .bak.bad), the
    // temporary file of a write (.tmp, .PID-N.tmp) and an older game's .new.
    const std::string kOwn[] = {std::string(GameRoot::kStoreName) + ".json", kSettingsFile, kWindowSizeFile};
    for (const std::string& own : kOwn)
        if (name == own || (name.size() > own.size() + 1 && name.rfind(own + ".", 0) == 0)) return true;
    return false;
}

std::string freshenDataFolder(const fs::path& folder) {
    const std::string shown = shownText(folder.string());
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(folder, ec);
    if (status.type() == fs::file_type::not_found) return {};
    if (ec) return "cannot look into the data folder " + shown + ": " + ec.message();
    if (!fs::is_directory(fs::status(folder, ec))) return "the data folder " + shown + " is not a folder";
    if (isHomeOrRoot(folder))
        return "--fresh-data does not empty " + shown + ": it is a home folder or the root, not a data folder";

    // Looked over whole first: a folder with anything else in it loses nothing.
    std::vector<fs::path> ours;
    std::set<std::string> others;  // the first few by name, so the refusal reads the same each time
    size_t otherCount = 0;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name == kDataFolderLockFile) continue;  // held by this run
        std::error_code typeEc;
        if (isGameDataFile(name) && it->symlink_status(typeEc).type() == fs::file_type::regular) {
            ours.push_back(it->path());
            continue;
        }
        ++otherCount;
        others.insert(shownText(name, 80));
        if (others.size() > kMostNamed) others.erase(std::prev(others.end()));
    }
    if (ec) return "cannot look into the data folder " + shown + ": " + ec.message();
    if (otherCount > 0) {
        std::string list;
        for (const auto& n : others) list += (list.empty() ? "" : ", ") + n;
        if (otherCount > others.size()) list += " and " + std::to_string(otherCount - others.size()) + " more";
        return "--fresh-data empties only a folder of the game's own files, and " + shown + " also holds " + list +
               "; nothing was removed (name a folder of its own with --data-dir)";
    }
    for (const auto& p : ours)
        if (!fs::remove(p, ec) && ec)
            return "cannot remove " + shownText(p.string()) + " from the data folder: " + ec.message();
    return {};
}

}  // namespace lk
