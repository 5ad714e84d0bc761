#pragma once
#include "engine/core/Engine.h"
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

typedef void CURLM;
typedef void CURL;

namespace engine {

// One web request. Every limit is always set: a request can neither hang nor
// fill the memory, whatever the other side does.
struct HttpRequest {
    enum class Method { Get, Post, ConnectOnly };
    Method method = Method::Get;
    std::string url;                   // http:// or https:// only
    std::string body;                  // POST: the JSON text sent
    float connectTimeout = 5.0f;       // seconds to reach the host
    float totalTimeout = 10.0f;        // seconds for the whole exchange
    std::size_t maxBodyBytes = 4u << 20;
    int maxRedirects = 3;

    static HttpRequest get(std::string url);
    static HttpRequest postJson(std::string url, std::string json);
};

struct HttpResponse {
    bool ok = false;       // a 2xx answer whose whole body arrived within the limits
    long status = 0;       // HTTP status, 0 when none arrived
    std::string body;
    std::string contentType;
    std::string error;     // why it failed, naming the address; empty when ok
};

using HttpRequestId = std::uint64_t;
using HttpCallback = std::function<void(const HttpResponse&)>;

// Web requests on libcurl's multi interface. Nothing blocks: the transfers
// advance once per frame, on the main thread, and each callback runs there,
// from the frame's start, exactly once (unless cancelled first).
//
// A request's time-outs count the time the game was listening: real time
// between polls, each gap counted up to kLongestCountedGap. A long frame (a
// scene loading on a slow phone) therefore never turns an answer that arrived
// meanwhile into a time-out, or a quick connection into "no network".
class HttpClient : public EngineService {
public:
    explicit HttpClient(Engine& engine);
    ~HttpClient() override;

    // Starts a request; its callback comes in a later frame, never from inside send().
    HttpRequestId send(HttpRequest request, HttpCallback done);
    // Drops a request and its callback (an object that goes away cancels what it asked for).
    void cancel(HttpRequestId id);
    std::size_t pending() const { return transfers_.size() + refused_.size(); }
    // Seconds the client has been listening (the clock its time-outs run on).
    double listenedSeconds() const { return listened_; }
    static constexpr double kLongestCountedGap = 0.25;

    // Advances every transfer without waiting; called at each frame's start.
    void poll();
    void beginFrame() override { poll(); }

private:
    struct Transfer;
    static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user);
    void finish(CURL* handle, int code);
    void listen();
    void endOverdueTransfers(double gap);
    std::string failureText(const Transfer& transfer, int code) const;

    CURLM* multi_ = nullptr;
    HttpRequestId nextId_ = 1;
    std::unordered_map<HttpRequestId, std::unique_ptr<Transfer>> transfers_;
    std::vector<std::pair<HttpRequestId, HttpResponse>> refused_;  // failed before starting
    std::unordered_map<HttpRequestId, HttpCallback> refusedCallbacks_;
    double listened_ = 0.0;
    double lastGap_ = 0.0;
    std::chrono::steady_clock::time_point lastPoll_{};
};

}  // namespace engine
