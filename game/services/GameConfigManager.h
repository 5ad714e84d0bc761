#pragma once
#include "engine/core/Behaviour.h"
#include "game/services/RecommendGameData.h"
#include <string>
#include <vector>

namespace engine {
struct ConfigResponse;
}

namespace game {

class FirstScene;
class UpdatePanelManager;

// Launch's gate: waits for a connection, fetches the remote configuration
// once, reads the cross-promotion list and compares the game's major version
// with the one announced, then lets the player in, offers or forces an update.
// One instance lives for the whole run.
class GameConfigManager : public engine::Behaviour {
public:
    static GameConfigManager* instance;

    std::string LocalVersionNumber = "1.0";
    UpdatePanelManager* updatePanel = nullptr;
    FirstScene* firstScene = nullptr;

    ~GameConfigManager() override;
    static void describe(engine::ClassBuilder<GameConfigManager>& b);
    void awake() override;
    void update() override;
    void onDestroy() override;

    bool IsOpenRecommendGame() const { return isOpenRecommendGame; }
    const std::vector<RecommendGameData>& recommendGame() const { return RecommendGame; }

    engine::Routine CheckNetwork();
    void Fetch();
    void OnConfigFetched(const engine::ConfigResponse& response);
    void VersionCheck(const std::string& versionUpdate);

    // The number before the first "." of a dotted version; nothing when it is not a number.
    static std::optional<long> majorVersion(const std::string& version);
    bool answered() const { return answered_; }
    // The gate has let the player in (FirstScene.Play was called).
    bool letIn() const { return letIn_; }

private:
    void ReadRecommendGame(const std::string& recommendGame);
    void LetIn();

    bool isOpenRecommendGame = false;
    std::vector<RecommendGameData> RecommendGame;
    bool waitingForAnswer_ = false;
    bool answered_ = false;
    bool letIn_ = false;
    double answerDeadline_ = 0.0;
};

}  // namespace game
