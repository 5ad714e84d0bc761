/*
 * Helpers for tests that talk to a server over loopback: one makes an address that refuses
 * connections, the other steps a world in real time until a condition holds.
 */
#include "support/ServiceFixture.h"
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_support {

std::string refusingUrl() {
    // Bound to a free port and closed without listening: connecting there is refused.
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // In and out: getsockname needs the buffer size and overwrites it.
    socklen_t length = sizeof address;
    ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(s);
    return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

bool stepUntil(TestWorld& world, const std::function<bool()>& done, double wallSeconds, double* longestFrame) {
    using clock = std::chrono::steady_clock;
    // With zero seconds no frame is stepped, and the result is false unless a quit was already
    // requested.
    const auto end = clock::now() + std::chrono::duration<double>(wallSeconds);
    double longest = 0.0;
    bool held = false;
    while (clock::now() < end && !world.engine().quitRequested()) {
        const auto before = clock::now();
        world.step();
        // Times the step alone, leaving out the condition and the pause.
        longest = std::max(longest, std::chrono::duration<double>(clock::now() - before).count());
        if (done()) {
            held = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // A quit requested before the first frame skips the loop, so the condition still gets one
    // check.
    if (!held && world.engine().quitRequested()) held = done();
    if (longestFrame) *longestFrame = longest;
    return held;
}

}  // namespace testing_support
