#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
class VectorImage;
}  // namespace engine
class CM_LocationMarker;
class PortraitContainer;
struct HideoutShown;

// The card of the group's own places: title and description by the place's type and status,
// and for a hideout its supplies and the people hidden there.
class LocationMarkerTooltip : public engine::Behaviour {
public:
    static constexpr float kWidth = 560;
    static constexpr int kPortraitSlots = 4;

    struct HiddenSlot {
        engine::Ref<engine::GameObject> slot;
        engine::Ref<PortraitContainer> portrait;
        engine::Ref<engine::Text> name;
    };

    engine::Ref<engine::GameObject> tooltipCard;
    engine::Ref<engine::Image> titleIcon;
    std::shared_ptr<engine::VectorImage> defaultTitleIcon;
    engine::Ref<engine::Text> title, description, suppliedWeeksText, suppliedWeeksValue;
    engine::Ref<engine::GameObject> hiddenCharactersContainer;
    std::vector<HiddenSlot> hiddenSlots;

    // The card below `canvas`, hidden, every field wired.
    static LocationMarkerTooltip& Build(engine::GameObject& canvas);

    void SetBase(const CM_LocationMarker& marker);
    void Show(bool visible);
    bool Visible() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetupHideout(const HideoutShown& hideOut);
};
