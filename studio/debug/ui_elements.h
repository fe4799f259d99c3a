#pragma once
// The engine's document elements under the names the debug panel's code uses.
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_element.h"

namespace Tarnwick::Core::Runtime::Debugging {

using ::Engine::UIElements::Button;
using ::Engine::UIElements::DropdownField;
using ::Engine::UIElements::Element;
using ::Engine::UIElements::ElementPtr;
using ::Engine::UIElements::Foldout;
using ::Engine::UIElements::InlineStyle;
using ::Engine::UIElements::Label;
using ::Engine::UIElements::Make;
using ::Engine::UIElements::PickingMode;
using ::Engine::UIElements::RepeatButton;
using ::Engine::UIElements::ScrollView;
using ::Engine::UIElements::Toggle;

}  // namespace Tarnwick::Core::Runtime::Debugging
