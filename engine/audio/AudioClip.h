#pragma once
#include "engine/data/Codecs.h"
#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

// One sound asset (assets/audio/<name>.ogg or .wav) as the Audio service keeps
// it. The samples are decoded on first use as an effect; music is streamed from
// the file instead and never decoded here.
struct AudioClipAsset {
    std::string name;
    std::string file;             // full path; empty when missing
    bool missing = false;         // no such file: plays nothing
    bool broken = false;          // the file would not decode: plays nothing
    Mix_Chunk* chunk = nullptr;   // owned by the Audio service
    float seconds = 0.0f;         // length of the decoded chunk
};

// A cheap shared handle to a sound, by name; empty plays nothing.
class AudioClip {
public:
    AudioClip() = default;
    explicit AudioClip(std::shared_ptr<AudioClipAsset> asset) : asset_(std::move(asset)) {}
    explicit operator bool() const { return asset_ != nullptr; }
    const std::string& name() const;
    // Empty or without a file: nothing will play.
    bool silent() const { return !asset_ || asset_->missing || asset_->broken; }
    AudioClipAsset* asset() const { return asset_.get(); }
    bool operator==(const AudioClip& other) const { return asset_ == other.asset_; }

private:
    std::shared_ptr<AudioClipAsset> asset_;
};

// Clips in data are their names ("fx_blood_1"); null leaves the clip empty. A
// name without a file loads (and logs once): the game runs on without the sound.
template <>
struct FieldCodec<AudioClip> {
    static const char* typeName() { return "audioclip"; }
    static void read(AudioClip& out, const nlohmann::json& j, FieldReader& r);
};

}  // namespace engine
