// gameMc (class Symbol330_1): the whole visible game apart from the root's
// overlays. Each frame is a screen: 1 "menu", 2 "moregame", 3 "inst" (level
// select), 4..103 the levels "s1".."s100", 105 "reset" (the same level again)
// and 106 "reset2" (the next level). This file holds the screen flow, the
// level select, progression and the game timer; items, item-use rules and
// board zoom are further operations of the same clip in their own files.
#pragma once

#include <string>

#include "runtime/clip.h"
#include "runtime/events.h"

namespace lk {

class Stage;

class GameMc : public Behaviour {
public:
    static constexpr int kFirstLevelFrame = 4;  // level N is frame N + 3
    static constexpr int kLevels = 100;
    static constexpr double kPageWidth = 480;
    static constexpr double kFirstPageX = 960;   // level_mc's x showing page 1
    static constexpr double kLastPageX = -480;

    static GameMc* of(Stage& stage);  // null before the game exists
    void attach(Clip& self) override;
    Clip& clip() const { return *self_; }

    double num_x = 0;      // target x of the page movement in progress
    bool clicked = false;  // a drag of an item is in progress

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

    Clip* self_ = nullptr;
    int gameTimer_ = 0;  // the one game timer, started on the first visit to the level select
};

}  // namespace lk
