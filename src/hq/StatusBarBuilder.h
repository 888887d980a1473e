#pragma once

namespace engine {
class RectTransform;
}
class CM_MoraleBar;
class CM_SupporterBar;
class UI_CityMap;

// The morale and supporter bars along the top of the city map's interface.
namespace StatusBarBuilder {

struct Built {
    CM_MoraleBar* morale = nullptr;
    CM_SupporterBar* supporters = nullptr;
};

Built Build(engine::RectTransform& mapInterface, UI_CityMap& registry);

}  // namespace StatusBarBuilder
