/*
 * Hands web addresses to the system, or to a replacement set beforehand, and refuses addresses
 * with another scheme.
 */
#include "engine/net/OpenUrl.h"
#include "engine/core/Log.h"
#include <SDL.h>

namespace engine {

namespace {
// The function-local static is built on first use, so setUrlOpener works even during static
// initialisation.
std::function<bool(const std::string&)>& opener() {
    static std::function<bool(const std::string&)> f;
    return f;
}
}  // namespace

bool openUrl(const std::string& url) {
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
        log::warn("not opening '{}': only web pages are opened", url);
        return false;
    }
    if (opener()) return opener()(url);
    return SDL_OpenURL(url.c_str()) == 0;
}

void setUrlOpener(std::function<bool(const std::string&)> f) { opener() = std::move(f); }

}  // namespace engine
