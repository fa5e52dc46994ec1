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
    for (const auto& [name, asset] : library.sounds)
        files_[name] = library.root.empty() ? asset.file : library.root + "/" + asset.file;
}

SoundPlayer::~SoundPlayer() {
    if (thread_.joinable()) thread_.join();
    if (result_.valid()) device_ = result_.get();
    close(device_);
}

void SoundPlayer::startOpening(std::function<void()> done) {
    if (result_.valid() || settled_) return;
    std::promise<Device> promise;
    result_ = promise.get_future();
    // The thread gets the file list by value and touches nothing of the player's.
    thread_ = std::thread([files = files_, done = std::move(done), promise = std::move(promise)]() mutable {
        promise.set_value(open(files));
        if (done) done();
    });
}

bool SoundPlayer::finishOpening(bool wait) {
    if (!result_.valid()) return false;
    if (!wait && result_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    device_ = result_.get();
    thread_.join();  // it has at most `done` left to run
    settled_ = true;
    for (const std::string& problem : device_.problems) report(warn_, problem);
    device_.problems.clear();
    return true;
}

// SDL keeps its error text per thread, so the messages are read here, on the
// thread that met them.
SoundPlayer::Device SoundPlayer::open(const std::map<std::string, std::string>& files) {
    Device d;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        d.problems.push_back(std::string("sound off: no audio (") + SDL_GetError() + ")");
        return d;
    }
    d.subsystem = true;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, kChunkSize) != 0) {
        d.problems.push_back(std::string("sound off: no audio device (") + Mix_GetError() + ")");
        return d;
    }
    d.open = true;
    Mix_AllocateChannels(kChannels);
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    const Uint32 frameBytes = static_cast<Uint32>(channels) * (SDL_AUDIO_BITSIZE(format) / 8);
    const Uint32 skip = static_cast<Uint32>(rate / 1000) * frameBytes;  // 1 ms, whole frames
    for (const auto& [name, path] : files) {
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) {
            d.problems.push_back(path + ": cannot load sound '" + name + "': " + Mix_GetError());
            continue;
        }
        Sound& s = d.sounds[name];
        s.whole = chunk;
        // The view shares the loaded samples; it is freed before them.
        if (chunk->alen > skip) s.from1ms = Mix_QuickLoad_RAW(chunk->abuf + skip, chunk->alen - skip);
    }
    return d;
}

void SoundPlayer::close(Device& d) {
    if (d.open) {
        Mix_HaltChannel(-1);
        for (auto& [name, sound] : d.sounds) {
            if (sound.from1ms) Mix_FreeChunk(sound.from1ms);
            if (sound.whole) Mix_FreeChunk(sound.whole);
        }
        Mix_CloseAudio();
    }
    if (d.subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    d = {};
}

void SoundPlayer::play(const std::string& name) {
    if (!files_.count(name)) {
        if (unknown_.insert(name).second) report(warn_, "unknown sound '" + name + "'");
        return;
    }
    // Not open yet, no device, or a sound that did not load: the game goes on silent.
    if (!device_.open) return;
    const auto it = device_.sounds.find(name);
    if (it == device_.sounds.end()) return;
    Mix_Chunk* chunk = it->second.from1ms ? it->second.from1ms : it->second.whole;
    if (chunk) Mix_PlayChannel(-1, chunk, 0);
}

void SoundPlayer::stopAll() {
    if (device_.open) Mix_HaltChannel(-1);
}

}  // namespace lk
