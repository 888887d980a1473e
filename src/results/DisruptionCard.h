#pragma once

#include <memory>
#include <vector>

#include "base/ItemData.h"
#include "base/keys/DisruptionChoice.h"
#include "base/keys/DisruptionKey.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
class VectorImage;
}  // namespace engine

// One card of the disruption screen: the disruption itself with the results it may lead to,
// or a reaction with the packed items that would help it.
class DisruptionCard : public engine::Behaviour {
public:
    using SVG = std::shared_ptr<engine::VectorImage>;

    engine::Ref<engine::Text> cardTitle;
    std::vector<engine::Ref<engine::Image>> smallAttributes;
    bool smallAttributesInContainer = true;
    engine::Ref<engine::Image> bigPicture;
    engine::Event<> cardActivated;
    keys::DisruptionKey myDisruptionType = keys::DisruptionKey::NONE;
    keys::DisruptionChoice myChoiceType = keys::DisruptionChoice::NONE;
    bool isChoice = false;
    engine::Ref<engine::GameObject> helpfulItemSticker;
    engine::Ref<engine::Image> helpfulItemImage;

    void PlayCard();
    void SetTitle(keys::DisruptionKey key);
    void SetTitle(keys::DisruptionChoice type);
    void SetBigPicture(keys::DisruptionKey key);
    void SetItemPicture(ItemData::ItemKey itemKey, keys::DisruptionChoice type);
    // A small icon without a picture at its place is hidden (or its container is).
    void SetSmallAttributes(const std::vector<SVG>& pictures);
    void SetDisruptionResults(keys::DisruptionKey key);
    // The first item goes on the big picture and the sticker, the others on the small icons.
    void SetItems(const std::vector<ItemData>& items, keys::DisruptionChoice type);
    void UpdateText();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
