/*
 * Sends real requests from the engine's HttpClient to servers on the local machine and checks the
 * answers, errors and timing. A request is handed over with a callback, and the callback is
 * delivered while the world steps frames, so each test has to keep stepping until the answer
 * comes. LiveService plays the game's service and can be told to misbehave; one test runs its own
 * httplib server for posts and redirects. The last test concerns LiveService itself, whose quick
 * stop the others rely on.
 */
#include "engine/net/HttpClient.h"
#include "support/ServiceFixture.h"
#include <gtest/gtest.h>
#include <future>
#include <httplib.h>

using namespace engine;
using namespace testing_support;

namespace {

struct Outcome {
    // Kept apart from the response, so that a request that failed can be told from one whose
    // callback has not come.
    bool done = false;
    HttpResponse response;
};

// Sends one request and steps frames until its callback comes.
Outcome fetch(TestWorld& world, HttpRequest request, double* longestFrame = nullptr) {
    Outcome out;
    world.engine().service<HttpClient>().send(std::move(request), [&](const HttpResponse& r) {
        out.done = true;
        out.response = r;
    });
    // Gives up after 10 seconds, so callers check done where a missing callback matters. When
    // longestFrame is given, it receives the time of the slowest frame.
    stepUntil(world, [&] { return out.done; }, 10.0, longestFrame);
    return out;
}

// Short limits keep the failure tests fast: half a second to connect, 0.8 s in all and a body of
// at most 1 MiB (1 << 20 = 1,048,576 bytes).
HttpRequest quick(std::string url) {
    HttpRequest r = HttpRequest::get(std::move(url));
    r.connectTimeout = 0.5f;
    r.totalTimeout = 0.8f;
    r.maxBodyBytes = 1u << 20;
    return r;
}

}  // namespace

TEST(HttpClientTest, EveryFailureEndsWithAClearErrorAndNoFrameWaits) {
    LiveService service;
    ASSERT_TRUE(service.listening());
    struct Case {
        services::Fault fault;
        const char* errorPart;
    };
    for (Case c : {Case{services::Fault::NoAnswer, "no complete answer"}, Case{services::Fault::Trickle, "no complete answer"},
                   Case{services::Fault::ServerError, "HTTP 500"}, Case{services::Fault::HugeBody, "larger than"}}) {
        // A new world for each fault gives each a new client, while the service is shared and only
        // its fault is switched.
        TestWorld world;
        service.server().setFault(c.fault);
        double longest = 0.0;
        Outcome out = fetch(world, quick(service.url() + "/config/an-env-id.json"), &longest);
        ASSERT_TRUE(out.done) << "fault " << int(c.fault);
        EXPECT_FALSE(out.response.ok);
        EXPECT_NE(out.response.error.find(c.errorPart), std::string::npos) << out.response.error;
        EXPECT_NE(out.response.error.find("/config/an-env-id.json"), std::string::npos) << "names the address";
        EXPECT_TRUE(out.response.body.empty()) << "a failed answer hands on no body";
        // The silent faults last until the 0.8 s limit, so a client that waited inside a frame
        // would go well over 0.1 s here.
        EXPECT_LT(longest, 0.1) << "a frame never waits for the network";
    }
    TestWorld world;
    Outcome refused = fetch(world, quick(refusingUrl() + "/config/an-env-id.json"));
    EXPECT_FALSE(refused.response.ok);
    EXPECT_FALSE(refused.response.error.empty());
}

TEST(HttpClientTest, GetsTheServicesFilesAndRefusesOtherSchemes) {
    LiveService service;
    TestWorld world;
    Outcome ok = fetch(world, quick(service.url() + "/config/an-env-id.json"));
    ASSERT_TRUE(ok.response.ok) << ok.response.error;
    EXPECT_EQ(ok.response.status, 200);
    EXPECT_NE(ok.response.body.find("VersionUpdate"), std::string::npos);

    // The path climbs out of the service's folder, and no file from outside it may come back as a
    // good answer.
    Outcome missing = fetch(world, quick(service.url() + "/config/../../etc/passwd"));
    EXPECT_FALSE(missing.response.ok);

    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://x"}) {
        Outcome refused = fetch(world, quick(url));
        ASSERT_TRUE(refused.done) << url << ": refusals come back too, in a later frame";
        EXPECT_FALSE(refused.response.ok);
        EXPECT_NE(refused.response.error.find("only http"), std::string::npos) << refused.response.error;
    }
}

TEST(HttpClientTest, PostsJsonAndFollowsOnlyAFewRedirects) {
    httplib::Server server;
    // Filled in on the server's thread and read by the test only after the answer to that request
    // has arrived.
    std::string received, type;
    server.Post("/echo", [&](const httplib::Request& req, httplib::Response& res) {
        received = req.body;
        type = req.get_header_value("Content-Type");
        res.set_content(R"({"seen": true})", "application/json");
    });
    // Each address redirects to the next number, /loop/0 to /loop/1 and so on without end, so only
    // the client's own limit can finish the request.
    server.Get(R"(/loop/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        res.set_redirect("/loop/" + std::to_string(std::stoi(req.matches[1]) + 1));
    });
    // Binding first makes the port known before the serving thread starts.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });
    const std::string base = "http://127.0.0.1:" + std::to_string(port);
    {
        // The inner block destroys the world, and its client with it, before the server is
        // stopped.
        TestWorld world;
        HttpRequest post = HttpRequest::postJson(base + "/echo", R"({"level": 0})");
        post.totalTimeout = 2.0f;
        Outcome out = fetch(world, post);
        EXPECT_TRUE(out.response.ok) << out.response.error;
        EXPECT_EQ(received, R"({"level": 0})");
        EXPECT_EQ(type, "application/json");
        EXPECT_EQ(out.response.body, R"({"seen": true})");

        HttpRequest loop = quick(base + "/loop/0");
        loop.maxRedirects = 3;
        Outcome looped = fetch(world, loop);
        EXPECT_FALSE(looped.response.ok);
        EXPECT_NE(looped.response.error.find("redirects"), std::string::npos) << looped.response.error;
    }
    // The stop must come before the join, since it is what makes listen_after_bind return and the
    // thread end.
    server.stop();
    thread.join();
}

TEST(HttpClientTest, ACancelledRequestNeverCallsBack) {
    LiveService service;
    service.server().setFault(services::Fault::NoAnswer);
    TestWorld world;
    bool called = false;
    auto& http = world.engine().service<HttpClient>();
    const auto id = http.send(quick(service.url() + "/x"), [&](const HttpResponse&) { called = true; });
    // A few frames let the request get under way, so the cancel meets one in progress.
    world.step(3);
    http.cancel(id);
    EXPECT_EQ(http.pending(), 0u);
    // The condition is never true, so this steps for the whole 0.3 s and gives a stray callback
    // the chance to show itself.
    stepUntil(world, [] { return false; }, 0.3);
    EXPECT_FALSE(called);
}

TEST(HttpClientTest, ALongFrameDoesNotTurnAnAnswerThatArrivedMeanwhileIntoATimeOut) {
    // As a slow phone loading a scene: the game does not poll for longer than the request's limits.
    LiveService service;
    TestWorld world;
    auto& http = world.engine().service<HttpClient>();
    // Covers both a full download and a request that only opens a connection; the bare address
    // marks the second kind.
    for (HttpRequest request : {quick(service.url() + "/config/an-env-id.json"), quick(service.url())}) {
        if (request.url == service.url()) request.method = HttpRequest::Method::ConnectOnly;
        Outcome out;
        http.send(request, [&](const HttpResponse& r) {
            out.done = true;
            out.response = r;
        });
        // One frame starts the request before the stall.
        world.step();
        const double before = http.listenedSeconds();
        // At 1.5 s the stall is longer than both the 0.5 s connect limit and the 0.8 s total
        // limit, so counting it in full would time the request out.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        world.step();
        // The client counts at most kLongestCountedGap between two polls; the 1e-9 only allows for
        // rounding.
        EXPECT_LE(http.listenedSeconds() - before, HttpClient::kLongestCountedGap + 1e-9) << "a stall counts a little";
        stepUntil(world, [&] { return out.done; }, 10.0);
        ASSERT_TRUE(out.done) << request.url;
        EXPECT_TRUE(out.response.ok) << request.url << ": " << out.response.error;
    }
}

TEST(HttpClientTest, TheLocalServiceStopsEvenRightAfterItStarts) {
    // A stop that came before the listening thread ran used to leave it listening, and the join hung.
    // Detached, so a hang fails the test instead of hanging it.
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> cycles = done->get_future();
    std::thread([done] {
        // Each pass starts a service and destroys it at once; 200 passes give the start and the
        // stop many chances to meet in a bad order.
        for (int i = 0; i < 200; ++i) LiveService quick;
        done->set_value();
    }).detach();
    ASSERT_EQ(cycles.wait_for(std::chrono::seconds(60)), std::future_status::ready) << "a stop hung";
}
