#pragma once
// CanvasGroup: alpha and input flags shared by the UI elements below it.
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace Engine {

class Transform;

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

    // Whether every enabled group on the object and above it, up to and including the first that
    // ignores its parents, has the flag on (interactable or blocksRaycasts).
    static bool AllowAbove(const Ref<Transform>& start, bool (CanvasGroup::*flag)() const);

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace Engine
