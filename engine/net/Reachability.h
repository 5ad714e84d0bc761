#pragma once
#include <memory>
#include <optional>
#include <string>

namespace engine {

class HttpClient;

// "Is the internet reachable?", as the device answers it. Asked every frame,
// it never blocks: it answers from its latest finished check.
class Reachability {
public:
    virtual ~Reachability() = default;
    // Advances the check; called once per frame.
    virtual void poll(double wallSeconds) = 0;
    // Nothing until the first check has finished.
    virtual std::optional<bool> reachable() const = 0;
};

// Desktop: whether the game's service host accepts a connection, checked again
// every `interval` seconds through the non-blocking web client.
//
// On Android the same interface asks the system instead, through JNI:
//   ConnectivityManager cm = activity.getSystemService(CONNECTIVITY_SERVICE);
//   NetworkCapabilities caps = cm.getNetworkCapabilities(cm.getActiveNetwork());
//   reachable = caps != null && caps.hasCapability(NET_CAPABILITY_INTERNET);
// read on the main thread each poll (the call returns at once), with
// ACCESS_NETWORK_STATE in the manifest.
class HostReachability : public Reachability {
public:
    HostReachability(HttpClient& http, std::string url, float interval, float connectTimeout);
    ~HostReachability() override;
    void poll(double wallSeconds) override;
    std::optional<bool> reachable() const override { return reachable_; }

private:
    HttpClient& http_;
    std::string url_;
    float interval_;
    float connectTimeout_;
    std::optional<bool> reachable_;
    bool checking_ = false;
    unsigned long long request_ = 0;
    double lastStart_ = -1e9;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
