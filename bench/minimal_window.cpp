// The windowed yardstick: the least an SDL program does to show a frame in a
// window like the game's (432 x 720, the accelerated renderer with vsync as
// the game asks for, one cleared frame presented). It prints the steady clock
// at that present ("first-present US") and, after holding the window open
// for the seconds asked, its resident memory ("rss KB").
//   minimal_window [HOLD_SECONDS]    (default 0: quit right after the present)
#include <SDL.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>

int main(int argc, char** argv) {
    const double hold = argc > 1 ? std::atof(argv[1]) : 0;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "minimal_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 432, 720,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "minimal_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetRenderDrawColor(renderer, 20, 20, 26, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("first-present %lld\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
    const Uint32 until = SDL_GetTicks() + static_cast<Uint32>(hold * 1000);
    while (SDL_GetTicks() < until) {
        SDL_Event e;
        SDL_WaitEventTimeout(&e, 50);
    }
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    std::printf("rss %ld\n", resident * (sysconf(_SC_PAGESIZE) / 1024));
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
