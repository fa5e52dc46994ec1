// gameMc (class Symbol330_1): the whole visible game apart from the root's
// overlays. Each frame is a screen: 1 "menu", 2 "moregame", 3 "inst" (level
// select), 4..103 the levels "s1".."s100", 105 "reset" (the same level again)
// and 106 "reset2" (the next level). This file holds the screen flow, the
// level select, progression and the game timer; the inventory
// (inventory.cpp, with the item-use rules of item_rules.cpp) and board zoom
// (board_zoom.cpp) are further operations of the same clip.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "core/game_root.h"
#include "runtime/clip.h"
#include "runtime/events.h"

namespace lk {

class RuleTable;
class Stage;

class GameMc : public Behaviour, public LevelEntryListener {
public:
    static constexpr int kFirstLevelFrame = 4;  // level N is frame N + 3
    static constexpr int kLevels = 100;
    static constexpr double kPageWidth = 480;
    static constexpr double kFirstPageX = 960;   // level_mc's x showing page 1
    static constexpr double kLastPageX = -480;

    // `rules`: the item-use rules a release of an item is held against.
    explicit GameMc(std::shared_ptr<const RuleTable> rules) : rules_(std::move(rules)) {}
    static GameMc* of(Stage& stage);  // null before the game exists
    void attach(Clip& self) override;
    Clip& clip() const { return *self_; }

    double num_x = 0;      // target x of the page movement in progress

    // ---- Items and inventory (inventory.cpp) ----------------------------
    bool clicked = false;         // a drag of an item is in progress
    std::weak_ptr<Clip> iobj;     // the slot the item is dragged from
    std::weak_ptr<Clip> dragmc;   // the drag proxy (tweenMc); empty when no drag runs
    void objtake(Clip& ob, int item);  // from a pick-up's frame 1: present and tappable, or hidden if taken
    void ontake(Event& e);        // tap on a registered object
    void inv_fun(Event& e);       // press on a slot
    void upFun(Event& e);         // release anywhere on the stage
    void upFun1(Event& e);        // the pointer left the stage
    static constexpr int kSlots = 3;

    // ---- Board zoom (board_zoom.cpp) ------------------------------------
    std::weak_ptr<Clip> mclip;    // the board being zoomed or last zoomed
    double mclip_width = 0, mclip_height = 0;  // the size being computed for it
    void zoom_listener() override;  // from solve_reset: arm every board of the level
    void on_down(Event& e);       // press on a board
    void on_zoom();               // the board reached the centre: grow it
    void zoom_end();              // a zoom step is over: input on
    void zoom_out();              // tap on the close control
    void off_zoom();              // the board has shrunk: move it back

    void more_fun();
    void start_fun();
    void btnfun();   // page back
    void btnfun1();  // page forward
    void onSwipe(Event& e);
    void cl_fun();   // end of a page movement
    void onclk(Event& e);
    void board_null_fun();
    void gonext_fun();
    void door_open_fun();
    void timerfn();
    void remote_fun();

    // The number after the first letter of a level label ("s12" -> 12); 0 when there is none.
    static int levelNumber(const std::string& label);

private:
    void menuFrame();
    void moregameFrame();
    void instFrame();
    void levelFrame(int level);
    void resetFrame();
    void reset2Frame();
    void movePage(int offset);  // +1 back towards page 1, -1 forward
    void openButtons(Clip& levelMc);
    Clip* firstEmptySlot() const;
    void finishGrowth(Clip& board);

    std::shared_ptr<const RuleTable> rules_;
    Clip* self_ = nullptr;
    int gameTimer_ = 0;  // the one game timer, started on the first visit to the level select
};

}  // namespace lk
