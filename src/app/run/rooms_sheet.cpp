/*
 * Plays a four-line script for each room in a headless Scenario, shrinks the composited frame and
 * pastes it into one large image held in memory. The scripts and game data live in a scratch
 * folder named after the process, so two runs at once don't share files. A room that fails leaves
 * its cell blank and the loop goes on, so the sheet is still written but the result is 1.
 */
#include "app/run/rooms_sheet.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/png_writer.h"

namespace lk {

namespace fs = std::filesystem;

namespace {

constexpr int kColumns = 10, kRows = 10;
// Thumbnail size and block averaging both follow from this number. It has to divide 480 and 800
// evenly, or the right and bottom edges of the frame would be cut off.
constexpr int kShrink = 5;                     // 480 x 800 -> 96 x 160
constexpr int kThumbW = 480 / kShrink, kThumbH = 800 / kShrink;
constexpr int kGap = 8, kLabelH = 22;
constexpr uint32_t kBackground = 0xff1c1f2a, kLabelColour = 0xfff3e6cc;

// Digits 0-9 as 5 x 7 bitmaps (one row a byte, bit 4 the leftmost pixel):
// the sheet labels its thumbnails without a font.
constexpr std::array<std::array<uint8_t, 7>, 10> kDigits = {{
    {0x0e, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0e},
    {0x04, 0x0c, 0x04, 0x04, 0x04, 0x04, 0x0e},
    {0x0e, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1f},
    {0x1f, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0e},
    {0x02, 0x06, 0x0a, 0x12, 0x1f, 0x02, 0x02},
    {0x1f, 0x10, 0x1e, 0x01, 0x01, 0x11, 0x0e},
    {0x06, 0x08, 0x10, 0x1e, 0x11, 0x11, 0x0e},
    {0x1f, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08},
    {0x0e, 0x11, 0x11, 0x0e, 0x11, 0x11, 0x0e},
    {0x0e, 0x11, 0x11, 0x0f, 0x01, 0x02, 0x0c},
}};

// Centres the number on cx, counting 12 pixels a digit: "100" is 36 wide and starts at cx - 18. n
// must not be negative, as a minus sign has no row in kDigits.
void drawNumber(Image& sheet, int n, int cx, int top) {
    const std::string s = std::to_string(n);
    constexpr int kScale = 2, kAdvance = 6 * kScale;
    int x = cx - static_cast<int>(s.size()) * kAdvance / 2;
    for (char c : s) {
        const auto& glyph = kDigits[static_cast<size_t>(c - '0')];
        for (int gy = 0; gy < 7; ++gy)
            for (int gx = 0; gx < 5; ++gx)
                if (glyph[static_cast<size_t>(gy)] & (0x10 >> gx))
                    for (int dy = 0; dy < kScale; ++dy)
                        for (int dx = 0; dx < kScale; ++dx)
                            sheet.at(x + gx * kScale + dx, top + gy * kScale + dy) = kLabelColour;
        x += kAdvance;
    }
}

// Averages each kShrink x kShrink block over the background (the frame is
// premultiplied, so what shows through is the sheet's own colour).
void placeThumbnail(Image& sheet, const Image& frame, int left, int top) {
    // Only whole blocks inside the frame are averaged, so a smaller frame leaves the rest of its
    // cell in the background colour.
    for (int ty = 0; ty < kThumbH && (ty + 1) * kShrink <= frame.height; ++ty)
        for (int tx = 0; tx < kThumbW && (tx + 1) * kShrink <= frame.width; ++tx) {
            uint32_t a = 0, r = 0, g = 0, b = 0;
            for (int y = 0; y < kShrink; ++y)
                for (int x = 0; x < kShrink; ++x) {
                    const uint32_t px = frame.at(tx * kShrink + x, ty * kShrink + y);
                    a += alphaOf(px), r += redOf(px), g += greenOf(px), b += blueOf(px);
                }
            constexpr uint32_t n = kShrink * kShrink;
            // The background fills in for the missing alpha. With an average alpha of 128, inv is
            // 127 and a background red of 28 adds 28 * 127 / 255 = 13 to the frame's average red.
            const uint32_t inv = 255 - a / n;
            auto channel = [&](uint32_t sum, uint8_t back) { return (sum / n + back * inv / 255) & 0xff; };
            sheet.at(left + tx, top + ty) = 0xff000000 | channel(r, redOf(kBackground)) << 16 |
                                            channel(g, greenOf(kBackground)) << 8 | channel(b, blueOf(kBackground));
        }
}

}  // namespace

int writeRoomsSheet(RunOptions options, const fs::path& file) {
    std::error_code ec;
    const fs::path work = fs::temp_directory_path(ec) / ("latchkey-rooms-sheet-" + std::to_string(::getpid()));
    fs::create_directories(work, ec);
    if (ec) {
        std::fprintf(stderr, "rooms sheet: cannot make %s: %s\n", work.string().c_str(), ec.message().c_str());
        return 1;
    }
    // The options were passed by value, so these changes stay here; the assets folder and seed
    // remain the caller's.
    options.dataDir = work / "data";
    options.outDir = work;
    options.freshData = true;
    const fs::path script = work / "room.scn";

    Image sheet(kColumns * (kThumbW + kGap) + kGap, kRows * (kThumbH + kLabelH + kGap) + kGap);
    for (auto& px : sheet.pixels) px = kBackground;
    int status = 0;
    for (int n = 1; n <= kColumns * kRows; ++n) {
        {
            // Every room is open, so the level select would reach any of them;
            // the sheet goes straight to the room, as the game clip would.
            std::ofstream out(script);
            // The stream closes at the end of this block, so the script is completely on disk
            // before Scenario gets its path.
            out << "store game_level 101\nstart\ngoto s" << n << "\nwait 2f\n";
        }
        Scenario room(options, script.string());
        Image frame;
        std::string error = room.run();
        if (error.empty()) error = room.composite(frame);
        if (!error.empty()) {
            std::fprintf(stderr, "rooms sheet: room %d: %s\n", n, error.c_str());
            status = 1;
            continue;
        }
        // Room 47 falls in column 6, row 4, which puts its cell at left 8 + 6 * 104 = 632 and top
        // 8 + 4 * 190 = 768.
        const int col = (n - 1) % kColumns, row = (n - 1) / kColumns;
        const int left = kGap + col * (kThumbW + kGap), top = kGap + row * (kThumbH + kLabelH + kGap);
        drawNumber(sheet, n, left + kThumbW / 2, top + 3);
        placeThumbnail(sheet, frame, left, top + kLabelH);
    }
    // The pictures are already in the sheet, so the scratch folder can go. A failed removal does
    // not affect the result.
    fs::remove_all(work, ec);
    if (std::string error = writePng(sheet, file.string()); !error.empty()) {
        std::fprintf(stderr, "rooms sheet: %s\n", error.c_str());
        return 1;
    }
    std::printf("rooms sheet: %s\n", file.string().c_str());
    return status;
}

}  // namespace lk
