#pragma once

#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class miniTooltip;

namespace VOVER {

// One shown value of a member or an action: its number or word, its icon and the icon's help.
struct Attribute {
    engine::Ref<engine::Text> value;
    engine::Ref<engine::Image> icon;
    engine::Ref<miniTooltip> iconTooltip;
};

}  // namespace VOVER
