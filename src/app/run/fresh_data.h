// --fresh-data: a data folder made fresh for a script by removing the
// game's own files from it (the progress store with its backup and the
// copies a start moved aside, settings.json, window.json, and the temporary
// files of their writes). A folder that holds anything else (a document, a
// subfolder, a link where a game's file would be) is left exactly as it is
// and refused, naming what it holds: a mistyped --data-dir must never cost
// someone their files. The folder's lock file stays, as the running game
// holds it. Used by the scenario runner before each script.
#pragma once

#include <filesystem>
#include <string>

namespace lk {

// Whether a file of this name in a data folder is one the game writes.
bool isGameDataFile(const std::string& name);

// Removes the game's files from `folder`; "" when done (a missing folder
// is fresh already), or why nothing was removed.
std::string freshenDataFolder(const std::filesystem::path& folder);

}  // namespace lk
