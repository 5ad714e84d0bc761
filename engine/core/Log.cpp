/*
 * Sets how much of spdlog's default logger is heard and where it writes.
 */
#include "engine/core/Log.h"
#include <spdlog/sinks/stdout_color_sinks.h>

namespace engine::log {

// Switching on sets the info level, which also replaces the warnings-only level set below.
void setEnabled(bool enabled) { spdlog::set_level(enabled ? spdlog::level::info : spdlog::level::off); }

void problemsOnlyToStandardError() {
    // spdlog refuses a second logger of the same name, so the static creates it once and later
    // calls reuse it.
    static auto logger = spdlog::stderr_color_mt("inkblade");
    spdlog::set_default_logger(logger);
    spdlog::set_level(spdlog::level::warn);
}

}  // namespace engine::log
