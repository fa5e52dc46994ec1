// The rules table as read from rules.json, and how a release is held against it.
#include "game/item_rules.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/game_mc.h"
#include "game/items.h"
#include "game/tables.h"
#include "runtime/loader_json.h"
#include "runtime/stage.h"

namespace lk {

namespace {

using Json = nlohmann::json;

// readRule picks an effect's action from this list, so a new RuleAction needs an entry here as
// well as a case in apply.
constexpr EnumName<RuleAction> kRuleActions[] = {
    {RuleAction::PlayFrom2, "PlayFrom2"},
    {RuleAction::Switch2, "Switch2"},
    {RuleAction::PlayOn, "PlayOn"},
};

// A dotted path of instance names from the game clip ("board3.m1").
bool clipPath(const std::string& path) {
    // A leading, trailing or doubled dot would leave an empty instance name in the path, as in
    // "board3..m1".
    if (path.empty() || path.size() > 200 || path.front() == '.' || path.back() == '.' ||
        path.find("..") != std::string::npos)
        return false;
    // Spaces and control characters are refused. Where char is signed, the bytes of non-ASCII
    // letters compare as negative and are refused too.
    return std::all_of(path.begin(), path.end(), [](char c) { return c > ' ' && c != '#'; });
}

// The clip path at `key` of the object `o` (a part of the row `r`), or "" after a fault.
std::string pathIn(RowReader& r, const Json& o, const char* part, const char* key) {
    auto it = o.find(key);
    // The order matters: the iterator must be valid before it is read, and get<std::string> throws
    // on a value that is not a string.
    if (it == o.end() || !it->is_string() || !clipPath(it->get<std::string>())) {
        r.fault(std::string(part) + "." + key + " is missing or not a clip path such as \"board1.m1\"");
        return {};
    }
    return it->get<std::string>();
}

// A fault leaves the condition empty or half filled. That does no harm, because readRuleTable
// drops the whole row once r.ok() is false.
RuleCondition readCondition(RowReader& r) {
    RuleCondition when;
    if (!r.has("when")) {
        r.fault("has no field 'when' (null for none)");
        return when;
    }
    const Json* w = r.field("when");
    // The default condition has an empty clip, which tryItemRules takes as no precondition.
    if (w->is_null()) return when;
    if (!w->is_object()) {
        r.fault("when is neither null nor an object");
        return when;
    }
    when.clip = pathIn(r, *w, "when", "clip");
    const auto frame = w->find("frame");
    const auto label = w->find("label");
    // The two tests are equal when both fields are absent or both are present, and either case is
    // a fault.
    if ((frame == w->end()) == (label == w->end())) {
        r.fault("when needs a frame or a label, not both");
    } else if (frame != w->end()) {
        // The range is tested as long long, before the value is narrowed to int: 4294967297 would
        // otherwise wrap to 1 and pass. Frames start at 1 because holds takes 0 to mean that the
        // label decides.
        if (!frame->is_number_integer() || frame->get<long long>() < 1 || frame->get<long long>() > 100000)
            r.fault("when.frame is not a frame number");
        else when.frame = frame->get<int>();
    } else if (!label->is_string() || label->get_ref<const std::string&>().empty()) {
        r.fault("when.label is not a frame label");
    } else {
        when.label = label->get<std::string>();
    }
    return when;
}

// Reading goes on after most faults, so one run can report several in the same row. The result is
// only fit for use while r.ok() holds.
ItemRule readRule(RowReader& r, const ItemTable& items) {
    ItemRule rule;
    rule.where = r.where();
    rule.level = r.integer("level", 1, kRuleLevels);
    for (const std::string& id : r.texts("items", 8)) {
        const int item = items.itemOfId(id);
        // itemOfId answers 0 for an unknown id. The 0 is still pushed, but the row is already
        // faulted.
        if (!item) r.fault("items: no item has the id '" + clipQuoted(id) + "'");
        rule.items.push_back(item);
    }
    // Asked only while the row has no fault, so that an earlier fault does not bring this second
    // message with it.
    if (r.ok() && rule.items.empty()) r.fault("items is empty, so the rule would never fire");
    rule.target = r.text("target", /*mayBeEmpty=*/true);
    // An empty target means released anywhere, but clipPath refuses an empty path, so it is let
    // through first.
    if (!rule.target.empty() && !clipPath(rule.target))
        r.fault("target '" + clipQuoted(rule.target) + "' is not a clip path such as \"board1\"");
    rule.when = readCondition(r);
    if (const Json* effects = r.list("effects", 4)) {
        for (const Json& e : *effects) {
            if (!e.is_object()) {
                r.fault("an effect is not an object {clip, action}");
                break;
            }
            RuleEffect effect;
            effect.clip = pathIn(r, e, "effects", "clip");
            auto action = e.find("action");
            effect.action = r.pick(action != e.end() && action->is_string() ? action->get<std::string>() : "",
                                   "effects.action", kRuleActions);
            rule.effects.push_back(std::move(effect));
        }
        if (r.ok() && rule.effects.empty()) r.fault("effects is empty, so the rule would do nothing");
    }
    return rule;
}

// For a clip on frame 5, PlayFrom2 and Switch2 both jump back to frame 2, while PlayOn carries on
// from 5.
void apply(Clip& clip, RuleAction action) {
    switch (action) {
    case RuleAction::PlayFrom2: clip.gotoAndPlay(2); break;
    case RuleAction::Switch2: clip.gotoAndStop(2); break;
    case RuleAction::PlayOn: clip.play(); break;
    }
}

// The clip a rule names, or null after telling which room lacks it.
Clip* ruleClip(Clip& game, std::string_view path, const ItemRule& rule, int item) {
    Clip* c = game.find(path);
    if (!c)
        game.stage().warn("level s" + std::to_string(rule.level) + ": the rule for item " + std::to_string(item) +
                          " needs gameMc." + std::string(path) + ", which the room does not have");
    return c;
}

// A frame above 0 takes precedence over the label; readCondition fills in at most one of the two.
bool holds(const Clip& clip, const RuleCondition& when) {
    return when.frame > 0 ? clip.frame() == when.frame : clip.label() == when.label;
}

}  // namespace

RuleTable::RuleTable(std::vector<ItemRule> rules) : rules_(std::move(rules)) {
    // The sort must be stable: rules of one level are tried in file order.
    std::stable_sort(rules_.begin(), rules_.end(),
                     [](const ItemRule& a, const ItemRule& b) { return a.level < b.level; });
    // Indices run from 0 to 71. Slot 0 is unused, and slot 71 is the end of level 70, so ofLevel
    // can read start_[level + 1] for every level it accepts.
    start_.assign(kRuleLevels + 2, 0);
    std::size_t i = 0;
    // Rules at levels 1, 1 and 3 give start_[1] = 0, start_[2] = 2, start_[3] = 2 and start_[4] =
    // 3. Level 2 then spans 2 to 2, which is empty.
    for (int level = 1; level <= kRuleLevels + 1; ++level) {
        while (i < rules_.size() && rules_[i].level < level) ++i;
        start_[level] = i;
    }
}

std::span<const ItemRule> RuleTable::ofLevel(int level) const {
    // A default-constructed table has no start_ entries to index, so it has to be caught here.
    if (level < 1 || level > kRuleLevels || start_.empty()) return {};
    // The span points into rules_, so it must not outlive the table or be kept across an
    // assignment to it.
    return std::span<const ItemRule>(rules_).subspan(start_[level], start_[level + 1] - start_[level]);
}

RuleTable readRuleTable(const GameTables& tables, const ItemTable& items, std::vector<std::string>& problems) {
    std::vector<ItemRule> rules;
    forEachRow(tables, "rules", "rules", problems, [&](RowReader& r) {
        ItemRule rule = readRule(r, items);
        if (r.ok()) rules.push_back(std::move(rule));
    });
    return RuleTable(std::move(rules));
}

// Rules are tested one after another, not all up front, so the effects of one rule run before the
// tests of the next.
bool tryItemRules(const RuleTable& rules, Clip& game, int item, const Clip& proxy) {
    bool fired = false;
    for (const ItemRule& rule : rules.ofLevel(GameMc::levelNumber(game.label()))) {
        if (!rule.takes(item)) continue;
        if (!rule.when.clip.empty()) {
            // The condition is tested before the target, so a missing target is reported only when
            // the condition holds.
            const Clip* c = ruleClip(game, rule.when.clip, rule, item);
            if (!c || !holds(*c, rule.when)) continue;
        }
        if (!rule.target.empty()) {
            const Clip* t = ruleClip(game, rule.target, rule, item);
            if (!t || !t->hitTestObject(proxy)) continue;
        }
        // Every clip the effects move must be there before any moves.
        std::vector<Clip*> moved(rule.effects.size(), nullptr);
        // The loop does not stop at the first missing clip, so each one gets its own warning.
        bool complete = true;
        for (size_t i = 0; i < rule.effects.size(); ++i)
            if (!(moved[i] = ruleClip(game, rule.effects[i].clip, rule, item))) complete = false;
        if (!complete) continue;
        for (size_t i = 0; i < rule.effects.size(); ++i)
            if (moved[i]) apply(*moved[i], rule.effects[i].action);
        fired = true;
    }
    return fired;
}

}  // namespace lk
