#pragma once
#include <chrono>
#include <cstdint>
#include <string>

namespace engine {
class Renderer;
}

// What --frame-stats prints: per-frame averages of the renderer's figures and
// of the process's CPU time (all its threads, so a software GPU's too), the
// time to the first frame on screen and the peak memory.
class FrameTally {
public:
    FrameTally();
    // After each frame is presented.
    void add(const engine::Renderer& renderer);
    std::string summary() const;

private:
    static double cpuSeconds();

    std::chrono::steady_clock::time_point start_;
    double cpuStart_ = 0.0;
    // The first frame is left out of the averages (it rasterises every sprite).
    std::chrono::steady_clock::time_point firstFrameEnd_;
    double cpuFirstFrameEnd_ = 0.0;
    double firstFrameMs_ = 0.0;
    std::uint64_t frames_ = 0;
    double items_ = 0.0, drawCalls_ = 0.0, screens_ = 0.0;
};
