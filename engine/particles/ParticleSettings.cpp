/*
 * Reads particle settings from JSON, accepting a short and a full form for each type and reporting
 * bad data through FieldReader::fail with the offending text.
 */
#include "engine/particles/ParticleSettings.h"

namespace engine {

void FieldCodec<FloatRange>::read(FloatRange& out, const nlohmann::json& j, FieldReader& r) {
    if (j.is_number()) {
        out = FloatRange(j.get<float>());
        return;
    }
    auto a = codec::numbers<2>(j, r, 2);
    // Equal ends pass, so [3, 3] is a constant, while [3, 1] is rejected.
    if (a[1] < a[0]) r.fail("a range is [min, max] with min <= max, found " + j.dump());
    out = {a[0], a[1]};
}

void FieldCodec<ColorGradient>::read(ColorGradient& out, const nlohmann::json& j, FieldReader& r) {
    // Two colours, unless the array is itself one colour ([r, g, b, a]).
    if (j.is_array() && j.size() == 2 && !j[0].is_number()) {
        FieldCodec<Color>::read(out.start, j[0], r);
        FieldCodec<Color>::read(out.end, j[1], r);
        return;
    }
    FieldCodec<Color>::read(out.start, j, r);
    // Equal ends make ColorGradient::at give the same colour for the whole life.
    out.end = out.start;
}

void FieldCodec<ParticleBurst>::read(ParticleBurst& out, const nlohmann::json& j, FieldReader& r) {
    const nlohmann::json* time = nullptr;
    const nlohmann::json* count = nullptr;
    if (j.is_object() && j.contains("time") && j.contains("count") && j.size() == 2) {
        time = &j["time"];
        count = &j["count"];
    } else if (j.is_array() && j.size() == 2) {
        time = &j[0];
        count = &j[1];
    } else {
        // The reads below rely on fail not returning, as time and count are still null here.
        r.fail("expected a burst like {\"time\": 0, \"count\": 20}, found " + j.dump());
    }
    out.time = codec::number(*time, r);
    // The integer test comes first, so 2.5 or a string is rejected before get<int> could convert
    // it or throw.
    if (!count->is_number_integer() || count->get<int>() < 0)
        r.fail("a burst's count is a whole number of particles, found " + count->dump());
    out.count = count->get<int>();
    if (out.time < 0.0f) r.fail("a burst's time is seconds after play, found " + time->dump());
}

}  // namespace engine
