/*
 * Registers each new widget with its object's rectangle, through the rectangle's widget list.
 */
#include "engine/ui/Widget.h"

namespace Engine {

Widget::Widget() : rect(UiRect::Of(object)) {
    rect.widgets.emplace_back(this);
}

}  // namespace Engine
