// The six store buttons placed on the game's screens: five open the store
// pages of the maker's other games, one the maker's own page. Each class is
// one row of a table naming its store setting; a button whose setting is
// empty hides itself, so a build without store pages shows no dead buttons.
#pragma once

#include <string>

#include "runtime/classes.h"
#include "runtime/clip.h"

namespace lk {

class StoreLink : public Behaviour {
public:
    explicit StoreLink(int index) : index_(index) {}
    void attach(Clip& self) override;
    void gamead_fun();

    // Adds the six classes, each bound to its store link.
    static void registerClasses(ClassRegistry& registry);

private:
    const std::string& link() const;  // this launch's checked link; "" for none

    Clip* self_ = nullptr;
    int index_;  // into GameEnvironment::storeLinks
};

}  // namespace lk
