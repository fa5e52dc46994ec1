/*
 * Fills one registry by running the screen, ad and placed-class registrations in that order.
 */
#include "app/assembly/game_classes.h"

#include "ads/ad_classes.h"
#include "game/screen_classes.h"
#include "puzzles/puzzle_classes.h"

namespace lk {

void registerGameClasses(ClassRegistry& r) {
    registerScreenClasses(r);
    registerAdClasses(r);
    registerPlacedClasses(r);
}

}  // namespace lk
