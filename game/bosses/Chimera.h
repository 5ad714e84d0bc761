#pragma once
#include "engine/core/Behaviour.h"
#include <string>

namespace engine {
class Transform;
}

namespace game {

// Dresses one part of its figure when it is made: the part named `targetSlot`
// (a descendant of its object) shows the attachment `attachmentPath` of the
// rig `skeletonDataSource` (assets/sprites/rigs/<name>.json). The attachment is
// one of the rig's attachments by name, or a kind's swap as "kind/part".
class Chimera : public engine::Behaviour {
public:
    std::string skeletonDataSource;
    std::string attachmentPath;
    std::string targetSlot;

    static void describe(engine::ClassBuilder<Chimera>& b);
    void start() override;

    // The sprite name the rig gives the attachment, or empty.
    static std::string findAttachment(const std::string& rigText, const std::string& attachmentPath);
    // The first descendant of `root` with that name (breadth first), or null.
    static engine::Transform* findSlot(engine::Transform& root, const std::string& name);
};

}  // namespace game
