#include "platform/web/web_platform.h"

namespace lk {

// The game's settings hand over checked https and file links. In a browser
// an https link opens as it is; a file link can open only when it names a
// page shipped with the build below the assets folder (the walkthroughs),
// and then opens at the same place relative to the page. Anything else
// opens nothing.
std::string WebPlatform::pageAddress(const std::string& url, const std::string& assetsRoot, std::string& why) {
    if (url.rfind("https://", 0) == 0) return url;
    const std::string prefix = "file://" + assetsRoot + "/";
    if (url.rfind(prefix, 0) == 0) {
        const std::string rest = url.substr(prefix.size());
        // Resolved against the page, a leading '/' or "//" would leave the
        // game's folder, a ".." climb out of it, and a ':' make a new scheme
        // ("javascript:"); none of these is one of the game's pages.
        if (rest.empty() || rest.front() == '/' || rest.find("..") != std::string::npos ||
            rest.find("//") != std::string::npos || rest.find_first_of(":\\") != std::string::npos) {
            why = "the link '" + url + "' leaves the game's own pages";
            return {};
        }
        return rest;
    }
    if (url.rfind("file:", 0) == 0) {
        why = "the link '" + url + "' names a file that is not shipped with the page";
        return {};
    }
    why = "only https links and the game's own pages are opened, not '" + url + "'";
    return {};
}

}  // namespace lk
