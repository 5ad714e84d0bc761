#pragma once

namespace engine {
class Transform;
}

namespace game {

// A turn about the world's vertical (y) axis as the flat world shows it: the
// figure narrows, flips and widens, its x scale following the angle's cosine.
// Returns the angle `degrees` further on, within one turn, with the figure's
// x scale (`baseScaleX` when facing front) set to match.
float turnAboutY(engine::Transform& figure, float baseScaleX, float angle, float degrees);

}  // namespace game
