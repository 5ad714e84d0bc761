/*
 * Runs web requests on one curl multi handle, driven by poll(). send() gives out an id and either
 * starts a transfer or stores a refusal; poll() then delivers the refusals, lets libcurl move
 * data, finishes the completed transfers and ends those past their time limits. finish() is the
 * single way from a transfer to its callback, for success and failure alike. Callbacks may call
 * send() or cancel(), so entries leave the maps before their callback runs.
 */
#include "engine/net/HttpClient.h"
#include <algorithm>
#include <curl/curl.h>
#include <fmt/format.h>

namespace engine {

// libcurl holds this object's address and pointers into its request, so it lives on the heap and
// must outlast its handle.
struct HttpClient::Transfer {
    HttpRequestId id = 0;
    HttpRequest request;
    HttpCallback done;
    CURL* handle = nullptr;
    curl_slist* headers = nullptr;
    HttpResponse response;
    bool tooLarge = false;
    double listened = 0.0;  // seconds of listening since it started
};

HttpRequest HttpRequest::get(std::string url) {
    HttpRequest r;
    r.url = std::move(url);
    return r;
}

HttpRequest HttpRequest::postJson(std::string url, std::string json) {
    HttpRequest r;
    r.method = Method::Post;
    r.url = std::move(url);
    r.body = std::move(json);
    return r;
}

namespace {

bool hasWebScheme(const std::string& url) {
    auto startsWith = [&](const char* p) { return url.rfind(p, 0) == 0; };
    return startsWith("http://") || startsWith("https://");
}

// Zero or less becomes 1 ms, since libcurl takes 0 as "use the default", not as "no time".
long milliseconds(float seconds) { return seconds <= 0.0f ? 1L : long(seconds * 1000.0f); }

// libcurl's own limits, on plain real time, only stop a transfer the game did not poll for over a minute.
constexpr float kStallBackstop = 60.0f;

bool connected(CURL* handle) {
    curl_off_t micros = 0;
    return curl_easy_getinfo(handle, CURLINFO_CONNECT_TIME_T, &micros) == CURLE_OK && micros > 0;
}

}  // namespace

HttpClient::HttpClient(Engine&) {
    // The static makes the global set-up run once, however many clients are created.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialised;
    multi_ = curl_multi_init();
}

// Open transfers are dropped without calling back. Each handle must leave the multi handle before
// it is cleaned up, and the multi handle goes last.
HttpClient::~HttpClient() {
    for (auto& [id, t] : transfers_) {
        curl_multi_remove_handle(multi_, t->handle);
        curl_easy_cleanup(t->handle);
        curl_slist_free_all(t->headers);
    }
    transfers_.clear();
    curl_multi_cleanup(multi_);
}

std::size_t HttpClient::onBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // With a limit of 1000 bytes and 900 stored, a chunk of 200 is refused whole. The flag is
    // needed because libcurl reports the abort only as a write error.
    if (t->response.body.size() + bytes > t->request.maxBodyBytes) {
        t->tooLarge = true;
        return 0;  // aborts the transfer
    }
    t->response.body.append(data, bytes);
    return bytes;
}

HttpRequestId HttpClient::send(HttpRequest request, HttpCallback done) {
    const HttpRequestId id = nextId_++;
    if (!hasWebScheme(request.url)) {
        HttpResponse refused;
        refused.error = fmt::format("{}: only http:// and https:// addresses are fetched", request.url);
        // Kept for the next poll(), so that the caller has the id before its callback runs.
        refused_.emplace_back(id, std::move(refused));
        refusedCallbacks_[id] = std::move(done);
        return id;
    }
    auto t = std::make_unique<Transfer>();
    t->id = id;
    t->request = std::move(request);
    t->done = std::move(done);
    CURL* h = curl_easy_init();
    t->handle = h;
    const HttpRequest& r = t->request;
    curl_easy_setopt(h, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are held to the same schemes, as hasWebScheme sees only the first address.
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, long(r.maxRedirects));
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(r.connectTimeout + kStallBackstop));
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, milliseconds(r.totalTimeout + kStallBackstop));
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    // Ends a transfer early when the announced length is too big; onBody counts the bytes when no
    // length was announced.
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(r.maxBodyBytes));
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &HttpClient::onBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(h, CURLOPT_PRIVATE, t.get());
    curl_easy_setopt(h, CURLOPT_USERAGENT, "Inkblade");
    switch (r.method) {
        case HttpRequest::Method::Get: break;
        case HttpRequest::Method::ConnectOnly: curl_easy_setopt(h, CURLOPT_CONNECT_ONLY, 1L); break;
        case HttpRequest::Method::Post:
            t->headers = curl_slist_append(t->headers, "Content-Type: application/json");
            t->headers = curl_slist_append(t->headers, "Accept: application/json");
            curl_easy_setopt(h, CURLOPT_HTTPHEADER, t->headers);
            curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(r.body.size()));
            // libcurl does not copy the body; it reads t->request.body until the transfer ends.
            curl_easy_setopt(h, CURLOPT_POSTFIELDS, r.body.c_str());
            break;
    }
    curl_multi_add_handle(multi_, h);
    transfers_.emplace(id, std::move(t));
    return id;
}

// Unknown or finished ids are ignored. For a refused request only the callback goes; poll() skips
// the response left behind, which pending() counts until then.
void HttpClient::cancel(HttpRequestId id) {
    refusedCallbacks_.erase(id);
    auto it = transfers_.find(id);
    if (it == transfers_.end()) return;
    curl_multi_remove_handle(multi_, it->second->handle);
    curl_easy_cleanup(it->second->handle);
    curl_slist_free_all(it->second->headers);
    transfers_.erase(it);
}

std::string HttpClient::failureText(const Transfer& t, int code) const {
    // Size comes first, because an abort in onBody arrives here with a general write error.
    if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        return fmt::format("{}: the answer is larger than {} bytes", t.request.url, t.request.maxBodyBytes);
    if (code == CURLE_OPERATION_TIMEDOUT)
        return fmt::format("{}: no complete answer within {} s", t.request.url, t.request.totalTimeout);
    if (code == CURLE_TOO_MANY_REDIRECTS)
        return fmt::format("{}: more than {} redirects", t.request.url, t.request.maxRedirects);
    if (code != CURLE_OK) return fmt::format("{}: {}", t.request.url, curl_easy_strerror(CURLcode(code)));
    return fmt::format("{}: HTTP {}", t.request.url, t.response.status);
}

void HttpClient::finish(CURL* handle, int code) {
    Transfer* raw = nullptr;
    curl_easy_getinfo(handle, CURLINFO_PRIVATE, &raw);
    auto it = transfers_.find(raw->id);
    // Taken out of the map first: the callback at the end may cancel this very id or send a
    // request, which changes the map.
    std::unique_ptr<Transfer> t = std::move(it->second);
    transfers_.erase(it);
    curl_multi_remove_handle(multi_, handle);
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &t->response.status);
    // The string belongs to the handle, so it is copied before the clean-up below.
    if (char* type = nullptr; curl_easy_getinfo(handle, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type)
        t->response.contentType = type;
    const bool connectOnly = t->request.method == HttpRequest::Method::ConnectOnly;
    // A connect-only request has no HTTP status, so reaching the host is enough.
    t->response.ok = code == CURLE_OK && !t->tooLarge &&
                     (connectOnly || (t->response.status >= 200 && t->response.status < 300));
    if (!t->response.ok) {
        t->response.error = failureText(*t, code);
        t->response.body.clear();  // a partial or error body is never handed on
    }
    curl_easy_cleanup(handle);
    curl_slist_free_all(t->headers);
    if (t->done) t->done(t->response);
}

// The first poll counts as no gap. After a 3 s scene load only 0.25 s is added, so a 10 s limit
// loses little.
void HttpClient::listen() {
    const auto now = std::chrono::steady_clock::now();
    const double gap = lastPoll_ == std::chrono::steady_clock::time_point{}
                           ? 0.0
                           : std::chrono::duration<double>(now - lastPoll_).count();
    lastPoll_ = now;
    lastGap_ = std::min(gap, kLongestCountedGap);
    listened_ += lastGap_;
}

void HttpClient::endOverdueTransfers(double gap) {
    std::vector<HttpRequestId> overdue;
    for (auto& [id, t] : transfers_) {
        t->listened += gap;
        // With 5 s to connect and 10 s in all, an unconnected transfer ends at 5 s of listening
        // and a connected one at 10 s.
        const bool late = connected(t->handle) ? t->listened >= t->request.totalTimeout
                                               : t->listened >= std::min(t->request.connectTimeout, t->request.totalTimeout);
        if (late) overdue.push_back(id);
    }
    // A callback may cancel or start other requests: each one is looked up again.
    for (HttpRequestId id : overdue)
        if (auto it = transfers_.find(id); it != transfers_.end()) finish(it->second->handle, CURLE_OPERATION_TIMEDOUT);
}

void HttpClient::poll() {
    listen();
    // Refusals first, then transfers; callbacks may send new requests.
    auto refused = std::move(refused_);
    // Emptied before the callbacks, so a refusal they cause waits for the next poll().
    refused_.clear();
    for (auto& [id, response] : refused) {
        auto it = refusedCallbacks_.find(id);
        if (it == refusedCallbacks_.end()) continue;
        HttpCallback done = std::move(it->second);
        refusedCallbacks_.erase(it);
        if (done) done(response);
    }
    if (transfers_.empty()) return;
    // What arrived while the game was busy is read before any time-out is judged.
    int running = 0;
    curl_multi_perform(multi_, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
        // Both values are read before the call: msg is invalid once finish() removes the handle.
        if (msg->msg == CURLMSG_DONE) finish(msg->easy_handle, msg->data.result);
    }
    endOverdueTransfers(lastGap_);
}

}  // namespace engine
