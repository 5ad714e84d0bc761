/*
 * Drives the reachability check once per frame, passing it real seconds counted from this object's
 * creation.
 */
#include "engine/net/NetworkStatus.h"

namespace engine {

NetworkStatus::NetworkStatus(Engine&) {}

double NetworkStatus::wallSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin_).count();
}

void NetworkStatus::beginFrame() {
    if (check_) check_->poll(wallSeconds());
}

}  // namespace engine
