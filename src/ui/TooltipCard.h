#pragma once

#include <string>

#include "engine/core/Math.h"
#include "interface/Tooltip.h"

namespace engine {
class GameObject;
}

// The general card as "Persistent" builds it: a paper card with its icon at the left, or, for
// terms without an icon, the words across the whole card. Its height follows the text, so no
// language's description runs out of the card.
class TooltipCard : public Tooltip {
public:
    static constexpr float kWidth = 620;
    static constexpr float kPadding = 22;
    static constexpr float kIconSize = 104;
    static constexpr float kTitleFontSize = 30;
    static constexpr float kTextFontSize = 25;
    // Hanging to the lower right of the pointer, as the eye reads on from it.
    static constexpr engine::Vector2 kPivot{0, 1};

    // The card below `canvas`, hidden, with both layouts wired to it.
    static TooltipCard& Build(engine::GameObject& canvas);

protected:
    std::string ReplaceActionTokens(std::string text, keys::ActionKey shownAction) const override;
    void Refit() override;
};
