/*
 * Ties a clip's curves to objects and sprite renderers under a root, then copies sampled values
 * onto them. Targets are looked up once in the constructor, and targets_ runs parallel to the
 * clip's curves, so one index serves a curve, its target and its value in a captured pose. For a
 * cross-fade, capture runs first and its result goes to apply as the pose to fade from. The clip
 * is held by reference and must outlive the binding.
 */
#include "engine/anim/ClipBinding.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include <cmath>

namespace engine {

namespace {
bool drawsWithRenderer(AnimProperty p) {
    return p == AnimProperty::Sprite || p == AnimProperty::ColorR || p == AnimProperty::ColorG ||
           p == AnimProperty::ColorB || p == AnimProperty::ColorA;
}
}  // namespace

ClipBinding::ClipBinding(const AnimationClip& clip, Object& root, const std::string& owner) : clip_(clip) {
    // Sized up front so that a curve without a target still keeps its slot; each continue below
    // leaves the slot's object unset, which apply and capture test for.
    targets_.resize(clip.curves.size());
    for (size_t i = 0; i < clip.curves.size(); ++i) {
        const AnimationCurve& curve = clip.curves[i];
        Object* object = &root;
        // An empty path animates the root itself.
        if (!curve.path.empty()) {
            Transform* t = root.transform().find(curve.path);
            if (!t) {
                log::error("{}: clip '{}': '{}' has no child '{}'", owner, clip.name, root.path(), curve.path);
                continue;
            }
            object = &t->object();
        }
        if (drawsWithRenderer(curve.property)) {
            targets_[i].renderer = object->getComponent<SpriteRenderer>();
            if (!targets_[i].renderer) {
                log::error("{}: clip '{}': '{}' has no SpriteRenderer to animate", owner, clip.name, object->path());
                continue;
            }
        }
        targets_[i].object.reset(object);
    }
}

float ClipBinding::read(const Target& t, AnimProperty p) {
    const Transform& tr = t.object->transform();
    switch (p) {
        case AnimProperty::PositionX: return tr.localPosition().x;
        case AnimProperty::PositionY: return tr.localPosition().y;
        case AnimProperty::Rotation: return tr.localRotation();
        case AnimProperty::ScaleX: return tr.localScale().x;
        case AnimProperty::ScaleY: return tr.localScale().y;
        case AnimProperty::ColorR: return t.renderer->color().r;
        case AnimProperty::ColorG: return t.renderer->color().g;
        case AnimProperty::ColorB: return t.renderer->color().b;
        case AnimProperty::ColorA: return t.renderer->color().a;
        // A sprite has no number to read back, so 0 only fills the slot.
        case AnimProperty::Sprite: return 0.0f;
        case AnimProperty::Active: return t.object->activeSelf() ? 1.0f : 0.0f;
    }
    return 0.0f;
}

// Unchanged values are not written, so a resting rig does not flag its
// transforms as moved every frame.
void ClipBinding::write(Target& t, const AnimationCurve& curve, float value) {
    Object& o = *t.object;
    Transform& tr = o.transform();
    // current is a copy, so one axis changes while the others keep what the transform holds now:
    // PositionY at 5 on (1, 2, 0) sets (1, 5, 0).
    auto setChannel = [](auto current, int channel, float v, auto set) {
        if (current[channel] == v) return;
        current[channel] = v;
        set(current);
    };
    switch (curve.property) {
        case AnimProperty::PositionX:
        case AnimProperty::PositionY:
            setChannel(tr.localPosition(), curve.property == AnimProperty::PositionX ? 0 : 1, value,
                       [&](glm::vec3 p) { tr.setLocalPosition(p); });
            break;
        case AnimProperty::ScaleX:
        case AnimProperty::ScaleY:
            setChannel(tr.localScale(), curve.property == AnimProperty::ScaleX ? 0 : 1, value,
                       [&](glm::vec3 s) { tr.setLocalScale(s); });
            break;
        case AnimProperty::Rotation:
            if (tr.localRotation() != value) tr.setLocalRotation(value);
            break;
        case AnimProperty::ColorR:
        case AnimProperty::ColorG:
        case AnimProperty::ColorB:
        case AnimProperty::ColorA: {
            Color c = t.renderer->color();
            float* channel = curve.property == AnimProperty::ColorR   ? &c.r
                             : curve.property == AnimProperty::ColorG ? &c.g
                             : curve.property == AnimProperty::ColorB ? &c.b
                                                                      : &c.a;
            if (*channel == value) break;
            *channel = value;
            t.renderer->setColor(c);
            break;
        }
        case AnimProperty::Sprite: {
            // The value is an index into the curve's own sprites, cut to a whole number: 2.0 picks
            // the third. It must lie inside the list.
            const Sprite& s = curve.sprites[size_t(value)];
            if (!(t.renderer->sprite() == s)) t.renderer->setSprite(s);
            break;
        }
        case AnimProperty::Active:
            // Above 0.5 means active, in line with the 1 and 0 that read gives; exactly 0.5 is
            // inactive.
            if (o.activeSelf() != (value > 0.5f)) o.setActive(value > 0.5f);
            break;
    }
}

void ClipBinding::apply(float clipTime, float weight, const std::vector<float>* from) {
    for (size_t i = 0; i < targets_.size(); ++i) {
        Target& t = targets_[i];
        if (!t.object) continue;
        const AnimationCurve& curve = clip_.curves[i];
        float value = curve.sample(clipTime);
        // A target at 2 when the fade began and a clip value of 6 give 3 at weight 0.25. The pose
        // is indexed by curve, so it needs this clip's curve order and count.
        if (from && weight < 1.0f && curve.blends()) value = (*from)[i] + (value - (*from)[i]) * weight;
        write(t, curve, value);
    }
}

std::vector<float> ClipBinding::capture() const {
    std::vector<float> values(targets_.size(), 0.0f);
    // Curves without a target stay at 0, which apply does not use because it skips them too.
    for (size_t i = 0; i < targets_.size(); ++i)
        if (targets_[i].object) values[i] = read(targets_[i], clip_.curves[i].property);
    return values;
}

}  // namespace engine
