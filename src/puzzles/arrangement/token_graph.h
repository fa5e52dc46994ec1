// Token-graph puzzles: tokens stand on numbered slots joined by a fixed
// neighbour graph, and two presses on neighbouring tokens make them trade
// places (0.5 s). What counts as solved depends on the row: every token on
// its goal slot (arrangements), the mover having met every token and ending
// on slot 7 (the tour), or light reaching the goal piece (the light path).
// One behaviour serves every row of the table in token_graph.cpp.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/tables.h"
#include "runtime/classes.h"
#include "runtime/clip.h"
#include "runtime/display_list.h"

namespace lk {

enum class GraphKind { Arrangement, Tour, LightPath };
enum class GraphSuccess { PlayOwn, OpenParent, SwitchParent };

struct TokenGraphRow {
    std::string name;
    GraphKind kind;
    int tokens;
    std::vector<std::vector<int>> arr;  // neighbour list of slot s at arr[s - 1], in walking order
    std::vector<int> chArr;             // arrangements: goal slot of token k at chArr[k - 1]
    GraphSuccess success;
    int stopFrame = 0;                  // PlayOwn: the frame that stops the solved animation
};

class TokenGraph : public Behaviour {
public:
    explicit TokenGraph(std::shared_ptr<const TokenGraphRow> row) : keep_(row), row_(*row) {}
    void attach(Clip& self) override;

private:
    void setUp();
    void pressPair(int k);
    void pressTour(int k);
    void pressLight(int k);
    // Walks the neighbour list of slot `from` in order; on a match with `to`
    // starts the move of tokens a and b, otherwise runs `miss` per entry.
    template <class Miss>
    bool walk(int from, int to, int a, int b, Miss miss);
    void startMove(int a, int b);
    void moveEnded(int a, int b);
    void goalTest();
    void tourTest();
    void lightTest();
    void succeed();
    void glowOff(int from, int to);
    void detach(int from, int to);
    Clip* token(int k) const;
    int pro(int k) const;

    std::shared_ptr<const TokenGraphRow> keep_;
    const TokenGraphRow& row_;
    Clip* self_ = nullptr;
    GlowFilter glow_;
    int dump = 0;           // first token of the pair, 0 for none
    int dummy = 0;          // second token
    int st = 0, st1 = 0;    // numbers of the latest pair
    bool clickVar = false;  // two tokens are moving
    int generation_ = 0;    // bumped by every set-up, so a move begun before a reset ends quietly
};

// The tokenGraphs rows of puzzles.json.
void registerTokenGraphClasses(ClassRegistry& registry, const GameTables& tables, TableProblems& problems);

}  // namespace lk
