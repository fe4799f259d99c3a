/*
 * Holds a list of options with one chosen index, and builds the open list out of ordinary UI
 * objects each time it is shown. Show creates a screen-wide blocker and, above it, a list with one
 * toggle per option; a click on either ends in Hide, which destroys both. The stored index is
 * checked against the options on each read, so the caption and the marked item both go through
 * value().
 */
#include "engine/ui/dropdown.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/choice_index.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace Engine {

namespace {

// A child with a rectangle at the given anchors and pivot, placed at its anchors.
Ref<RectTransform> Child(const std::string& name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                         Vector2 pivot, Vector2 sizeDelta, Vector2 anchoredPosition = {}) {
    Ref<GameObject> g = GameObject::Create(name, parent);
    Ref<RectTransform> rect = g->AddComponent<RectTransform>();
    rect->set_anchorMin(anchorMin);
    rect->set_anchorMax(anchorMax);
    rect->set_pivot(pivot);
    rect->set_sizeDelta(sizeDelta);
    rect->set_anchoredPosition(anchoredPosition);
    return rect;
}

// A canvas part that sorts above the rest and takes its own pointer input.
void MakeSortRoot(const Ref<GameObject>& g, int order) {
    Ref<Canvas> canvas = g->AddComponent<Canvas>();
    canvas->set_overrideSorting(true);
    canvas->set_sortingOrder(order);
    g->AddComponent<GraphicRaycaster>();
}

void DestroyPart(Ref<GameObject>& part) {
    if (part) {
        // Switched off first, so the part is inactive from here on, whenever the destruction
        // itself takes place.
        part->SetActive(false);
        Object::Destroy(part);
    }
    // Clearing the caller's reference makes a second Hide harmless.
    part = nullptr;
}

}  // namespace

void Dropdown::Describe(TypeBuilder<Dropdown>& t) {
    t.Field("m_CaptionText", &Dropdown::_captionText).SerializeField();
    t.Field("m_Value", &Dropdown::_value).SerializeField();
    t.Field("m_ItemHeight", &Dropdown::_itemHeight).SerializeField();
    t.Implements<IPointerClickHandler>();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& text : texts) _options.push_back(OptionData{text});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    _options.clear();
    // Without this the old index would become valid again as soon as enough new options were
    // added.
    _value = -1;
    RefreshShownValue();
}

int Dropdown::value() const {
    return ValidChoiceIndex(_value, _options.size());
}

void Dropdown::Set(int input, bool sendCallback) {
    input = ValidChoiceIndex(input, _options.size());
    // Compared with the checked value, not the raw field: a stored 5 among 3 options already reads
    // as -1, so setting -1 is no change. It has to come before _value is overwritten.
    const bool changed = input != value();
    _value = input;
    RefreshShownValue();
    // Raised last, so listeners find the new value and caption in place.
    if (changed && sendCallback) _onValueChanged.Raise(input);
}

void Dropdown::RefreshShownValue() {
    if (!_captionText) return;
    const int chosen = value();
    _captionText->set_text(chosen < 0 ? std::string() : _options[static_cast<std::size_t>(chosen)].text);
}

void Dropdown::set_captionText(Ref<Text> value) {
    _captionText = std::move(value);
    RefreshShownValue();
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Show();
}

void Dropdown::Show() {
    if (isExpanded() || !IsInteractable()) return;
    Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    Ref<RectTransform> own = GetComponent<RectTransform>();
    // Tested before anything is created, so giving up here leaves no half-built list behind.
    if (!canvas || !own) return;
    Ref<Canvas> root = canvas->rootCanvas();
    Ref<Dropdown> self = this;

    // Anchors from (0, 0) to (1, 1) with no extra size stretch the blocker over the whole root
    // canvas, wherever the dropdown sits in it.
    Ref<RectTransform> blocker =
        Child("Blocker", root->transform().Get(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    _blocker = blocker->gameObject();
    // One below the list, so items win the pointer where the two overlap and a click elsewhere
    // reaches the blocker.
    MakeSortRoot(_blocker, listSortingOrder - 1);
    _blocker->AddComponent<Image>()->set_color(Color(0, 0, 0, 0));
    _blocker->AddComponent<Button>()->onClick().AddListener([self] {
        if (self) self->Hide();
    });

    const float height = _itemHeight > 0.0f ? _itemHeight : own->rect().height;
    const float count = static_cast<float>(_options.size());
    // Anchored to the dropdown's bottom edge with its pivot at the top, the list hangs below the
    // control. Three options of height 40 make it 120 high.
    Ref<RectTransform> list =
        Child("Dropdown List", transform().Get(), {0, 0}, {1, 0}, {0.5f, 1.0f}, {0, height * count});
    _list = list->gameObject();
    MakeSortRoot(_list, listSortingOrder);
    _list->AddComponent<Image>();

    const int chosen = value();
    for (std::size_t i = 0; i < _options.size(); ++i) {
        const int index = static_cast<int>(i);
        // Items are stacked down from the list's top edge: with height 40, item 2 sits at y = -80.
        Ref<RectTransform> item =
            Child("Item " + std::to_string(i) + ": " + _options[i].text, _list->transform().Get(), {0, 1},
                  {1, 1}, {0.5f, 1.0f}, {0, height}, {0, -height * static_cast<float>(i)});
        item->gameObject()->AddComponent<Image>();
        Ref<Toggle> toggle = item->gameObject()->AddComponent<Toggle>();
        // Set without notifying, since marking the chosen item while building is not a choice by
        // the user.
        toggle->SetIsOnWithoutNotify(index == chosen);
        // The toggle's new state is ignored: clicking the item already chosen switches it off, yet
        // still means that option and closes the list.
        toggle->onValueChanged().AddListener([self, index](bool) {
            if (!self) return;
            // Closed before the value is set, so code that reacts to the change finds the list
            // gone and can open it anew.
            self->Hide();
            self->set_value(index);
        });
        Ref<RectTransform> label =
            Child("Item Label", item->transform().Get(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
        Ref<Text> text = label->gameObject()->AddComponent<Text>();
        // Lets the pointer through to the item, whose toggle takes the click.
        text->set_raycastTarget(false);
        text->set_text(_options[i].text);
        if (_captionText) text->set_fontSize(_captionText->fontSize());
        _items.push_back(item->gameObject());
    }
}

void Dropdown::Hide() {
    DestroyPart(_list);
    DestroyPart(_blocker);
    _items.clear();
}

void Dropdown::LifecycleDisable() {
    Selectable::LifecycleDisable();
    // The blocker hangs under the root canvas, not under the dropdown, so it would stay and cover
    // the screen if disabling did not remove it.
    Hide();
}

}  // namespace Engine
