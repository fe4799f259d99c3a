#pragma once
// UIDocument: shows a layout document (content) as a document panel while enabled.
//
// rootVisualElement is the panel's root; the layout document is built, once per life, into its
// child "TemplateContainer" (documentRoot), with the style sheets in order. A document that fails
// to build logs its error and shows what was built. The panel sorts by sortingOrder among panels.
#include <memory>
#include <vector>

#include "engine/assets/text_asset.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_element.h"

namespace Engine {

class UIDocument : public Behaviour {
    ENGINE_TYPE(UIDocument, Behaviour, "Engine.UIElements.UIDocument", "Engine.UI")

public:
    UIDocument();
    ~UIDocument() override;

    Ref<TextAsset> sourceAsset() const { return _sourceAsset; }
    void set_sourceAsset(Ref<TextAsset> value) { _sourceAsset = std::move(value); }
    std::vector<Ref<TextAsset>>& styleSheets() { return _styleSheets; }
    int sortingOrder() const { return _sortingOrder; }
    void set_sortingOrder(int value) { _sortingOrder = value; }

    UIElements::Element& rootVisualElement() { return *_root; }
    const std::shared_ptr<UIElements::Element>& rootPointer() const { return _root; }
    UIElements::Element& documentRoot() { return *_documentRoot; }
    const std::shared_ptr<UIElements::Element>& documentRootPointer() const { return _documentRoot; }
    // Builds the layout now when it has not been built (also done at enable).
    void EnsureBuilt();

protected:
    void LifecycleEnable() override;
    void LifecycleDisable() override;

private:
    Ref<TextAsset> _sourceAsset;
    std::vector<Ref<TextAsset>> _styleSheets;
    int _sortingOrder = 0;
    std::shared_ptr<UIElements::Element> _root, _documentRoot;
    bool _built = false;
    int _panelToken = 0;
};

}  // namespace Engine
