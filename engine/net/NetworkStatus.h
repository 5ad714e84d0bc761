#pragma once
#include "engine/core/Engine.h"
#include "engine/net/Reachability.h"
#include <chrono>
#include <memory>
#include <optional>

namespace engine {

// The engine's answer to "is the internet reachable?": the platform's check,
// advanced once per frame. Tests put in a check of their own.
class NetworkStatus : public EngineService {
public:
    explicit NetworkStatus(Engine&);
    void setCheck(std::unique_ptr<Reachability> check) { check_ = std::move(check); }
    bool hasCheck() const { return check_ != nullptr; }
    // Nothing until the first check has finished (or when no check is set).
    std::optional<bool> reachable() const { return check_ ? check_->reachable() : std::nullopt; }
    void beginFrame() override;
    // Seconds on the wall clock since the engine began: network limits are in real time.
    double wallSeconds() const;

private:
    std::unique_ptr<Reachability> check_;
    std::chrono::steady_clock::time_point begin_ = std::chrono::steady_clock::now();
};

}  // namespace engine
