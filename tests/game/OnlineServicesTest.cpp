/*
 * Launches the game against a local test service and checks what its answers lead to: entry into
 * the game, the update offer, the network notice, the panel of other games and the rewarded video.
 * Each launch builds an engine over the test's save folder, sets address and time limits before a
 * scene is loaded, then steps until a condition holds or real time runs out. Faults set on the
 * service make it silent, slow or wrong. The save folder outlives a launch, so tests delete
 * save.db between launches to begin again as a new player, or keep it to see what is remembered.
 */
#include "engine/core/Platform.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Files.h"
#include "engine/net/NetworkStatus.h"
#include "engine/net/OpenUrl.h"
#include "engine/store/Store.h"
#include "engine/ui/ShownPanel.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/GameScenes.h"
#include "game/services/AdCreator.h"
#include "game/services/GameConfigManager.h"
#include "game/services/HouseAdScreen.h"
#include "game/services/RecommendGame.h"
#include "game/services/ServiceSettings.h"
#include "game/services/UpdatePanelManager.h"
#include "support/ServiceFixture.h"
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include "engine/data/Loader.h"
#include "engine/render/DecodedImage.h"

using namespace engine;
using namespace testing_support;
using game::UpdatePanelManager;

namespace {

// A reachability the test sets by hand.
class HandReachability : public Reachability {
public:
    explicit HandReachability(std::optional<bool>* value) : value_(value) {}
    // There is nothing to probe, since the test's own variable already holds the answer.
    void poll(double) override {}
    std::optional<bool> reachable() const override { return *value_; }

private:
    // Not owned. The test keeps the variable and can change it after the network status has taken
    // this object over, so the variable has to outlive the launch.
    std::optional<bool>* value_;
};

// How long a launch waits for the services. The game's own limits hold for a
// service that answers; only the tests of a service that does not shorten them.
enum class Limits { Game, Short };

// One launch of the game against a service address.
class Launch {
public:
    Launch(const std::string& url, const std::filesystem::path& saves, Limits limits = Limits::Game)
        : world_(1, saves.string()) {
        // The settings are changed before start loads the first scene, so whatever that scene sets
        // going already finds the test's address and limits.
        auto& s = world_.engine().service<game::ServiceSettings>();
        s.serviceUrl = url;
        if (limits == Limits::Short) {
            s.connectTimeout = 0.4f;
            s.requestTimeout = 0.6f;
            // The whole wait is under a second, so a test that goes through several faults stays
            // quick.
            s.answerTimeout = 0.8f;
        }
        s.reachabilityInterval = 0.1f;
        // Setting the variable to anything, even to nothing, keeps the log, as only its presence
        // is checked.
        s.keepLog = std::getenv("INKBLADE_TEST_LOG") != nullptr;
        game::registerGameScenes(world_.engine());
    }
    // The instance is static and would otherwise go on pointing at a manager of this launch. This
    // body runs before world_ is destroyed, so the pointer is cleared while the manager may still
    // exist.
    ~Launch() { game::GameConfigManager::instance = nullptr; }
    TestWorld& world() { return world_; }
    Engine& engine() { return world_.engine(); }
    void start() { ASSERT_TRUE(engine().scenes().loadNow(0)) << engine().scenes().lastError(); }
    std::string scene() { return engine().scenes().activeName(); }
    // Gives an empty string when no panel is shown, which is what the tests compare with after
    // closing one.
    std::string panel() { return shownPanelName(engine().scene()); }
    // The current scene has to hold the dialog, and the reference is good only while that scene
    // stays loaded.
    UpdatePanelManager& dialog() { return *engine().scene().findComponent<UpdatePanelManager>(); }
    // The panel that offers the studio's other games, made from its template.
    Object* recommendPanel() {
        return engine().loader().instantiate(engine().scene(), engine().loader().loadTemplate("RecommendGame"), {0, 0, 0}, 0.0f, nullptr);
    }
    // Waits on the network are bounded in real time, generously for a busy machine, and end once `done` holds.
    bool until(const std::function<bool()>& done, double seconds = kNetworkWait) { return stepUntil(world_, done, seconds); }
    static constexpr double kNetworkWait = 20.0;
    // Runs the button's bindings directly instead of aiming a touch at it. The check that it is
    // active in the hierarchy keeps a test from pressing a button the player could not see.
    void click(const std::string& path) {
        Object* o = engine().scene().find(path);
        ASSERT_TRUE(o && o->activeInHierarchy()) << path;
        fireBindings(o->getComponent<UiButton>()->onClick(), {}, path);
    }

private:
    TestWorld world_;
};

// Rewrites the version entry in the configuration the service hands out and leaves the rest of it
// alone. It has to run before the launch whose request should see the change.
void writeVersion(LiveService& service, const nlohmann::json& android) {
    const auto file = service.root() / "config" / "an-env-id.json";
    // The reading stream is a temporary that closes at the end of this statement, before the same
    // file is opened for writing and emptied below.
    nlohmann::json doc = nlohmann::json::parse(std::ifstream(file));
    doc["VersionUpdate"] = {{"Android", android}};
    std::ofstream(file) << doc.dump();
}

const char* kDialogBox = "UpdatePanel/Dialog/Box/";

class OnlineServicesTest : public ::testing::Test {
protected:
    // Has to be declared before saves, because members are initialised in order and saves is built
    // from it. The icon cache is also found in this folder, next to the saves.
    std::filesystem::path home = makeTempDir("inkblade-online");
    std::filesystem::path saves = home / "save";
    std::vector<std::string> opened;
    void SetUp() override {
        std::filesystem::create_directories(saves);
        // Links the game opens are recorded here and no browser starts. Returning true tells the
        // game that the link was opened.
        setUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        // The opener captures this fixture, so it is taken out before the fixture goes away.
        setUrlOpener(nullptr);
        // The launches are local to the test bodies and have ended by now, so no engine is using
        // the folder when it is removed.
        std::filesystem::remove_all(home);
    }
};

}  // namespace

TEST_F(OnlineServicesTest, WithoutAConnectionTheNoticeComesBackEverySecondAndTheGameStaysResponsive) {
    Launch game(refusingUrl(), saves);
    game.start();
    ASSERT_TRUE(game.until([&] { return game.panel() == "no-network"; })) << "the notice shows";
    EXPECT_EQ(game.engine().scene().find(std::string(kDialogBox) + "Tips")->getComponent<UiText>()->text(),
              "The network connection failed, please open the network.");
    game.click(std::string(kDialogBox) + "YesButton");
    EXPECT_EQ(game.panel(), "") << "OK closes it";
    // Taken from the engine's clock, like the comparison below, so a slow machine does not
    // lengthen the measured gap.
    const float closedAt = game.engine().time().now();
    ASSERT_TRUE(game.until([&] { return game.panel() == "no-network"; }));
    EXPECT_LE(game.engine().time().now() - closedAt, 1.1f) << "shown again within a second";
    // Three more seconds cover several returns of the notice, and the game must still be waiting
    // at its entry afterwards.
    game.world().run(3.0f);
    EXPECT_EQ(game.scene(), "Entry") << "the game does not start offline";
    EXPECT_FALSE(std::filesystem::exists(saves / "remote-config.json"));
}

TEST_F(OnlineServicesTest, AServiceThatAnswersBadlyLetsThePlayerInAfterTheTimeOutAndKeepsNothing) {
    using services::Fault;
    for (Fault fault : {Fault::NoAnswer, Fault::Trickle, Fault::ServerError, Fault::GarbageJson, Fault::HugeBody}) {
        LiveService service;
        // The fault applies to the configuration request alone; other paths of the service answer
        // as usual.
        service.server().setFault(fault, "/config");
        Launch game(service.url(), saves, Limits::Short);
        // Receives the longest single frame in real seconds, which shows whether the wait blocked
        // the game even though it was let in at the end.
        double longest = 0.0;
        game.start();
        // Frames are timed while the game waits on the network, not the one that loads the next scene.
        const bool letIn = stepUntil(game.world(), [] { return game::GameConfigManager::instance->letIn(); },
                                     Launch::kNetworkWait, &longest);
        EXPECT_TRUE(letIn) << "fault " << int(fault) << ": let in after the answer time-out";
        EXPECT_LT(longest, 0.25) << "fault " << int(fault) << ": frames keep coming";
        const bool in = game.until([&] { return game.scene() == "cot1"; });
        EXPECT_TRUE(in) << "fault " << int(fault) << ": into the game";
        EXPECT_FALSE(std::filesystem::exists(saves / "remote-config.json")) << "fault " << int(fault);
        EXPECT_EQ(game.panel() == "update" || game.panel() == "update-forced", false);
        // Without its save the next pass is a first launch again and enters cot1. With a save
        // kept, a launch goes to Select instead.
        std::filesystem::remove(saves / "save.db");
    }
}

TEST_F(OnlineServicesTest, OnlyANewerMajorVersionOffersAnUpdate) {
    struct Case {
        const char* local;
        nlohmann::json android;
        std::string panel;  // empty: straight into the game
    };
    const std::string link = "https://play.example/inkblade";
    // Only the number before the point decides: 2.0 against 1.5 makes an offer, 1.9 does not. With
    // IsOpenUpdate off, neither the force flag nor version 9.0 matters, and a version that is no
    // number offers nothing. With both flags on, the offer takes its forced form.
    const std::vector<Case> cases{
        {"1.5", {{"IsOpenUpdate", true}, {"IsOpenForceUpdate", false}, {"GameLink", link}, {"Version", "2.0"}}, "update"},
        {"1.5", {{"IsOpenUpdate", true}, {"IsOpenForceUpdate", false}, {"GameLink", link}, {"Version", "1.9"}}, ""},
        {"1.5", {{"IsOpenUpdate", false}, {"IsOpenForceUpdate", true}, {"GameLink", link}, {"Version", "9.0"}}, ""},
        {"1.5", {{"IsOpenUpdate", true}, {"IsOpenForceUpdate", false}, {"GameLink", link}, {"Version", "beta"}}, ""},
        {"1.5", {{"IsOpenUpdate", true}, {"IsOpenForceUpdate", true}, {"GameLink", link}, {"Version", "3.1"}}, "update-forced"},
    };
    for (const Case& c : cases) {
        LiveService service;
        writeVersion(service, c.android);
        Launch game(service.url(), saves);
        game.start();
        // Set after the scene exists and before the first step, so the comparison with the
        // service's version uses this number.
        game.engine().scene().findComponent<game::GameConfigManager>()->LocalVersionNumber = c.local;
        const std::string label = c.android.dump();
        if (c.panel.empty()) {
            EXPECT_TRUE(game.until([&] { return game.scene() == "cot1"; })) << label;
            EXPECT_NE(game.panel(), "update") << label;
        } else {
            ASSERT_TRUE(game.until([&] { return game.panel() == c.panel; })) << label;
            // Waits on after the offer appears, because a game that entered anyway would leave
            // this scene shortly afterwards.
            game.world().run(0.5f);
            EXPECT_EQ(game.scene(), "Entry") << label << ": the offer waits for the player";
        }
        std::filesystem::remove(saves / "save.db");
    }
}

TEST_F(OnlineServicesTest, TheOfferCanBeDeclinedTheForcedFormOnlyLeadsToTheStore) {
    const std::string link = "https://play.example/inkblade";
    {
        // The inner block ends the first launch and its service before the save is deleted and the
        // second launch begins.
        LiveService service;
        writeVersion(service, {{"IsOpenUpdate", true}, {"IsOpenForceUpdate", false}, {"GameLink", link}, {"Version", "2.0"}});
        Launch game(service.url(), saves);
        game.start();
        game.engine().scene().findComponent<game::GameConfigManager>()->LocalVersionNumber = "1.5";
        ASSERT_TRUE(game.until([&] { return game.panel() == "update"; }));
        auto* yes = game.engine().scene().find(std::string(kDialogBox) + "YesButton");
        EXPECT_EQ(game.engine().scene().find(std::string(kDialogBox) + "YesButton/Label")->getComponent<UiText>()->text(), "Yes");
        // With two buttons Yes stands off the centre. The forced form moves the same button to x =
        // 0, so both positions are checked.
        EXPECT_NE(yes->getComponent<UiRect>()->position().x, 0.0f);
        EXPECT_TRUE(game.dialog().NoButton->activeInHierarchy());
        game.click(std::string(kDialogBox) + "NoButton");
        EXPECT_TRUE(game.until([&] { return game.scene() == "cot1"; })) << "No enters the game";
        EXPECT_TRUE(opened.empty());
    }
    std::filesystem::remove(saves / "save.db");
    LiveService service;
    writeVersion(service, {{"IsOpenUpdate", true}, {"IsOpenForceUpdate", true}, {"GameLink", link}, {"Version", "2.0"}});
    Launch game(service.url(), saves);
    game.start();
    game.engine().scene().findComponent<game::GameConfigManager>()->LocalVersionNumber = "1.5";
    ASSERT_TRUE(game.until([&] { return game.panel() == "update-forced"; }));
    Object* yes = game.engine().scene().find(std::string(kDialogBox) + "YesButton");
    EXPECT_FLOAT_EQ(yes->getComponent<UiRect>()->position().x, 0.0f) << "one centred button";
    EXPECT_EQ(game.engine().scene().find(std::string(kDialogBox) + "YesButton/Label")->getComponent<UiText>()->text(), "OK");
    EXPECT_FALSE(game.dialog().NoButton->activeSelf());
    // If listeners piled up with each showing, a single tap would also run the action of an
    // earlier one.
    EXPECT_EQ(yes->getComponent<UiButton>()->onClick().size(), 1u) << "earlier listeners are gone";
    game.click(std::string(kDialogBox) + "YesButton");
    EXPECT_EQ(opened, std::vector<std::string>{link});
    // The forced form leaves no way into the game: its button opens the store link and then asks
    // the engine to quit.
    EXPECT_TRUE(game.engine().quitRequested());
}

TEST_F(OnlineServicesTest, TheWatcherShowsTheNoticeInAnySceneAndNeverClosesAnOpenOffer) {
    LiveService service;
    writeVersion(service, {{"IsOpenUpdate", true}, {"IsOpenForceUpdate", false}, {"GameLink", "https://x.example"}, {"Version", "2.0"}});
    // Declared before the launch, so it is destroyed after it; the reachability check reads it
    // through a pointer until then.
    std::optional<bool> online = true;
    Launch game(service.url(), saves);
    // Put in place before the first scene loads, so the real network is not consulted at any point
    // of the run.
    game.engine().service<NetworkStatus>().setCheck(std::make_unique<HandReachability>(&online));
    game.start();
    game.engine().scene().findComponent<game::GameConfigManager>()->LocalVersionNumber = "1.5";
    ASSERT_TRUE(game.until([&] { return game.panel() == "update"; }));
    // Long enough for more than one pass of the watcher, while the 10.1 s used below is enough for
    // one.
    game.world().run(25.0f);
    EXPECT_EQ(game.panel(), "update") << "passes of the watcher leave the offer open";
    // The notice may cover the offer but must not lose it: when the connection returns, the offer
    // is shown again.
    online = false;
    game.world().run(10.1f);
    EXPECT_EQ(game.panel(), "no-network");
    online = true;
    game.world().run(10.1f);
    EXPECT_EQ(game.panel(), "update") << "the offer comes back with its continuation";
    // Pressing No on the restored offer still leads into the game, which proves that its
    // continuation was kept and not just its look.
    game.click(std::string(kDialogBox) + "NoButton");
    ASSERT_TRUE(game.until([&] { return game.scene() == "cot1"; }));
    online = false;
    game.world().run(10.1f);
    EXPECT_EQ(game.panel(), "no-network") << "in a later scene too";
    online = true;
    game.world().run(10.1f);
    EXPECT_EQ(game.panel(), "");
}

TEST_F(OnlineServicesTest, ARemoteAnswerIsKeptAndAKeptAnswerIsIgnoredLater) {
    {
        // This first launch ends with the block, leaving both its save and the service's answer on
        // disk for the second.
        LiveService service;
        Launch game(service.url(), saves);
        game.start();
        ASSERT_TRUE(game.until([&] { return game.scene() == "cot1"; }));
        EXPECT_TRUE(game::GameConfigManager::instance->answered());
        EXPECT_TRUE(game::GameConfigManager::instance->IsOpenRecommendGame());
        EXPECT_EQ(game::GameConfigManager::instance->recommendGame().size(), 3u);
    }
    ASSERT_TRUE(std::filesystem::exists(saves / "remote-config.json"));
    LiveService failing;
    failing.server().setFault(services::Fault::ServerError, "/config");
    Launch game(failing.url(), saves, Limits::Short);
    game.start();
    // The save was kept this time, so the game opens at Select and not at cot1.
    ASSERT_TRUE(game.until([&] { return game.scene() == "Select"; }));
    // The answer file from the first launch is still there, yet a launch whose own request failed
    // behaves as if there were none.
    EXPECT_FALSE(game::GameConfigManager::instance->answered()) << "the cached answer is not used";
    EXPECT_FALSE(game::GameConfigManager::instance->IsOpenRecommendGame());
}

TEST(RecommendGameTest, WeightsPickTheEntryWhoseRangeHoldsTheDraw) {
    // The weights 1 and 3 make ranges that follow one another: a draw of 1 picks the first entry,
    // and 2 to 4 pick the second. A draw of 5 is past the total of 4 and picks nothing.
    std::vector<game::RecommendGameData> list{{"a", "", "one", 1}, {"b", "", "two", 3}};
    EXPECT_EQ(game::RecommendGame::choose(list, 1), 0u);
    for (int r : {2, 3, 4}) EXPECT_EQ(game::RecommendGame::choose(list, r), 1u) << r;
    EXPECT_FALSE(game::RecommendGame::choose(list, 5));
    // The digest is used as a file name, so whatever the address holds, even nothing or accented
    // letters, it has to come out as 32 lowercase hex digits.
    std::regex shape("[0-9a-f]{32}");
    for (const char* url : {"", "http://x/y.png", "ÄÖ ü?&#", "https://a.example/icon.png?v=2"})
        EXPECT_TRUE(std::regex_match(game::RecommendGame::Md5Sum(url), shape)) << url;
    // This is the well-known MD5 digest of abc. It pins the algorithm itself, which the check of
    // the shape could not do.
    EXPECT_EQ(game::RecommendGame::Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(OnlineServicesTest, ThePanelLeavesOutTheGameItselfAndShowsItsIconFromTheCacheTheSecondTime) {
    LiveService service;
    Launch game(service.url(), saves);
    game.start();
    ASSERT_TRUE(game.until([&] { return game.scene() == "cot1"; })) << "the menu's scenes come after the gate";
    ASSERT_TRUE(game::GameConfigManager::instance->answered());
    Object* panel = game.recommendPanel();
    auto* recommend = panel->getComponent<game::RecommendGame>();
    const std::string own = game.engine().service<game::ServiceSettings>().applicationId;
    std::set<std::string> shown;
    // The entry is drawn by weight, so one showing proves little. Twelve make it very likely that
    // both of the other games turn up, and give the game's own entry many chances to appear
    // wrongly.
    for (int showing = 0; showing < 12; ++showing) {
        panel->setActive(true);
        ASSERT_TRUE(game.until([&] { return !recommend->downloading() && recommend->content->activeSelf(); })) << "showing " << showing;
        shown.insert(recommend->CurrentShowPacek);
        EXPECT_TRUE(recommend->gameIcon->sprite()) << "the icon is set";
        panel->setActive(false);
    }
    EXPECT_FALSE(shown.count(own)) << "the running game is never offered";
    // The service lists three games and one of them is the running game, which leaves two.
    EXPECT_EQ(shown.size(), 2u);
    // Both icons have been fetched by now, so any request counted after this would be a needless
    // one.
    const int requests = service.server().requestCount();
    for (int showing = 0; showing < 5; ++showing) {
        panel->setActive(true);
        // One step is enough for an icon read from disk, so there is no waiting for the network
        // here.
        game.world().step();
        EXPECT_FALSE(recommend->downloading()) << "a cached icon is not downloaded again";
        panel->setActive(false);
    }
    EXPECT_EQ(service.server().requestCount(), requests);
    std::regex shape("[0-9a-f]{32}\\.png");
    int files = 0;
    // The cache lies beside the save folder and holds one file for each icon fetched, named after
    // the digest.
    for (auto& f : std::filesystem::directory_iterator(home / "GameIcon")) {
        ++files;
        EXPECT_TRUE(std::regex_match(f.path().filename().string(), shape)) << f.path();
    }
    EXPECT_EQ(files, 2);

    panel->setActive(true);
    game.world().step();
    recommend->ClickDownload();
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.back(), recommend->GameLink);
    EXPECT_TRUE(recommend->installState[recommend->CurrentShowPacek]) << "the tapped game is left out next time";
}

TEST_F(OnlineServicesTest, ABrokenIconIsNeverKeptAndABrokenCacheFileIsFetchedAgain) {
    LiveService service;
    Launch game(service.url(), saves);
    game.start();
    ASSERT_TRUE(game.until([&] { return game.scene() == "cot1"; })) << "the menu's scenes come after the gate";
    ASSERT_TRUE(game::GameConfigManager::instance->answered());
    Object* panel = game.recommendPanel();
    auto* recommend = panel->getComponent<game::RecommendGame>();
    // Switched off so that its own showing does not choose a game; the test calls the download
    // itself with an entry it knows.
    panel->setActive(false);
    const game::RecommendGameData entry{"icons/lantern-drift.png", "https://x.example/l", "com.inkblade.lantern", 1};
    // The cache name is the digest of the full address, so the relative icon path is first
    // resolved against the service's address, as the panel does.
    const std::string path = recommend->PathForFile(
        game::RecommendGame::Md5Sum(game.engine().service<game::ServiceSettings>().resolve(entry.iconUrl)) + ".png", "GameIcon");

    service.server().setFault(services::Fault::TruncatedPng, "/icons");
    recommend->DownLoadGameData(entry);
    ASSERT_TRUE(game.until([&] { return !recommend->downloading(); }));
    EXPECT_FALSE(files::exists(path)) << "a download that does not decode is not written";
    // No half-written file may stay behind under the temporary name either.
    EXPECT_FALSE(files::exists(path + ".part"));

    service.server().setFault(services::Fault::HugeBody, "/icons");
    recommend->DownLoadGameData(entry);
    ASSERT_TRUE(game.until([&] { return !recommend->downloading(); }));
    EXPECT_FALSE(files::exists(path)) << "nor one over the size cap";

    service.server().setFault(services::Fault::None);
    // Puts a file that is no image where the cached icon belongs, as if it had been damaged on
    // disk.
    ASSERT_TRUE(files::writeFileAtomic(path, "not a png"));
    recommend->DownLoadGameData(entry);
    // Checked without a step, because the bad file has to be deleted within the call itself.
    // Fetching is left to the next call.
    EXPECT_FALSE(files::exists(path)) << "the damaged cache file goes";
    recommend->DownLoadGameData(entry);
    ASSERT_TRUE(game.until([&] { return !recommend->downloading(); }));
    ASSERT_TRUE(files::exists(path)) << "and the next showing fetches the icon again";
    // That the file exists is not enough, since the damaged one existed too; it has to decode as
    // an image.
    EXPECT_TRUE(DecodedImage::decode(*files::readFile(path)));
}

TEST_F(OnlineServicesTest, TheGiftIsReadyOnceFetchedAndOnlyAWatchedVideoPays) {
    LiveService service;
    Launch game(service.url(), saves);
    game.start();
    EXPECT_FALSE(game::AdCreator::GiftAdReady()) << "nothing fetched yet";
    EXPECT_TRUE(platform::screenKeptAwake());
    ASSERT_TRUE(game.until([] { return game::AdCreator::GiftAdReady(); }));
    auto* screen = game.engine().scene().findComponent<game::HouseAdScreen>();
    // An advertisement shown at launch would hold the screen, and the rewarded video below could
    // not be told apart from it.
    if (screen->playing()) screen->Close();  // the launch interstitial
    Store& store = game.engine().store();
    // The balances are read first and compared as differences, so the test does not depend on what
    // a new player starts with.
    const int coins = store.getInt("Coin"), diamonds = store.getInt("DM");

    auto* ads = game.engine().scene().findComponent<game::AdCreator>();
    ads->ShowFullAD(0);
    ASSERT_TRUE(screen->playing() && screen->rewarded());
    EXPECT_EQ(game.panel(), "ad");
    // Closes after two seconds, well before the end, which is how a player skips the video.
    game.world().run(2.0f);
    screen->Close();
    EXPECT_EQ(store.getInt("Coin"), coins) << "a skipped video pays nothing";
    EXPECT_EQ(store.getInt("DM"), diamonds);

    ads->ShowFullAD(0);
    ASSERT_TRUE(screen->playing());
    // Sixteen seconds outlast the video, so it ends on its own and the test does not call Close.
    game.world().run(16.0f);
    EXPECT_FALSE(screen->playing());
    EXPECT_EQ(store.getInt("Coin"), coins + 500) << "paid into the store away from the menu";
    EXPECT_EQ(store.getInt("DM"), diamonds + 20);
    // Opens a second store on the same file, so the amount comes from disk and not from the
    // running game's memory.
    EXPECT_EQ(Store((saves / "save.db").string()).getInt("Coin"), coins + 500) << "and committed";
}

TEST_F(OnlineServicesTest, TheFirstFrameDoesNotWaitForTheNetwork) {
    LiveService service;
    // Given without a path, the fault holds for every request, so nothing the launch asks for gets
    // an answer.
    service.server().setFault(services::Fault::NoAnswer);
    Launch game(service.url(), saves);
    // Measured on the real clock, because engine time advances by a fixed step however long a
    // frame blocks.
    const auto before = std::chrono::steady_clock::now();
    game.start();
    game.world().step();
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count(), 0.5);
}
