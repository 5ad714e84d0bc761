#pragma once
#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Texture;

namespace engine {
class Engine;
}

// The one line the player sees when the save store has something to say
// (progress could not be saved, or a damaged save was set aside): written to
// standard error, and drawn along the bottom of the screen for a few seconds.
class SaveNotice {
public:
    explicit SaveNotice(engine::Engine& engine) : engine_(engine) {}
    ~SaveNotice();
    SaveNotice(const SaveNotice&) = delete;
    SaveNotice& operator=(const SaveNotice&) = delete;

    // After each frame: picks up the store's notice, if any.
    void update(float realDelta);
    // Between drawing the frame and presenting it.
    void draw();
    const std::string& shown() const { return text_; }

private:
    static constexpr float kSeconds = 5.0f;
    engine::Engine& engine_;
    std::string text_;
    float left_ = 0.0f;
    std::shared_ptr<SDL_Surface> image_;
    SDL_Texture* texture_ = nullptr;  // made from the image once, kept while the line shows
};
