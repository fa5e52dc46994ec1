/*
 * Builds the stand-alone scene and the glow that lights one of its clips.
 */
#include "app/shared/showcase.h"

namespace lk {

GlowFilter highlightGlow() {
    GlowFilter g;
    g.color = {1.0f, 0.82f, 0.35f, 1};
    g.alpha = 0.9f;
    g.blurX = g.blurY = 14;
    g.strength = 2;
    g.quality = 2;
    return g;
}

bool showShowcase(Stage& stage) {
    // Checked before anything is created, so a failure leaves the root untouched.
    if (!stage.findSymbol("showcase")) {
        stage.warn("the library has no 'showcase' symbol; the stage stays empty");
        return false;
    }
    auto scene = stage.create("showcase");
    scene->setName("showcase");
    scene->setX(stage.width() / 2.0);
    scene->setY(stage.height() / 2.0);
    stage.root().addChild(scene);
    // The clip is optional: a scene without it is still shown and counts as success.
    if (Clip* lamp = scene->child("glowing")) lamp->setFilters({highlightGlow()});
    return true;
}

}  // namespace lk
