/*
 * Sums the renderer's figures frame by frame and formats their averages as one line; the first
 * frame adds nothing to the sums and only fixes the moment from which wall and CPU time are
 * measured.
 */
#include "FrameTally.h"
#include "engine/render/Renderer.h"
#include <ctime>
#include <fmt/format.h>
#include <sys/resource.h>

FrameTally::FrameTally() : start_(std::chrono::steady_clock::now()), cpuStart_(cpuSeconds()) {}

double FrameTally::cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void FrameTally::add(const engine::Renderer& renderer) {
    if (frames_++ == 0) {
        firstFrameEnd_ = std::chrono::steady_clock::now();
        cpuFirstFrameEnd_ = cpuSeconds();
        firstFrameMs_ = std::chrono::duration<double, std::milli>(firstFrameEnd_ - start_).count();
        return;
    }
    const auto& f = renderer.lastFrame();
    items_ += f.items;
    drawCalls_ += f.drawCalls;
    screens_ += f.screens;
}

std::string FrameTally::summary() const {
    // Averages cover one frame less than was counted: 101 frames, with 2 s since the first ended,
    // give 100 / 2 = 50 fps. With no frame or just one, the divisor stays 1.
    const double n = frames_ > 1 ? double(frames_ - 1) : 1.0;
    const double wall =
        frames_ > 1 ? std::chrono::duration<double>(std::chrono::steady_clock::now() - firstFrameEnd_).count() : 0.0;
    const double cpu = frames_ > 1 ? cpuSeconds() - cpuFirstFrameEnd_ : 0.0;
    // Linux gives ru_maxrss in kilobytes, hence the division by 1024 for megabytes.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return fmt::format("frame stats: frames {} cpu_ms {:.2f} fps {:.1f} items {:.1f} draw_calls {:.1f} screens {:.2f} "
                       "first_frame_ms {:.0f} peak_mb {:.0f}",
                       frames_, cpu * 1000.0 / n, wall > 0.0 ? n / wall : 0.0, items_ / n, drawCalls_ / n,
                       screens_ / n, firstFrameMs_, double(usage.ru_maxrss) / 1024.0);
}
