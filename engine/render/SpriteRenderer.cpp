/*
 * Registers the component with its scene's DrawList while attached and, when asked for items, adds
 * one that describes its sprite.
 */
#include "engine/render/SpriteRenderer.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine {

void SpriteRenderer::describe(ClassBuilder<SpriteRenderer>& b) {
    b.field("sprite", &SpriteRenderer::sprite_)
        .field("color", &SpriteRenderer::color_)
        .field("sortingLayer", &SpriteRenderer::sortingLayer_)
        .field("order", &SpriteRenderer::order_)
        .field("enabled", &SpriteRenderer::enabled_);
}

// The list receives a plain pointer to this component, so detached has to take it out again.
void SpriteRenderer::attached() { scene().system<DrawList>().add(this); }

void SpriteRenderer::detached() { scene().system<DrawList>().remove(this); }

void SpriteRenderer::collectDrawItems(std::vector<DrawItem>& out) const {
    // Disabled, empty or inactive renderers add nothing, so they are not among the collected
    // items.
    if (!enabled_ || !sprite_ || !object().activeInHierarchy()) return;
    out.push_back({sprite_, transform().localToWorld(), color_, sortingLayer_, order_});
}

}  // namespace engine
