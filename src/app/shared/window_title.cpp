/*
 * Derives the title from the game clip's current frame label, falling back to the bare name.
 */
#include "app/shared/window_title.h"

#include <charconv>

namespace lk {

std::string windowTitle(Stage& stage) {
    std::string title = "Latchkey";
    if (!stage.started()) return title;
    const Clip* game = stage.root().child("gameMc");
    if (!game) return title;
    // Rooms are the frames labelled "s1" to "s100".
    const std::string& label = game->label();
    int room = 0;
    if (label.size() > 1 && label[0] == 's') {
        auto [end, ec] = std::from_chars(label.data() + 1, label.data() + label.size(), room);
        // The whole rest must be a number: "s12" gives 12, "s12b" gives 0. A negative one fails
        // the check below.
        if (ec != std::errc{} || end != label.data() + label.size()) room = 0;
    }
    if (room >= 1) title += " - Room " + std::to_string(room);
    return title;
}

}  // namespace lk
