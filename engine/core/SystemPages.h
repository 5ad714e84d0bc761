#pragma once
#include "engine/core/Engine.h"
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Opens web pages through the system (the browser, the store app). A headless
// engine opens nothing and only remembers what it was asked to open, so tests
// and scripted runs can see it; `setOpener` replaces the system call.
class SystemPages : public EngineService {
public:
    using Opener = std::function<bool(const std::string& address)>;

    explicit SystemPages(Engine& engine);

    // Asks the system to open the address; whether it opened is not known to the game.
    void open(const std::string& address);
    const std::vector<std::string>& opened() const { return opened_; }
    void setOpener(Opener opener) { opener_ = std::move(opener); }

private:
    Opener opener_;
    std::vector<std::string> opened_;
};

}  // namespace engine
