// The scenario script reader: a script split into lines of words, and every
// word read as a value. A value read back from how it is written is the same
// value, numbers within the 0.01 that scripts compare by (for the sizes a
// game has: the runner's range of numbers is its own matter). Seeds: every
// .scn script under tests/.
#include <cmath>
#include <cstdint>

#include "app/run/script.h"
#include "fuzz_support.h"

using namespace lk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    const auto lines = splitScript(std::string(reinterpret_cast<const char*>(data), size), error);
    for (const auto& line : lines) {
        if (line.words.empty()) fuzz::broken("a line without words");
        for (const auto& w : line.words) {
            const auto r = parseValue(w);
            if (!r) continue;
            const std::string shown = formatReading(*r);
            auto again = splitScript(shown, error);
            if (again.size() != 1 || again[0].words.size() != 1)
                fuzz::broken("'" + shown + "' does not read as one word");
            const auto back = parseValue(again[0].words[0]);
            if (!back || back->value.index() != r->value.index())
                fuzz::broken("'" + shown + "' reads back as another kind");
            if (std::holds_alternative<double>(r->value)) {
                const double a = std::get<double>(r->value), b = std::get<double>(back->value);
                if (std::fabs(a) < 1e15 && std::fabs(a - b) > 0.01)
                    fuzz::broken("'" + shown + "' reads back as another number");
            } else if (back->value != r->value) {
                fuzz::broken("'" + shown + "' reads back as another value");
            }
        }
    }
    return 0;
}
