#pragma once
#include <optional>
#include <string>

// Every asset and save file goes through here (SDL_RWops), so the same code
// reads from a folder on desktop and from the package on a phone.
namespace engine::files {

// The folder the game's assets are read from.
std::string assetsRoot();
void setAssetsRoot(const std::string& root);
std::string assetPath(const std::string& relative);
// The whole text of an asset (relative to the assets root), or nothing.
std::optional<std::string> readAsset(const std::string& relative);
// The whole content of a file by full path, or nothing.
std::optional<std::string> readFile(const std::string& path);
bool exists(const std::string& path);
// Writes the whole file through a temporary beside it and a rename, so a reader
// never sees half of it; false (and the old file kept) when anything fails.
bool writeFileAtomic(const std::string& path, const std::string& bytes);
bool removeFile(const std::string& path);
// Creates the folder and its parents when missing; false when it cannot be made.
bool makeFolder(const std::string& path);
// The folder holding a path ("/a/b/c/" and "/a/b/c" both give "/a/b").
std::string parentFolder(const std::string& path);
// The folder for the player's saves (created if missing).
std::string playerDataDir();
// Where the build put files that are installed rather than committed (fonts).
std::string buildDataRoot();
std::string join(const std::string& a, const std::string& b);

}  // namespace engine::files
