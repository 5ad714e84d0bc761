#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/net/HttpClient.h"
#include "engine/render/DecodedImage.h"
#include "game/services/RecommendGameData.h"
#include <glm/vec3.hpp>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Object;
class UiImage;
class UiText;
}  // namespace engine

namespace game {

// The menu's cross-promotion panel: another game picked by weight from the
// remote list, its icon (downloaded once, kept in a file cache) and a pulsing
// download label; a tap opens its page.
class RecommendGame : public engine::Behaviour {
public:
    engine::Object* content = nullptr;  // what is shown or hidden
    engine::UiImage* gameIcon = nullptr;
    engine::UiText* downText = nullptr;
    std::string GameLink;
    std::string CurrentShowPacek;
    std::map<std::string, bool> installState;
    bool isPlay = false;
    float time = 0.0f;
    engine::Color TargetColor;
    glm::vec3 TargetScale{0.6f};

    static void describe(engine::ClassBuilder<RecommendGame>& b);
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void update() override;

    void ClickDownload();
    bool isInstall(const std::string& packName);
    // Picks among the candidates by weight for a draw r in 1..sum; nothing when none is hit.
    static std::optional<std::size_t> choose(const std::vector<RecommendGameData>& candidates, int r);
    static std::string Md5Sum(const std::string& text);
    std::string PathForFile(const std::string& filename, const std::string& folder) const;
    void DownLoadGameData(const RecommendGameData& game);
    bool downloading() const { return download_ != 0; }

private:
    void ShowSelection();
    void Apply(const engine::DecodedImage& image, const RecommendGameData& game);
    void hidePanel();
    engine::Color randomColor();

    engine::HttpRequestId download_ = 0;
};

}  // namespace game
