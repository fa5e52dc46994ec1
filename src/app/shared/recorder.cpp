#include "app/shared/recorder.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include "app/shared/message_text.h"

namespace lk {

namespace fs = std::filesystem;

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

// Text in double quotes as a script line reads it back. A line ends at a
// line break and must be UTF-8; the store never holds anything else a
// player typed, but a damaged value must not break the script.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : shownText(text, text.size() + 1, true)) {
        if (c == '"' || c == '\\') out += '\\';
        out += c == '\n' ? ' ' : c;
    }
    return out + "\"";
}

// A screenshot's name made from the recording's: letters, digits and
// . _ - kept, anything else (a space, a quote, a line break, a byte of
// another encoding) as '_', so the line and the file name are plain.
std::string plainName(const std::string& stem) {
    std::string out;
    for (char c : stem) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                           c == '_' || c == '-';
        out += plain ? c : '_';
    }
    return out.empty() ? "recording" : out;
}

}  // namespace

std::string shellWord(const std::string& name) {
    const bool plain = !name.empty() && name.find_first_not_of(
                                            "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                            "0123456789._/+-,=") == std::string::npos;
    if (plain) return name;
    if (validUtf8(name) && shownText(name, name.size() + 1) == name) {
        std::string out = "'";
        for (char c : name) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return out + "'";
    }
    // Bash's $'...': every byte but printable ASCII as an escape.
    std::string out = "$'";
    for (char c : name) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '\'' || c == '\\') {
            out += '\\';
            out += c;
        } else if (b >= 0x20 && b < 0x7F) {
            out += c;
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", b);
            out += hex;
        }
    }
    return out + "'";
}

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

Recorder::~Recorder() {
    if (fd_ >= 0) ::close(fd_);
}

std::string Recorder::prepare(const fs::path& file) {
    file_ = file;
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    const std::string shown = shownText(file.string());
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return "cannot write the recording " + shown + ": its folder does not exist";
    if (fs::is_directory(file, ec)) return "cannot write the recording " + shown + ": it is a folder";
    if (::access(folder.c_str(), W_OK) != 0)
        return "cannot write the recording " + shown + ": " + std::strerror(errno) + " (its folder)";
    if (fs::exists(file, ec) && ::access(file.c_str(), W_OK) != 0)
        return "cannot write the recording " + shown + ": " + std::strerror(errno);
    return {};
}

std::string Recorder::open(const fs::path& file) {
    if (std::string e = prepare(file); !e.empty()) return e;
    return open();
}

std::string Recorder::open() {
    if (opened_) return {};
    opened_ = true;
    fd_ = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd_ < 0) {
        failure_ = "cannot write the recording " + shownText(file_.string()) + ": " + std::strerror(errno);
        return failure_;
    }
    std::string held;
    held.swap(pending_);
    if (!held.empty()) writeOut(held);
    return failure_;
}

void Recorder::fail(const std::string& why) {
    failure_ = "the recording " + shownText(file_.string()) + " could not be written (" + why +
               "); it stops after line " + std::to_string(lines_) + ", which plays";
    if (onFailure) onFailure(failure_);
}

// Whole lines or nothing: a write the disk cuts short is taken back to the
// last whole line, so the script still plays to there.
void Recorder::writeOut(const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd_, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int error = n < 0 ? errno : ENOSPC;
            if (done > 0 && ::ftruncate(fd_, static_cast<off_t>(written_)) == 0)
                ::lseek(fd_, static_cast<off_t>(written_), SEEK_SET);
            fail(std::strerror(error));
            return;
        }
        done += static_cast<size_t>(n);
    }
    written_ += text.size();
}

void Recorder::line(const std::string& text) {
    if (failed()) return;
    ++lines_;
    if (!opened_) {
        pending_ += text + '\n';
        return;
    }
    if (fd_ < 0) return;
    writeOut(text + '\n');
    if (failed()) --lines_;
}

void Recorder::begin(const Start& start, const Stage& stage) {
    stage_ = &stage;
    lastTick_ = stage.tickCount();
    line(kRecordingHeader);
    line("# Play it again with: latchkey-run " + shellWord(file_.filename().string()));
    line("ads " + start.ads);
    if (!start.sound) line("sound none");
    line("seed " + std::to_string(start.seed));
    for (const auto& [key, value] : start.store) line("store " + key + " " + scriptValue(value));
    line("start");
}

void Recorder::waitSinceLast() {
    const uint64_t now = stage_->tickCount();
    // A still stretch longer than one line may wait is written as several.
    for (uint64_t left = now > lastTick_ ? now - lastTick_ : 0; left > 0;) {
        const uint64_t frames = std::min(left, kRecordedWaitFrames);
        line("wait " + std::to_string(frames) + "f");
        left -= frames;
    }
    lastTick_ = now;
}

void Recorder::note(const InputNote& input) {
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
        const std::string name = plainName(file_.stem().string()) + "-" + std::to_string(++screenshots_) + ".png";
        line("screenshot " + quoted(name));
        return;  // not an input the game sees
    }
    }
    ++inputs_;
}

std::string Recorder::finish() {
    if (!opened_) return "nothing recorded: the game closed before it showed a frame";
    const uint64_t frames = stage_ ? stage_->tickCount() : 0;
    if (stage_) waitSinceLast();
    line("# the game closed here");
    if (fd_ >= 0) {
        // Kept through a power cut too, now that the game is done with it.
        if (!failed() && ::fsync(fd_) != 0 && errno != EINVAL) fail(std::strerror(errno));
        if (::close(fd_) != 0 && !failed()) fail(std::strerror(errno));
        fd_ = -1;
    }
    if (failed()) return failure_;
    return "play recorded to " + shownText(file_.string()) + " (" + std::to_string(inputs_) + " inputs, " +
           std::to_string(frames) + " frames); play it again with latchkey-run " + shellWord(file_.string());
}

}  // namespace lk
