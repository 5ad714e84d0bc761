/*
 * Fetches ad creatives over HTTP and plays them on a HouseAdScreen. The constructor reads the
 * networks from the settings, init() requests each one's placements document, and loadPlacements()
 * and fetchFrames() follow with the pictures. Rewarded videos are polled for with rewardedReady()
 * and then shown, while an interstitial may be asked for early and is served when its last frame
 * arrives. The HTTP handlers and the public calls share networks_, whose entries are fixed after
 * construction; only their placements change.
 */
#include "game/services/HouseAds.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/NetworkStatus.h"
#include "engine/render/DecodedImage.h"
#include "game/services/HouseAdScreen.h"
#include "game/services/ServiceSettings.h"
#include <algorithm>

namespace game {

namespace {
// A launch interstitial that loads later than this is not shown in the middle of play.
constexpr double kInterstitialPatience = 10.0;
}  // namespace

HouseAds::HouseAds(engine::Engine& engine, HouseAdScreen* screen)
    : engine_(engine), screen_(screen), settings_(engine.service<ServiceSettings>()) {
    for (const auto& n : settings_.ads.value("networks", nlohmann::json::array())) {
        Network network;
        network.name = n.value("name", "");
        network.creatives = n.value("creatives", "");
        network.interstitial = n.value("interstitial", "");
        network.defaultPlacement = n.value("defaultPlacement", "");
        for (const auto& p : n.value("rewardedPlacements", nlohmann::json::array()))
            if (p.is_string()) network.rewardedPlacements.push_back(p.get<std::string>());
        networks_.push_back(std::move(network));
    }
}

// The response handlers capture this, so requests still under way must not outlive the object.
HouseAds::~HouseAds() {
    if (auto* http = engine_.findService<engine::HttpClient>())
        for (auto id : requests_) http->cancel(id);
}

// The cap differs by use: maxConfigBytes for placements documents, maxCreativeBytes for frames.
engine::HttpRequest HouseAds::request(const std::string& address, std::size_t cap) const {
    engine::HttpRequest r = engine::HttpRequest::get(settings_.resolve(address));
    r.connectTimeout = settings_.connectTimeout;
    r.totalTimeout = settings_.requestTimeout;
    r.maxBodyBytes = cap;
    return r;
}

void HouseAds::init(std::function<void()> done) {
    auto& http = engine_.service<engine::HttpClient>();
    for (std::size_t i = 0; i < networks_.size(); ++i) {
        // The handler keeps an index into networks_, which stays right because the vector is not
        // resized after the constructor.
        requests_.push_back(http.send(request(networks_[i].creatives, settings_.maxConfigBytes),
                                      [this, i](const engine::HttpResponse& r) {
                                          if (!r.ok) return engine::log::warn("house ads: {}", r.error);
                                          const auto doc = nlohmann::json::parse(r.body, nullptr, false);
                                          if (!doc.is_object())
                                              return engine::log::warn("house ads: {} is not a JSON object",
                                                                       networks_[i].creatives);
                                          loadPlacements(networks_[i], doc);
                                      }));
    }
    // Called as soon as the requests are sent, not when they are answered. At that point a
    // placement may still be unknown, so callers have to ask rewardedReady().
    if (done) done();
}

void HouseAds::loadPlacements(Network& network, const nlohmann::json& document) {
    const nlohmann::json placements = document.value("placements", nlohmann::json::object());
    for (const auto& [name, p] : placements.items()) {
        // An entry of the wrong shape is passed over and the others still load.
        if (!p.is_object()) continue;
        Placement placement;
        placement.kind = p.value("kind", "");
        placement.fps = p.value("fps", 6.0f);
        placement.seconds = p.value("seconds", 15.0f);
        for (const auto& f : p.value("frames", nlohmann::json::array()))
            if (f.is_string()) placement.frameUrls.push_back(f.get<std::string>());
        // Stored before fetchFrames(), which looks the placement up again by name and reads its
        // frameUrls.
        network.placements[name] = std::move(placement);
        fetchFrames(network.name, name);
    }
}

void HouseAds::fetchFrames(const std::string& networkName, const std::string& placementName) {
    auto& http = engine_.service<engine::HttpClient>();
    auto network = std::find_if(networks_.begin(), networks_.end(), [&](auto& n) { return n.name == networkName; });
    Placement& placement = network->placements[placementName];
    // Makes ready() false until new frames come in.
    placement.frames.clear();
    for (std::size_t i = 0; i < placement.frameUrls.size(); ++i) {
        requests_.push_back(http.send(
            request(placement.frameUrls[i], settings_.maxCreativeBytes),
            [this, networkName, placementName, i](const engine::HttpResponse& r) {
                // Looked up by name when the answer arrives, so the handler holds no pointer into
                // the placements map.
                auto n = std::find_if(networks_.begin(), networks_.end(), [&](auto& x) { return x.name == networkName; });
                Placement& p = n->placements[placementName];
                const engine::DecodedImage image = r.ok ? engine::DecodedImage::decode(r.body) : engine::DecodedImage{};
                if (!image) {
                    // The slot stays empty and no new request is made here, so one bad frame keeps
                    // the placement from being shown.
                    ++p.failed;
                    return engine::log::warn("house ads: frame {} of {}: {}", i, placementName,
                                             r.ok ? "not an image" : r.error);
                }
                // Frames keep their order whatever order they arrive in.
                if (p.frames.size() < p.frameUrls.size()) p.frames.resize(p.frameUrls.size());
                // The first arrival sizes the whole vector. If frame 2 of 4 comes first, slots 0,
                // 1 and 3 are empty sprites, yet ready() already holds because the sizes match.
                // That is why the code tests each sprite as well before it calls a placement
                // complete.
                p.frames[i] = image.sprite("ad " + placementName);
                if (std::all_of(p.frames.begin(), p.frames.end(), [](auto& s) { return bool(s); })) {
                    if (p.kind == "interstitial") servePendingInterstitial();
                } else {
                    return;
                }
            }));
    }
}

// Gives null for an unknown network or placement, which is also the answer until the placements
// document has loaded.
const HouseAds::Placement* HouseAds::find(const std::string& network, const std::string& placement) const {
    for (const Network& n : networks_) {
        if (n.name != network) continue;
        auto it = n.placements.find(placement);
        return it == n.placements.end() ? nullptr : &it->second;
    }
    return nullptr;
}

// Records the wish and its time, then tries at once. If frames are still missing, fetchFrames()
// tries again when an interstitial is complete.
void HouseAds::showInterstitial() {
    interstitialWanted_ = true;
    interstitialWantedAt_ = engine_.service<engine::NetworkStatus>().wallSeconds();
    servePendingInterstitial();
}

void HouseAds::servePendingInterstitial() {
    if (!interstitialWanted_ || networks_.empty() || !screen_) return;
    // Asked for at 100 s, an ad complete at 108 s is shown; one complete at 111 s is dropped along
    // with the wish.
    if (engine_.service<engine::NetworkStatus>().wallSeconds() - interstitialWantedAt_ > kInterstitialPatience) {
        interstitialWanted_ = false;
        return;
    }
    // The first network in the settings serves as the default one.
    const Placement* p = find(networks_.front().name, networks_.front().interstitial);
    if (!p || !p->ready() || !std::all_of(p->frames.begin(), p->frames.end(), [](auto& s) { return bool(s); })) return;
    interstitialWanted_ = false;
    // play() takes the frames by value, so the placement keeps its own for another showing. No
    // callback is passed, as an interstitial raises no event.
    screen_->play(p->frames, p->fps, p->seconds, false, nullptr);
}

// Keeps the order of the settings.
std::vector<std::string> HouseAds::rewardedNetworks() const {
    std::vector<std::string> out;
    for (const Network& n : networks_) out.push_back(n.name);
    return out;
}

// An unknown network gives an empty name here and an empty list in rewardedPlacements().
std::string HouseAds::defaultPlacement(const std::string& network) const {
    for (const Network& n : networks_)
        if (n.name == network) return n.defaultPlacement;
    return "";
}

std::vector<std::string> HouseAds::rewardedPlacements(const std::string& network) const {
    for (const Network& n : networks_)
        if (n.name == network) return n.rewardedPlacements;
    return {};
}

// Tells only the kind, so it can be true while frames are still loading.
bool HouseAds::validForRewarded(const std::string& network, const std::string& placement) const {
    const Placement* p = find(network, placement);
    return p && p->kind == "rewarded";
}

// Also false while another ad is playing, since play() would refuse a second one.
bool HouseAds::rewardedReady(const std::string& network, const std::string& placement) const {
    const Placement* p = find(network, placement);
    return p && p->kind == "rewarded" && p->ready() &&
           std::all_of(p->frames.begin(), p->frames.end(), [](auto& s) { return bool(s); }) && screen_ &&
           !screen_->playing();
}

// Expects rewardedReady() to have been true just before: if the screen is busy or there are no
// frames, play() returns and neither event comes.
void HouseAds::showRewarded(const std::string& network, const std::string& placement) {
    const Placement* p = find(network, placement);
    if (!p || !screen_) return;
    // The names are captured by value because the callback runs when the ad ends, long after this
    // call has returned.
    screen_->play(p->frames, p->fps, p->seconds, true, [this, network, placement](bool completed) {
        const Event& event = completed ? onRewardedCompleted : onRewardedSkipped;
        if (event) event(network, placement);
    });
}

}  // namespace game
