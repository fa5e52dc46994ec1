/*
 * Turns script text into numbered lines of words, single words into values or waiting times, and
 * values back into script text. splitScript judges only encoding and quotes; what a word means is
 * settled afterwards by parseValue, parseDecimal or parseWait. All three rest on decimalSyntax,
 * which decides what counts as a number before strtod computes it. dropCutOffLine edits the source
 * in place, so it has to run before the split to have an effect. No state is kept between calls,
 * and failures come back as text or as an empty optional.
 */
#include "app/run/script.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "app/shared/recorder.h"
#include "runtime/file_reader.h"

namespace lk {

std::vector<ScriptLine> splitScript(const std::string& source, std::string& error) {
    std::vector<ScriptLine> lines;
    int number = 0;
    // An editor's byte order mark is not part of the first command.
    size_t pos = source.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
    // Text ending in a line break gets one more pass with pos equal to the size; that empty line
    // has no words and is dropped.
    while (pos <= source.size()) {
        size_t end = source.find('\n', pos);
        if (end == std::string::npos) end = source.size();
        const std::string text = source.substr(pos, end - pos);
        pos = end + 1;
        ++number;
        if (!validUtf8(text)) {
            error = std::to_string(number) + ": the line is not UTF-8 text";
            return lines;
        }

        ScriptLine line;
        line.number = number;
        size_t i = 0;
        while (i < text.size()) {
            const unsigned char c = static_cast<unsigned char>(text[i]);
            // The cast to unsigned char matters: bytes of UTF-8 letters may be negative as char,
            // which isspace must not be given. A carriage return counts as space, so files with
            // CRLF line ends split the same way.
            if (std::isspace(c)) {
                ++i;
                continue;
            }
            // A comment: '#' opening the line, or a '#' standing alone as a word.
            if (c == '#' &&
                (line.words.empty() || i + 1 == text.size() || std::isspace(static_cast<unsigned char>(text[i + 1]))))
                break;
            Word w;
            // A quote opens text only at the start of a word; inside a bare word it is an ordinary
            // character. Text ends at its closing quote even with no space after it, so "a"b gives
            // two words, and "" gives an empty word that still counts as an argument.
            if (c == '"') {
                w.quoted = true;
                ++i;
                bool closed = false;
                while (i < text.size()) {
                    char ch = text[i++];
                    // The character after a backslash is taken as it is, so \n yields the letter
                    // n. A backslash ending the line has nothing to escape and is kept, and the
                    // text is then reported as not closed.
                    if (ch == '\\' && i < text.size()) {
                        w.text += text[i++];
                        continue;
                    }
                    if (ch == '"') {
                        closed = true;
                        break;
                    }
                    w.text += ch;
                }
                if (!closed) {
                    error = std::to_string(number) + ": text opened with \" is not closed";
                    return lines;
                }
            } else {
                while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) w.text += text[i++];
            }
            line.words.push_back(std::move(w));
        }
        if (!line.words.empty()) lines.push_back(std::move(line));
        if (end == source.size()) break;
    }
    return lines;
}

std::string readScript(const std::filesystem::path& file, std::string& text) {
    std::string fault;
    switch (readFileCapped(file, text, kMaxScriptBytes, fault)) {
    case FileReadStatus::Ok: return {};
    case FileReadStatus::Missing: return shownText(file.string()) + ": no such script";
    default: return shownText(file.string()) + ": " + fault;
    }
}

std::string dropCutOffLine(std::string& source) {
    if (source.empty() || source.back() == '\n' || source.rfind(kRecordingHeader, 0) != 0) return {};
    const size_t lastBreak = source.rfind('\n');
    const size_t kept = lastBreak == std::string::npos ? 0 : lastBreak + 1;
    const long line = std::count(source.begin(), source.begin() + static_cast<std::ptrdiff_t>(kept), '\n') + 1;
    source.resize(kept);
    return std::to_string(line) +
           ": warning: the recording was cut off in this line (the game stopped while "
           "writing it); playing the " +
           std::to_string(line - 1) + " whole lines before it";
}

std::optional<Reading> parseValue(const Word& w) {
    // Quoted words are settled first, so "true" or "12" in quotes stays text.
    if (w.quoted) return Reading{Value{w.text}};
    if (w.text == "true") return Reading{Value{true}};
    if (w.text == "false") return Reading{Value{false}};
    if (w.text == "on") return Reading{Value{true}, true};
    if (w.text == "off") return Reading{Value{false}, true};
    const auto d = parseDecimal(w.text);
    if (!d || std::abs(*d) > kMaxNumber) return std::nullopt;
    return Reading{Value{*d}};
}

namespace {

// [+-] digits [. digits] [e [+-] digits], with a digit before or after the point.
bool decimalSyntax(std::string_view t) {
    // The digits on both sides of the point are counted together, so "5." and ".5" pass and "."
    // does not. An exponent needs digits of its own, and anything left over, such as the x of
    // 0x10, fails the final test.
    size_t i = 0, digits = 0;
    const auto run = [&t, &i] {
        size_t n = 0;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++n;
        return n;
    };
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    digits += run();
    if (i < t.size() && t[i] == '.') {
        ++i;
        digits += run();
    }
    if (digits == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        if (run() == 0) return false;
    }
    return i == t.size();
}

}  // namespace

std::optional<double> parseDecimal(std::string_view t) {
    // strtod alone would also take hex, inf, nan and leading spaces, so the syntax is checked
    // first. The view is copied because strtod needs a terminating null.
    if (!decimalSyntax(t)) return std::nullopt;
    const double d = std::strtod(std::string(t).c_str(), nullptr);
    if (!std::isfinite(d)) return std::nullopt;
    return d;
}

std::string valueError(const Word& w) {
    if (parseValue(w)) return {};
    // Separates a well-formed number that is too large, such as 2e9 or 1e999, from a word that is
    // no number.
    if (!w.quoted && decimalSyntax(w.text))
        return "'" + w.text + "' is out of range: a number is at most 1000000000 either way";
    return "'" + w.text + "' is not a value (a number, true/false, on/off or \"text\")";
}

std::string parseWait(const std::string& t, int repeat, WaitTime& out) {
    std::string_view digits(t);
    double unit = 1;  // microseconds, or frames
    out.frames = false;
    // "ms" must be tried before "s", since 300ms ends in both.
    if (digits.ends_with("ms")) digits.remove_suffix(2), unit = 1e3;
    else if (digits.ends_with("s")) digits.remove_suffix(1), unit = 1e6;
    else if (digits.ends_with("f")) digits.remove_suffix(1), out.frames = true;
    // An unchanged size means no unit was found. decimalSyntax refuses an empty view, so digits[0]
    // is read only when there is a character.
    if (digits.size() == t.size() || !decimalSyntax(digits) || digits[0] == '-' || digits[0] == '+')
        return "wait takes a time such as 300ms, 2.5s or 10f, not '" + t + "'";
    const double v = std::strtod(std::string(digits).c_str(), nullptr);  // inf when far too long
    if (out.frames && v != std::floor(v)) return "wait counts whole frames, not '" + t + "'";
    // Compared as doubles: 1e30 frames would not fit an integer.
    const double most = out.frames ? double(kMaxWaitFrames) : double(kMaxWaitUs);
    // Repeats count towards the limit but not towards out.amount, which is one run's wait: 2.5s
    // repeated 240 times is exactly 600,000,000 microseconds and passes, 241 times is refused. An
    // infinite v fails here too, before the conversion to an integer.
    if (!(v * unit * repeat <= most))
        return "wait " + t + (repeat > 1 ? " repeated " + std::to_string(repeat) + " times" : "") +
               " is longer than a line may wait (10 minutes of game time" + (out.frames ? ", 18000f" : "") + ")";
    out.amount = out.frames ? static_cast<int64_t>(v) : std::llround(v * unit);
    return {};
}

std::string formatReading(const Reading& r) {
    if (std::holds_alternative<bool>(r.value) && r.onOff) return std::get<bool>(r.value) ? "on" : "off";
    if (std::holds_alternative<std::string>(r.value)) {
        std::string out = "\"";
        for (char c : std::get<std::string>(r.value)) {
            // Escapes the two characters splitScript treats specially inside quotes, so the
            // printed text reads back unchanged.
            if (c == '"' || c == '\\') out += '\\';
            out += c;
        }
        return out + "\"";
    }
    if (std::holds_alternative<double>(r.value)) {
        // Four decimals at most: enough to see a miss of the 0.01 tolerance.
        const double d = std::get<double>(r.value);
        // The bound keeps the cast to long long within range; it also decides whether the fixed
        // form below fits the buffer.
        if (d == std::floor(d) && std::abs(d) < 1e15) return std::to_string(static_cast<long long>(d));
        char buf[64];
        if (!std::isfinite(d) || std::abs(d) >= 1e15) {
            // Past what four decimals can show in the buffer: every digit, in exponent form.
            std::snprintf(buf, sizeof buf, "%.17g", d);
            return buf;
        }
        // Trailing zeros go first, then a bare point: 2.5 prints as 2.5000 and becomes 2.5, while
        // 1.99999 rounds to 2.0000 and becomes 2. The point stops the loop, so zeros of the whole
        // part survive.
        std::snprintf(buf, sizeof buf, "%.4f", d);
        std::string out = buf;
        while (out.back() == '0') out.pop_back();
        if (out.back() == '.') out.pop_back();
        return out;
    }
    return valueToString(r.value);
}

const char* kindName(const Value& v) {
    if (std::holds_alternative<double>(v)) return "a number";
    if (std::holds_alternative<std::string>(v)) return "text";
    if (std::holds_alternative<bool>(v)) return "true/false";
    return "nothing";
}

}  // namespace lk
