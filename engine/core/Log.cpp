#include "engine/core/Log.h"

namespace engine::log {

void setEnabled(bool enabled) { spdlog::set_level(enabled ? spdlog::level::info : spdlog::level::off); }

}  // namespace engine::log
