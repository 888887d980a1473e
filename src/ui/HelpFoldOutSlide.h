#pragma once

#include <functional>

#include "engine/core/GameObject.h"

// The glossary's list slides like the contacts panel, by an opener that lives in a higher
// layer: that layer fills `attach`, and the glossary asks it once for its list. Without it the
// list only shows and hides.
namespace HelpFoldOutSlide {

struct Slide {
    std::function<void(bool open)> shift;
    std::function<void()> instantClose;
    std::function<bool()> opened;
    explicit operator bool() const { return shift && instantClose && opened; }
};

inline std::function<Slide(engine::GameObject& list)> attach;

}  // namespace HelpFoldOutSlide
