#pragma once
#include <functional>
#include <string>

namespace engine {

// Opens a web page through the system (the browser or the store app). Only
// http and https addresses are handed on; false when refused or it failed.
bool openUrl(const std::string& url);
// Replaces how pages are opened (tests watch the addresses instead); an empty function restores the system's.
void setUrlOpener(std::function<bool(const std::string&)> opener);

}  // namespace engine
