#include "app/run/script.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace lk {

std::vector<ScriptLine> splitScript(const std::string& source, std::string& error) {
    std::vector<ScriptLine> lines;
    int number = 0;
    size_t pos = 0;
    while (pos <= source.size()) {
        size_t end = source.find('\n', pos);
        if (end == std::string::npos) end = source.size();
        const std::string text = source.substr(pos, end - pos);
        pos = end + 1;
        ++number;

        ScriptLine line;
        line.number = number;
        size_t i = 0;
        while (i < text.size()) {
            const unsigned char c = static_cast<unsigned char>(text[i]);
            if (std::isspace(c)) { ++i; continue; }
            // A comment: '#' opening the line, or a '#' standing alone as a word.
            if (c == '#' && (line.words.empty() || i + 1 == text.size() ||
                             std::isspace(static_cast<unsigned char>(text[i + 1]))))
                break;
            Word w;
            if (c == '"') {
                w.quoted = true;
                ++i;
                bool closed = false;
                while (i < text.size()) {
                    char ch = text[i++];
                    if (ch == '\\' && i < text.size()) { w.text += text[i++]; continue; }
                    if (ch == '"') { closed = true; break; }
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

std::optional<Reading> parseValue(const Word& w) {
    if (w.quoted) return Reading{Value{w.text}};
    if (w.text == "true") return Reading{Value{true}};
    if (w.text == "false") return Reading{Value{false}};
    if (w.text == "on") return Reading{Value{true}, true};
    if (w.text == "off") return Reading{Value{false}, true};
    if (w.text.empty()) return std::nullopt;
    char* end = nullptr;
    const double d = std::strtod(w.text.c_str(), &end);
    if (end != w.text.c_str() + w.text.size() || !std::isfinite(d)) return std::nullopt;
    return Reading{Value{d}};
}

std::string formatReading(const Reading& r) {
    if (std::holds_alternative<bool>(r.value) && r.onOff) return std::get<bool>(r.value) ? "on" : "off";
    if (std::holds_alternative<std::string>(r.value)) {
        std::string out = "\"";
        for (char c : std::get<std::string>(r.value)) {
            if (c == '"' || c == '\\') out += '\\';
            out += c;
        }
        return out + "\"";
    }
    if (std::holds_alternative<double>(r.value)) {
        // Four decimals at most: enough to see a miss of the 0.01 tolerance.
        const double d = std::get<double>(r.value);
        if (d == std::floor(d) && std::abs(d) < 1e15) return std::to_string(static_cast<long long>(d));
        char buf[64];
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
