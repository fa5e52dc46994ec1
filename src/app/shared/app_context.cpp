#include "app/shared/app_context.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "runtime/loader.h"

namespace lk {

// The flag, then the environment, then an installed game's own assets
// (bin/../share/latchkey/assets), then the assets beside the sources.
std::string resolveAssetsDir(const std::string& flag) {
    if (!flag.empty()) return flag;
    if (const char* env = std::getenv("LATCHKEY_ASSETS"); env && *env) return env;
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const auto installed = exe.parent_path().parent_path() / "share" / "latchkey" / "assets";
        if (std::filesystem::exists(installed / "document.json", ec)) return installed.string();
    }
    return LATCHKEY_DEFAULT_ASSETS;
}

void warnToStderr(const std::string& message) { std::fprintf(stderr, "warning: %s\n", message.c_str()); }

AppContext::AppContext(std::string assetsDir, GameBridge& bridge, const ExtraClasses& extra)
    : assetsDir_(std::move(assetsDir)) {
    const AssetReport report = loadLibrary(assetsDir_, library_);
    errors_ = report.errors;
    for (const auto& e : errors_) std::fprintf(stderr, "%s\n", e.c_str());
    // A bad row of the tables is the game's fault, not the library's: it is
    // reported and the game starts without it.
    tableProblems_ = bridge.registerClasses(classes_, assetsDir_);
    for (const auto& problem : tableProblems_) warnToStderr(problem);
    if (extra) extra(classes_);
}

std::unique_ptr<Stage> AppContext::makeStage(Services& services) {
    if (!ok()) return nullptr;
    auto stage = std::make_unique<Stage>(library_, classes_, services);
    stage->setWarningSink(warnToStderr);
    // A level file is read the first time its frame is shown; a broken one is
    // reported and the frame shows what the timeline holds there.
    stage->setFrameLoader([this](const Symbol& symbol, int frame) {
        const AssetReport r = loadExternalFrame(library_, symbol.name, frame);
        for (const auto& e : r.errors) warnToStderr(e);
        return r.ok();
    });
    // The libraries kept for later are read on the first symbol the first
    // screens do not have (the first room, as a rule).
    stage->setLibraryLoader([this] { return readDeferredLibraries(); });
    return stage;
}

bool AppContext::readDeferredLibraries() {
    const bool more = !library_.deferredLibraries.empty();
    if (reading_.valid()) {
        Part part = reading_.get();
        for (const auto& e : part.report.errors) warnToStderr(e);
        for (const auto& e : mergeLibrary(library_, std::move(part.library)).errors) warnToStderr(e);
        return more;
    }
    const AssetReport r = loadDeferredLibraries(library_);
    for (const auto& e : r.errors) warnToStderr(e);
    return more;
}

void AppContext::readDeferredLibrariesInBackground() {
    if (reading_.valid() || library_.deferredLibraries.empty()) return;
    // The thread gets a library of its own and never sees library_.
    reading_ = std::async(std::launch::async, [part = deferredPart(library_)]() mutable {
        Part p;
        p.report = loadDeferredLibraries(part);
        p.library = std::move(part);
        return p;
    });
}

}  // namespace lk
