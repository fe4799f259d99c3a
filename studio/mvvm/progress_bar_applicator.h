#pragma once
// ProgressBarApplicator: shows a float model property as the fill of a slider or an image, between
// a minimum and a maximum that are fixed values or model properties, optionally tinting a graphic
// along a gradient by the shown progress. The shown progress follows the target through a lerper.
//
// Target progress: (value - min) / (max - min) clamped to [0, 1]; 0 when min equals max; a maximum
// below the minimum gives a reversed bar. An empty value reference throws NullReferenceException.
// While enabled (and after each binding pass) the bar listens to the value and to each provider in
// property mode with a member, and retargets on any change. On enable it shows the target at once,
// then runs the picked manipulator.
#include <memory>
#include <vector>

#include "engine/core/enum_type.h"
#include "engine/core/math/gradient.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "studio/core/serializable_reference_picker.h"
#include "studio/mvvm/data_model_applicator.h"
#include "studio/mvvm/member_subscription.h"
#include "studio/mvvm/progress_lerper.h"
#include "studio/mvvm/property_reference.h"
#include "studio/mvvm/value_provider.h"

namespace Tarnwick::MVVM::Runtime {

class ProgressBarApplicatorManipulator;

enum class ProgressBarApplicatorMode { Slider = 0, ImageFill = 1 };
ENGINE_ENUM(ProgressBarApplicatorMode, "Tarnwick.MVVM.Runtime.ProgressBarApplicator+Mode",
            "Tarnwick.MVVM.Runtime", Slider, ImageFill)

class ProgressBarApplicator : public DataModelApplicator {
    ENGINE_TYPE(ProgressBarApplicator, DataModelApplicator, "Tarnwick.MVVM.Runtime.ProgressBarApplicator",
                "Tarnwick.MVVM.Runtime")

public:
    using Mode = ProgressBarApplicatorMode;
    using Lerper = ProgressLerper;
    using ManipulatorPicker =
        ::Tarnwick::Common::Runtime::SerializableReferencePicker<ProgressBarApplicatorManipulator>;

    ProgressBarApplicator();
    ~ProgressBarApplicator() override;

    float TargetProgress() const;
    // The shown progress (0 before the bar was created in play).
    float LerpedProgress() const { return _lerper ? _lerper->Current() : 0.0f; }
    // Clamped to [0, 1]; immediate shows it at once, otherwise the bar animates to it. Like UpdateProgress,
    // it needs the bar created in play (NullReferenceException before).
    void SetProgress(float progress, bool immediate);
    // Draws the shown progress.
    void UpdateProgress();

    // The value when it holds a member, then each provider in property mode whose property holds one.
    void GetUsedMembers(MemberReferenceSink& references) override;
    void BeforeModelBinded() override;
    void AfterModelBinded() override;

    // Designer fields (tools and tests).
    Mode GetMode() const { return _mode; }
    void set_Mode(Mode mode) { _mode = mode; }
    void set_Slider(::Engine::Ref<::Engine::Slider> slider) { _slider = std::move(slider); }
    void set_Image(::Engine::Ref<::Engine::Image> image) { _image = std::move(image); }
    Property<float>& ValueReference() { return _value; }
    ValueProvider<float>& MinValue() { return _minValue; }
    ValueProvider<float>& MaxValue() { return _maxValue; }
    ManipulatorPicker& OnEnableManipulator() { return _onEnableManipulator; }
    void set_LerpColor(bool value) { _lerpColor = value; }
    void set_TargetGraphic(::Engine::Ref<::Engine::Graphic> graphic) { _targetGraphic = std::move(graphic); }
    ::Engine::Gradient& GetGradient() { return _gradient; }
    LerpSettings& GetLerpSettings() { return *_lerpSettings; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Update() override;
    void Subscribe();
    void Unsubscribe();
    void Retarget();
    // The lerper, made when the bar is created in play (NullReferenceException before).
    Lerper& Lerp() const;
    // Provider properties that take part in listening and binding.
    static ::Engine::Ref<DataModelMember> ProviderMember(const ValueProvider<float>& provider);

    static void SetSettings(ProgressBarApplicator& self, LerpSettings settings) {
        *self._lerpSettings = std::move(settings);
    }
    static LerpSettings ReadSettings(const ProgressBarApplicator& self) { return *self._lerpSettings; }

    Mode _mode = Mode::Slider;
    ::Engine::Ref<::Engine::Slider> _slider;
    ::Engine::Ref<::Engine::Image> _image;
    Property<float> _value;
    ValueProvider<float> _minValue{0.0f};
    ValueProvider<float> _maxValue{1.0f};
    ManipulatorPicker _onEnableManipulator;
    bool _lerpColor = false;
    ::Engine::Ref<::Engine::Graphic> _targetGraphic;
    ::Engine::Gradient _gradient;
    std::shared_ptr<LerpSettings> _lerpSettings = std::make_shared<LerpSettings>();
    std::unique_ptr<Lerper> _lerper;
    std::vector<MemberSubscription> _subscriptions;
};

}  // namespace Tarnwick::MVVM::Runtime
