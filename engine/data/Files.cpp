/*
 * Finds the folders the game reads from and writes to, and reads and writes whole files through
 * SDL. Asset reads go from readAsset through assetPath and assetsRoot to readFile, so the root is
 * worked out anew on each read. Failures come back as an empty optional or false.
 */
#include "engine/data/Files.h"
#include <SDL.h>
#include <cstdlib>
#include <filesystem>

namespace engine::files {

namespace {
std::string& rootOverride() {
    static std::string root;
    return root;
}
}  // namespace

std::string join(const std::string& a, const std::string& b) {
    // An empty root leaves the path relative, as the Android assets need.
    if (a.empty()) return b;
    if (a.back() == '/') return a + b;
    return a + "/" + b;
}

std::string assetsRoot() {
    // The first match wins: the root set by code, then the environment variable, then the
    // platform's own place.
    if (!rootOverride().empty()) return rootOverride();
    if (const char* env = std::getenv("INKBLADE_ASSETS"); env && *env) return env;
#ifdef __ANDROID__
    // Packed in the APK: SDL_RWops reads a relative path from the APK's assets.
    return "";
#endif
    // An installed game keeps its assets beside the executable.
    if (char* base = SDL_GetBasePath()) {
        std::string beside = join(base, "assets");
        SDL_free(base);
        if (std::filesystem::is_directory(beside)) return beside;
    }
#ifdef INKBLADE_SOURCE_ASSETS
    return INKBLADE_SOURCE_ASSETS;
#else
    return "assets";
#endif
}

// Takes effect from the next read; an empty root brings back the search in assetsRoot.
void setAssetsRoot(const std::string& root) { rootOverride() = root; }

std::string assetPath(const std::string& relative) { return join(assetsRoot(), relative); }

std::optional<std::string> readFile(const std::string& path) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return std::nullopt;
    std::string data;
    Sint64 size = SDL_RWsize(rw);
    // The size is -1 when SDL cannot tell it, so the other branch reads in blocks until the end.
    // An empty file also goes there and gives an empty string, not nothing.
    if (size > 0) {
        data.resize(size_t(size));
        size_t got = SDL_RWread(rw, data.data(), 1, data.size());
        // Drops the unfilled tail after a short read.
        data.resize(got);
    } else {
        char buffer[4096];
        size_t got;
        while ((got = SDL_RWread(rw, buffer, 1, sizeof buffer)) > 0) data.append(buffer, got);
    }
    SDL_RWclose(rw);
    return data;
}

std::optional<std::string> readAsset(const std::string& relative) { return readFile(assetPath(relative)); }

bool exists(const std::string& path) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return false;
    SDL_RWclose(rw);
    return true;
}

bool writeFileAtomic(const std::string& path, const std::string& bytes) {
    const std::string temporary = path + ".part";
    SDL_RWops* rw = SDL_RWFromFile(temporary.c_str(), "wb");
    if (!rw) return false;
    const bool written = bytes.empty() || SDL_RWwrite(rw, bytes.data(), 1, bytes.size()) == bytes.size();
    // Closing can fail when buffered bytes are flushed, so it counts as part of the write. It
    // happens even after a failed write, which frees the handle.
    const bool closed = SDL_RWclose(rw) == 0;
    std::error_code error;
    if (written && closed) std::filesystem::rename(temporary, path, error);
    if (!written || !closed || error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

bool removeFile(const std::string& path) {
    std::error_code error;
    // False as well when there was no such file.
    return std::filesystem::remove(path, error) && !error;
}

bool makeFolder(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // Asks for the result, because create_directories returns false for a folder that already
    // existed.
    return std::filesystem::is_directory(path, error);
}

std::string parentFolder(const std::string& path) {
    std::string p = path;
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    const size_t slash = p.find_last_of('/');
    // A bare name lies in the current folder; "/a" and "/" both give "/".
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : p.substr(0, slash);
}

std::string playerDataDir() {
    char* pref = SDL_GetPrefPath("Inkblade", "Inkblade");
    if (!pref) return ".";
    // Copied before SDL's own string is freed.
    std::string dir = pref;
    SDL_free(pref);
    return dir;
}

std::string buildDataRoot() {
#ifdef INKBLADE_BUILD_FONTS
    return std::filesystem::path(INKBLADE_BUILD_FONTS).parent_path().string();
#else
    return ".";
#endif
}

}  // namespace engine::files
