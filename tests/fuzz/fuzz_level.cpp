// A level file: read into its host's frame on demand, then validated with
// the symbols it places. Seeds: the shipped levels.
#include <cstdint>

#include "fuzz_support.h"
#include "app/assembly/game_classes.h"
#include "runtime/loader.h"

using namespace lk;

// Each input becomes level.json, the file that frame 2 of the symbol host names. The registry and
// the two fixed files are made on the first call only, while the Library is new each time, so no
// input sees symbols left by the last.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ClassRegistry classes = [] {
        ClassRegistry r;
        registerGameClasses(r, readGameTables(LATCHKEY_DEFAULT_ASSETS));
        fuzz::writeFile(fuzz::scratch() / "document.json", R"({"root": "host", "libraries": ["lib.json"]})");
        fuzz::writeFile(fuzz::scratch() / "lib.json", R"({"symbols": [
            {"name": "probe", "frames": 300, "actions": {"1": "stop"}},
            {"name": "host", "frames": 3, "labels": {"2": "s1"}, "externalFrames": {"2": "level.json"},
             "layers": [{"name": "room", "keyframes": [{"frame": 1, "elements": [{"symbol": "probe", "name": "door"}]}]}]}]})");
        return r;
    }();
    // The size goes with the pointer because the bytes may hold zeros and have no terminator.
    fuzz::writeFile(fuzz::scratch() / "level.json", {reinterpret_cast<const char*>(data), size});
    Library lib;
    AssetReport r = loadLibrary(fuzz::scratch().string(), lib);
    // Faults here stop the run instead of counting as a result, since both files just loaded are
    // fixed.
    if (!r.ok()) fuzz::broken("the fixed library has faults: " + r.errors.front());
    r = loadExternalFrame(lib, "host", 2);
    fuzz::checkMessages(r.errors);
    // Runs even when the level load reported errors, so validation also meets whatever a rejected
    // level left in lib.
    r = validateLibrary(lib, classes);
    fuzz::checkMessages(r.errors, 20000);
    return 0;
}
