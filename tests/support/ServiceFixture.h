#pragma once
#include "ServiceServer.h"
#include "support/TestWorld.h"
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

namespace testing_support {

// The game's online services on a free loopback port, serving a private copy
// of the services folder that a test may edit.
class LiveService {
public:
    LiveService() : root_(makeTempDir("inkblade-services")) {
        std::filesystem::copy(INKBLADE_SERVICES_ROOT, root_, std::filesystem::copy_options::recursive);
        server_ = std::make_unique<services::ServiceServer>(root_.string());
        port_ = server_->start();
    }
    ~LiveService() {
        server_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    services::ServiceServer& server() { return *server_; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    const std::filesystem::path& root() const { return root_; }
    bool listening() const { return port_ > 0; }

private:
    std::filesystem::path root_;
    std::unique_ptr<services::ServiceServer> server_;
    int port_ = -1;
};

// An address on loopback where nothing listens (a port just bound and let go).
std::string refusingUrl();

// Steps frames, with a short real-time pause between them so network answers
// can arrive, until `done` holds or `wallSeconds` of real time pass. Returns
// whether it held; `longestFrame` reports the slowest frame's real duration.
bool stepUntil(TestWorld& world, const std::function<bool()>& done, double wallSeconds, double* longestFrame = nullptr);

}  // namespace testing_support
