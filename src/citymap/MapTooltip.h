#pragma once

#include <array>
#include <memory>
#include <vector>

#include "base/ItemData.h"
#include "base/keys/DistrictKey.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
class VectorImage;
}  // namespace engine

#define MAP_TOOLTIP_TYPE_VALUES(X) X(NONE, 0) X(District, 1) X(MapElement, 2)

// The district card: the district's name and description, its picture and the items to be had
// there. It appears after a delay at the pointer and is hidden on request, on a scene load and
// at the end of the turn.
class MapTooltip : public engine::Behaviour {
public:
    ENGINE_NESTED_ENUM(Type, int, MAP_TOOLTIP_TYPE_VALUES)

    static constexpr size_t kItemSlots = 4;
    static constexpr float kWidth = 580;

    static inline engine::Ref<MapTooltip> instance;

    engine::Ref<engine::GameObject> tooltipCard;
    engine::Ref<engine::Image> icon;
    std::array<engine::Ref<engine::Image>, kItemSlots> itemIcons;
    engine::Ref<engine::Text> titleWithIcon, titleNoIcon, description;
    float delayToShow = 0.5f;
    bool activated = false;

    static MapTooltip& Build(engine::GameObject& canvas);

    static void Show(keys::DistrictKey district, const std::vector<ItemData::ItemKey>& items,
                     std::shared_ptr<engine::VectorImage> districtImg);
    static void Hide();

    void Show(bool active);
    void ActualShow();
    bool Visible() const;

    const engine::MethodTable* GetMethods() const override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Fill(keys::DistrictKey district, const std::vector<ItemData::ItemKey>& items,
              std::shared_ptr<engine::VectorImage> districtImg);
    bool listening_ = false;
};
