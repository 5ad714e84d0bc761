#pragma once
#include <cstdint>

namespace engine {

// The clocks. Game time runs at the time scale (0 stops it, which is how pause
// works); real time does not. During a physics step, `now` is the step's time
// and `delta` the fixed step.
class Time {
public:
    static constexpr float kFixedStep = 0.02f;
    // At most this much game time is simulated per frame, so a slow frame does
    // not snowball into ever more catch-up steps.
    static constexpr float kMaxFrameDelta = 0.1f;

    float now() const { return float(now_); }
    double nowPrecise() const { return now_; }
    float delta() const { return delta_; }
    float unscaledDelta() const { return unscaledDelta_; }
    float fixedStep() const { return kFixedStep; }
    double realTime() const { return realTime_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    // The player's game speed (an assist option), applied on top of the time
    // scale: pause still stops the game and a resume brings back this speed.
    float gameSpeed() const { return gameSpeed_; }
    void setGameSpeed(float speed) { gameSpeed_ = speed <= 0.0f ? 1.0f : speed; }
    std::uint64_t frameCount() const { return frameCount_; }
    std::uint64_t stepCount() const { return stepCount_; }
    // Game time of the last physics step run.
    double lastStepTime() const { return stepTime_; }
    // Physics steps the current frame has still to run, counted at its start.
    int frameSteps() const { return frameSteps_; }
    bool inPhysicsStep() const { return inPhysicsStep_; }

private:
    friend class Engine;
    double now_ = 0.0;
    double frameTime_ = 0.0;   // game time at the current frame
    double stepTime_ = 0.0;    // game time of the last physics step
    double accumulator_ = 0.0;
    float delta_ = 0.0f;
    float unscaledDelta_ = 0.0f;
    double realTime_ = 0.0;
    float timeScale_ = 1.0f;
    float gameSpeed_ = 1.0f;
    std::uint64_t frameCount_ = 0;
    std::uint64_t stepCount_ = 0;
    int frameSteps_ = 0;
    bool inPhysicsStep_ = false;
};

}  // namespace engine
