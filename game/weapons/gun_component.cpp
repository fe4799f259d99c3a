/*
 * Turns each shot into one half of a rope connection, with _currentRope deciding which half is
 * due. Awake creates the effects from the skin, Start may put an idle anchor on the muzzle, and
 * MakeConnection then does the work of every shot. While a rope is half made the gun listens to
 * its ConnectionDestroyed event, and _currentRope and _currentRopeToken are set and cleared
 * together. The second shot gives up both before it completes the rope, so a finished rope no
 * longer reports to the gun.
 */
#include "game/weapons/gun_component.h"

#include <string>

#include "engine/assets/instantiate.h"
#include "engine/core/base/statics.h"
#include "engine/core/debug.h"
#include "engine/core/math/quaternion.h"
#include "studio/core/coroutine_ext.h"
#include "studio/tweening/tween_constructor.h"

namespace Game::Scripts::Runtime::Weapons {

using ::Engine::Ref;
using Ropes::AnchorPoint;
using Ropes::ConnectionPoint;
using Ropes::Rope;

// Registers the configurable fields under their serialized names. Runtime state such as
// _currentRope, the effect instances and the tween handles is left out.
void GunComponent::Describe(::Engine::TypeBuilder<GunComponent>& t) {
    t.ImplementsAll<Ropes::IRopeAgent, Ropes::IRopeAgentProvider>();
    t.Field("_ropes", &GunComponent::_ropes).SerializeField();
    t.Field("_connectionPoint", &GunComponent::_connectionPoint).SerializeField();
    t.Field("_shootFXParent", &GunComponent::_shootFXParent).SerializeField();
    t.Field("_clipIndicator", &GunComponent::_clipIndicator).SerializeField();
    t.Field("_useSliderFeedback", &GunComponent::_useSliderFeedback).SerializeField();
    t.Field("_slider", &GunComponent::_slider).SerializeField();
    t.Field("_fillImage", &GunComponent::_fillImage).SerializeField();
    t.Field("_sliderTweenData", &GunComponent::_sliderTweenData).SerializeField();
    t.Field("_useShootBlendShape", &GunComponent::_useShootBlendShape).SerializeField();
    t.Field("_renderer", &GunComponent::_renderer).SerializeField();
    t.Field("_shapeIndex", &GunComponent::_shapeIndex).SerializeField();
    t.Field("_blendShapeTweenData", &GunComponent::_blendShapeTweenData).SerializeField();
    t.Field("_skin", &GunComponent::_skin).SerializeField();
}

namespace {
// Holds the event shared by all guns in the engine's statics store, where Reset can drop its
// subscribers.
struct GunStatics {
    ::Engine::Event<> event;
    void Reset() { event.Clear(); }
};
}  // namespace

::Engine::EventSink<>& GunComponent::sShooted() {
    return ::Engine::Statics::Instance<GunStatics>().event;
}

void GunComponent::Awake() {
    // Fetched before the skin check, because a gun without a skin still needs it;
    // TryPrespawnAnchorPoint does nothing while it is empty.
    _itemComponent = GetComponent<WeaponItemComponent>();
    if (!_skin) return;
    if (_skin->ShootFX()) {
        Ref<::Engine::Transform> parent = _shootFXParent ? _shootFXParent : transform();
        _shootFX = ::Engine::RefCast<::Engine::ParticleSystem>(::Engine::Instantiate(
            _skin->ShootFX().Get(), parent->position(), parent->rotation(), parent.Get()));
    }
    // Created without a parent, unlike the shoot effect, since it is moved to each hit point.
    // OnDestroy therefore has to destroy it explicitly.
    if (_skin->RopeConnectionFX()) {
        _connectionFX = ::Engine::RefCast<::Engine::ParticleSystem>(
            ::Engine::Instantiate(_skin->RopeConnectionFX().Get()));
    }
}

void GunComponent::PlayFeedbackTweens() {
    using ::Tarnwick::Tweening::Runtime::TweenConstructor;
    if (_useShootBlendShape) {
        // Values are reset before the stop, as both calls act only on a live tween. A quick second
        // shot thus starts from the original values and not from a half-played state.
        _blendShapeTween.ResetValuesIfAlive();
        _blendShapeTween.StopIfAlive();
        TweenConstructor tween(_blendShapeTweenData, _blendShapeTween);
        Ref<::Engine::SkinnedMeshRenderer> renderer = _renderer;
        const int shape = _shapeIndex;
        // Captures copies of the reference and the index, not the gun itself. Progress is scaled
        // to a percentage weight, so 0.5 becomes 50.
        _blendShapeTween.AddOnUpdate([renderer, shape](float progress) {
            if (renderer) renderer->SetBlendShapeWeight(shape, progress * 100.0f);
        });
    }
    if (_useSliderFeedback) {
        _sliderTween.ResetValuesIfAlive();
        _sliderTween.StopIfAlive();
        TweenConstructor tween(_sliderTweenData, _sliderTween);
        Ref<::Engine::Slider> slider = _slider;
        Ref<::Engine::Image> fill = _fillImage;
        _sliderTween.AddOnUpdate([slider, fill](float progress) {
            if (slider) slider->set_value(progress);
            if (fill) fill->set_fillAmount(progress);
        });
    }
}

void GunComponent::OnDestroy() {
    _blendShapeTween.StopIfAlive();
    _sliderTween.StopIfAlive();
    // The handler captures a raw pointer to this gun, and the rope is not its child, so the rope
    // could otherwise call into a destroyed gun.
    if (_currentRope && _currentRopeToken) _currentRope->ConnectionDestroyed.Remove(_currentRopeToken);
    if (_connectionFX) ::Engine::Object::Destroy(_connectionFX->gameObject().Get());
    DestroyPrespawnedAnchorPoint();
}

ConnectionPoint GunComponent::GetOwnConnectionPoint() {
    Ref<::Engine::Transform> muzzle = _connectionPoint ? _connectionPoint : transform();
    ConnectionPoint point = ConnectionPoint::Static(muzzle, muzzle->position(), muzzle->forward());
    point.Agent = Ref<Ropes::IRopeAgent>(this);
    return point;
}

void GunComponent::SetupAnchorPoint(const Ref<AnchorPoint>& point, int modelStage) {
    if (!point) return;
    if (_skin) {
        Ref<::Engine::GameObject> model = _skin->AnchorPointStagesSettings().GetStageInstance(modelStage);
        if (model) point->SetCustomModel(model);
    }
    // The scale is applied after any custom model is set, so that DisplayModel yields the model
    // now in use.
    const float scale = Rope::GetAnchorPointScale(_config, _skin, 0.0f);
    if (Ref<::Engine::GameObject> display = point->DisplayModel()) {
        display->transform()->set_localScale(::Engine::Vector3(scale, scale, scale));
        display->transform()->set_localPosition(::Engine::Vector3::zero());
        display->transform()->set_localRotation(::Engine::Quaternion::identity());
    }
    point->transform()->set_localPosition(::Engine::Vector3::zero());
    point->transform()->set_localRotation(::Engine::Quaternion::identity());
}

void GunComponent::TryPrespawnAnchorPoint() {
    // A half-made rope already has its own anchor at the gun end. Otherwise the old idle anchor
    // goes first, so repeated calls do not pile up anchors, and it also goes when the skin no
    // longer asks for one.
    if (_currentRope || !_itemComponent) return;
    DestroyPrespawnedAnchorPoint();
    if (!_skin || !_skin->AlwaysShowAnchorPoint()) return;
    _prespawnedAnchor = Rope::CreateAnchor(_skin, GetOwnConnectionPoint(), false);
    SetupAnchorPoint(_prespawnedAnchor, 0);
}

void GunComponent::DestroyPrespawnedAnchorPoint() {
    if (_prespawnedAnchor) ::Engine::Object::Destroy(_prespawnedAnchor->gameObject().Get());
    _prespawnedAnchor = {};
}

void GunComponent::SetClipIndicatorValue(int value) {
    if (_clipIndicator) _clipIndicator->set_text(std::to_string(value));
}

void GunComponent::OnCurrentRopeDestroyed(Rope&) {
    if (_currentRope && _currentRopeToken) _currentRope->ConnectionDestroyed.Remove(_currentRopeToken);
    _currentRopeToken = 0;
    _currentRope = {};
}

Ref<Rope> GunComponent::MakeConnection(const ::Engine::RaycastHit& hit) {
    // Effects and tweens start before a rope is requested, so they play even when the pool gives
    // none; the shot events are not raised in that case.
    if (_shootFX) _shootFX->Play();
    PlayFeedbackTweens();
    const float normalOffset = _skin ? _skin->AnchorPointNormalOffset() : 0.0f;
    ConnectionPoint hitPoint = ConnectionPoint::FromHit(hit, normalOffset);
    Ref<Rope> result;
    if (!_currentRope) {
        DestroyPrespawnedAnchorPoint();
        Ref<Rope> rope = _ropes.IsValidValue() ? _ropes.Get() : Ref<Rope>();
        if (!rope) {
            ::Engine::Debug::LogError(NoRopeMessage, this);
            return {};
        }
        // Stored and subscribed before the connection is made. If the connection is destroyed
        // during the setup below, the handler clears _currentRope and the result is empty.
        _currentRope = rope;
        _currentRopeToken = rope->ConnectionDestroyed.Add([this](Rope& r) { OnCurrentRopeDestroyed(r); });
        if (_skin) rope->set_CurrentSkin(_skin);
        Ref<::Engine::Transform> muzzle = _connectionPoint ? _connectionPoint : transform();
        rope->transform()->set_position(muzzle->position());
        rope->set_AttractionEnabled(false);
        // The rope ends up without a parent, so it does not follow the gun's movement.
        rope->transform()->SetParent(transform().Get());
        rope->transform()->SetParent(nullptr);
        auto connection = rope->MakeConnection(GetOwnConnectionPoint(), hitPoint, false);
        Ref<AnchorPoint> gunEnd = connection->A().ConnectedAnchor;
        SetupAnchorPoint(gunEnd, 1);
        if (gunEnd) {
            if (Ref<::Engine::GameObject> display = gunEnd->DisplayModel()) {
                // The earlier state is restored, not simply switched on, so a display that was off
                // stays off. The display may be gone when the wait ends, hence the check in the
                // callback.
                const bool wasActive = display->activeSelf();
                display->SetActive(false);
                ::Tarnwick::Core::Runtime::CoroutineExt::WaitForSeconds(
                    Ref<::Engine::ScriptBehaviour>(this), AnchorHideSeconds, [display, wasActive] {
                        if (display) display->SetActive(wasActive);
                    });
            }
        }
        result = _currentRope;
    } else {
        Ref<Rope> rope = _currentRope;
        // B is the first hit, copied before the connection is remade. If the shots hit P and then
        // Q, the rope goes from muzzle-P to Q-P.
        ConnectionPoint first = rope->CurrentConnection()->B().OriginalPoint;
        // Unsubscribing comes before the remake, so that replacing the old connection cannot reach
        // the gun's handler. With _currentRope cleared, the next shot starts a new rope.
        rope->ConnectionDestroyed.Remove(_currentRopeToken);
        _currentRopeToken = 0;
        _currentRope = {};
        rope->MakeConnection(hitPoint, first, true);
        rope->set_AttractionEnabled(true);
        result = rope;
    }
    if (_connectionFX) {
        _connectionFX->transform()->set_position(hit.point);
        _connectionFX->transform()->set_rotation(::Engine::Quaternion::LookRotation(hit.normal));
        _connectionFX->Play();
    }
    DestroyPrespawnedAnchorPoint();
    // Raised after the state is settled: listeners find CurrentRope set after a first shot and
    // empty after a second. The gun's own event goes before the shared one.
    Shooted.Raise();
    ::Engine::Statics::Instance<GunStatics>().event.Raise();
    return result;
}

}  // namespace Game::Scripts::Runtime::Weapons
