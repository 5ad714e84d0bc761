#include "support/ServiceFixture.h"
#include <httplib.h>

namespace testing_support {

std::string refusingUrl() {
    httplib::Server probe;
    const int port = probe.bind_to_any_port("127.0.0.1");
    return "http://127.0.0.1:" + std::to_string(port);
}  // the socket closes here: connecting is refused

bool stepUntil(TestWorld& world, const std::function<bool()>& done, double wallSeconds, double* longestFrame) {
    using clock = std::chrono::steady_clock;
    const auto end = clock::now() + std::chrono::duration<double>(wallSeconds);
    double longest = 0.0;
    bool held = false;
    while (clock::now() < end && !world.engine().quitRequested()) {
        const auto before = clock::now();
        world.step();
        longest = std::max(longest, std::chrono::duration<double>(clock::now() - before).count());
        if (done()) {
            held = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (!held && world.engine().quitRequested()) held = done();
    if (longestFrame) *longestFrame = longest;
    return held;
}

}  // namespace testing_support
