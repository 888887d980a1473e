#include "results/DisruptionCard.h"

#include <string>

#include "base/GlobalEvent.h"
#include "base/keys/DisruptionResult.h"
#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/io/TextTools.h"
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "interface/IconManager.h"
#include "interface/miniTooltip.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationUI.h"
#include "resolution/MissionDisruptionData.h"

namespace {

const std::string kChoicePicture = "drpn_item_icon_";

void Show(engine::Image* image, const DisruptionCard::SVG& svg) {
    if (image) image->SetVectorImage(engine::Picture::Of(svg));
}

}  // namespace

void DisruptionCard::OnEnable() {
    GlobalEvent::Change_UpdateLanguage.Subscribe(this, &DisruptionCard::UpdateText);
}

void DisruptionCard::OnDisable() {
    GlobalEvent::Change_UpdateLanguage.Unsubscribe(this, &DisruptionCard::UpdateText);
}

void DisruptionCard::PlayCard() {
    if (cardActivated.HasSubscribers()) cardActivated.Raise();
}

void DisruptionCard::SetTitle(keys::DisruptionKey key) {
    isChoice = false;
    myDisruptionType = key;
    UpdateText();
}

void DisruptionCard::SetTitle(keys::DisruptionChoice type) {
    isChoice = true;
    myChoiceType = type;
    UpdateText();
}

void DisruptionCard::UpdateText() {
    engine::Text* title = cardTitle.Get();
    if (!title) return;
    const LocalisationUI& ui = Localisation::ui();
    title->SetText(engine::TextTools::ToUpper(
        isChoice ? ui.Choice(myChoiceType) : ui.Disruption(myDisruptionType),
        Localisation::Abbreviation(Localisation::CurrentLanguage())));
}

void DisruptionCard::SetBigPicture(keys::DisruptionKey key) {
    Show(bigPicture.Get(), IconManager::GetSVG(key));
    if (engine::GameObject* sticker = helpfulItemSticker.Get()) sticker->SetActive(false);
}

void DisruptionCard::SetItemPicture(ItemData::ItemKey itemKey, keys::DisruptionChoice type) {
    Show(bigPicture.Get(),
         IconManager::DisruptionChoiceSVG(
             kChoicePicture + engine::Enum<keys::DisruptionChoice>::Name(type), itemKey));
    engine::GameObject* sticker = helpfulItemSticker.Get();
    if (!sticker) return;
    const bool withItem = itemKey != ItemData::ItemKey::NONE;
    sticker->SetActive(withItem);
    if (withItem)
        Show(helpfulItemImage.Get(),
             IconManager::DisruptionChoiceSVG(
                 kChoicePicture + engine::Enum<ItemData::ItemKey>::Name(itemKey), itemKey));
}

void DisruptionCard::SetSmallAttributes(const std::vector<SVG>& pictures) {
    for (size_t i = 0; i < smallAttributes.size(); ++i) {
        engine::Image* icon = smallAttributes[i].Get();
        if (!icon) continue;
        const bool shown = i < pictures.size() && pictures[i];
        if (shown) Show(icon, pictures[i]);
        engine::GameObject& object = icon->gameObject();
        engine::GameObject* container = smallAttributesInContainer && object.transform().Parent()
                                            ? &object.transform().Parent()->gameObject()
                                            : &object;
        container->SetActive(shown);
    }
}

void DisruptionCard::SetDisruptionResults(keys::DisruptionKey key) {
    const std::vector<keys::DisruptionResult> results =
        MissionDisruptionData::PossibleOutcomes(key);
    std::vector<SVG> pictures;
    for (keys::DisruptionResult result : results) pictures.push_back(IconManager::GetSVG(result));
    SetSmallAttributes(pictures);
    for (size_t i = 0; i < smallAttributes.size() && i < results.size(); ++i)
        if (engine::Image* icon = smallAttributes[i].Get())
            miniTooltip::Set(*icon, Tooltip::TooltipType::DisruptionResult,
                             static_cast<int>(results[i]));
}

void DisruptionCard::SetItems(const std::vector<ItemData>& items, keys::DisruptionChoice type) {
    SetItemPicture(items.empty() ? ItemData::ItemKey::NONE : items.front().itemKey, type);
    std::vector<SVG> pictures;
    for (size_t i = 1; i < items.size(); ++i)
        pictures.push_back(IconManager::GetSVG(items[i].itemKey));
    SetSmallAttributes(pictures);
}
