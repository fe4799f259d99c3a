#pragma once
// TextApplicator: writes model values into a rich-text label whose designed text is the template.
// Each entry names a property and a wildcard; the k-th wildcard counted from the start of the template
// shows the k-th entry's value. Entries on number properties (float, int, double, long) are number
// blocks, printed by the plain or the big-number formatter and counting smoothly when asked; other
// entries show their value's text.
//
// Made at creation in play: the formatter, the designed text and the dynamic text (a template error
// leaves none, and later operations throw NullReferenceException). While enabled and after each
// binding pass it listens to every entry's member and sends all values again on any change; each frame
// the numbers advance (unscaled or game time by the settings) and the label is rewritten only when a
// shown number changed. Enabling sends the values animated, then runs the picked manipulator.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/boxed.h"
#include "engine/ui/text.h"
#include "studio/core/serializable_reference_picker.h"
#include "studio/mvvm/data_model_applicator.h"
#include "studio/mvvm/dynamic_text.h"
#include "studio/mvvm/member_subscription.h"
#include "studio/mvvm/numbers_formatter.h"
#include "studio/mvvm/text_applicator_entry.h"

namespace Tarnwick::MVVM::Runtime {

class TextApplicatorManipulator;

class TextApplicator : public DataModelApplicator {
    ENGINE_TYPE(TextApplicator, DataModelApplicator, "Tarnwick.MVVM.Runtime.TextApplicator",
                "Tarnwick.MVVM.Runtime")

public:
    using Entry = TextApplicatorEntry;
    using ManipulatorPicker =
        ::Tarnwick::Common::Runtime::SerializableReferencePicker<TextApplicatorManipulator>;

    TextApplicator();
    ~TextApplicator() override;

    // The label's current text.
    std::string Text() const;
    const std::shared_ptr<const NumbersFormatter>& Formatter() const { return _formatter; }
    // Shown from the next render.
    void set_Formatter(std::shared_ptr<const NumbersFormatter> formatter);

    // Block 0, immediately.
    void SetValue(const ::Engine::Boxed& value);
    // One dynamic block, then a render (KeyNotFoundException for a block the template lacks).
    void SetValue(int dynamicBlockIndex, const ::Engine::Boxed& value, bool immediate);
    // Each entry with a member to its block (animated), then one render.
    void SendValuesToDynamicText();
    // Each entry's member, none for an empty one, in entry order.
    std::vector<::Engine::Ref<DataModelMember>> GetEntriesMembers() const;

    void GetUsedMembers(MemberReferenceSink& references) override;
    void BeforeModelBinded() override;
    void AfterModelBinded() override;

    // Designer fields (tools and tests).
    std::vector<Entry>& TextParts() { return _textParts; }
    void set_Label(::Engine::Ref<::Engine::Text> label) { _text = std::move(label); }
    void set_LabelDuplicate(::Engine::Ref<::Engine::Text> label) { _textDuplicate = std::move(label); }
    LerpSettings& GetLerpSettings() { return *_lerpSettings; }
    void set_UseBigNumbersFormatter(bool value) { _useBigNumbersFormatter = value; }
    ManipulatorPicker& OnEnableManipulator() { return _onEnableManipulator; }
    const std::string& DefaultText() const { return _defaultText; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Update() override;
    void Subscribe();
    void Unsubscribe();
    void WriteLabels();
    DynamicText& Dynamic() const;

    static LerpSettings ReadSettings(const TextApplicator& self) { return *self._lerpSettings; }
    static void SetSettings(TextApplicator& self, LerpSettings settings) {
        *self._lerpSettings = std::move(settings);
    }

    std::vector<Entry> _textParts;
    ::Engine::Ref<::Engine::Text> _text;
    ::Engine::Ref<::Engine::Text> _textDuplicate;
    std::shared_ptr<LerpSettings> _lerpSettings = std::make_shared<LerpSettings>();
    bool _useBigNumbersFormatter = false;
    ManipulatorPicker _onEnableManipulator;
    std::shared_ptr<const NumbersFormatter> _formatter;
    std::string _defaultText;
    std::unique_ptr<DynamicText> _dynamicText;
    std::vector<MemberSubscription> _subscriptions;
};

}  // namespace Tarnwick::MVVM::Runtime
