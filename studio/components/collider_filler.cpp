/*
 * Describes the component's three fields to the engine's type system as public, each under its
 * member's name.
 */
#include "studio/components/collider_filler.h"

namespace Tarnwick::Components::Runtime {

void ColliderFiller::Describe(::Engine::TypeBuilder<ColliderFiller>& t) {
    t.Field("colliders", &ColliderFiller::colliders).Public();
    t.Field("color", &ColliderFiller::color).Public();
    t.Field("drawType", &ColliderFiller::drawType).Public();
}

}  // namespace Tarnwick::Components::Runtime
