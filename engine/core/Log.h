#pragma once
#include <spdlog/spdlog.h>

namespace engine::log {

// Thin names over spdlog so game code does not depend on the logging library.
template <class... Args> void info(fmt::format_string<Args...> f, Args&&... a) { spdlog::info(f, std::forward<Args>(a)...); }
template <class... Args> void warn(fmt::format_string<Args...> f, Args&&... a) { spdlog::warn(f, std::forward<Args>(a)...); }
template <class... Args> void error(fmt::format_string<Args...> f, Args&&... a) { spdlog::error(f, std::forward<Args>(a)...); }

// Switches every log line off (or back on); the game runs silent on release builds.
void setEnabled(bool enabled);
// Warnings and errors only, on standard error: headless and tool runs, whose
// standard output is their report, still say what went wrong.
void problemsOnlyToStandardError();

}  // namespace engine::log
