// A library file, as the loader and the validator see it, checked against
// every class of the game. Seeds: the shipped library files.
#include <cstdint>

#include "fuzz_support.h"
#include "app/assembly/game_classes.h"
#include "runtime/loader.h"

using namespace lk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ClassRegistry classes = [] {
        ClassRegistry r;
        registerGameClasses(r, readGameTables(LATCHKEY_DEFAULT_ASSETS));
        fuzz::writeFile(fuzz::scratch() / "document.json", R"({"libraries": ["lib.json"]})");
        return r;
    }();
    fuzz::writeFile(fuzz::scratch() / "lib.json", {reinterpret_cast<const char*>(data), size});
    Library lib;
    AssetReport r = loadLibrary(fuzz::scratch().string(), lib);
    fuzz::checkMessages(r.errors);
    r = validateLibrary(lib, classes);
    fuzz::checkMessages(r.errors, 20000);  // a loop is named link by link
    return 0;
}
