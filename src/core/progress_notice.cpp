#include "core/progress_notice.h"

#include "runtime/stage.h"

namespace lk {

namespace {
constexpr double kFadeInS = 0.25, kFadeOutS = 0.4;
}

Clip* ProgressNotice::clip() {
    if (Clip* c = root_.child(kInstance)) return c;
    Stage& stage = root_.stage();
    if (!stage.findSymbol(kSymbol)) {
        // The message itself went to the log already.
        if (!missingTold_) stage.warn(std::string("the library has no ") + kSymbol + "; notices are not shown");
        missingTold_ = true;
        return nullptr;
    }
    Clip* c = root_.addChild(stage.create(kSymbol, kInstance));
    c->setMouseEnabled(false);  // a notice never takes a tap meant for the room
    c->setMouseChildren(false);
    c->setVisible(false);
    return c;
}

void ProgressNotice::show(std::string title, std::string detail) {
    waiting_.emplace_back(std::move(title), std::move(detail));
    if (!showing_) showNext();
}

void ProgressNotice::showNext() {
    Clip* c = waiting_.empty() ? nullptr : clip();
    if (!c) {
        waiting_.clear();
        showing_ = false;
        return;
    }
    showing_ = true;
    auto [title, detail] = std::move(waiting_.front());
    waiting_.pop_front();
    if (Clip* t = c->child("title")) t->setText(std::move(title));
    if (Clip* d = c->child("detail")) d->setText(std::move(detail));
    root_.toTop(c);  // above whatever was added since
    c->setVisible(true);
    c->setAlpha(0);
    // Guarded by the root, which owns this notice and the clip.
    root_.stage().tween(*c, {{TweenProp::Alpha, 1}}, kFadeInS);
    root_.stage().after(kShownMs, whileAlive(root_, [this] { fadeOut(); }));
}

void ProgressNotice::fadeOut() {
    Clip* c = root_.child(kInstance);
    if (!c) return;
    root_.stage().tween(*c, {{TweenProp::Alpha, 0}}, kFadeOutS, whileAlive(root_, [this] {
        if (Clip* shown = root_.child(kInstance)) shown->setVisible(false);
        showNext();
    }));
}

}  // namespace lk
