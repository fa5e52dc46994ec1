// The start-up yardstick: the least an SDL program can do to produce the
// game's kind of output (a software renderer on a 480 x 800 surface, one
// frame, one PNG). latchkey-run's start-up is measured against this.
//   minimal_sdl [OUT.png]    (default: minimal_sdl.png in the working folder)
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

int main(int argc, char** argv) {
    const char* out = argc > 1 ? argv[1] : "minimal_sdl.png";
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 480, 800, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        std::fprintf(stderr, "minimal_sdl: cannot make a surface: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        std::fprintf(stderr, "minimal_sdl: cannot start the software renderer: %s\n", SDL_GetError());
        SDL_FreeSurface(surface);
        return 1;
    }
    SDL_SetRenderDrawColor(renderer, 20, 20, 26, 255);
    SDL_RenderClear(renderer);
    const SDL_Rect box{140, 250, 200, 300};
    SDL_SetRenderDrawColor(renderer, 200, 120, 60, 255);
    SDL_RenderFillRect(renderer, &box);
    SDL_RenderPresent(renderer);
    const int rc = IMG_SavePNG(surface, out);
    if (rc != 0) std::fprintf(stderr, "minimal_sdl: %s: %s\n", out, IMG_GetError());
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return rc == 0 ? 0 : 1;
}
