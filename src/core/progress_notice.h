// The short notice the game shows over play about the player's progress: a
// store that was restored from its backup or could not be read at all, a
// save that failed, another game holding the data folder. It is the
// library's `notice_mc` (a card at the top of the stage with the text
// fields `title` and `detail`), added to the root as `noticeMc` the first
// time one is shown, above everything and deaf to input, so play goes on
// under it. It fades in, stays kShownMs and fades out; one that comes while
// another shows waits its turn. GameRoot owns it.
#pragma once

#include <deque>
#include <string>
#include <utility>

namespace lk {

class Clip;

class ProgressNotice {
public:
    static constexpr const char* kSymbol = "notice_mc";
    static constexpr const char* kInstance = "noticeMc";
    static constexpr double kShownMs = 4000;

    explicit ProgressNotice(Clip& root) : root_(root) {}
    // Shows `title` over `detail` now, or after the notices before it.
    void show(std::string title, std::string detail);

private:
    Clip* clip();  // made on first use; null when the library has no notice
    void showNext();
    void fadeOut();

    Clip& root_;
    std::deque<std::pair<std::string, std::string>> waiting_;
    bool showing_ = false;
    bool missingTold_ = false;
};

}  // namespace lk
