/*
 * Ties a small element tree to the component's enabled state. The constructor makes the root and
 * the container below it, the first EnsureBuilt call fills the container from the source asset,
 * and enabling and disabling then register and remove the root as a panel. A _panelToken of 0
 * means no panel is registered, which keeps adds and removes paired.
 */
#include "engine/ui/ui_document.h"

#include "engine/core/debug.h"
#include "engine/ui/ui_layout_document.h"
#include "engine/ui/ui_panel.h"

namespace Engine {

void UIDocument::Describe(TypeBuilder<UIDocument>& t) {
    t.Field("sourceAsset", &UIDocument::_sourceAsset).SerializeField();
    t.Field("styleSheets", &UIDocument::_styleSheets).SerializeField();
    t.Field("sortingOrder", &UIDocument::_sortingOrder).SerializeField();
}

UIDocument::UIDocument()
    : _root(UIElements::Make<UIElements::Element>("RootVisualElement")),
      _documentRoot(UIElements::Make<UIElements::Element>("TemplateContainer")) {
    _root->Add(_documentRoot);
    _documentRoot->style().flexGrow = 1.0f;
}

UIDocument::~UIDocument() {
    if (_panelToken != 0) UIElements::Panels::Remove(_panelToken);
}

void UIDocument::EnsureBuilt() {
    if (_built) return;
    // Set before the asset check and the build, so neither a missing asset nor a failed build is
    // tried again at a later enable.
    _built = true;
    if (!_sourceAsset) return;
    Debug::Guarded(
        [this] {
            std::vector<UIElements::StyleSheet> sheets;
            for (const auto& sheet : _styleSheets)
                if (sheet) sheets.push_back(UIElements::StyleSheet::Parse(sheet->text(), sheet->name()));
            UIElements::LayoutDocument::Build(_sourceAsset->text(), *_documentRoot, sheets,
                                              _sourceAsset->name());
        },
        this);
}

void UIDocument::LifecycleEnable() {
    EnsureBuilt();
    if (_panelToken == 0) _panelToken = UIElements::Panels::Add(_root, _sortingOrder);
}

void UIDocument::LifecycleDisable() {
    if (_panelToken != 0) UIElements::Panels::Remove(_panelToken);
    _panelToken = 0;
}

}  // namespace Engine
