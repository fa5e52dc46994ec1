#include "platform/sound_player.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/report.h"

namespace lk {

namespace {
constexpr int kChannels = 16;
constexpr int kChunkSize = 1024;  // small, so a tap's click follows the finger
}  // namespace

SoundPlayer::SoundPlayer(const Library& library, WarningSink warn) : warn_(std::move(warn)) {
    for (const auto& [name, asset] : library.sounds) chunks_[name] = {};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        report(warn_, std::string("sound off: no audio (") + SDL_GetError() + ")");
        return;
    }
    subsystem_ = true;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, kChunkSize) != 0) {
        report(warn_, std::string("sound off: no audio device (") + Mix_GetError() + ")");
        return;
    }
    open_ = true;
    Mix_AllocateChannels(kChannels);
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    const Uint32 frameBytes = static_cast<Uint32>(channels) * (SDL_AUDIO_BITSIZE(format) / 8);
    const Uint32 skip = static_cast<Uint32>(rate / 1000) * frameBytes;  // 1 ms, whole frames
    for (const auto& [name, asset] : library.sounds) {
        const std::string path = library.root.empty() ? asset.file : library.root + "/" + asset.file;
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) {
            report(warn_, path + ": cannot load sound '" + name + "': " + Mix_GetError());
            continue;
        }
        Sound& s = chunks_[name];
        s.whole = chunk;
        // The view shares the loaded samples; it is freed before them.
        if (chunk->alen > skip) s.from1ms = Mix_QuickLoad_RAW(chunk->abuf + skip, chunk->alen - skip);
    }
}

SoundPlayer::~SoundPlayer() {
    if (open_) {
        Mix_HaltChannel(-1);
        for (auto& [name, sound] : chunks_) {
            if (sound.from1ms) Mix_FreeChunk(sound.from1ms);
            if (sound.whole) Mix_FreeChunk(sound.whole);
        }
        Mix_CloseAudio();
    }
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundPlayer::play(const std::string& name) {
    auto it = chunks_.find(name);
    if (it == chunks_.end()) {
        if (unknown_.insert(name).second) report(warn_, "unknown sound '" + name + "'");
        return;
    }
    // A sound that did not load, or no device: the game goes on silent.
    const Sound& sound = it->second;
    Mix_Chunk* chunk = sound.from1ms ? sound.from1ms : sound.whole;
    if (!open_ || !chunk) return;
    Mix_PlayChannel(-1, chunk, 0);
}

void SoundPlayer::stopAll() {
    if (open_) Mix_HaltChannel(-1);
}

}  // namespace lk
