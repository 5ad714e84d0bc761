/*
 * Probes one host at set intervals by opening a connection without fetching anything, and keeps
 * the last result.
 */
#include "engine/net/Reachability.h"
#include "engine/net/HttpClient.h"

namespace engine {

HostReachability::HostReachability(HttpClient& http, std::string url, float interval, float connectTimeout)
    : http_(http), url_(std::move(url)), interval_(interval), connectTimeout_(connectTimeout) {}

HostReachability::~HostReachability() {
    // The callback holds this object's address, so it must not run afterwards.
    if (checking_) http_.cancel(request_);
}

void HostReachability::poll(double wallSeconds) {
    // One probe at a time; the interval runs from start to start.
    if (checking_ || wallSeconds - lastStart_ < interval_) return;
    checking_ = true;
    lastStart_ = wallSeconds;
    HttpRequest probe = HttpRequest::get(url_);
    probe.method = HttpRequest::Method::ConnectOnly;
    probe.connectTimeout = connectTimeout_;
    probe.totalTimeout = connectTimeout_;
    request_ = http_.send(std::move(probe), [this](const HttpResponse& r) {
        checking_ = false;
        reachable_ = r.ok;
    });
}

}  // namespace engine
