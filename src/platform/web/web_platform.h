// The game in a browser page: the Services a stage needs (sounds through Web
// Audio, links through window.open, keep-awake through the wake lock), the
// pointer and focus input the page forwards, and one frame per animation
// frame. The page's script (web/page.js) owns the canvas and its events
// and calls the exported lk_* functions of src/app/web_main.cpp, which
// forward here.
#pragma once

#include <memory>
#include <string>

#include "platform/letterbox.h"
#include "platform/pointer_router.h"
#include "platform/web/canvas_compositor.h"
#include "runtime/services.h"
#include "runtime/stage.h"

namespace lk {

class WebPlatform final : public Services, private CanvasCompositor::Page {
public:
    // `assetsRoot` is where the packaged assets sit in the page's file system;
    // file links below it open as pages beside index.html.
    WebPlatform(std::string assetsRoot, WarningSink warn);

    void playSound(const std::string& name) override;
    void stopAllSounds() override;
    void openUrl(const std::string& url) override;  // https, or a file shipped beside the page
    void setKeepAwake(bool keepAwake) override;

    void attach(Stage& stage);
    // The page-relative address a link opens at, or "" (with the reason in
    // `why`) for one a browser must not open.
    static std::string pageAddress(const std::string& url, const std::string& assetsRoot, std::string& why);

    // ---- From the page (canvas backing-store pixels) ---------------------
    enum class PointerKind { Mouse, Touch };
    void pointerDown(PointerKind kind, int id, double x, double y);
    void pointerMove(PointerKind kind, int id, double x, double y);
    void pointerUp(PointerKind kind, int id, double x, double y);
    void pointerCancel(int id);
    void setActive(bool active);
    // Advances by the time since the last frame (clamped to 100 ms) and
    // draws if the picture changed. Returns whether the pointer is over
    // something that takes taps, for the hand cursor.
    bool frame(double elapsedMs, int canvasWidth, int canvasHeight);

    CanvasCompositor& compositor() { return compositor_; }

private:
    void defineShape(int id, const std::string& json) override;
    void defineText(int id, const std::string& text) override;
    bool drawFrame(const double* buffer, size_t count) override;
    Point toStage(double x, double y) const;

    std::string assetsRoot_;
    WarningSink warn_;
    Stage* stage_ = nullptr;
    std::unique_ptr<PointerRouter> router_;
    CanvasCompositor compositor_;
    DisplayList list_;
    int width_ = 0, height_ = 0;
};

}  // namespace lk
