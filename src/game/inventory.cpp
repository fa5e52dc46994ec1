// GameMc, its inventory: pick-up objects registered by their clips, the three
// slots `inv1`..`inv3` (frame N shows item N, the frame labelled "end" is
// empty), and the drag of an item out of a slot with its proxy picture
// `tweenMc`. What a release does to the room is decided by the item-use rules.
#include <string>

#include "core/data.h"
#include "core/game_root.h"
#include "game/game_mc.h"
#include "game/item_rules.h"
#include "runtime/stage.h"

namespace lk {

namespace {

constexpr const char* kEmptyLabel = "end";

bool slotEmpty(const Clip& slot) { return slot.frameLabel() == kEmptyLabel; }

}  // namespace

// ---- Pick-up objects --------------------------------------------------------

void GameMc::objtake(Clip& ob, int item) {
    const std::string key = "t" + std::to_string(item);
    const auto taken = Data::get(key);
    if (taken && std::holds_alternative<bool>(*taken) && std::get<bool>(*taken)) {
        ob.setVisible(false);
        return;
    }
    ob.on(EventType::Click, whileAlive(*self_, [this](Event& ev) { ontake(ev); }), "ontake");
    ob.setField("pos", double(item));
    ob.setField("taken_str", key);
}

Clip* GameMc::firstEmptySlot() const {
    for (int n = 1; n <= kSlots; ++n)
        if (Clip* s = self_->child("inv" + std::to_string(n)); s && slotEmpty(*s)) return s;
    return nullptr;
}

// The slot is found before anything changes: with all three slots full the
// object stays where it is, untaken and still tappable, so no item is lost.
void GameMc::ontake(Event& e) {
    Clip* ob = e.currentTarget;
    if (!ob) return;
    Clip* slot = firstEmptySlot();
    if (!slot) return;
    const double pos = ob->number("pos");
    const Value& key = ob->field("taken_str");
    if (std::holds_alternative<std::string>(key)) Data::set(std::get<std::string>(key), Value{true});
    ob->off(EventType::Click, "ontake");
    ob->setVisible(false);
    if (GameRoot* root = GameRoot::of(self_->stage())) root->playSound("click_snd");
    slot->setField("val", pos);
    slot->gotoAndStop(static_cast<int>(pos));
    slot->on(EventType::Press, whileAlive(*self_, [this](Event& ev) { inv_fun(ev); }), "inv_fun");
}

// ---- Dragging an item ---------------------------------------------------------

void GameMc::inv_fun(Event& e) {
    Clip* slot = e.currentTarget;
    if (!slot || slotEmpty(*slot)) return;
    Stage& stage = self_->stage();
    iobj = slot->weak();
    clicked = true;
    stage.on(EventType::Leave, whileAlive(*self_, [this](Event& ev) { upFun1(ev); }), "upFun1");
    stage.on(EventType::Release, whileAlive(*self_, [this](Event& ev) { upFun(ev); }), "upFun");

    auto proxy = stage.create("tweenMc");
    proxy->setName("tweenMc");
    proxy->gotoAndStop(static_cast<int>(slot->number("val")));
    // The picture under the finger only follows it; what lies beneath it
    // keeps taking the pointer.
    proxy->setMouseEnabled(false);
    proxy->setMouseChildren(false);
    const Point at = self_->globalToLocal(e.stage);
    proxy->setX(at.x);
    proxy->setY(at.y);
    self_->addChild(proxy);
    stage.startDrag(*proxy);
    dragmc = proxy;
    slot->gotoAndStop(kEmptyLabel);
}

void GameMc::upFun(Event&) {
    auto proxy = dragmc.lock();
    if (!proxy) return;
    self_->stage().stopDrag();
    clicked = false;
    // The slot is gone when the level changed under the finger; the item
    // belonged to that visit and goes with it.
    auto slot = iobj.lock();
    const int item = slot ? static_cast<int>(slot->number("val")) : 0;
    const bool used = slot && slot->onStage() && rules_ && tryItemRules(*rules_, *self_, item, *proxy);
    proxy->removeFromParent();
    dragmc.reset();
    if (slot && !used) slot->gotoAndStop(item);
}

void GameMc::upFun1(Event&) {
    if (!clicked) return;
    self_->stage().stopDrag();
    if (auto proxy = dragmc.lock()) proxy->removeFromParent();
    dragmc.reset();
    clicked = false;
    if (auto slot = iobj.lock()) slot->gotoAndStop(static_cast<int>(slot->number("val")));
}

}  // namespace lk
