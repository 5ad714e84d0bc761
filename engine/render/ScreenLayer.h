#pragma once

namespace engine {

class Painter;

// Something drawn over the world in screen space (an interface canvas), in
// increasing sort order.
class ScreenLayer {
public:
    virtual ~ScreenLayer() = default;
    virtual int sortOrder() const = 0;
    virtual void paint(Painter& painter) = 0;
};

}  // namespace engine
