// What the runtime asks of the device beyond drawing and input: sounds, links
// and the keep-awake mode. The SDL platform plays and opens for real; the
// headless platform records the requests so scenarios can read them back.
// A device may learn only after the game has started that it has no sound
// (the window opens its audio after the first frame): it then tells the game
// through the no-sound listener, on the game's thread, between frames.
#pragma once

#include <functional>
#include <string>

namespace lk {

class Services {
public:
    virtual ~Services() = default;
    virtual void playSound(const std::string& name) = 0;  // a library sound by name; unknown names are reported once
    virtual void stopAllSounds() = 0;
    virtual void openUrl(const std::string& url) = 0;  // in the device's browser
    virtual void setKeepAwake(bool keepAwake) = 0;  // true: the screen does not dim while playing
    // False once the device is known to have no sound to play on; true until
    // then, also while its audio is still being opened. Asking opens nothing.
    virtual bool soundAvailable() const { return true; }

    // Hears "no sound after all", once, when a device that answered true
    // finds it has none. One listener (the sound toggle); a new one replaces
    // the old, an empty one clears it.
    void setNoSoundListener(std::function<void()> listener) { noSound_ = std::move(listener); }

protected:
    void tellNoSound() const {
        if (const auto listener = noSound_) listener();  // a copy: the listener may set a new one
    }

private:
    std::function<void()> noSound_;
};

// Does nothing; for tools that build clips without a device (the validator, benchmarks).
class NullServices final : public Services {
public:
    void playSound(const std::string&) override {}
    void stopAllSounds() override {}
    void openUrl(const std::string&) override {}
    void setKeepAwake(bool) override {}
};

}  // namespace lk
