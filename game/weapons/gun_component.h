#pragma once
// GunComponent: the rope gun. The first shot hangs a pooled rope from the muzzle to the hit point
// (its gun-end anchor shown at stage 1, hidden for 0.2 s); the second moves that rope's gun end to
// the new hit point, makes the connection finite and starts the attraction. A half-made rope whose
// connection is destroyed by anything is forgotten, so the next shot is a first shot again.
// The gun is a rope agent (never showing anchor points itself); the pre-spawned muzzle anchor exists
// only while no rope is half made and the skin always shows anchor points.
#include "engine/core/base/event.h"
#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/transform.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/particle_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/rope-agents/rope_agent.h"
#include "game/rope/anchor_point.h"
#include "game/rope/connection_point.h"
#include "game/rope/rope.h"
#include "game/rope/rope_skin.h"
#include "game/weapons/weapon_item_component.h"
#include "studio/pooling/pool_object_reference.h"
#include "studio/tweening/base_tween_data.h"
#include "studio/tweening/tween_handle.h"

namespace Game::Scripts::Runtime::Weapons {

class GunComponent : public ::Engine::ScriptBehaviour,
                     public Ropes::IRopeAgent,
                     public Ropes::IRopeAgentProvider {
    ENGINE_TYPE(GunComponent, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.Weapons.GunComponent",
                "Game.Scripts")

public:
    static constexpr float AnchorHideSeconds = 0.2f;
    static constexpr const char* NoRopeMessage = "Rope gun has no rope pool to shoot from";

    Ropes::ConnectionConfig ConnectionConfig() const override { return _config; }
    void RegisterRope(const ::Engine::Ref<Ropes::Rope>&, const std::shared_ptr<Ropes::RopeConnection>&,
                      const Ropes::ConnectedPoint&, bool) override {}
    void UnregisterRope(const ::Engine::Ref<Ropes::Rope>&, const std::shared_ptr<Ropes::RopeConnection>&,
                        const Ropes::ConnectedPoint&) override {}
    ::Engine::Ref<Ropes::IRopeAgent> GetRopetAgent() override { return this; }

    void Awake() override;
    void Start() override { TryPrespawnAnchorPoint(); }
    void OnDestroy() override;

    // The rope of this shot: the new half-made rope, or the completed one; none (logged) when the
    // gun's pool gives no rope.
    ::Engine::Ref<Ropes::Rope> MakeConnection(const ::Engine::RaycastHit& hit);
    void TryPrespawnAnchorPoint();
    void DestroyPrespawnedAnchorPoint();
    void SetClipIndicatorValue(int value);
    Ropes::ConnectionPoint GetOwnConnectionPoint();
    void SetupAnchorPoint(const ::Engine::Ref<Ropes::AnchorPoint>& point, int modelStage);

    const ::Engine::Ref<Ropes::Rope>& CurrentRope() const { return _currentRope; }
    const ::Engine::Ref<WeaponItemComponent>& ItemComponent() const { return _itemComponent; }
    const ::Engine::Ref<Ropes::AnchorPoint>& PrespawnedAnchor() const { return _prespawnedAnchor; }
    const ::Engine::Ref<Ropes::RopeSkin>& Skin() const { return _skin; }

    // Configuration.
    void set_Ropes(::Tarnwick::Pooling::Runtime::PoolObjectReference<Ropes::Rope> ropes) {
        _ropes = std::move(ropes);
    }
    void set_ConnectionPoint(::Engine::Ref<::Engine::Transform> muzzle) {
        _connectionPoint = std::move(muzzle);
    }
    void set_Skin(::Engine::Ref<Ropes::RopeSkin> skin) { _skin = std::move(skin); }
    void set_ClipIndicator(::Engine::Ref<::Engine::Text> label) { _clipIndicator = std::move(label); }
    void set_BlendShapeFeedback(::Engine::Ref<::Engine::SkinnedMeshRenderer> renderer, int shapeIndex,
                                ::Tarnwick::Tweening::Runtime::BaseTweenData data) {
        _useShootBlendShape = true;
        _renderer = std::move(renderer);
        _shapeIndex = shapeIndex;
        _blendShapeTweenData = data;
    }

    ::Engine::OwnedEvent<GunComponent> Shooted;
    static ::Engine::EventSink<>& sShooted();

private:
    void PlayFeedbackTweens();
    void OnCurrentRopeDestroyed(Ropes::Rope& rope);

    ::Tarnwick::Pooling::Runtime::PoolObjectReference<Ropes::Rope> _ropes;
    ::Engine::Ref<::Engine::Transform> _connectionPoint;
    ::Engine::Ref<::Engine::Transform> _shootFXParent;
    ::Engine::Ref<::Engine::ParticleSystem> _shootFX;
    ::Engine::Ref<::Engine::ParticleSystem> _connectionFX;
    ::Engine::Ref<::Engine::Text> _clipIndicator;
    bool _useSliderFeedback = false;
    ::Engine::Ref<::Engine::Slider> _slider;
    ::Engine::Ref<::Engine::Image> _fillImage;
    ::Tarnwick::Tweening::Runtime::BaseTweenData _sliderTweenData;
    bool _useShootBlendShape = false;
    ::Engine::Ref<::Engine::SkinnedMeshRenderer> _renderer;
    int _shapeIndex = 0;
    ::Tarnwick::Tweening::Runtime::BaseTweenData _blendShapeTweenData =
        ::Tarnwick::Tweening::Runtime::BaseTweenData::Default();
    ::Engine::Ref<Ropes::RopeSkin> _skin;
    ::Tarnwick::Tweening::Runtime::TweenHandle _blendShapeTween;
    ::Tarnwick::Tweening::Runtime::TweenHandle _sliderTween;

    ::Engine::Ref<WeaponItemComponent> _itemComponent;
    ::Engine::Ref<Ropes::Rope> _currentRope;
    ::Engine::EventToken _currentRopeToken = 0;
    ::Engine::Ref<Ropes::AnchorPoint> _prespawnedAnchor;
    Ropes::ConnectionConfig _config{false, 0.1f, 0.0f};
};

}  // namespace Game::Scripts::Runtime::Weapons
