#pragma once
#include "engine/core/Behaviour.h"
#include <functional>
#include <string>

namespace engine {
class Object;
class UiText;
class ShownPanel;
}  // namespace engine

namespace game {

// The one dialog of the version gate: the update offer, the forced update and
// the no-network notice; and the watcher that shows the notice in any scene
// whenever the connection drops.
class UpdatePanelManager : public engine::Behaviour {
public:
    engine::Object* Dialog = nullptr;  // shown and hidden as a whole
    engine::Object* YesButton = nullptr;
    engine::UiText* YesText = nullptr;
    engine::Object* NoButton = nullptr;
    engine::UiText* Tips = nullptr;
    std::string UpdateTips = "There is a new version of the game. Does it need to be updated?";
    std::string ForcedUpdateTips = "The game needs to be updated, you need to reinstall it to play!";
    std::string NoNetworkTips = "The network connection failed, please open the network.";
    float watchInterval = 10.0f;

    static void describe(engine::ClassBuilder<UpdatePanelManager>& b);
    void awake() override;

    void ShowPanel(bool IsForcedUpdate, const std::string& GameLink, std::function<void()> callBcak);
    void NoNetwork();
    engine::Routine CheckNetworked();
    void StartWatcher();

    // The dialog's buttons.
    void OpenLinkAndQuit();
    void Decline();
    void CloseNotice();

    enum class Form { Hidden, Offer, Forced, NoNetwork };
    Form form() const { return form_; }

private:
    void showForm(Form form);
    void setYes(const std::string& label, const std::string& operation, bool centred);
    void hideDialog();

    Form form_ = Form::Hidden;
    // An update offer stays pending while the notice covers it, and comes back after.
    bool offerPending_ = false;
    bool offerForced_ = false;
    std::string gameLink_;
    std::function<void()> continuation_;
    float yesHomeX_ = 0.0f;
    bool watching_ = false;
};

}  // namespace game
