#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include <array>
#include <string>
#include <vector>

namespace engine {
class UiText;
}

namespace game {

// The key and controller bindings panel: every named control of the game on
// a row with its keys and its controller buttons. Tapping a cell (or confirm
// for the keyboard, the next-page control for the controller, on the row the
// focus is on) waits for the new key or button, which replaces that row's;
// a key or button another control also uses is marked on both rows.
// Defaults puts the whole table back. Everything is kept in the bindings file
// in the save folder, read when the game starts.
class ControlRemap : public engine::Behaviour {
public:
    static constexpr std::array<const char*, 8> kControls{"left", "right", "jump", "throw",
                                                          "dash", "transform", "check", "pause"};
    std::vector<engine::UiText*> rowLabels;
    std::vector<engine::UiText*> keyTexts;
    std::vector<engine::UiText*> padTexts;
    std::vector<engine::UiText*> noteTexts;  // conflicts
    engine::UiText* messageText = nullptr;
    engine::Color focusColor;
    engine::Color plainColor;
    float listenSeconds = 5.0f;  // real seconds a cell waits for its key

    static void describe(engine::ClassBuilder<ControlRemap>& b);
    void start() override;
    void update() override;

    void Open(engine::Object* from);
    void Close();
    void ListenKey(int row);
    void ListenPad(int row);
    void RestoreDefaults();

    // The other controls among kControls that share a key or button with `row`.
    std::vector<std::string> conflicts(int row) const;
    static std::string keyLabel(const std::string& keyName);
    static std::string padLabel(const std::string& buttonName);

private:
    enum class Listening { None, Key, Pad };
    void listen(int row, Listening what);
    void capture();
    void refresh();
    void say(const std::string& line);

    engine::Object* from_ = nullptr;
    Listening listening_ = Listening::None;
    int row_ = 0;
    int focus_ = 0;
    double listenUntil_ = 0.0;
    bool skipFrame_ = false;  // the press that opened or started listening
    std::string problems_;
};

}  // namespace game
