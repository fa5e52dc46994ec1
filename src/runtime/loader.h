// Reads the asset library from its JSON files and checks it. Every fault is
// reported as one line naming the file and the place, for example
//   assets/levels/s12.json: symbol s12_drawer, frame 3: unknown symbol 'Symbol999'
// and loading goes on past it where it safely can; nothing here throws or
// crashes on bad content. The file format is described in assets/README.md.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "runtime/classes.h"
#include "runtime/library.h"

namespace lk {

struct AssetReport {
    std::vector<std::string> errors;
    bool ok() const { return errors.empty(); }
    std::map<std::string, size_t> faultsPerFile;  // while loading: to fold a flood of faults into a count
};

// A file named the way every message names it: the assets folder as the
// caller spelled it, then the path inside it, so messages read as paths from
// where the tool was started ("assets/levels/s12.json").
std::string shownPath(const std::string& root, const std::string& rel);

// Loads `assetsRoot`/document.json and every library file it lists into `out`
// (out.root is set to assetsRoot). Frames kept in their own files are only
// recorded (Symbol::externalFrames); they are read on demand.
AssetReport loadLibrary(const std::string& assetsRoot, Library& out);

// Reads the library files the document lists as deferred, once; later calls
// read nothing. Faults are reported as by loadLibrary.
AssetReport loadDeferredLibraries(Library& lib);

// The deferred part of `lib` as a library of its own: its root and the lists
// of files read and still to read, and no symbols. loadDeferredLibraries() on
// it touches nothing of `lib`, so it may run on another thread while `lib` is
// in use; mergeLibrary() then moves what it read into `lib`.
Library deferredPart(const Library& lib);
// Moves every symbol of `part` into `into` and marks its files read. A symbol
// `into` already has is a fault of the later file, as when both are read in
// one library; the first definition stays.
AssetReport mergeLibrary(Library& into, Library&& part);

// Reads the file behind one external frame of `symbolName` into the library:
// its symbols are added and its elements become the keyframe at that frame on
// the host symbol's layer named by the file. Removes the frame from
// externalFrames whether or not the file could be read, so a broken level is
// reported once.
AssetReport loadExternalFrame(Library& lib, const std::string& symbolName, int frame);

// Loads every external frame, then checks the whole library: every placement
// names a known symbol, every class is registered, and every symbol bound to a
// class meets its contract (children by name and kind, least frame count,
// labels). Used by `latchkey-run --validate` and by tests.
AssetReport validateLibrary(Library& lib, const ClassRegistry& classes);

}  // namespace lk
