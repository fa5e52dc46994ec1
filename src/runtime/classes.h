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
        std::string name;  // the symbol's class name, as the library and level files spell it
        ClassContract contract;
        BehaviourFactory factory;
        std::string id;  // the readable id of records, walkthroughs and messages ("" until named)
    };
    void add(std::string name, ClassContract contract, BehaviourFactory factory);
    const Entry* find(const std::string& name) const;
    const std::map<std::string, Entry>& entries() const { return entries_; }

    // Gives class `name` its readable id. False when there is no such class,
    // or when the id already names another class (the first keeps it).
    bool setId(const std::string& name, const std::string& id);
    const Entry* findById(const std::string& id) const;
    // The id of a class, or its class name when it has none.
    std::string idOf(const std::string& name) const;
    // Up to `count` known ids closest to `id` (by edit distance), for the
    // message about an id that names nothing.
    std::vector<std::string> nearestIds(const std::string& id, std::size_t count = 3) const;

private:
    std::map<std::string, Entry> entries_;
    std::map<std::string, std::string> byId_;  // id -> class name
};

}  // namespace lk
