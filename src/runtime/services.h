// What the runtime asks of the device beyond drawing and input: sounds, links
// and the keep-awake mode. The SDL platform plays and opens for real; the
// headless platform records the requests so scenarios can read them back.
#pragma once

#include <string>

namespace lk {

class Services {
public:
    virtual ~Services() = default;
    virtual void playSound(const std::string& name) = 0;  // a library sound by name; unknown names are reported once
    virtual void stopAllSounds() = 0;
    virtual void openUrl(const std::string& url) = 0;  // in the device's browser
    virtual void setKeepAwake(bool keepAwake) = 0;  // true: the screen does not dim while playing
    virtual bool soundAvailable() const { return true; }  // false: the device has no sound to play on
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
