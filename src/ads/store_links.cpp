/*
 * Binds button classes to the store links of the current launch. registerClasses() turns each
 * table row into a factory carrying an index, and attach() gives the clip a frame 1 action that
 * either hides it or hooks up the click. The click looks the link up again through the stage's
 * GameRoot before opening it.
 */
#include "ads/store_links.h"

#include <cassert>
#include <cstring>
#include <memory>

#include "ads/game_settings.h"
#include "core/game_root.h"
#include "runtime/stage.h"

namespace lk {

namespace {

// Class of the button -> its key among the store settings.
struct Row {
    const char* className;
    const char* key;
};
constexpr Row kStoreButtons[] = {
    {"Symbol11copy50_145", "game1"}, {"Symbol14copy32_174", "game2"}, {"Symbol201copy_128", "maker"},
    {"Symbol7copy41_129", "game3"},  {"Symbol8copy32_137", "game4"},  {"Symbol9copy49_140", "game5"},
};

int indexOf(const char* key) {
    for (int i = 0; i < kStoreLinkCount; ++i)
        if (std::strcmp(kStoreLinkKeys[i], key) == 0) return i;
    return -1;
}

}  // namespace

void StoreLink::registerClasses(ClassRegistry& registry) {
    for (const Row& row : kStoreButtons) {
        const int index = indexOf(row.key);
        // Each key in the table must also stand in kStoreLinkKeys, because the index found here
        // later subscripts storeLinks directly.
        assert(index >= 0 && "a store button names a key missing from kStoreLinkKeys");
        registry.add(row.className, {{}, 1, {}}, [index] { return std::make_unique<StoreLink>(index); });
    }
}

void StoreLink::attach(Clip& self) {
    self_ = &self;
    self.setFrameAction(1, [this] {
        if (link().empty()) {
            self_->setVisible(false);
            return;
        }
        self_->on(EventType::Click, [this](Event&) { gamead_fun(); }, "gamead_fun");
    });
}

// Outside the game (a stage whose root is not the game's) there are no settings, so no link.
const std::string& StoreLink::link() const {
    // Static because link() returns a reference, which has to outlive the call.
    static const std::string kNone;
    const GameRoot* root = GameRoot::of(self_->stage());
    return root ? root->environment().storeLinks[index_] : kNone;
}

void StoreLink::gamead_fun() {
    const std::string& url = link();
    if (!url.empty()) self_->stage().services().openUrl(url);
}

}  // namespace lk
