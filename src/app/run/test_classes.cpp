/*
 * Attaching one of these behaviours hooks callbacks onto its clip, and all but the timer turn what
 * later happens into words appended to a single text field on the stage's root. Attaching opens
 * that field first, and every later entry goes through the same helper, so entries from different
 * clips stand in the order they happened. The timer keeps out of the log and counts on its own
 * clip. Settings are read from the clip's fields when an event comes, not at attach, so a changed
 * field counts from the next event.
 */
#include "app/run/test_classes.h"

#include <memory>
#include <string>

#include "runtime/stage.h"

namespace lk {

namespace {

void appendLog(Stage& stage, const std::string& entry) {
    if (!stage.started()) return;  // a clip of the document's own root, still being built
    Clip& root = stage.root();
    const Value& v = root.field("log");
    // Anything but a string counts as an empty log. The text is copied out before setField
    // replaces the field that v refers to.
    std::string log = std::holds_alternative<std::string>(v) ? std::get<std::string>(v) : std::string();
    if (!log.empty()) log += ' ';
    root.setField("log", log + entry);
}

// The log exists once a test clip does, so a script can expect it empty.
void openLog(Stage& stage) {
    // Only an unset field is filled, so a test clip attached later does not wipe what earlier ones
    // logged.
    if (stage.started() && std::holds_alternative<std::monostate>(stage.root().field("log")))
        stage.root().setField("log", std::string());
}

class TestRecorder final : public Behaviour {
public:
    void attach(Clip& self) override {
        openLog(self.stage());
        Clip* me = &self;
        struct Row {
            EventType type;
            const char* what;
        };
        static const Row kEvents[] = {
            {EventType::Press, "press"}, {EventType::Release, "release"},
            {EventType::Click, "click"}, {EventType::ReleaseOutside, "outside"},
            {EventType::Swipe, "swipe"},
        };
        for (const auto& row : kEvents) {
            std::string what = row.what;
            self.on(row.type, [me, what](Event& e) {
                std::string entry = me->name() + ":" + what;
                // An offset of exactly 0 would log as -1.
                if (e.type == EventType::Swipe) entry += e.offsetX > 0 ? "+1" : "-1";
                appendLog(me->stage(), entry);
                if (me->field("stop") == Value{true}) e.stopped = true;
            });
        }
    }
};

class TestSequence final : public Behaviour {
public:
    void attach(Clip& self) override {
        openLog(self.stage());
        // Does nothing while the document's root is still being built, so clips made with it log
        // no "made".
        appendLog(self.stage(), self.name() + ":made");
        Clip* me = &self;
        // Frames count from 1 and f is captured by value: a three-frame clip "door" logs door:1,
        // door:2 and door:3 as it enters them.
        for (int f = 1; f <= self.totalFrames(); ++f)
            self.setFrameAction(f, [me, f] { appendLog(me->stage(), me->name() + ":" + std::to_string(f)); });
    }
};

class TestTweener final : public Behaviour {
public:
    void attach(Clip& self) override {
        openLog(self.stage());
        Clip* me = &self;
        self.on(EventType::Click, [me](Event&) {
            const Value& p = me->field("prop");
            const std::string prop = std::holds_alternative<std::string>(p) ? std::get<std::string>(p) : "x";
            TweenProp which = TweenProp::X;
            if (prop == "y") which = TweenProp::Y;
            else if (prop == "rotation") which = TweenProp::Rotation;
            else if (prop != "x") {
                me->stage().warn("TestTweener " + me->name() + ": prop '" + prop + "' is not x, y or rotation");
                return;
            }
            Stage& stage = me->stage();
            // Built at the click, so the callback needs the stage and this text but not the clip.
            const std::string done = me->name() + ":done-" + prop;
            stage.tween(
                *me, {{which, me->number("to")}}, me->number("secs", 1), [&stage, done] { appendLog(stage, done); },
                Easing::Linear);
        });
    }
};

class TestTimer final : public Behaviour {
public:
    void attach(Clip& self) override {
        Clip* me = &self;
        me->setField("fired", 0.0);
        self.on(EventType::Click, [this, me](Event&) {
            Stage& stage = me->stage();
            // timer_ keeps its id after a single firing, so the id alone does not mean running.
            // Once the timer has run out, a click starts a new one.
            if (timer_ && stage.timers().active(timer_)) {
                stage.timers().cancel(timer_);
                timer_ = 0;
                return;
            }
            auto fire = whileAlive(*me, [me] { me->setField("fired", me->number("fired") + 1); });
            const double ms = me->number("ms", 300);
            timer_ = me->field("repeat") == Value{true} ? stage.every(ms, fire) : stage.after(ms, fire);
        });
    }

private:
    int timer_ = 0;
};

template <class T>
BehaviourFactory make() {
    return [] { return std::make_unique<T>(); };
}

}  // namespace

void registerTestClasses(ClassRegistry& registry) {
    registry.add("TestRecorder", {}, make<TestRecorder>());
    registry.add("TestSequence", {}, make<TestSequence>());
    registry.add("TestTweener", {}, make<TestTweener>());
    registry.add("TestTimer", {}, make<TestTimer>());
}

}  // namespace lk
