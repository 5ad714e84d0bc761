/*
 * Serves a folder over HTTP and can replace chosen answers with a fault. Each request passes the
 * pre-routing handler, which counts it, turns away methods other than GET and HEAD, and then
 * either answers with the fault or lets the mounted folder answer. Slow answers watch a shared
 * stop flag, so that stopping need not wait for them to run their course.
 */
#include "ServiceServer.h"
#include <chrono>
#include <httplib.h>

namespace services {

namespace {

constexpr std::size_t kHugeBody = 50u << 20;
// The first bytes of a PNG: its signature and the start of its header chunk.
const std::string kTruncatedPng("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0", 19);

void sleepUnlessStopping(const std::atomic<bool>& stopping, std::chrono::milliseconds total) {
    const auto end = std::chrono::steady_clock::now() + total;
    // Sleeps in 10 ms slices, so a five-minute wait ends soon after the flag is set.
    while (!stopping && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

}  // namespace

ServiceServer::ServiceServer(std::string root) : root_(std::move(root)), server_(std::make_unique<httplib::Server>()) {
    setUp();
}

ServiceServer::~ServiceServer() { stop(); }

std::string ServiceServer::baseUrl() const { return "http://" + host_ + ":" + std::to_string(port_); }

void ServiceServer::setFault(Fault fault, std::string pathPrefix) {
    // Stored before the atomic fault, so a request thread that sees the new fault also sees this
    // prefix.
    faultPrefix_ = std::move(pathPrefix);
    fault_ = fault;
}

bool ServiceServer::faulty(const std::string& path) const {
    // Matches at the start only: "/config" covers "/config/a.json" but not "/old/config".
    return fault_ != Fault::None && path.rfind(faultPrefix_, 0) == 0;
}

void ServiceServer::setUp() {
    // Only the folder's files; httplib refuses paths that climb out of it.
    server_->set_mount_point("/", root_);
    server_->set_file_extension_and_mimetype_mapping("json", "application/json");
    // The body callbacks run after the handler has returned, so they hold their own share of the
    // flag.
    auto stopping = stopping_;
    server_->set_pre_routing_handler([this, stopping](const httplib::Request& req, httplib::Response& res) {
        ++requests_;
        if (req.method != "GET" && req.method != "HEAD") {
            res.status = 405;
            return httplib::Server::HandlerResponse::Handled;
        }
        if (!faulty(req.path)) return httplib::Server::HandlerResponse::Unhandled;
        switch (fault_.load()) {
            case Fault::NoAnswer:
                sleepUnlessStopping(*stopping, std::chrono::minutes(5));
                res.status = 503;
                break;
            case Fault::Trickle:
                res.set_chunked_content_provider("application/json", [stopping](size_t, httplib::DataSink& sink) {
                    sleepUnlessStopping(*stopping, std::chrono::milliseconds(200));
                    // Returning false ends the answer, on a stop or when the write fails.
                    return !*stopping && sink.write("{", 1);
                });
                break;
            case Fault::ServerError:
                res.status = 500;
                res.set_content("{\"error\": \"the service is failing\"}", "application/json");
                break;
            case Fault::GarbageJson: res.set_content("<html>not json{{", "application/json"); break;
            case Fault::HugeBody:
                res.set_content_provider(kHugeBody, "application/octet-stream",
                                         [stopping](size_t offset, size_t length, httplib::DataSink& sink) {
                                             static const std::string block(64 * 1024, ' ');
                                             if (*stopping) return false;
                                             // httplib calls again with a new offset until the
                                             // full length is sent: 50 MiB takes 800 blocks of 64
                                             // KiB.
                                             return sink.write(block.data(), std::min(length, block.size()));
                                         });
                break;
            case Fault::TruncatedPng: res.set_content(kTruncatedPng, "image/png"); break;
            // The fault is read a second time for the switch, so it may have been cleared since
            // the check above; the file is then served as usual.
            case Fault::None: return httplib::Server::HandlerResponse::Unhandled;
        }
        return httplib::Server::HandlerResponse::Handled;
    });
}

int ServiceServer::start(const std::string& host, int port) {
    host_ = host;
    if (port == 0) {
        port_ = server_->bind_to_any_port(host);
    } else {
        port_ = server_->bind_to_port(host, port) ? port : -1;
    }
    if (port_ < 0) return -1;
    // The flag is set however listening ends, even at once on failure, so the wait in stop()
    // cannot spin forever.
    thread_ = std::thread([this, ended = listenEnded_] {
        server_->listen_after_bind();
        *ended = true;
    });
    return port_;
}

bool ServiceServer::run(const std::string& host, int port) {
    host_ = host;
    port_ = port;
    return server_->listen(host, port);
}

void ServiceServer::stop() {
    *stopping_ = true;
    // No thread to join: start() was not called or could not bind, run() is serving on its
    // caller's thread, or an earlier stop() already joined.
    if (!thread_.joinable()) {
        if (server_) server_->stop();
        return;
    }
    // A stop that comes before the listening thread has begun listening is lost on it (a busy
    // machine may not have run that thread yet): wait until it listens, then stop it.
    while (!server_->is_running() && !*listenEnded_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    server_->stop();
    thread_.join();
}

}  // namespace services
