#pragma once
// Graphic: a drawn UI element's colour and raycast flag (nothing is drawn headless).
#include "engine/core/behaviour.h"
#include "engine/core/math/color.h"

namespace Engine {

class Graphic : public Behaviour {
    ENGINE_TYPE(Graphic, Behaviour, "Engine.UI.Graphic", "Engine.UI")

public:
    Color color() const { return _color; }
    void set_color(Color value) { _color = value; }
    bool raycastTarget() const { return _raycastTarget; }
    void set_raycastTarget(bool value) { _raycastTarget = value; }

private:
    Color _color = Color::white();
    bool _raycastTarget = true;
};

}  // namespace Engine
