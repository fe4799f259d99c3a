/*
 * Feeds model values into a DynamicText and copies its output to the labels. Awake builds one
 * block per entry in the order of _textParts, and that shared index is how SendValuesToDynamicText
 * finds the block for an entry. Member changes arrive through subscriptions, Update advances the
 * animation, and the change event of the DynamicText leads to WriteLabels.
 */
#include "studio/mvvm/text_applicator.h"

#include "engine/core/application.h"
#include "engine/core/base/exceptions.h"
#include "engine/core/time.h"
#include "studio/mvvm/mvvm_extensions.h"
#include "studio/mvvm/text_applicator_manipulators.h"

namespace Tarnwick::MVVM::Runtime {

void TextApplicator::Describe(::Engine::TypeBuilder<TextApplicator>& t) {
    t.Field("_textParts", &TextApplicator::_textParts).SerializeField();
    t.Field("_text", &TextApplicator::_text).SerializeField();
    t.Field("_textDuplicate", &TextApplicator::_textDuplicate).SerializeField();
    // Serialized by value although held through a shared_ptr. SetSettings assigns into the
    // existing object, so the pointer handed to the DynamicText keeps showing the current
    // settings.
    t.AccessorField<LerpSettings>("_lerpSettings", &TextApplicator::ReadSettings,
                                  &TextApplicator::SetSettings)
        .SerializeField();
    t.Field("_useBigNumbersFormatter", &TextApplicator::_useBigNumbersFormatter).SerializeField();
    t.Field("_onEnableManipulator", &TextApplicator::_onEnableManipulator).SerializeField();
}

TextApplicator::TextApplicator() = default;
TextApplicator::~TextApplicator() = default;

std::string TextApplicator::Text() const {
    return _text->text();
}

void TextApplicator::set_Formatter(std::shared_ptr<const NumbersFormatter> formatter) {
    _formatter = std::move(formatter);
    // Outside play no dynamic text exists and Dynamic() would throw, so the formatter is only
    // stored.
    if (::Engine::Application::isPlaying()) Dynamic().SetFormatter(_formatter);
}

void TextApplicator::SetValue(const ::Engine::Boxed& value) {
    SetValue(0, value, true);
}

void TextApplicator::SetValue(int dynamicBlockIndex, const ::Engine::Boxed& value, bool immediate) {
    DynamicText& text = Dynamic();
    text.SetBlockValue(dynamicBlockIndex, value, immediate);
    text.Update();
}

void TextApplicator::SendValuesToDynamicText() {
    DynamicText& text = Dynamic();
    for (std::size_t i = 0; i < _textParts.size(); ++i) {
        Property<>& property = _textParts[i].property;
        // An entry without a member is skipped but still counts: with entries 0 and 2 bound, the
        // last value goes to block 2.
        if (property.HasReference()) text.SetBlockValue(static_cast<int>(i), property.ObjectValue(), false);
    }
    text.Update();
}

std::vector<::Engine::Ref<DataModelMember>> TextApplicator::GetEntriesMembers() const {
    std::vector<::Engine::Ref<DataModelMember>> members;
    members.reserve(_textParts.size());
    for (const Entry& entry : _textParts) members.push_back(entry.property.Reference());
    return members;
}

void TextApplicator::GetUsedMembers(MemberReferenceSink& references) {
    for (Entry& entry : _textParts)
        if (entry.property.HasReference()) references.Add(entry.property);
}

void TextApplicator::BeforeModelBinded() {
    // Drops the handlers on the old members before references are re-targeted; AfterModelBinded
    // subscribes to the new ones.
    Unsubscribe();
}

void TextApplicator::AfterModelBinded() {
    Subscribe();
    SendValuesToDynamicText();
}

void TextApplicator::Awake() {
    if (!::Engine::Application::isPlaying()) return;
    if (_useBigNumbersFormatter)
        _formatter = std::make_shared<BigNumbersFormatter>();
    else
        _formatter = std::make_shared<NumbersFormatter>();
    // Must be read before the first WriteLabels, which replaces the template in the label with
    // rendered text.
    _defaultText = _text->text();
    std::vector<DynamicText::TextBlockDefenition> blocks;
    blocks.reserve(_textParts.size());
    for (const Entry& entry : _textParts) {
        DynamicText::TextBlockDefenition block;
        // With no wildcard the whole designed text is the wildcard, so a label designed as "100"
        // shows just the value.
        block.wildcart = entry.wildcard.empty() ? _defaultText : entry.wildcard;
        if (MVVMExtensions::IsNumberProperty(entry.property.Reference().Get())) {
            block.isNumber = true;
            block.digitsAfterPoint = entry.maxDigitsAfterPoint;
            block.smooth = entry.smooth;
        }
        blocks.push_back(std::move(block));
    }
    _dynamicText = std::make_unique<DynamicText>(_defaultText, blocks, _lerpSettings, _formatter);
    // Capturing this is sound because the event belongs to _dynamicText, which this object owns.
    _dynamicText->Changed().Add([this] { WriteLabels(); });
}

void TextApplicator::OnEnable() {
    DataModelApplicator::OnEnable();
    if (!::Engine::Application::isPlaying()) return;
    Subscribe();
    SendValuesToDynamicText();
    // Runs last so that the manipulator works on blocks that already hold the current values.
    _onEnableManipulator.IfNotNull([this](const auto& manipulator) { manipulator->Execute(*this); });
}

void TextApplicator::OnDisable() {
    DataModelApplicator::OnDisable();
    if (!::Engine::Application::isPlaying()) return;
    Unsubscribe();
}

void TextApplicator::Update() {
    // Awake builds nothing outside play, so there is nothing to advance.
    if (!_dynamicText) return;
    _dynamicText->Update(_lerpSettings->ignoreTimescale ? ::Engine::Time::unscaledDeltaTime()
                                                        : ::Engine::Time::deltaTime());
}

void TextApplicator::Subscribe() {
    // Enabling and binding both end up here; clearing first keeps one change from sending the
    // values twice.
    Unsubscribe();
    for (const Entry& entry : _textParts) {
        auto member = ::Engine::RefCast<DataModelProperty<>>(entry.property.Reference());
        // Skips empty entries as well as members that are not single-value properties.
        if (!member) continue;
        _subscriptions.emplace_back(
            member, [](DataModelProperty<> & p) -> auto& { return p.VoidValueChanged(); },
            [this] { SendValuesToDynamicText(); });
    }
}

void TextApplicator::Unsubscribe() {
    _subscriptions.clear();
}

void TextApplicator::WriteLabels() {
    const std::string& output = _dynamicText->Output().value();
    _text->set_text(output);
    // The duplicate label is optional, the main one is not.
    if (_textDuplicate) _textDuplicate->set_text(output);
}

DynamicText& TextApplicator::Dynamic() const {
    if (!_dynamicText) throw ::Engine::NullReferenceException(::Engine::BoxText::NullReference);
    return *_dynamicText;
}

}  // namespace Tarnwick::MVVM::Runtime
