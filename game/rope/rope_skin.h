/*
 * Holds the appearance settings of a rope as one asset that can be filled from its described
 * fields or built in code. Most settings are plain values with a getter, and the nested records
 * group what belongs to the line strip and to the anchor points. The class does no drawing itself:
 * ropes read the values and act on them. Several settings come in pairs, a switch and the value it
 * governs, and the getters return the value without looking at the switch. No setter raises an
 * event, so a reader sees a change only when it next reads the skin.
 */
#pragma once
// RopeSkin: the look of a rope that its physics needs: widths, the rope material, the anchor
// templates and how anchors and ends are shown.
#include <string>

#include "engine/core/config_asset.h"
#include "engine/core/curve_types.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "game/rope/anchor_point.h"
#include "game/rope/rope_custom_behaviour.h"
#include "game/rope/static_rope_mesh.h"

namespace Game::Scripts::Runtime::Ropes {

class RopeSkin : public ::Engine::ConfigAsset {
    ENGINE_TYPE(RopeSkin, ::Engine::ConfigAsset, "Game.Scripts.Runtime.Ropes.RopeSkin", "Game.Scripts")

public:
    // Each template may be empty. What an empty one means differs: the two stage templates then
    // simply give no instance, while a rope refuses to connect without its anchor template.
    struct AnchorPointStagesData {
        ENGINE_RECORD(AnchorPointStagesData, void,
                      "Game.Scripts.Runtime.Ropes.RopeSkin+AnchorPointStagesData", "Game.Scripts")

        ::Engine::Ref<AnchorPoint> BaseTemplate;
        ::Engine::Ref<::Engine::GameObject> PreviewTemplate;
        ::Engine::Ref<::Engine::GameObject> NotFiniteConnectionTemplate;

        // Stage 0: a new preview instance, stage 1: a new not-finite instance; none for an empty
        // template. Other stages throw ArgumentOutOfRangeException.
        ::Engine::Ref<::Engine::GameObject> GetStageInstance(int stageIndex) const;
    };

    // How the rope's line strip is drawn.
    struct LineRendererData {
        ENGINE_RECORD(LineRendererData, void, "Game.Scripts.Runtime.Ropes.RopeSkin+LineRendererData",
                      "Game.Scripts")

        ::Engine::Ref<::Engine::Material> Material;
        float Width = 1.0f;
        bool AlingWithRopeZ = false;   // face along the strip's z axis instead of the camera
        float ZRotationOffset = 0.0f;  // degrees
        bool UseOnlyEndpoints = false;
        ::Engine::LineTextureMode TexureMode = ::Engine::LineTextureMode::Stretch;
    };

    // Chooses between two sources for the rope's width. When true, the constant curve and its
    // multiplier apply; when false, the widths of the two ends and WidthMultiplier do.
    bool UseConstantWidth() const { return _useConstantWidth; }
    float ConstantWidthMultiplier() const { return _constantWidthMultiplier; }
    float WidthMultiplier() const { return _widthMultiplier; }
    // Evaluated along the rope from 0 to 1. With the default keys the middle has the value 0.5, so
    // a constant multiplier of 2 gives a width of 1 there.
    const ::Engine::AnimationCurve& ConstantWidthCurve() const { return _constantWidthCurve; }
    // The stored flag has the opposite sense: it disables the renderer, so this getter inverts it
    // and the setter below does not.
    bool MeshRendererActive() const { return !_disable3DRenderer; }
    const ::Engine::Ref<::Engine::Material>& RopeMaterial() const { return _ropeMaterial; }
    // Returns the member itself and not a copy, so the result changes with the setter and must not
    // outlive the skin.
    const AnchorPointStagesData& AnchorPointStagesSettings() const { return _anchorPointStagesSettings; }
    float TargetRendererYLocalRotation() const { return _targetRendererYLocalRotation; }
    bool LineRenderActive() const { return _useLineRenderer; }
    const LineRendererData& LineRendererSettings() const { return _lineRendererSettings; }
    bool UseCrossSectionedLineRenderer() const { return _useCrossSectionedLineRenderer; }
    bool UseCustomBehaviour() const { return _useCustomBehaviour; }
    const ::Engine::Ref<RopeCustomBehaviour>& CustomBehaviour() const { return _customBehaviour; }
    // Sets the switch and the behaviour in one call, so that neither is changed without the other.
    // Passing false still stores the behaviour given.
    void set_CustomBehaviour(bool use, ::Engine::Ref<RopeCustomBehaviour> behaviour) {
        _useCustomBehaviour = use;
        _customBehaviour = std::move(behaviour);
    }
    bool RotateAnchorPoints() const { return _rotateAnchorPoints; }
    bool SpawnStaticMeshes() const { return _spawnStaticMeshes; }
    const ::Engine::Ref<::Engine::Material>& StaticMeshesMaterial() const { return _staticMeshesMaterial; }
    const ::Engine::Ref<StaticRopeMesh>& SmallStaticMesh() const { return _smallStaticMesh; }
    bool OverrideSawStaticMesh() const { return _overrideSawStaticMesh; }
    const ::Engine::Ref<StaticRopeMesh>& SawStaticMesh() const { return _sawStaticMesh; }
    const ::Engine::Ref<::Engine::ParticleSystem>& ShootFX() const { return _shootFX; }
    const ::Engine::Ref<::Engine::ParticleSystem>& RopeConnectionFX() const { return _ropeConnectionFX; }
    // Shows the anchor model even when the agent's connection config asks for it to be hidden.
    bool AlwaysShowAnchorPoint() const { return _alwaysShowAnchorPoint; }
    // When true, the rope's ends are drawn exactly at their anchors, whatever depth the connection
    // has.
    bool DontUseConnectionsDepth() const { return _dontUseConnectionsDepth; }
    // Turns the anchor's model about the surface normal only, so the anchor keeps facing the same
    // way.
    bool RandomAnchorLocalZRotation() const { return _randomAnchorLocalZRotation; }
    float AnchorPointNormalOffset() const { return _anchorPointNormalOffset; }

    // For building skins in code.
    void set_UseConstantWidth(bool value) { _useConstantWidth = value; }
    void set_ConstantWidthMultiplier(float value) { _constantWidthMultiplier = value; }
    void set_WidthMultiplier(float value) { _widthMultiplier = value; }
    void set_ConstantWidthCurve(::Engine::AnimationCurve value) { _constantWidthCurve = std::move(value); }
    void set_Disable3DRenderer(bool value) { _disable3DRenderer = value; }
    void set_RopeMaterial(::Engine::Ref<::Engine::Material> value) { _ropeMaterial = std::move(value); }
    // Takes the record by value and replaces all three templates together. A template left out of
    // the argument becomes empty and does not keep its old value.
    void set_AnchorPointStagesSettings(AnchorPointStagesData value) {
        _anchorPointStagesSettings = std::move(value);
    }
    void set_TargetRendererYLocalRotation(float value) { _targetRendererYLocalRotation = value; }
    void set_UseLineRenderer(bool value) { _useLineRenderer = value; }
    // Replaces the whole record, so fields not set by the caller return to their defaults, for
    // example a Width of 1.
    void set_LineRendererSettings(LineRendererData value) { _lineRendererSettings = std::move(value); }
    void set_UseCrossSectionedLineRenderer(bool value) { _useCrossSectionedLineRenderer = value; }
    void set_RotateAnchorPoints(bool value) { _rotateAnchorPoints = value; }
    void set_SpawnStaticMeshes(bool value) { _spawnStaticMeshes = value; }
    void set_StaticMeshesMaterial(::Engine::Ref<::Engine::Material> value) {
        _staticMeshesMaterial = std::move(value);
    }
    void set_SmallStaticMesh(::Engine::Ref<StaticRopeMesh> value) { _smallStaticMesh = std::move(value); }
    void set_AlwaysShowAnchorPoint(bool value) { _alwaysShowAnchorPoint = value; }
    void set_DontUseConnectionsDepth(bool value) { _dontUseConnectionsDepth = value; }
    void set_RandomAnchorLocalZRotation(bool value) { _randomAnchorLocalZRotation = value; }
    void set_AnchorPointNormalOffset(float value) { _anchorPointNormalOffset = value; }

private:
    // The defaults describe a skin that can be used before anything is set, apart from its
    // references, which start empty.
    bool _useConstantWidth = false;
    float _constantWidthMultiplier = 1.0f;
    float _widthMultiplier = 1.0f;
    ::Engine::AnimationCurve _constantWidthCurve{{0.0f, 1.0f}, {0.5f, 0.5f}, {1.0f, 1.0f}};
    bool _disable3DRenderer = false;
    ::Engine::Ref<::Engine::Material> _ropeMaterial;
    float _targetRendererYLocalRotation = 0.0f;
    bool _useLineRenderer = false;
    LineRendererData _lineRendererSettings;
    bool _useCrossSectionedLineRenderer = false;
    // Empty in a new skin. BaseTemplate has to be set before a rope with this skin can make a
    // connection.
    AnchorPointStagesData _anchorPointStagesSettings;
    bool _alwaysShowAnchorPoint = false;
    bool _dontUseConnectionsDepth = false;
    bool _rotateAnchorPoints = false;
    // On by default, so anchor models differ in roll unless a skin turns this off.
    bool _randomAnchorLocalZRotation = true;
    float _anchorPointNormalOffset = 0.0f;
    // On by default although the material and the meshes below start empty, so the switch alone
    // does not mean there is a mesh.
    bool _spawnStaticMeshes = true;
    ::Engine::Ref<::Engine::Material> _staticMeshesMaterial;
    ::Engine::Ref<StaticRopeMesh> _smallStaticMesh;
    // This switch, the mesh after it and the two effects have getters but no setters, so code that
    // builds a skin cannot change them through this class.
    bool _overrideSawStaticMesh = false;
    ::Engine::Ref<StaticRopeMesh> _sawStaticMesh;
    ::Engine::Ref<::Engine::ParticleSystem> _shootFX;
    ::Engine::Ref<::Engine::ParticleSystem> _ropeConnectionFX;
    bool _useCustomBehaviour = false;
    ::Engine::Ref<RopeCustomBehaviour> _customBehaviour;
};

}  // namespace Game::Scripts::Runtime::Ropes
