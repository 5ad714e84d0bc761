#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include <exception>

namespace engine {

// Runs one hook of a behaviour: an error in it ends that hook only and is
// logged, as a script error would be; the frame goes on.
template <class Fn>
void guardedHook(Behaviour& b, const char* hook, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        log::error("{} on '{}': {} failed: {}", b.className(), b.object().path(), hook, e.what());
    }
}

}  // namespace engine
