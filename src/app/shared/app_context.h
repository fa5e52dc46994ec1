// AppContext: what both executables set up before a stage can exist — the
// asset library (loaded and reported), the class registry (the game's
// classes, through the GameBridge, plus any the caller adds) and stages wired
// to load level files on demand and to send warnings to stderr. A library
// with errors is reported line by line and the context refuses to make stages.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "core/game_bridge.h"
#include "runtime/classes.h"
#include "runtime/library.h"
#include "runtime/services.h"
#include "runtime/stage.h"

namespace lk {

// The assets folder: the flag if given, else LATCHKEY_ASSETS, else the one beside the sources.
std::string resolveAssetsDir(const std::string& flag);

// One line on stderr, as every warning of the executables is shown.
void warnToStderr(const std::string& message);

class AppContext {
public:
    using ExtraClasses = std::function<void(ClassRegistry&)>;

    // Loads `assetsDir`; every error line goes to stderr as it is found.
    AppContext(std::string assetsDir, GameBridge& bridge, const ExtraClasses& extra = {});
    AppContext(const AppContext&) = delete;  // stages hold on to the library inside
    AppContext& operator=(const AppContext&) = delete;

    bool ok() const { return errors_.empty(); }
    const std::vector<std::string>& errors() const { return errors_; }
    const std::string& assetsDir() const { return assetsDir_; }
    Library& library() { return library_; }
    const ClassRegistry& classes() const { return classes_; }
    // The bad rows of the game's tables (shown as warnings; the game runs without them).
    const std::vector<std::string>& tableProblems() const { return tableProblems_; }

    // A new stage on `services`, its level files loaded on demand and its
    // warnings on stderr. Null when the library has errors.
    std::unique_ptr<Stage> makeStage(Services& services);
    // Reads the library files kept for later, reporting faults to stderr;
    // returns whether there were any. Stages call it on their first miss.
    // A read begun by readDeferredLibrariesInBackground() is waited for and added.
    bool readDeferredLibraries();
    // Starts reading the deferred libraries on a thread of their own, so the
    // window's frames go on meanwhile; the next readDeferredLibraries() (a
    // stage's first miss) takes what it read. Does nothing once all are read.
    void readDeferredLibrariesInBackground();

private:
    std::string assetsDir_;
    Library library_;
    ClassRegistry classes_;
    std::vector<std::string> errors_;
    std::vector<std::string> tableProblems_;
    struct Part {
        Library library;
        AssetReport report;
    };
    std::future<Part> reading_;  // joined by its destructor at the latest
};

}  // namespace lk
