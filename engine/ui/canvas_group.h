#pragma once
// CanvasGroup: alpha and input flags shared by the UI elements below it.
#include "engine/core/behaviour.h"

namespace Engine {

class CanvasGroup : public Behaviour {
    ENGINE_TYPE(CanvasGroup, Behaviour, "Engine.CanvasGroup", "Engine.UI")

public:
    float alpha() const { return _alpha; }
    void set_alpha(float value) { _alpha = value; }
    bool interactable() const { return _interactable; }
    void set_interactable(bool value) { _interactable = value; }
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void set_blocksRaycasts(bool value) { _blocksRaycasts = value; }
    bool ignoreParentGroups() const { return _ignoreParentGroups; }
    void set_ignoreParentGroups(bool value) { _ignoreParentGroups = value; }

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace Engine
