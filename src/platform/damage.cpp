#include "platform/damage.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>
#include <unordered_map>

namespace lk {

PixelBox PixelBox::united(const PixelBox& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

PixelBox PixelBox::intersected(const PixelBox& o) const {
    const PixelBox r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    return r.empty() ? PixelBox{} : r;
}

namespace {

// Past this many changed drawings (a page sliding by, a room coming in) the
// change is one box: sorting out a few small boxes among them would cost more
// than it could save.
constexpr size_t kManyBoxes = 64;

// Marks the drawings of `after` (and their partners in `before`) that keep
// their look and their order: the longest run of `after` whose partners in
// `before` rise, found by patience sorting. A look drawn twice is paired with
// its copies in order.
void matchUnchanged(const std::vector<Footprint>& before, const std::vector<Footprint>& after,
                    std::vector<char>& keptBefore, std::vector<char>& keptAfter) {
    struct Copies {
        std::vector<uint32_t> at;
        size_t next = 0;
    };
    std::unordered_map<std::string_view, Copies> byLook;
    byLook.reserve(before.size());
    for (size_t i = 0; i < before.size(); ++i) byLook[before[i].look].at.push_back(static_cast<uint32_t>(i));
    constexpr int64_t kNone = -1;
    std::vector<int64_t> partner(after.size(), kNone);
    for (size_t j = 0; j < after.size(); ++j) {
        auto it = byLook.find(after[j].look);
        if (it == byLook.end() || it->second.next >= it->second.at.size()) continue;
        partner[j] = it->second.at[it->second.next++];
    }
    // tails[k]: the drawing of `after` that ends the best rising run of length k + 1 found so far.
    std::vector<size_t> tails;
    std::vector<int64_t> previous(after.size(), kNone);
    for (size_t j = 0; j < after.size(); ++j) {
        if (partner[j] == kNone) continue;
        auto pos = std::lower_bound(tails.begin(), tails.end(), partner[j],
                                    [&](size_t t, int64_t v) { return partner[t] < v; });
        if (pos != tails.begin()) previous[j] = static_cast<int64_t>(*(pos - 1));
        if (pos == tails.end()) tails.push_back(j);
        else *pos = j;
    }
    keptBefore.assign(before.size(), 0);
    keptAfter.assign(after.size(), 0);
    for (int64_t j = tails.empty() ? kNone : static_cast<int64_t>(tails.back()); j != kNone; j = previous[j]) {
        keptAfter[static_cast<size_t>(j)] = 1;
        keptBefore[static_cast<size_t>(partner[j])] = 1;
    }
}

// Merges overlapping boxes, then the pair whose union adds least area, until
// no two overlap and there are at most `maxBoxes`.
void mergeBoxes(std::vector<PixelBox>& boxes, size_t maxBoxes) {
    for (;;) {
        size_t bestA = 0, bestB = 0;
        long long bestGrowth = std::numeric_limits<long long>::max();
        bool overlap = false;
        for (size_t a = 0; a < boxes.size() && !overlap; ++a)
            for (size_t b = a + 1; b < boxes.size(); ++b) {
                if (boxes[a].overlaps(boxes[b])) {
                    bestA = a;
                    bestB = b;
                    overlap = true;
                    break;
                }
                const long long growth = boxes[a].united(boxes[b]).area() - boxes[a].area() - boxes[b].area();
                if (growth < bestGrowth) {
                    bestGrowth = growth;
                    bestA = a;
                    bestB = b;
                }
            }
        if (!overlap && boxes.size() <= std::max<size_t>(maxBoxes, 1)) return;
        boxes[bestA] = boxes[bestA].united(boxes[bestB]);
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(bestB));
    }
}

}  // namespace

std::vector<PixelBox> damage(const std::vector<Footprint>& before, const std::vector<Footprint>& after,
                             size_t maxBoxes) {
    std::vector<char> keptBefore, keptAfter;
    matchUnchanged(before, after, keptBefore, keptAfter);
    std::vector<PixelBox> boxes;
    auto add = [&](const std::vector<Footprint>& frame, const std::vector<char>& kept) {
        for (size_t i = 0; i < frame.size(); ++i)
            if (!kept[i] && !frame[i].box.empty()) boxes.push_back(frame[i].box);
    };
    add(before, keptBefore);
    add(after, keptAfter);
    if (boxes.size() > kManyBoxes) {
        PixelBox all;
        for (const PixelBox& b : boxes) all = all.united(b);
        return {all};
    }
    mergeBoxes(boxes, maxBoxes);
    return boxes;
}

}  // namespace lk
