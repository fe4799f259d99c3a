/*
 * Describes the owner field that passages and properties inherit, and makes the default passage.
 * The link set here runs only from passage to handle; AddPassage makes the one back.
 */
#include "studio/scene-management/scene_handle_member.h"

#include "studio/scene-management/scene_handle.h"

namespace Tarnwick::SceneManagement::Runtime {

void SceneHandleMember::Describe(::Engine::TypeBuilder<SceneHandleMember>& t) {
    t.Field("_handle", &SceneHandleMember::_handle).SerializeField();
}

::Engine::Ref<SceneHandlePassage> SceneHandlePassage::CreateDefault(::Engine::Ref<SceneHandle> handle) {
    auto passage = ::Engine::ConfigAsset::CreateInstance<SceneHandlePassage>();
    passage->set_name(DefaultName);
    passage->set_Handle(std::move(handle));
    return passage;
}

}  // namespace Tarnwick::SceneManagement::Runtime
