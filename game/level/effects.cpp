/*
 * Small feedback components that react to events: particle collisions, player damage, a particle
 * system stopping, a setting changing or a button click. Those that subscribe to a shared event do
 * so in OnEnable, keep the token and remove it in OnDisable, with 0 meaning not subscribed. The
 * others do their setup once in Awake.
 */
#include "game/level/effects.h"

#include "engine/core/debug.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "game/rope/gameplay_extensions.h"
#include "game/weapons/player.h"
#include "studio/core/collection_ext.h"

namespace Game::Scripts::Runtime::Level {

using ::Engine::Ref;
using ::Tarnwick::Tweening::Runtime::UpdateType;

void DripingBloodFX::Describe(::Engine::TypeBuilder<DripingBloodFX>& t) {
    t.Field("_drips", &DripingBloodFX::_drips).SerializeField();
    t.Field("_splatters", &DripingBloodFX::_splatters).SerializeField();
    t.Field("_maxParticles", &DripingBloodFX::_maxParticles).SerializeField();
}

void PlayerDamage::Describe(::Engine::TypeBuilder<PlayerDamage>& t) {
    t.Field("_damageTween", &PlayerDamage::_damageTween).SerializeField();
}

void ParticleRandomText::Describe(::Engine::TypeBuilder<ParticleRandomText>& t) {
    t.Field("_texts", &ParticleRandomText::_texts).SerializeField();
}

void VibrationSettingsUpdater::Describe(::Engine::TypeBuilder<VibrationSettingsUpdater>& t) {
    t.Field("_isVibroEnabled", &VibrationSettingsUpdater::_isVibroEnabled).SerializeField();
}

void ButtonVibration::Describe(::Engine::TypeBuilder<ButtonVibration>& t) {
    t.Field("_presetType", &ButtonVibration::_presetType).SerializeField();
}

// --- blood ---

void DripingBloodFX::Awake() {
    // OnDripsCollided reads the live splatters into this buffer, so its size limits how many can
    // be handled. A negative _maxParticles counts as 0.
    _particles.assign(static_cast<std::size_t>(std::max(0, _maxParticles)), ::Engine::Particle{});
    _collisionEvents.reserve(16);
}

void DripingBloodFX::OnDripsCollided(const std::vector<ParticleCollisionEvent>& events) {
    if (!_splatters) return;
    _collisionEvents.clear();
    _collisionEvents.insert(_collisionEvents.end(), events.begin(), events.end());
    const int a = static_cast<int>(_collisionEvents.size());
    const int n = _splatters->GetParticles(_particles);
    // The normals are turned by the inverse rotation because rotation3D is kept in the splatters'
    // own frame.
    const ::Engine::Quaternion inverse = ::Engine::Quaternion::Inverse(_splatters->transform()->rotation());
    // With 3 events and 5 live particles this sets indices 4, 3 and 2. With only 2 live it sets 1
    // and 0, then stops as the index would be -1, and the third event is left out.
    for (int i = 0; i < a && n - 1 - i >= 0; ++i)
        _particles[static_cast<std::size_t>(n - 1 - i)].rotation3D =
            inverse * _collisionEvents[static_cast<std::size_t>(i)].normal;
    _splatters->SetParticles(_particles, n);
}

// --- player damage ---

void PlayerDamage::Rebuild() {
    // The old tween is finished first, so that two never drive the same effect at once.
    if (_tween) _tween->CompleteIfAlive();
    _tween = _damageTween ? _damageTween->ConstructTween() : nullptr;
    if (_tween) _tween->Push(UpdateType::PerFrame);
}

void PlayerDamage::OnEnable() {
    _token = Weapons::Player::sDamaged().Add([this](const Characters::DamageResult&) { OnPlayerDamaged(); });
    Rebuild();
    // Jumps straight to the end state, so enabling the object does not show a hurt.
    if (_tween) _tween->CompleteIfAlive();
}

void PlayerDamage::OnDisable() {
    if (_token) Weapons::Player::sDamaged().Remove(_token);
    _token = 0;
    if (_tween) _tween->CompleteIfAlive();
}

void PlayerDamage::OnPlayerDamaged() {
    ::Engine::Debug::Log(HurtMessage);
    Rebuild();
}

// --- random text ---

void ParticleRandomText::Awake() {
    _particleSystem = GetComponent<::Engine::ParticleSystem>();
    // Without the Callback action, OnParticleSystemStopped would not be called and the text would
    // never change after Awake.
    if (_particleSystem) _particleSystem->main().stopAction = ::Engine::ParticleSystemStopAction::Callback;
    SetRandomText();
}

void ParticleRandomText::SetRandomText() {
    // An empty list leaves the current text as it is.
    if (_texts.empty()) return;
    _text = ::Tarnwick::Core::Runtime::CollectionExt::GetRandom(_texts);
}

// --- vibration ---

void VibrationSettingsUpdater::OnEnable() {
    if (!_isVibroEnabled.HasReference()) return;
    // ValueChanged reports only later changes, so the current value is applied separately below.
    _token = _isVibroEnabled.ValueChanged().Add(
        [](const bool&, const bool& value) { ::Engine::Haptics::SetHapticsActive(value); });
    ::Engine::Haptics::SetHapticsActive(_isVibroEnabled.Value());
}

void VibrationSettingsUpdater::OnDisable() {
    if (_token && _isVibroEnabled.HasReference()) _isVibroEnabled.ValueChanged().Remove(_token);
    _token = 0;
}

void ButtonVibration::Awake() {
    if (Ref<::Engine::Button> button = GetComponent<::Engine::Button>())
        button->onClick().AddListener(this, &ButtonVibration::Vibrate);
}

void ButtonVibration::Vibrate() {
    // The haptics switch is not checked here; the request goes out even when haptics are off.
    Ropes::GameplayExtensions::Play(_presetType);
}

// --- camera ---

void CameraDepthTextureEnabler::Awake() {
    // The flag is combined with the existing mode, so textures others asked for stay on.
    if (Ref<::Engine::Camera> camera = GetComponent<::Engine::Camera>())
        camera->set_depthTextureMode(camera->depthTextureMode() | ::Engine::DepthTextureMode::Depth);
}

}  // namespace Game::Scripts::Runtime::Level
