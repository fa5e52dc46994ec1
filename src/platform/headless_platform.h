// The device for scenario runs and tests: no window, no audio. It records
// what the game asked of the device (sounds, links, keep-awake) so scripts
// can read it back, and takes screenshots by compositing the stage at 1x with
// SDL's software renderer into a stage-sized surface. Drawing happens only
// when a screenshot is asked for; the same stage state gives the same PNG,
// byte for byte, on every run.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "platform/image.h"
#include "runtime/display_list.h"
#include "runtime/services.h"
#include "runtime/stage.h"

namespace lk {

class HeadlessPlatform final : public Services {
public:
    explicit HeadlessPlatform(const Library& library, WarningSink warn = {});
    ~HeadlessPlatform() override;
    HeadlessPlatform(const HeadlessPlatform&) = delete;
    HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

    // Services: recorded, not performed. An unknown sound is still recorded,
    // and reported once.
    void playSound(const std::string& name) override;
    void stopAllSounds() override { ++stopCount_; }
    void openUrl(const std::string& url) override;
    void setKeepAwake(bool keepAwake) override { keepAwake_ = keepAwake; }
    // Plays a device without sound (as a desktop with no audio device) when
    // set false; set false after start, the game hears it as a late notice.
    bool soundAvailable() const override { return soundAvailable_; }
    void setSoundAvailable(bool available) {
        const bool lost = soundAvailable_ && !available;
        soundAvailable_ = available;
        if (lost) tellNoSound();
    }

    const std::string& lastSound() const { return lastSound_; }
    int soundCount() const { return soundCount_; }
    const std::string& lastLink() const { return lastLink_; }
    int linkCount() const { return linkCount_; }
    int stopCount() const { return stopCount_; }
    bool keepAwake() const { return keepAwake_; }

    // Writes the stage as it stands to a PNG at `path`. Returns "" on success,
    // else a message naming the path and the cause.
    std::string screenshot(const Stage& stage, const std::string& path);
    // The display list composited at 1x, for tests and image comparisons.
    // Returns "" and fills `out`, or a message.
    std::string composite(const DisplayList& list, Image& out);
    // Bytes of drawings the compositor keeps cached (0 before the first composite).
    size_t textureBytes() const;

private:
    struct Canvas;
    std::string draw(const DisplayList& list);

    const Library& library_;
    WarningSink warn_;
    std::unique_ptr<Canvas> canvas_;  // made at the first screenshot
    DisplayList list_;
    std::set<std::string> unknownSounds_;

    std::string lastSound_, lastLink_;
    int soundCount_ = 0, linkCount_ = 0, stopCount_ = 0;
    bool keepAwake_ = false;
    bool soundAvailable_ = true;
};

}  // namespace lk
