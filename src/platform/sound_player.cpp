#include "platform/sound_player.h"

#include <SDL.h>
#include <SDL_loadso.h>
#include <SDL_mixer.h>

#include <mutex>

#include "platform/report.h"

namespace lk {

namespace {
constexpr int kChannels = 16;
constexpr int kChunkSize = 1024;  // small, so a tap's click follows the finger

// SDL2_mixer and the codecs it brings (some thirty libraries) take about ten
// milliseconds to load, so the game is not linked with it: the opening
// thread loads it when audio opens, after the first frame. It stays loaded.
#if defined(_WIN32)
constexpr const char* kMixerLibrary = "SDL2_mixer.dll";
#elif defined(__APPLE__)
constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.0.dylib";
#else
constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";
#endif

struct Mixer {
    decltype(&Mix_OpenAudio) openAudio = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_QuerySpec) querySpec = nullptr;
    decltype(&Mix_LoadWAV_RW) loadWavRw = nullptr;
    decltype(&Mix_QuickLoad_RAW) quickLoadRaw = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    decltype(&Mix_PlayChannelTimed) playChannelTimed = nullptr;
    decltype(&Mix_HaltChannel) haltChannel = nullptr;
};

// The mixer's functions, or null with `why` set. Any thread; loads once.
const Mixer* loadMixer(std::string& why) {
    static Mixer mixer;
    static std::string failure;
    static bool loaded = false;
    static std::once_flag once;
    std::call_once(once, [] {
        void* lib = SDL_LoadObject(kMixerLibrary);
        if (!lib) {
            const char* e = SDL_GetError();
            failure = e && *e ? e : kMixerLibrary;
            return;
        }
        bool all = true;
        auto find = [&](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(SDL_LoadFunction(lib, name));
            if (!fn && all) failure = std::string(kMixerLibrary) + " has no " + name;
            all = all && fn;
        };
        find(mixer.openAudio, "Mix_OpenAudio");
        find(mixer.closeAudio, "Mix_CloseAudio");
        find(mixer.allocateChannels, "Mix_AllocateChannels");
        find(mixer.querySpec, "Mix_QuerySpec");
        find(mixer.loadWavRw, "Mix_LoadWAV_RW");
        find(mixer.quickLoadRaw, "Mix_QuickLoad_RAW");
        find(mixer.freeChunk, "Mix_FreeChunk");
        find(mixer.playChannelTimed, "Mix_PlayChannelTimed");
        find(mixer.haltChannel, "Mix_HaltChannel");
        loaded = all;
    });
    if (!loaded) why = failure;
    return loaded ? &mixer : nullptr;
}

// Loaded by the time any device is open.
const Mixer& mixer() {
    std::string unused;
    return *loadMixer(unused);
}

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
    std::string why;
    const Mixer* mix = loadMixer(why);
    if (!mix) {
        d.problems.push_back("sound off: cannot load the sound mixer (" + why + ")");
        return d;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        d.problems.push_back(std::string("sound off: no audio (") + SDL_GetError() + ")");
        return d;
    }
    if (mix->openAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, kChunkSize) != 0) {
        d.problems.push_back(std::string("sound off: no audio device (") + SDL_GetError() + ")");
        // Audio is not tried again, so SDL's watch for new devices (a thread
        // that wakes every second) would cost a still screen for nothing.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return d;
    }
    d.subsystem = true;
    d.open = true;
    mix->allocateChannels(kChannels);
    int rate = 0, channels = 0;
    Uint16 format = 0;
    mix->querySpec(&rate, &format, &channels);
    const Uint32 frameBytes = static_cast<Uint32>(channels) * (SDL_AUDIO_BITSIZE(format) / 8);
    const Uint32 skip = static_cast<Uint32>(rate / 1000) * frameBytes;  // 1 ms, whole frames
    for (const auto& [name, path] : files) {
        Mix_Chunk* chunk = mix->loadWavRw(SDL_RWFromFile(path.c_str(), "rb"), 1);
        if (!chunk) {
            d.problems.push_back(path + ": cannot load sound '" + name + "': " + SDL_GetError());
            continue;
        }
        Sound& s = d.sounds[name];
        s.whole = chunk;
        // The view shares the loaded samples; it is freed before them.
        if (chunk->alen > skip) s.from1ms = mix->quickLoadRaw(chunk->abuf + skip, chunk->alen - skip);
    }
    return d;
}

void SoundPlayer::close(Device& d) {
    if (d.open) {
        const Mixer& mix = mixer();
        mix.haltChannel(-1);
        for (auto& [name, sound] : d.sounds) {
            if (sound.from1ms) mix.freeChunk(sound.from1ms);
            if (sound.whole) mix.freeChunk(sound.whole);
        }
        mix.closeAudio();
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
    if (chunk) mixer().playChannelTimed(-1, chunk, 0, -1);
}

void SoundPlayer::stopAll() {
    if (device_.open) mixer().haltChannel(-1);
}

}  // namespace lk
