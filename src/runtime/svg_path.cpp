/*
 * Turns path text into absolute Move, Line, Quad, Cubic and Close commands in one pass from left
 * to right. The parser takes a command letter, then reads sets of numbers through a cursor over
 * the text for as long as another number follows. Two points carry over between segments: the
 * current point, which relative coordinates build on, and the start of the subpath, which a close
 * returns to. Commands gather in a local list that reaches the caller only when the whole text has
 * parsed.
 */
#include "runtime/svg_path.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace lk {

namespace {

// The number in [first, last), which the reader has already checked to be
// one decimal literal. Standard libraries without from_chars for floating
// point (libc++ before 20, as in the browser toolchain) read it with strtod:
// the browser's C library (musl) reads '.' as the decimal point in every
// locale, so a player's locale never turns "0.5" into 0.
bool parseDouble(const char* first, const char* last, double& out) {
#if defined(__cpp_lib_to_chars) || (defined(__GLIBCXX__) && defined(_GLIBCXX_HAVE_USELOCALE))
    // Both branches refuse a literal that overflows a double, such as "1e999", and one that was
    // not consumed to its last character.
    const auto res = std::from_chars(first, last, out);
    return res.ec == std::errc() && res.ptr == last;
#else
    // strtod needs a terminating zero, which a slice of the path text lacks, so it gets a copy.
    const std::string text(first, last);
    char* end = nullptr;
    // strtod never resets errno, so an ERANGE left by an earlier call would reject a good number.
    errno = 0;
    out = std::strtod(text.c_str(), &end);
    return errno != ERANGE && end == text.c_str() + text.size();
#endif
}

// Walks the path text; positions in messages are 1-based like an editor's column.
class PathReader {
public:
    explicit PathReader(std::string_view d) : d_(d) {}

    void skipSeparators() {
        while (pos_ < d_.size() && (std::isspace(static_cast<unsigned char>(d_[pos_])) || d_[pos_] == ',')) ++pos_;
    }
    bool atEnd() {
        skipSeparators();
        return pos_ >= d_.size();
    }
    // Has no bounds check: call it only after atEnd() has returned false.
    char peek() const { return d_[pos_]; }
    void advance() { ++pos_; }
    size_t column() const { return pos_ + 1; }

    // Whether a number starts here (after separators), so a command letter can repeat.
    bool numberAhead() {
        skipSeparators();
        if (pos_ >= d_.size()) return false;
        const char c = d_[pos_];
        return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.';
    }

    // One number in the SVG grammar: "-5-6" is two numbers and ".5.5" too.
    bool number(double& out) {
        // On failure the cursor has passed the separators but not the bad number, so column() then
        // points at the offending character.
        skipSeparators();
        size_t i = pos_;
        if (i < d_.size() && (d_[i] == '+' || d_[i] == '-')) ++i;
        const size_t digitsStart = i;
        while (i < d_.size() && std::isdigit(static_cast<unsigned char>(d_[i]))) ++i;
        if (i < d_.size() && d_[i] == '.') {
            ++i;
            while (i < d_.size() && std::isdigit(static_cast<unsigned char>(d_[i]))) ++i;
        }
        // At least one digit is required: "-" and "." fail here, while "5." and ".5" pass.
        if (i == digitsStart || (i == digitsStart + 1 && d_[digitsStart] == '.')) return false;
        // An exponent counts only when a digit follows it. In "2e" the number is 2, and the "e" is
        // left to be read as a command letter.
        if (i < d_.size() && (d_[i] == 'e' || d_[i] == 'E')) {
            size_t j = i + 1;
            if (j < d_.size() && (d_[j] == '+' || d_[j] == '-')) ++j;
            if (j < d_.size() && std::isdigit(static_cast<unsigned char>(d_[j]))) {
                while (j < d_.size() && std::isdigit(static_cast<unsigned char>(d_[j]))) ++j;
                i = j;
            }
        }
        // from_chars takes no leading '+'.
        const size_t from = d_[pos_] == '+' ? pos_ + 1 : pos_;
        if (!parseDouble(d_.data() + from, d_.data() + i, out) || !std::isfinite(out)) return false;
        pos_ = i;
        return true;
    }

private:
    std::string_view d_;
    size_t pos_ = 0;
};

// How many numbers each command takes per repetition.
int argumentCount(char upper) {
    switch (upper) {
    case 'M':
    case 'L': return 2;
    case 'H':
    case 'V': return 1;
    case 'Q': return 4;
    case 'C': return 6;
    case 'Z': return 0;
    // Kept apart from 0, which is a valid count for Z.
    default: return -1;
    }
}

}  // namespace

bool parseSvgPath(std::string_view d, std::vector<PathCommand>& out, std::string& error) {
    PathReader in(d);
    std::vector<PathCommand> cmds;
    Point cur, start;
    bool haveCurrent = false;

    while (!in.atEnd()) {
        const size_t letterColumn = in.column();
        const char letter = in.peek();
        if (!std::isalpha(static_cast<unsigned char>(letter))) {
            error = "bad path data at character " + std::to_string(letterColumn) + ": expected a command letter";
            return false;
        }
        in.advance();
        const bool relative = std::islower(static_cast<unsigned char>(letter)) != 0;
        char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
        const int argc = argumentCount(upper);
        if (argc < 0) {
            error = "bad path data at character " + std::to_string(letterColumn) + ": unsupported command '" +
                    std::string(1, letter) + "' (use M L H V Q C Z)";
            return false;
        }
        // A close leaves haveCurrent set, so "M1 1 Z L5 5" is accepted and its line starts at 1,1.
        if (upper != 'M' && !haveCurrent) {
            error = "bad path data at character " + std::to_string(letterColumn) + ": must start with M";
            return false;
        }
        if (upper == 'Z') {
            cmds.push_back({PathCommand::Op::Close, {}});
            cur = start;
            // Skips the number loop, so a number right after Z fails the command letter check.
            continue;
        }

        bool first = true;
        // The body runs before numberAhead() is asked, so a letter without numbers is an error.
        do {
            double v[6] = {};
            for (int i = 0; i < argc; ++i) {
                if (!in.number(v[i])) {
                    error = "bad path data at character " + std::to_string(in.column()) + ": '" +
                            std::string(1, letter) + "' needs " + std::to_string(argc) + " numbers";
                    return false;
                }
            }
            // Relative coordinates are offsets from the point before this segment.
            const Point base = relative ? cur : Point{};
            auto pt = [&](int i) { return Point{base.x + v[i], base.y + v[i + 1]}; };
            PathCommand cmd;
            switch (upper) {
            case 'M':
                if (first) {
                    cmd = {PathCommand::Op::Move, {pt(0)}};
                    start = cmd.p[0];
                } else {
                    // start stays at the first pair: after "M0 0 5 5 Z" the current point is 0,0,
                    // not 5,5.
                    cmd = {PathCommand::Op::Line, {pt(0)}};
                }
                cur = cmd.p[0];
                break;
            case 'L':
                cmd = {PathCommand::Op::Line, {pt(0)}};
                cur = cmd.p[0];
                break;
            case 'H':
                // pt() would take y from the unused v[1], sending an absolute H to y = 0.
                cmd = {PathCommand::Op::Line, {{(relative ? cur.x : 0) + v[0], cur.y}}};
                cur = cmd.p[0];
                break;
            case 'V':
                cmd = {PathCommand::Op::Line, {{cur.x, (relative ? cur.y : 0) + v[0]}}};
                cur = cmd.p[0];
                break;
            case 'Q':
                cmd = {PathCommand::Op::Quad, {pt(0), pt(2)}};
                // Only a curve's end point becomes current; its control points do not.
                cur = cmd.p[1];
                break;
            case 'C':
                cmd = {PathCommand::Op::Cubic, {pt(0), pt(2), pt(4)}};
                cur = cmd.p[2];
                break;
            }
            cmds.push_back(cmd);
            haveCurrent = true;
            first = false;
        } while (in.numberAhead());
    }
    if (cmds.empty()) {
        error = "bad path data: no commands";
        return false;
    }
    out.insert(out.end(), cmds.begin(), cmds.end());
    return true;
}

}  // namespace lk
