/*
 * Shows one promoted game, drawn by weight, on a panel whose caption pulses. Enabling the panel
 * runs ShowSelection(), which filters the list held by GameConfigManager, draws an entry and
 * passes it to DownLoadGameData(). The icon comes from the disk cache or the network, and in both
 * cases Apply() puts up the picture together with its link and package name, which ClickDownload()
 * uses later. update() only animates the caption.
 */
#include "game/services/RecommendGame.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/data/Files.h"
#include "engine/net/OpenUrl.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/services/GameConfigManager.h"
#include "game/services/ServiceSettings.h"
#include <openssl/evp.h>

namespace game {

void RecommendGame::describe(engine::ClassBuilder<RecommendGame>& b) {
    b.field("content", &RecommendGame::content)
        .field("gameIcon", &RecommendGame::gameIcon)
        .field("downText", &RecommendGame::downText)
        .operation("ClickDownload", &RecommendGame::ClickDownload);
}

engine::Color RecommendGame::randomColor() {
    // The floor of 0.3 keeps the colour from going near black; alpha is always full.
    return {random().range(0.3f, 1.0f), random().range(0.3f, 1.0f), random().range(0.3f, 1.0f), 1.0f};
}

void RecommendGame::awake() {
    TargetColor = randomColor();
    TargetScale = glm::vec3(0.6f);
}

void RecommendGame::onEnable() { ShowSelection(); }

void RecommendGame::onDisable() {
    isPlay = false;
    if (content) content->setActive(false);
}

void RecommendGame::onDestroy() {
    // The handler captures this, so a running download must not outlive the panel. A download_ of
    // 0 means none is running.
    if (download_) engine().service<engine::HttpClient>().cancel(download_);
    download_ = 0;
}

void RecommendGame::hidePanel() {
    isPlay = false;
    if (content) content->setActive(false);
}

// Each entry owns the range above the running total t, up to and including t plus its weight. With
// weights 2, 0 and 3, r of 1 or 2 gives entry 0 and 3 to 5 gives entry 2; entry 1 has an empty
// range. An r below 1 or above the sum gives nothing.
std::optional<std::size_t> RecommendGame::choose(const std::vector<RecommendGameData>& candidates, int r) {
    int t = 0;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const int w = candidates[i].WeightValue;
        if (t < r && r <= t + w) return i;
        t += w;
    }
    return std::nullopt;
}

void RecommendGame::ShowSelection() {
    GameConfigManager* config = GameConfigManager::instance;
    if (!config || !config->IsOpenRecommendGame()) return hidePanel();
    isPlay = true;
    const std::string& ownId = engine().service<ServiceSettings>().applicationId;
    std::vector<RecommendGameData> candidates;
    int sum = 0;
    for (const RecommendGameData& game : config->recommendGame()) {
        // The game never promotes itself, nor one already marked as installed.
        if (game.packName == ownId || isInstall(game.packName)) continue;
        candidates.push_back(game);
        sum += game.WeightValue;
    }
    if (candidates.empty()) return hidePanel();
    if (sum <= 0) return;  // shown with its previous look
    // The draw runs from 1 to the sum, just the values that choose() covers for weights of 0 or
    // more.
    if (auto chosen = choose(candidates, random().rangeInclusive(1, sum))) DownLoadGameData(candidates[*chosen]);
}

bool RecommendGame::isInstall(const std::string& packName) {
    // On desktop no other game counts as installed; the answer is kept for the panel's life.
    auto it = installState.find(packName);
    if (it != installState.end()) return it->second;
    return installState[packName] = false;
}

void RecommendGame::ClickDownload() {
    engine::openUrl(GameLink);
    // A click counts as an install, so the next ShowSelection() leaves this game out. The entry
    // exists because isInstall() created it during the filtering.
    if (auto it = installState.find(CurrentShowPacek); it != installState.end()) it->second = true;
}

// Returns the digest as 32 lowercase hex digits, high half of each byte first: byte 0x3f becomes
// "3f". It serves to name cache files.
std::string RecommendGame::Md5Sum(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

std::string RecommendGame::PathForFile(const std::string& filename, const std::string& folder) const {
    // Beside the save folder, as on the phone: <parent of the data folder>/GameIcon.
    const std::string dir = engine::files::join(engine::files::parentFolder(engine().dataDir()), folder);
    // Made on each call, so the folder is there before savePng() writes to it.
    engine::files::makeFolder(dir);
    return engine::files::join(dir, filename);
}

void RecommendGame::DownLoadGameData(const RecommendGameData& game) {
    auto& settings = engine().service<ServiceSettings>();
    const std::string address = settings.resolve(game.iconUrl);
    // Named after the resolved address, so a changed icon address gets a new file and characters
    // that a file name cannot hold do no harm.
    const std::string path = PathForFile(Md5Sum(address) + ".png", "GameIcon");
    if (engine::files::exists(path)) {
        auto bytes = engine::files::readFile(path);
        if (!bytes) {
            engine::log::warn("cannot read the cached icon {}", path);
            return;
        }
        const engine::DecodedImage image = engine::DecodedImage::decode(*bytes);
        if (!image) {
            // A damaged cache file would hide this game's icon for good: drop it, fetch it on the next showing.
            engine::log::warn("the cached icon {} does not decode; removed", path);
            engine::files::removeFile(path);
            return;
        }
        return Apply(image, game);
    }
    auto& http = engine().service<engine::HttpClient>();
    // One download at a time: an older answer arriving late would otherwise replace the newer
    // choice.
    if (download_) http.cancel(download_);
    engine::HttpRequest request = engine::HttpRequest::get(address);
    request.connectTimeout = settings.connectTimeout;
    request.totalTimeout = settings.requestTimeout;
    request.maxBodyBytes = settings.maxIconBytes;
    // The game and the path are captured by value, as the caller's candidate list is gone when the
    // answer comes.
    download_ = http.send(std::move(request), [this, game, path](const engine::HttpResponse& r) {
        download_ = 0;
        if (!r.ok) {
            engine::log::warn("Get request error in download game icon: {}", r.error);
            return;
        }
        const engine::DecodedImage image = engine::DecodedImage::decode(r.body);
        if (!image) {
            engine::log::warn("Get request error in download game icon: {} is not an image", game.iconUrl);
            return;
        }
        // Failing to save costs only the cache; the icon is still shown below.
        if (!engine::files::exists(path) && !image.savePng(path))
            engine::log::warn("cannot keep the icon in {}", path);
        Apply(image, game);
    });
}

void RecommendGame::Apply(const engine::DecodedImage& image, const RecommendGameData& game) {
    if (!gameIcon) return;
    gameIcon->setSprite(image.sprite("icon " + game.packName));
    // Link and package name change together with the picture, so a click opens the game on view
    // even while another icon is loading.
    GameLink = game.gameUrl;
    CurrentShowPacek = game.packName;
    if (content) content->setActive(true);
}

// Alternates between a second of easing towards the targets and one frame that picks new ones.
void RecommendGame::update() {
    if (!isPlay || !downText) return;
    const float dt = deltaTime();
    if (time < 1.0f) {
        // The share of the remaining distance covered in this frame: about 0.067 at 60 frames per
        // second. The cap at 1 stops a frame longer than 0.25 s from overshooting.
        const float k = std::min(1.0f, 4.0f * dt);
        engine::Color c = downText->color();
        c = {c.r + (TargetColor.r - c.r) * k, c.g + (TargetColor.g - c.g) * k, c.b + (TargetColor.b - c.b) * k,
             c.a + (TargetColor.a - c.a) * k};
        downText->setColor(c);
        auto& t = downText->object().transform();
        t.setLocalScale(t.localScale() + (TargetScale - t.localScale()) * k);
        time += dt;
    } else {
        TargetColor = randomColor();
        // Swings between 0.6 and full size. The exact comparison works because the scale is only
        // ever assigned these constants.
        TargetScale = TargetScale.x == 1.0f ? glm::vec3(0.6f) : glm::vec3(1.0f);
        time = 0.0f;
    }
}

}  // namespace game
