#include "dungeon/view/UniqueHeroAura.h"

#include "engine/Transform.h"

namespace View {

void UniqueHeroAura::Start()
{
    const Engine::Transform* parent = GetTransform().Parent();
    if (parent == nullptr) {
        return;
    }
    const Engine::Vector3 scale = parent->LocalScale();
    // A parent squashed to nothing has no scale to undo.
    if (scale.x != 0 && scale.y != 0) {
        GetTransform().SetLocalScale({1 / scale.x, 1 / scale.y, 0});
    }
}

} // namespace View
