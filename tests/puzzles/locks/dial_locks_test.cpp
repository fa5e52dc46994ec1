// Every dial lock of the table, solved the way a player would: taps at the
// centres of its dials in a room with no rules, as many per dial as its target
// asks. The lock must hold out one tap short of its combination, ignore taps
// while its gate is shut, keep input off for the 300 ms of its opening, and
// then show its outcome with the dials no longer answering.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/assembly/game_classes.h"
#include "app/shared/app_context.h"
#include "core/data.h"
#include "core/game_bridge.h"
#include "puzzles/locks/dial_lock.h"
#include "runtime/services.h"
#include "runtime/stage.h"

namespace lk {
namespace {

namespace fs = std::filesystem;

// The bridge and the app context are built once for the suite, while each row of the table gets a
// new stage through enterRoom, so no clips carry over from one lock to the next.
class DialLocks : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = fs::temp_directory_path() / ("latchkey-dial-locks-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        bridge_ = makeGameBridge().release();
        // The folder is made before the bridge is given its path, and the bridge is configured
        // before the app context is built on it.
        bridge_->configure({dir_, LaunchSettings::Ads::Unsupported, [](const std::string&) {}});
        app_ = new AppContext(LATCHKEY_DEFAULT_ASSETS, *bridge_);
    }
    static void TearDownTestSuite() {
        // The app context was built on the bridge, so it goes first.
        delete app_;
        delete bridge_;
        fs::remove_all(dir_);
    }

    // A fresh launch in room 71, which has no boards and no rules of its own.
    void enterRoom() {
        // The old stage is destroyed before the next is made, so two never share the bridge. That
        // leaves game_ dangling until it is looked up again below, and references to clips from an
        // earlier room must not be used after this call.
        stage_.reset();
        stage_ = app_->makeStage(services_);
        ASSERT_TRUE(stage_);
        bridge_->onStart(*stage_);
        stage_->start();
        ASSERT_EQ(bridge_->gotoLabel(*stage_, "s71"), "");
        stage_->advanceFrames(1);
        game_ = stage_->root().child("gameMc");
        ASSERT_TRUE(game_);
    }

    // The name is set before the clip joins its parent, and it is what later child() lookups go
    // by, such as "board1" under the game clip.
    Clip& spawn(const std::string& symbol, const std::string& name, Clip& in, Point at) {
        auto c = stage_->create(symbol);
        c->setName(name);
        c->setX(at.x);
        c->setY(at.y);
        return *in.addChild(c);
    }

    // Goes through the stage's pointer handling instead of calling the dial, so the lock's gate
    // and the input lock are tested too. The centre is worked out at each tap, from where the clip
    // is then.
    void tap(const Clip& c) {
        const Point p = c.stageBounds().centre();
        stage_->pointerDown(p);
        stage_->pointerUp(p);
    }

    // A bridge with no input state to report counts as input off.
    bool inputOn() { return bridge_->inputOn().value_or(false); }

    static fs::path dir_;
    static GameBridge* bridge_;
    static AppContext* app_;
    NullServices services_;
    std::unique_ptr<Stage> stage_;
    Clip* game_ = nullptr;
};

fs::path DialLocks::dir_;
GameBridge* DialLocks::bridge_ = nullptr;
AppContext* DialLocks::app_ = nullptr;

// Clue gates are flags in static data, which outlive the stage. A later row's check that its gate
// starts shut therefore depends on a new launch clearing them. Board gates go through the
// callback, which finds or makes the board.
void openGate(Gate gate, Clip& game, const std::function<void(int)>& zoomedBoard) {
    switch (gate) {
    case Gate::none: break;
    case Gate::seen_c1: Data::seen_c[1] = true; break;
    case Gate::seen_c2: Data::seen_c[2] = true; break;
    case Gate::board1: zoomedBoard(1); break;
    case Gate::board2: zoomedBoard(2); break;
    case Gate::board3: zoomedBoard(3); break;
    case Gate::board4: zoomedBoard(4); break;
    case Gate::boards1and2:
        zoomedBoard(1);
        // One board of two zoomed is not enough.
        (void)game;
        zoomedBoard(2);
        break;
    }
}

TEST_F(DialLocks, EveryRowOpensOnItsCombinationAndNotOneTapSooner) {
    ASSERT_TRUE(app_->ok());
    TableProblems problems;
    const auto rows = readDialLockRows(projectTables(), problems);
    ASSERT_EQ(problems, TableProblems{});
    ASSERT_FALSE(rows.empty());
    for (const auto& shared : rows) {
        const DialLockRow& row = *shared;
        SCOPED_TRACE(row.className);
        enterRoom();
        Clip& parent = spawn("probe", "holder", *game_, {240, 400});
        Clip& lock = spawn(row.className, "lock", parent, {0, 0});
        const int dials = static_cast<int>(row.frame_arr.size());
        auto dial = [&](int k) -> Clip& { return *lock.child("b" + std::to_string(k)); };
        for (int k = 1; k <= dials; ++k) ASSERT_TRUE(lock.child("b" + std::to_string(k))) << "dial b" << k;

        // The dial that takes the last tap of the combination.
        int last = 0;
        // Dials start on frame 1, so a target of 1 needs no tap. The solving tap is kept for the
        // highest-numbered dial that has to move; a row with only ones would have none, hence the
        // assertion below.
        for (int k = 1; k <= dials; ++k)
            if (row.frame_arr[k - 1] > 1) last = k;
        ASSERT_NE(last, 0);

        if (row.gate != Gate::none) {
            tap(dial(last));
            EXPECT_EQ(dial(last).frame(), 1) << "a tap before the gate holds moved a dial";
        }
        // Board 1 alone is marked as zoomed, well away from where the taps land. The callback
        // below finds this same board by name and does not add a second.
        if (row.gate == Gate::boards1and2) {
            auto& b1 = spawn("probe", "board1", *game_, {-400, -400});
            b1.setField("clk", 1.0);
            tap(dial(last));
            EXPECT_EQ(dial(last).frame(), 1) << "one board of two opened the gate";
        }
        openGate(row.gate, *game_, [&](int n) {
            Clip* b = game_->child("board" + std::to_string(n));
            if (!b) b = &spawn("probe", "board" + std::to_string(n), *game_, {-400, -400});
            b->setField("clk", 1.0);
        });

        // A target of n takes n - 1 taps, and the last dial gets one fewer. For targets 3, 1, 4
        // the taps are 2, 0 and 2, leaving the dials on 3, 1 and 3; the solving tap then takes the
        // third to 4.
        for (int k = 1; k <= dials; ++k)
            for (int t = 1; t < row.frame_arr[k - 1] - (k == last ? 1 : 0); ++t) tap(dial(k));
        // Longer than the 300 ms opening, so a lock that solved too early would have shown its
        // outcome by now.
        stage_->advanceMs(400);
        EXPECT_TRUE(inputOn()) << "one tap short of the combination locked input";
        EXPECT_EQ(lock.frame(), 1);
        EXPECT_EQ(parent.frame(), 1);

        // A seen_c1 gate may already have raised this flag, so the plain solved frame is checked
        // for leaving it unchanged, not for it being false.
        const bool clueBefore = Data::seen_c[1];
        tap(dial(last));
        for (int k = 1; k <= dials; ++k) ASSERT_EQ(dial(k).frame(), row.frame_arr[k - 1]) << "dial b" << k;
        EXPECT_FALSE(inputOn()) << "input stays on after the solving tap";
        // 290 ms and then 15 more bracket the 300 ms end of the opening: input is still off at 290
        // and back on at 305.
        stage_->advanceMs(290);
        EXPECT_FALSE(inputOn()) << "input came back before 300 ms";
        EXPECT_EQ(parent.frame(), 1);
        stage_->advanceMs(15);
        EXPECT_TRUE(inputOn());

        switch (row.outcome) {
        case Outcome::openParent:
            // At least 2, not exactly 2, because the parent is playing and may have moved on
            // within the same advance.
            EXPECT_GE(parent.frame(), 2) << "the parent did not play from its frame 2";
            EXPECT_TRUE(parent.playing());
            EXPECT_EQ(lock.frame(), 1);
            break;
        case Outcome::solvedFrame:
            EXPECT_EQ(lock.frame(), 2);
            EXPECT_FALSE(lock.playing());
            EXPECT_EQ(Data::seen_c[1], clueBefore);
            break;
        case Outcome::solvedFrameClue1:
            EXPECT_EQ(lock.frame(), 2);
            EXPECT_TRUE(Data::seen_c[1]);
            break;
        case Outcome::clueBehindTap:
            EXPECT_EQ(lock.frame(), 2);
            EXPECT_FALSE(Data::seen_c[1]);
            // A frame is run on the solved frame before its m1 is looked up. The clue flag must
            // still be down until that clip is tapped.
            stage_->advanceFrames(1);
            ASSERT_TRUE(lock.child("m1"));
            tap(*lock.child("m1"));
            EXPECT_EQ(lock.frame(), 3);
            EXPECT_TRUE(Data::seen_c[1]);
            break;
        case Outcome::ownOpening:
            EXPECT_TRUE(lock.playing());
            // Forty frames are more than the run to frame 29 needs, so still being on 29 shows
            // that the animation waits there for the tap on m1.
            stage_->advanceFrames(40);
            EXPECT_EQ(lock.frame(), 29);
            ASSERT_TRUE(lock.child("m1"));
            tap(*lock.child("m1"));
            EXPECT_EQ(lock.frame(), lock.frameOf("end"));
            EXPECT_FALSE(lock.playing());
            break;
        }
        // Opened, the dials no longer answer.
        if (Clip* d = lock.child("b" + std::to_string(last)); d && d->frame() < d->totalFrames()) {
            // Tried only if the outcome's frame still has this dial and the dial has a later frame
            // to move to.
            const int before = d->frame();
            tap(*d);
            EXPECT_EQ(d->frame(), before) << "an opened lock's dial still moves";
        }
    }
}

}  // namespace
}  // namespace lk
