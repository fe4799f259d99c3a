/*
 * Drives a progress bar in three stages: model values become a target in [0, 1], the lerper moves
 * its current value toward it, and its Changed event draws that value on the slider or image.
 * Awake makes the lerper in play; enabling then subscribes, retargets and jumps to the target.
 * Later property changes move only the target. A binding pass drops the subscriptions before it
 * and rebuilds them after it.
 */
#include "studio/mvvm/progress_bar_applicator.h"

#include "engine/core/application.h"
#include "engine/core/base/exceptions.h"
#include "engine/core/math/mathf.h"
#include "engine/core/text/format.h"
#include "engine/core/time.h"
#include "studio/mvvm/progress_bar_manipulators.h"

namespace Tarnwick::MVVM::Runtime {

namespace {
inline constexpr const char* BadModeText = "Unexpected value {0} of {1}";
}  // namespace

void ProgressBarApplicator::Describe(::Engine::TypeBuilder<ProgressBarApplicator>& t) {
    t.Field("_mode", &ProgressBarApplicator::_mode).SerializeField();
    t.Field("_slider", &ProgressBarApplicator::_slider).SerializeField();
    t.Field("_image", &ProgressBarApplicator::_image).SerializeField();
    t.Field("_value", &ProgressBarApplicator::_value).SerializeField();
    t.Field("_minValue", &ProgressBarApplicator::_minValue).SerializeField();
    t.Field("_maxValue", &ProgressBarApplicator::_maxValue).SerializeField();
    t.Field("_onEnableManipulator", &ProgressBarApplicator::_onEnableManipulator).SerializeField();
    t.Field("_lerpColor", &ProgressBarApplicator::_lerpColor).SerializeField();
    t.Field("_targetGraphic", &ProgressBarApplicator::_targetGraphic).SerializeField();
    t.Field("_gradient", &ProgressBarApplicator::_gradient).SerializeField();
    // The lerper works from the same settings object, so loading copies into that object through
    // accessors instead of replacing the pointer.
    t.AccessorField<LerpSettings>("_lerpSettings", &ProgressBarApplicator::ReadSettings,
                                  &ProgressBarApplicator::SetSettings)
        .SerializeField();
}

ProgressBarApplicator::ProgressBarApplicator() {
    const ::Engine::Color red(1.0f, 0.0f, 0.0f, 1.0f);
    const ::Engine::Color green(0.0f, 1.0f, 0.0f, 1.0f);
    // Red at 0 blends to green at 0.2 and stays green above that, so progress 0.1 gives an even
    // mix.
    _gradient.set_colorKeys({{red, 0.0f}, {green, 0.2f}, {green, 1.0f}});
}

ProgressBarApplicator::~ProgressBarApplicator() = default;

float ProgressBarApplicator::TargetProgress() const {
    // All three are read before the limits are compared, so an empty value reference throws even
    // when min equals max.
    const float min = _minValue.Value();
    const float max = _maxValue.Value();
    const float value = _value.Value();
    // Returning early avoids a division by zero. The signed span below also serves reversed
    // limits: min 10, max 0 and value 5 give -5 / -10 = 0.5.
    if (min == max) return 0.0f;
    return ::Engine::Mathf::Clamp01((value - min) / (max - min));
}

ProgressLerper& ProgressBarApplicator::Lerp() const {
    if (!_lerper) throw ::Engine::NullReferenceException(::Engine::BoxText::NullReference);
    return *_lerper;
}

void ProgressBarApplicator::SetProgress(float progress, bool immediate) {
    progress = ::Engine::Mathf::Clamp01(progress);
    // Neither branch draws by itself; UpdateProgress runs when the lerper raises Changed.
    if (immediate)
        Lerp().SetValueImmediate(progress);
    else
        Lerp().set_TargetValue(progress);
}

void ProgressBarApplicator::UpdateProgress() {
    const float current = Lerp().Current();
    switch (_mode) {
        case Mode::ImageFill:
            _image->set_fillAmount(current);
            break;
        case Mode::Slider:
            // The progress is already normalised, so the slider's own range is set to 0..1 on each
            // draw; other limits left on it would show the wrong fill.
            _slider->set_minValue(0.0f);
            _slider->set_maxValue(1.0f);
            _slider->set_value(current);
            break;
        // A number outside the enum, such as 7, ends here before the tint is applied.
        default:
            throw ::Engine::ArgumentOutOfRangeException(
                ::Engine::Format(BadModeText, static_cast<int>(_mode), ::Engine::TypeOf<Mode>()->FullName()),
                "_mode");
    }
    if (_lerpColor) _targetGraphic->set_color(_gradient.Evaluate(current));
}

void ProgressBarApplicator::Awake() {
    // Outside play no lerper is made, which is why other methods test for it or go through Lerp().
    if (!::Engine::Application::isPlaying()) return;
    _lerper = std::make_unique<Lerper>(_lerpSettings);
    // Capturing this relies on the bar owning the lerper, so the callback goes away with the bar.
    _lerper->Changed().Add([this] { UpdateProgress(); });
}

void ProgressBarApplicator::OnEnable() {
    DataModelApplicator::OnEnable();
    if (!::Engine::Application::isPlaying() || !_lerper) return;
    Subscribe();
    // Retarget comes first because the jump below reads the lerper's target. With an empty value
    // reference it does nothing, and the bar shows the target the lerper already holds.
    Retarget();
    SetProgress(_lerper->TargetValue(), true);
    // Runs last so that the manipulator can replace what was just shown, for example by starting
    // again from 0.
    _onEnableManipulator.IfNotNull([this](const auto& manipulator) { manipulator->Execute(*this); });
}

void ProgressBarApplicator::OnDisable() {
    DataModelApplicator::OnDisable();
    if (!::Engine::Application::isPlaying()) return;
    Unsubscribe();
}

void ProgressBarApplicator::Update() {
    if (!_lerper) return;
    // The flag is read every frame, so a change of clock in play counts from the next update.
    _lerper->Update(_lerpSettings->ignoreTimescale ? ::Engine::Time::unscaledDeltaTime()
                                                   : ::Engine::Time::deltaTime());
}

::Engine::Ref<DataModelMember> ProgressBarApplicator::ProviderMember(const ValueProvider<float>& provider) {
    // A fixed limit has no property to listen to and gives an empty reference, which callers skip.
    return provider.InPropertyMode() ? provider.TypedProperty()->Reference()
                                     : ::Engine::Ref<DataModelMember>();
}

void ProgressBarApplicator::Subscribe() {
    // Enabling and a binding pass can both come here for the same members; without clearing first
    // they would be registered twice.
    Unsubscribe();
    const auto listen = [this](const ::Engine::Ref<DataModelMember>& member) {
        auto property = ::Engine::RefCast<DataModelProperty<float>>(member);
        if (!property) return;
        _subscriptions.emplace_back(
            property, [](DataModelProperty<float> & p) -> auto& { return p.ValueChanged(); },
            [this](const float&, const float&) { Retarget(); });
    };
    listen(_value.Reference());
    listen(ProviderMember(_minValue));
    listen(ProviderMember(_maxValue));
}

void ProgressBarApplicator::Unsubscribe() {
    _subscriptions.clear();
}

void ProgressBarApplicator::Retarget() {
    // The guard is needed because TargetProgress throws on an empty value reference.
    if (_value.HasReference()) Lerp().set_TargetValue(TargetProgress());
}

void ProgressBarApplicator::GetUsedMembers(MemberReferenceSink& references) {
    if (_value.HasReference()) references.Add(_value);
    if (ProviderMember(_minValue)) references.Add(static_cast<const IValueProvider&>(_minValue));
    if (ProviderMember(_maxValue)) references.Add(static_cast<const IValueProvider&>(_maxValue));
}

void ProgressBarApplicator::BeforeModelBinded() {
    // The pass may point the references at a clone's members, so listeners on the old members are
    // dropped first.
    Unsubscribe();
}

void ProgressBarApplicator::AfterModelBinded() {
    Subscribe();
    // The bar may be bound while it has no lerper, and Lerp() would then throw. With one, the bar
    // animates to the new model's value.
    if (_lerper) Retarget();
}

}  // namespace Tarnwick::MVVM::Runtime
