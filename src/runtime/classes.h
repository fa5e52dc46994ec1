// The registry that binds behaviour classes to symbols by class name, with
// what each class expects of its symbol. The game layer fills it at start-up;
// the stage uses it to attach behaviours and the validator to check art.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace lk {

class Behaviour;

// One named child a class reaches by name.
struct ChildRequirement {
    enum class Kind { Clip, Text, Any };
    std::string name;
    Kind kind = Kind::Clip;
    std::string className;  // when set, the child's symbol must be bound to this class
};

struct ClassContract {
    std::vector<ChildRequirement> children;  // must be placed on some frame of the symbol
    int minFrames = 1;                       // the largest frame number the class goes to
    std::vector<std::string> labels;         // frame labels the class goes to
    std::vector<std::string> sets;  // the game's flags the class raises, by name (the game's room checks read them)
    std::string gate;  // the game's gate a tap on the class waits for, by name ("" for none)
};

using BehaviourFactory = std::function<std::unique_ptr<Behaviour>()>;

class ClassRegistry {
public:
    struct Entry {
        std::string name;
        ClassContract contract;
        BehaviourFactory factory;
    };
    void add(std::string name, ClassContract contract, BehaviourFactory factory);
    const Entry* find(const std::string& name) const;
    const std::map<std::string, Entry>& entries() const { return entries_; }

private:
    std::map<std::string, Entry> entries_;
};

}  // namespace lk
