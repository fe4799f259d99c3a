/*
 * Registers the skin's settings under their field names and creates the objects shown for the
 * stages of an anchor point. The nested records are described separately, and the skin then lists
 * them as single fields. Apart from GetStageInstance the code here only describes data; the values
 * are read through the accessors in the header.
 */
#include "game/rope/rope_skin.h"

#include "engine/assets/instantiate.h"
#include "engine/core/base/exceptions.h"

namespace Game::Scripts::Runtime::Ropes {

// These members are registered as public, while the skin's own private members are marked for
// serialization. The name strings repeat the member names exactly, including their spelling, so a
// renamed member needs its string considered too.
void RopeSkin::LineRendererData::Describe(::Engine::TypeBuilder<LineRendererData>& t) {
    t.Field("Material", &LineRendererData::Material).Public();
    t.Field("Width", &LineRendererData::Width).Public();
    t.Field("AlingWithRopeZ", &LineRendererData::AlingWithRopeZ).Public();
    t.Field("ZRotationOffset", &LineRendererData::ZRotationOffset).Public();
    t.Field("UseOnlyEndpoints", &LineRendererData::UseOnlyEndpoints).Public();
    t.Field("TexureMode", &LineRendererData::TexureMode).Public();
}

void RopeSkin::AnchorPointStagesData::Describe(::Engine::TypeBuilder<AnchorPointStagesData>& t) {
    t.Field("BaseTemplate", &AnchorPointStagesData::BaseTemplate).Public();
    t.Field("PreviewTemplate", &AnchorPointStagesData::PreviewTemplate).Public();
    t.Field("NotFiniteConnectionTemplate", &AnchorPointStagesData::NotFiniteConnectionTemplate).Public();
}

::Engine::Ref<::Engine::GameObject> RopeSkin::AnchorPointStagesData::GetStageInstance(int stageIndex) const {
    // Points at the chosen template, so the choice and the check for an empty template stay apart
    // and no reference is copied.
    const ::Engine::Ref<::Engine::GameObject>* source = nullptr;
    // Only 0 and 1 are stages. BaseTemplate has no index and cannot be obtained here; an index
    // such as 2 or -1 throws before anything is created.
    if (stageIndex == 0)
        source = &PreviewTemplate;
    else if (stageIndex == 1)
        source = &NotFiniteConnectionTemplate;
    else
        throw ::Engine::ArgumentOutOfRangeException(
            "Unknown anchor point stage: " + std::to_string(stageIndex), "stageIndex");
    // An empty template is a valid setting and gives an empty result, so callers must check it.
    // Otherwise each call creates another instance, and the template itself is never handed out.
    return *source ? ::Engine::Instantiate(*source) : ::Engine::Ref<::Engine::GameObject>();
}

// A new setting needs a line here as well as a member and accessor in the header, or it stays
// unknown to the type description.
void RopeSkin::Describe(::Engine::TypeBuilder<RopeSkin>& t) {
    t.Field("_useConstantWidth", &RopeSkin::_useConstantWidth).SerializeField();
    t.Field("_constantWidthMultiplier", &RopeSkin::_constantWidthMultiplier).SerializeField();
    t.Field("_widthMultiplier", &RopeSkin::_widthMultiplier).SerializeField();
    t.Field("_constantWidthCurve", &RopeSkin::_constantWidthCurve).SerializeField();
    t.Field("_disable3DRenderer", &RopeSkin::_disable3DRenderer).SerializeField();
    t.Field("_ropeMaterial", &RopeSkin::_ropeMaterial).SerializeField();
    t.Field("_targetRendererYLocalRotation", &RopeSkin::_targetRendererYLocalRotation).SerializeField();
    t.Field("_useLineRenderer", &RopeSkin::_useLineRenderer).SerializeField();
    t.Field("_lineRendererSettings", &RopeSkin::_lineRendererSettings).SerializeField();
    t.Field("_useCrossSectionedLineRenderer", &RopeSkin::_useCrossSectionedLineRenderer).SerializeField();
    t.Field("_anchorPointStagesSettings", &RopeSkin::_anchorPointStagesSettings).SerializeField();
    t.Field("_alwaysShowAnchorPoint", &RopeSkin::_alwaysShowAnchorPoint).SerializeField();
    t.Field("_dontUseConnectionsDepth", &RopeSkin::_dontUseConnectionsDepth).SerializeField();
    t.Field("_rotateAnchorPoints", &RopeSkin::_rotateAnchorPoints).SerializeField();
    t.Field("_randomAnchorLocalZRotation", &RopeSkin::_randomAnchorLocalZRotation).SerializeField();
    t.Field("_anchorPointNormalOffset", &RopeSkin::_anchorPointNormalOffset).SerializeField();
    t.Field("_spawnStaticMeshes", &RopeSkin::_spawnStaticMeshes).SerializeField();
    t.Field("_staticMeshesMaterial", &RopeSkin::_staticMeshesMaterial).SerializeField();
    t.Field("_smallStaticMesh", &RopeSkin::_smallStaticMesh).SerializeField();
    t.Field("_overrideSawStaticMesh", &RopeSkin::_overrideSawStaticMesh).SerializeField();
    t.Field("_sawStaticMesh", &RopeSkin::_sawStaticMesh).SerializeField();
    t.Field("_shootFX", &RopeSkin::_shootFX).SerializeField();
    t.Field("_ropeConnectionFX", &RopeSkin::_ropeConnectionFX).SerializeField();
    t.Field("_useCustomBehaviour", &RopeSkin::_useCustomBehaviour).SerializeField();
    t.Field("_customBehaviour", &RopeSkin::_customBehaviour).SerializeField();
}

}  // namespace Game::Scripts::Runtime::Ropes
