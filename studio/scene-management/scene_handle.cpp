/*
 * Binds each serialized field of a scene handle to its stored name. The strings are those names,
 * odd spelling included, so renaming a member must leave its string unchanged.
 */
#include "studio/scene-management/scene_handle.h"

namespace Tarnwick::SceneManagement::Runtime {

void SceneHandle::Describe(::Engine::TypeBuilder<SceneHandle>& t) {
    t.Field("_guid", &SceneHandle::_guid).SerializeField();
    t.Field("_buildPath", &SceneHandle::_buildPath).SerializeField();
    t.Field("_buildHasRefernece", &SceneHandle::_buildHasRefernece).SerializeField();
    t.Field("_passages", &SceneHandle::_passages).SerializeField();
    t.Field("_properties", &SceneHandle::_properties).SerializeField();
    t.Field("_environment", &SceneHandle::_environment).SerializeField();
}

}  // namespace Tarnwick::SceneManagement::Runtime
