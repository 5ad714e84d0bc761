/*
 * Runs one dialog as a small state machine: showForm fills the shared buttons and text for a form,
 * and form_ records which form is up. ShowPanel stores an offer with its link and continuation;
 * the notice may cover that offer, and CloseNotice uses the stored flags to bring it back.
 * Declining an optional offer runs the continuation, while accepting opens the link and asks the
 * engine to quit. StartWatcher begins the polling loop that raises and removes the notice.
 */
#include "game/services/UpdatePanelManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/net/NetworkStatus.h"
#include "engine/net/OpenUrl.h"
#include "engine/ui/ShownPanel.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"

namespace game {

void UpdatePanelManager::describe(engine::ClassBuilder<UpdatePanelManager>& b) {
    b.field("Dialog", &UpdatePanelManager::Dialog)
        .field("YesButton", &UpdatePanelManager::YesButton)
        .field("YesText", &UpdatePanelManager::YesText)
        .field("NoButton", &UpdatePanelManager::NoButton)
        .field("Tips", &UpdatePanelManager::Tips)
        .field("UpdateTips", &UpdatePanelManager::UpdateTips)
        .field("ForcedUpdateTips", &UpdatePanelManager::ForcedUpdateTips)
        .field("NoNetworkTips", &UpdatePanelManager::NoNetworkTips)
        .field("watchInterval", &UpdatePanelManager::watchInterval)
        .operation("NoNetwork", &UpdatePanelManager::NoNetwork)
        .operation("OpenLinkAndQuit", &UpdatePanelManager::OpenLinkAndQuit)
        .operation("Decline", &UpdatePanelManager::Decline)
        .operation("CloseNotice", &UpdatePanelManager::CloseNotice);
}

void UpdatePanelManager::awake() {
    // It serves every later scene: the watcher runs across scene loads.
    object().setPersistent(true);
    // The x from the scene is kept before any form centres the button, because the two-button form
    // has to put it back there.
    if (YesButton)
        if (auto* rect = YesButton->getComponent<engine::UiRect>()) yesHomeX_ = rect->position().x;
    if (Dialog) Dialog->setActive(false);
}

void UpdatePanelManager::setYes(const std::string& label, const std::string& operation, bool centred) {
    if (YesText) YesText->setText(label);
    if (!YesButton) return;
    if (auto* rect = YesButton->getComponent<engine::UiRect>())
        rect->setPosition({centred ? 0.0f : yesHomeX_, rect->position().y});
    if (auto* button = YesButton->getComponent<engine::UiButton>()) {
        // The earlier listener goes before the new one is added.
        button->onClick().clear();
        // The listener is bound by name, so the operation must be one that describe registers.
        button->onClick().push_back(engine::UiBinding{engine::Ref<engine::Object>(&object()), operation, std::nullopt});
    }
}

void UpdatePanelManager::showForm(Form form) {
    form_ = form;
    switch (form) {
        case Form::Offer:
            setYes("Yes", "OpenLinkAndQuit", false);
            if (NoButton) NoButton->setActive(true);
            if (Tips) Tips->setText(UpdateTips);
            break;
        case Form::Forced:
            setYes("OK", "OpenLinkAndQuit", true);
            if (NoButton) NoButton->setActive(false);
            if (Tips) Tips->setText(ForcedUpdateTips);
            break;
        case Form::NoNetwork:
            setYes("OK", "CloseNotice", true);
            if (NoButton) NoButton->setActive(false);
            if (Tips) Tips->setText(NoNetworkTips);
            break;
        // Hiding leaves here, before the code below that would activate the dialog.
        case Form::Hidden: return hideDialog();
    }
    if (!Dialog) return;
    if (auto* named = Dialog->getComponent<engine::ShownPanel>()) {
        named->name = form == Form::Offer ? "update" : form == Form::Forced ? "update-forced" : "no-network";
        named->shownAgain();
    }
    Dialog->setActive(true);
}

void UpdatePanelManager::hideDialog() {
    form_ = Form::Hidden;
    if (Dialog) Dialog->setActive(false);
}

// The offer is stored before it is shown, so a notice that covers it later can restore the same
// form. A second call replaces the link and the continuation of the first.
void UpdatePanelManager::ShowPanel(bool IsForcedUpdate, const std::string& GameLink, std::function<void()> callBcak) {
    offerPending_ = true;
    offerForced_ = IsForcedUpdate;
    gameLink_ = GameLink;
    continuation_ = std::move(callBcak);
    showForm(IsForcedUpdate ? Form::Forced : Form::Offer);
}

void UpdatePanelManager::NoNetwork() { showForm(Form::NoNetwork); }

void UpdatePanelManager::OpenLinkAndQuit() {
    engine::openUrl(gameLink_);
    engine().requestQuit();
}

void UpdatePanelManager::Decline() {
    // A forced update has no way past it: only the optional offer can be declined.
    if (form_ != Form::Offer) return;
    offerPending_ = false;
    hideDialog();
    // The callback is moved into a local first, so it may call ShowPanel and store a new
    // continuation while it runs. An empty one is skipped.
    if (auto next = std::move(continuation_)) next();
}

void UpdatePanelManager::CloseNotice() {
    if (form_ != Form::NoNetwork) return;
    // The notice only covered an open update offer: the offer comes back as it was.
    if (offerPending_) return showForm(offerForced_ ? Form::Forced : Form::Offer);
    hideDialog();
}

void UpdatePanelManager::StartWatcher() {
    // One loop is enough for the object's whole life; a second call starts nothing.
    if (watching_) return;
    watching_ = true;
    startRoutine(CheckNetworked());
}

engine::Routine UpdatePanelManager::CheckNetworked() {
    auto& network = engine().service<engine::NetworkStatus>();
    for (;;) {
        const std::optional<bool> reachable = network.reachable();
        // An unknown state counts as reachable, so no notice appears before a check has given an
        // answer.
        if (reachable.value_or(true)) {
            // Only its own notice: an update offer stays until the player answers it.
            if (form_ == Form::NoNetwork) CloseNotice();
        } else {
            // This runs on each pass while the host is unreachable, so a notice the player closed
            // returns at the next check.
            NoNetwork();
        }
        co_await engine::wait::seconds(watchInterval);
    }
}

}  // namespace game
