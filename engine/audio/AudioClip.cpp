/*
 * Gives a clip handle its name, an empty string when it holds no asset, and turns clip names in
 * data into handles from the Audio service.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/Audio.h"

namespace engine {

const std::string& AudioClip::name() const {
    static const std::string none;
    return asset_ ? asset_->name : none;
}

void FieldCodec<AudioClip>::read(AudioClip& out, const nlohmann::json& j, FieldReader& r) {
    out = {};
    if (j.is_null()) return;
    if (!j.is_string()) r.fail("expected a sound clip name, found " + j.dump());
    out = r.engine().service<Audio>().clip(j.get<std::string>());
}

}  // namespace engine
