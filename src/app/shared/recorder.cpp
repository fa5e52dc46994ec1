/*
 * Turns input notes into the lines of a replayable script. The calls go open, begin, note for each
 * input, then finish, and the stage must outlive them because its tick count is read at each step.
 * Time is written as the difference from the last tick written, just before the input it leads up
 * to. A failed write is remembered, stops further lines and is reported at the end.
 */
#include "app/shared/recorder.h"

#include <cmath>
#include <cstdio>

namespace lk {

namespace {

// Stage points come in hundredths of a pixel (the pointer router rounds
// them); two decimals give back the same number.
std::string coordinate(double v) {
    char buf[32];
    // Trailing zeros go, then a bare point: 12.50 becomes "12.5" and 3.00 becomes "3". The loop
    // ends at the point at the latest, so it cannot eat the zeros of 100.00. A tiny negative such
    // as -0.001 prints as "-0.00", shrinks to "-0" and is written as "0".
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string s = buf;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        // A script line ends at a line break; the store never holds one a
        // player typed, but a damaged value must not break the script.
        out += (c == '\n' || c == '\r') ? ' ' : c;
    }
    return out + "\"";
}

}  // namespace

std::string scriptValue(const Value& v) {
    if (const double* d = std::get_if<double>(&v)) {
        // The 1e15 limit keeps the cast within long long and sends infinities to the branch below,
        // since they equal their own floor.
        if (*d == std::floor(*d) && std::abs(*d) < 1e15) return std::to_string(static_cast<long long>(*d));
        char buf[40];
        // Seventeen significant digits are enough to read back the identical double.
        std::snprintf(buf, sizeof buf, "%.17g", *d);
        return buf;
    }
    if (const bool* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
    if (const std::string* s = std::get_if<std::string>(&v)) return quoted(*s);
    // A value that is neither number, boolean nor text is written as empty text.
    return "\"\"";
}

Recorder::Start describeStart(GameBridge& bridge, const std::string& ads, uint64_t seed, bool sound) {
    Recorder::Start start;
    start.ads = ads;
    start.seed = seed;
    start.sound = sound;
    start.store.emplace_back("game_level", bridge.storeValue("game_level").value_or(Value{1.0}));
    // Unlike the level, a missing "saved" entry gets no line at all.
    if (auto saved = bridge.storeValue("saved")) start.store.emplace_back("saved", *saved);
    return start;
}

std::string Recorder::open(const std::filesystem::path& file) {
    file_ = file;
    // Binary mode keeps line ends the same on every platform; an existing recording of that name
    // is replaced.
    out_.open(file, std::ios::binary | std::ios::trunc);
    if (!out_) return "cannot write the recording " + file.string();
    return {};
}

void Recorder::line(const std::string& text) {
    if (failed_) return;
    out_ << text << '\n';
    out_.flush();
    // Checked after the flush, so an error the buffer was hiding shows up on this line.
    failed_ = !out_;
}

void Recorder::begin(const Start& start, const Stage& stage) {
    stage_ = &stage;
    lastTick_ = stage.tickCount();
    line("# A game of Latchkey as it was played, recorded by latchkey --record.");
    line("# Play it again with: latchkey-run " + file_.filename().string());
    line("ads " + start.ads);
    if (!start.sound) line("sound none");
    line("seed " + std::to_string(start.seed));
    for (const auto& [key, value] : start.store) line("store " + key + " " + scriptValue(value));
    line("start");
}

void Recorder::waitSinceLast() {
    const uint64_t now = stage_->tickCount();
    // With the last tick at 40 and the clock at 55 this writes "wait 15f"; inputs within one frame
    // get no wait between them.
    if (now > lastTick_) line("wait " + std::to_string(now - lastTick_) + "f");
    lastTick_ = now;
}

void Recorder::note(const InputNote& input) {
    // Without a stage there is no clock to measure from, so notes before begin() are dropped.
    if (!stage_) return;
    waitSinceLast();
    const std::string at = coordinate(input.at.x) + " " + coordinate(input.at.y);
    switch (input.kind) {
    case InputNote::Kind::Press: line("pressxy " + at); break;
    case InputNote::Kind::Move: line("movexy " + at); break;
    case InputNote::Kind::Release: line("releasexy " + at); break;
    case InputNote::Kind::Leave: line("leave"); break;
    case InputNote::Kind::Deactivate: line("deactivate"); break;
    case InputNote::Kind::Activate: line("activate"); break;
    case InputNote::Kind::Back: line("key escape"); break;
    // Heard between the same two frames as in the window, so the replay's
    // toggle turns off where the player's did.
    case InputNote::Kind::NoSound: line("sound none"); return;
    case InputNote::Kind::Screenshot: {
        // For play.scn the names run play-1.png, play-2.png and so on.
        const std::string name = file_.stem().string() + "-" + std::to_string(++screenshots_) + ".png";
        line("screenshot " + quoted(name));
        return;  // not an input the game sees
    }
    }
    ++inputs_;
}

std::string Recorder::finish() {
    // Covers a recorder never opened, one whose open failed and one already finished: nothing to
    // report.
    if (!out_.is_open()) return {};
    const uint64_t frames = stage_ ? stage_->tickCount() : 0;
    if (stage_) waitSinceLast();
    line("# the game closed here");
    out_.close();
    // Closing writes out what is still buffered and can fail itself, so the stream is tested again
    // after it.
    if (failed_ || out_.fail()) return "the recording " + file_.string() + " could not be written in full";
    return "play recorded to " + file_.string() + " (" + std::to_string(inputs_) + " inputs, " +
           std::to_string(frames) + " frames); play it again with latchkey-run " + file_.string();
}

}  // namespace lk
