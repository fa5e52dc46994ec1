// Registers the single-room special puzzles from their rows of puzzles.json,
// each with the children it reaches by name and the frames it goes to,
// derived from the row (the cyclic shifts' prefixes and counts, the ball
// track's stops, ...).
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "puzzles/puzzle_classes.h"
#include "puzzles/special/special_puzzles.h"

namespace lk {

namespace {

using special::CyclicShift;

// Turns table rows into registered puzzle classes. For each row a reader checks the values and
// reports faults, the counts of parts are taken from the lists, and the lists are then shifted to
// start at 1. The counts become the contract of named children, and the finished row goes into a
// factory that hands it to every puzzle it makes. The order matters: counts are taken before the
// shift, which adds an entry, and the contract is built before the row is moved away.
struct Numbered {
    const char* prefix;
    int count;
};

// Each group is a prefix and a count: {"b", 8} stands for the children b1 to b8. A puzzle that
// sends its own clip to a later frame passes a higher minFrames.
ClassContract contract(std::initializer_list<Numbered> groups, int minFrames = 1) {
    ClassContract c;
    c.minFrames = minFrames;
    for (const Numbered& g : groups) placed::addNumbered(c, g.prefix, g.count);
    return c;
}

// For a puzzle without a row: each call of the factory makes a new object.
template <class T>
BehaviourFactory make() {
    return [] { return std::make_unique<T>(); };
}

}  // namespace

namespace {

using special::CyclicShiftRow;
using special::ShiftKind;

// The words a row may use for its kind. The kind decides how CyclicShift times its moves and what
// it does when solved.
constexpr EnumName<ShiftKind> kShiftKinds[] = {{ShiftKind::TriangleRing, "TriangleRing"},
                                               {ShiftKind::RowColumnShift, "RowColumnShift"},
                                               {ShiftKind::PairedSquares, "PairedSquares"}};
constexpr int kMaxParts = 100;  // pieces, buttons, stops, holes: no puzzle comes near it

// A list read 0-based from the file, kept 1-based (entry 0 unused) as the puzzles index it.
template <class T>
std::vector<T> oneBased(std::vector<T> list) {
    // {7, 8} becomes {0, 7, 8}, so entry 1 is 7. In a list of lists, entry 0 is an empty list.
    list.insert(list.begin(), T{});
    return list;
}

// Checks the upper end only, for lists whose limit is their own number and so is known only once
// they are read. The lower end is given to the reader. Empty lists pass.
bool within(const std::vector<std::vector<int>>& lists, int hi) {
    for (const auto& l : lists)
        for (int n : l)
            if (n > hi) return false;
    return true;
}

// The counts are read first because the later fields are checked against them.
CyclicShiftRow readShiftRow(RowReader& r) {
    CyclicShiftRow row;
    row.className = r.className();
    row.kind = r.choice("kind", kShiftKinds);
    row.piece = r.text("piece");
    row.button = r.text("button");
    row.zone = r.text("zone");
    row.pieces = r.integer("pieces", 1, kMaxParts);
    row.buttons = r.integer("buttons", 1, kMaxParts);
    row.zones = r.integer("zones", 1, kMaxParts);
    // The entries are position numbers, and press uses them to index a table sized by pieces, so
    // none may be larger than that.
    row.cycles = r.integerLists("cycles", 1, row.pieces, kMaxParts);
    // May exceed a list's length, as press takes the smaller of the two: a list of 5 entries under
    // a limit of 1000000 is walked to its end, which makes 4 moves.
    row.limit = r.integer("limit", 1, 1000000);
    row.seconds = r.number("seconds", 0.01, 10);
    row.turn = r.number("turn", -360, 360);
    row.shapeOverlap = r.flag("shapeOverlap");
    for (const auto& g : r.integerLists("goals", 1, kMaxParts, kMaxParts)) {
        // The size is tested first, so that g[0] and g[1] are read only when both exist.
        if (g.size() != 2 || g[0] > row.pieces || g[1] > row.zones) {
            r.fault("goals: each entry is a pair [piece, zone] within the " + std::to_string(row.pieces) +
                    " pieces and " + std::to_string(row.zones) + " zones");
            break;
        }
        // Stored counting from 1, as in the file; goalsHold takes 1 off when it indexes pieces and
        // zones.
        row.goals.push_back({g[0], g[1]});
    }
    // Compared only when everything before was read well, so that one bad field does not bring a
    // second fault about the count. Button b walks list b.
    if (r.ok() && row.cycles.size() != size_t(row.buttons))
        r.fault("cycles lists " + std::to_string(row.cycles.size()) + " buttons' moves, not " +
                std::to_string(row.buttons));
    return row;
}

template <class Puzzle, class Row>
void addSpecial(ClassRegistry& r, RowReader& rr, Row row, ClassContract c) {
    // One read-only row shared by all puzzles of the class; the factory's copy of the pointer
    // keeps it alive.
    auto shared = std::make_shared<const Row>(std::move(row));
    addRowClass(r, rr, std::move(c), [shared] { return std::make_unique<Puzzle>(shared); });
}

}  // namespace

void registerSpecialClasses(ClassRegistry& r, const GameTables& tables, TableProblems& problems) {
    forEachRow(tables, "puzzles", "cyclicShifts", problems, [&](RowReader& rr) {
        CyclicShiftRow row = readShiftRow(rr);
        // The groups hold bare pointers to the row's strings, so this has to come before the row
        // is moved in the next call.
        ClassContract c = contract(
            {{row.piece.c_str(), row.pieces}, {row.button.c_str(), row.buttons}, {row.zone.c_str(), row.zones}});
        addSpecial<CyclicShift>(r, rr, std::move(row), std::move(c));
    });
    forEachRow(tables, "puzzles", "special.ballTrack", problems, [&](RowReader& rr) {
        special::BallTrackRow row;
        row.moves = rr.integerLists("moves", 1, kMaxParts, kMaxParts);
        row.carried = rr.integers("carried", 0, kMaxParts, kMaxParts);
        // The track indexes both lists by stop number, and each stop in moves becomes an index in
        // turn once a ball stands there.
        if (rr.ok() && (row.carried.size() != row.moves.size() || !within(row.moves, int(row.moves.size()))))
            rr.fault("moves and carried need one entry per stop, and moves only name stops of the track");
        const int stops = static_cast<int>(row.moves.size());
        // There is one ball for each stop that carries a number: carried 0, 2, 1, 0, 3 means three
        // balls on five stops.
        const int balls =
            static_cast<int>(std::count_if(row.carried.begin(), row.carried.end(), [](int n) { return n > 0; }));
        row.moves = oneBased(std::move(row.moves));
        row.carried = oneBased(std::move(row.carried));
        // At least two frames, as the solved track sends its own clip to frame 2.
        addSpecial<special::BallTrack>(r, rr, std::move(row), contract({{"a", stops}, {"b", balls}}, 2));
    });
    forEachRow(tables, "puzzles", "special.ringSort", problems, [&](RowReader& rr) {
        special::RingSortRow row;
        row.spokes = rr.integerLists("spokes", 1, kMaxParts, kMaxParts);
        // There is one spokes list per hole, so their number is the number of holes, against which
        // the turns are checked below.
        const int holes = static_cast<int>(row.spokes.size());
        if (const nlohmann::json* turns = rr.list("turns", kMaxParts)) {
            for (const auto& ring : *turns) {
                std::vector<std::pair<int, int>> moves;
                // A ring that is no list is replaced by a list holding one null, which fails the
                // pair test and so reports the fault instead of passing as an empty ring. The
                // numbers are compared as long long before they are narrowed to int, so an
                // oversized one can't slip into range.
                for (const auto& pair : ring.is_array() ? ring : nlohmann::json::array({nullptr}))
                    if (pair.is_array() && pair.size() == 2 && pair[0].is_number_integer() &&
                        pair[1].is_number_integer() && pair[0].get<long long>() >= 1 &&
                        pair[0].get<long long>() <= holes && pair[1].get<long long>() >= 1 &&
                        pair[1].get<long long>() <= holes)
                        moves.emplace_back(pair[0].get<int>(), pair[1].get<int>());
                    else
                        rr.fault("turns: each ring is a list of pairs [from hole, to hole] within the " +
                                 std::to_string(holes) + " holes");
                row.turns.push_back(std::move(moves));
            }
        }
        // One hole stays free, so it takes two holes to have a ball at all.
        if (rr.ok() && (holes < 2 || row.turns.empty() || !within(row.spokes, holes)))
            rr.fault("spokes must name holes of the puzzle, and a ring sort needs a ring");
        const int rings = static_cast<int>(row.turns.size());
        row.spokes = oneBased(std::move(row.spokes));
        row.turns = oneBased(std::move(row.turns));
        // One ball fewer than holes and one button per ring: three rings of eight and a centre
        // make 25 holes, 24 balls and 3 buttons.
        addSpecial<special::RingSort>(r, rr, std::move(row),
                                      contract({{"h", holes}, {"b", holes - 1}, {"btn", rings}}));
    });
    forEachRow(tables, "puzzles", "special.linkedSliders", problems, [&](RowReader& rr) {
        special::SliderLinksRow row;
        row.links = rr.integerLists("links", 1, kMaxParts, kMaxParts);
        const int sliders = static_cast<int>(row.links.size());
        // A slider may name itself in its own list; follow skips that entry when it moves the
        // others.
        if (rr.ok() && !within(row.links, sliders)) rr.fault("links name a slider the puzzle does not have");
        row.links = oneBased(std::move(row.links));
        addSpecial<special::LinkedSliders>(r, rr, std::move(row), contract({{"b", sliders}, {"a", sliders}}));
    });
    forEachRow(tables, "puzzles", "special.tileBoard", problems, [&](RowReader& rr) {
        special::TileBoardRow row;
        // Targets are frame numbers, which start at 1; click compares them with the frame each
        // tile shows.
        row.targets = rr.integers("targets", 1, 100000, kMaxParts);
        const int tiles = static_cast<int>(row.targets.size());
        row.targets = oneBased(std::move(row.targets));
        // Besides the tiles it asks for m1, the clip played when the board is solved.
        addSpecial<special::TileBoard>(r, rr, std::move(row), contract({{"b", tiles}, {"m", 1}}));
    });
    forEachRow(tables, "puzzles", "special.pairSwap", problems, [&](RowReader& rr) {
        special::PairSwapRow row;
        // The bounds keep the totals within int: 100 values of 1000000 come to 100000000, which is
        // also the limit for the halves.
        row.values = rr.integers("values", -1000000, 1000000, kMaxParts);
        const std::vector<int> halves = rr.integers("halves", -100000000, 100000000, 2);
        if (rr.ok() && halves.size() != 2) rr.fault("halves is the pair of totals [first half, second half]");
        // Asked again after the size test, because halves may hold fewer than two entries.
        if (rr.ok()) {
            row.firstHalf = halves[0];
            row.secondHalf = halves[1];
        }
        const int tiles = static_cast<int>(row.values.size());
        row.values = oneBased(std::move(row.values));
        addSpecial<special::PairSwap>(r, rr, std::move(row), contract({{"b", tiles}}));
    });
    // The slot fitting has no row: its pieces and slots carry their numbers in the art.
    r.add(special::SlotFitting::kClass, contract({{"b", 8}, {"h", 8}}), make<special::SlotFitting>());
}

}  // namespace lk
