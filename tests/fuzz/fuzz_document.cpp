// document.json: the stage, the frame rate, the lists of library, sound and
// font files. A small good library sits beside it to be listed. Seeds: the
// shipped document.json.
#include <cstdint>

#include "fuzz_support.h"
#include "runtime/loader.h"

using namespace lk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        namespace fs = std::filesystem;
        fs::create_directories(fuzz::scratch() / "library");
        fuzz::writeFile(fuzz::scratch() / "library" / "base.json",
                        R"({"symbols": [{"name": "GameRoot", "frames": 2, "labels": {"1": "menu"}}]})");
        return true;
    }();
    (void)ready;
    fuzz::writeFile(fuzz::scratch() / "document.json", {reinterpret_cast<const char*>(data), size});
    Library lib;
    AssetReport r = loadLibrary(fuzz::scratch().string(), lib);
    fuzz::checkMessages(r.errors);
    r = loadDeferredLibraries(lib);
    fuzz::checkMessages(r.errors);
    return 0;
}
