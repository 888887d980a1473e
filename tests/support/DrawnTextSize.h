#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"

// What a player cannot read of a shown text: it runs out of its box, or it is drawn smaller on
// the screen than `minPixels`, with every scale above it (a canvas's, a panel's fitted to its
// place) taken into account. Empty when the text reads well or is not shown.
inline std::string DrawnTextProblem(engine::Text& text, float minPixels) {
    if (!text.IsActiveAndEnabled() || text.GetText().empty()) return {};
    auto* rect = text.gameObject().GetComponent<engine::RectTransform>();
    const engine::Rect box = rect->GetRect();
    const std::string what = text.gameObject().Parent()->Name() + "/" + text.gameObject().Name() +
                             " \"" + text.GetText() + "\"";
    if (text.PreferredHeight() > box.height + 1 ||
        (!text.Wrapping() && text.PreferredWidth() > box.width + 1))
        return what + " overflows (" + std::to_string(text.PreferredWidth()) + " x " +
               std::to_string(text.PreferredHeight()) + " in " + std::to_string(box.width) + " x " +
               std::to_string(box.height) + ")";
    if (box.height <= 0) return what + " has no height";
    const engine::Rect drawn = engine::RectTransformUtility::ScreenRect(*rect, nullptr);
    const float pixels = text.FontSize() * drawn.height / box.height;
    if (pixels < minPixels) return what + " is drawn " + std::to_string(pixels) + " px high";
    return {};
}
