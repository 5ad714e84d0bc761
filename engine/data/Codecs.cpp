/*
 * Reads colours and layer masks, which each have two spellings in data; a value fitting neither
 * goes to FieldReader::fail, which does not return.
 */
#include "engine/data/Codecs.h"
#include <cstdlib>

namespace engine {

void FieldCodec<Color>::read(Color& out, const nlohmann::json& j, FieldReader& r) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            char* end = nullptr;
            unsigned long v = std::strtoul(s.c_str() + 1, &end, 16);
            if (*end == '\0') {
                // Six digits get a full alpha so that both lengths unpack alike: d7263d becomes
                // d7263dff, with red 215/255.
                if (s.size() == 7) v = (v << 8) | 0xffu;
                out = {float((v >> 24) & 0xff) / 255.0f, float((v >> 16) & 0xff) / 255.0f, float((v >> 8) & 0xff) / 255.0f,
                       float(v & 0xff) / 255.0f};
                return;
            }
        }
        r.fail("expected a colour like \"#d7263d\", found " + data::quote(j));
    }
    auto a = codec::numbers<4>(j, r, 3);
    out = {a[0], a[1], a[2], j.size() > 3 ? a[3] : 1.0f};
}

void FieldCodec<LayerMask>::read(LayerMask& out, const nlohmann::json& j, FieldReader& r) {
    if (j.is_number_integer()) {
        out.bits = std::uint32_t(codec::integer(j, r, 0, UINT32_MAX));
        return;
    }
    if (!j.is_array()) r.fail("expected a list of layers, found " + data::quote(j));
    // The list replaces the old mask: [0, 3] gives 1 | 8 = 9, and a repeated layer changes
    // nothing.
    out.bits = 0;
    for (auto& layer : j) {
        // The limit of 31 keeps the shift below within 32 bits.
        if (!layer.is_number_unsigned() || layer.get<std::uint64_t>() > 31) r.fail("layers are 0-31, found " + data::quote(layer));
        out.bits |= 1u << layer.get<std::uint64_t>();
    }
}

}  // namespace engine
