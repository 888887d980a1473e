#pragma once

#include "base/ItemData.h"
#include "base/MemberData.h"
#include "base/actions/ActionKey.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/EventInterfaces.h"
#include "interface/Tooltip.h"

namespace engine {
class Image;
}

// The help hook on an icon: the mouse over it brings up the card of its term, a click opens
// the help glossary at that term, and a finger's press shows the card until the next press.
class miniTooltip : public engine::Behaviour,
                    public engine::IPointerEnterHandler,
                    public engine::IPointerExitHandler,
                    public engine::IPointerDownHandler,
                    public engine::IPointerClickHandler {
public:
    // The city map's fold-out manager listens while it exists and opens the glossary at the
    // entry; without a listener a click does nothing more.
    static inline engine::StaticEvent<int, Tooltip::TooltipType> ShowHelp;

    int matchingKeyID = 0;
    Tooltip::TooltipType type = Tooltip::TooltipType::Item;
    MemberData::Gender usedGender = MemberData::Gender::none;

    static void Set(engine::Image& image, ItemData::ItemKey tooltip);
    static void Set(engine::Image& image, Tooltip::TooltipType type, int id);
    static void Set(engine::Image& image, MemberData::Status tooltip, MemberData::Gender gender);
    static void Set(engine::Image& image, Tooltip::TooltipType type, int id,
                    MemberData::Gender gender);
    static void Set(engine::Image& image, keys::ActionKey tooltip);

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

private:
    void PassGender() const;
};
