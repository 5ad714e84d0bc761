#pragma once
#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace services {

// Ways the service can misbehave, so the game's handling of each is testable.
enum class Fault {
    None,
    NoAnswer,      // accepts the request and never answers
    Trickle,       // answers one byte every 200 ms
    ServerError,   // HTTP 500
    GarbageJson,   // 200 with a body that is not JSON
    HugeBody,      // 200 with a 50 MB body
    TruncatedPng,  // the first bytes of a PNG only
};

// The game's online services as one small web server: it serves the files of
// a folder (the configuration documents under config/, the cross-promotion
// icons under icons/, the ad creatives under ads/), exactly as a plain file
// host would.
class ServiceServer {
public:
    explicit ServiceServer(std::string root);
    ~ServiceServer();

    // Binds to host:port (port 0: any free port) and serves on a thread of its
    // own; returns the port, or -1 when it cannot bind.
    int start(const std::string& host = "127.0.0.1", int port = 0);
    void stop();
    // Blocks serving on the calling thread (the program's main); returns false when it cannot bind.
    bool run(const std::string& host, int port);

    // Applies to requests whose path starts with `pathPrefix` (empty: all).
    void setFault(Fault fault, std::string pathPrefix = "");
    int requestCount() const { return requests_; }
    std::string baseUrl() const;

private:
    void setUp();
    bool faulty(const std::string& path) const;

    std::string root_;
    std::string host_ = "127.0.0.1";
    int port_ = -1;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::atomic<Fault> fault_{Fault::None};
    std::string faultPrefix_;
    std::atomic<int> requests_{0};
    std::shared_ptr<std::atomic<bool>> stopping_ = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<std::atomic<bool>> listenEnded_ = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace services
