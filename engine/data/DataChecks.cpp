/*
 * Makes the short quotes of bad values that error messages show.
 */
#include "engine/data/DataChecks.h"
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine::data {

std::string cut(std::string_view text, std::size_t length) {
    // Length counts bytes; the dots come on top of it.
    if (text.size() <= length) return std::string(text);
    std::size_t end = length;
    // Never split a UTF-8 sequence.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return std::string(text.substr(0, end)) + "...";
}

std::string quote(const nlohmann::json& value, std::size_t length) {
    // Invalid UTF-8 is replaced, because dump would otherwise throw while an error is being
    // reported.
    return cut(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), length);
}

std::string outOfRange(const nlohmann::json& value, double bound) {
    return fmt::format("the number {} is beyond ±{:g}", quote(value), bound);
}

}  // namespace engine::data
