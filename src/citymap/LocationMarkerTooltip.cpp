/*
 * Builds the tooltip card for a place on the map and fills it from the marker it is given. Build
 * lays out the parts and stores references to them. Once enabled, the card listens to two events
 * of CityMapController: one passes the marker to SetBase, the other switches the card through
 * Show. Filling and showing are thus separate steps, and the card should be filled first to appear
 * with the right place. One card serves one marker after another, so SetBase also has to undo what
 * the last one left.
 */
#include "citymap/LocationMarkerTooltip.h"

#include "base/MemberData.h"
#include "citymap/CM_LocationMarker.h"
#include "citymap/CityMapController.h"
#include "citymap/MapCardLook.h"
#include "engine/core/GameObject.h"
#include "engine/io/TextTools.h"
#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "interface/IconManager.h"
#include "interface/TooltipNearMouse.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"
#include "localisation/LocalisationUI.h"
#include "localisation/LocalisationVariables.h"
#include "members/PortraitContainer.h"

namespace {

constexpr float kIcon = 64;
constexpr float kTextTop = 100;
constexpr float kDescriptionHeight = 110;
constexpr float kSuppliesTop = kTextTop + kDescriptionHeight;
constexpr float kLine = 34;
constexpr float kPortrait = 96;
// Four slots of 124 take 496 of the card's width of 560, so a wider slot or a fifth one needs a
// wider card.
constexpr float kSlotWidth = 124;
// The rows stack from the top: supplies start at 100 + 110 = 210, their line takes 34, a portrait
// 96 * 1.2 = 115.2 and its name 56, which makes 415.2 plus the padding.
constexpr float kHeight = kSuppliesTop + kLine + kPortrait * 1.2f + 56 + MapCardLook::kPadding;

// This and SetActive pass over an empty reference, so a card lacking one part still fills the
// others.
void SetText(const engine::Ref<engine::Text>& field, const std::string& text) {
    if (engine::Text* t = field.Get()) t->SetText(text);
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.Get()) o->SetActive(on);
}

}  // namespace

LocationMarkerTooltip& LocationMarkerTooltip::Build(engine::GameObject& canvas) {
    using namespace MapCardLook;
    using Look = engine::GlyphStyle;
    engine::RectTransform& root = Root(canvas, "LocationMarkerTooltip", {kWidth, kHeight});
    auto* card = root.gameObject().AddComponent<LocationMarkerTooltip>();
    engine::GameObject& face = Face(root);
    card->tooltipCard = engine::Ref<engine::GameObject>(&face);
    const float inner = kWidth - 2 * kPadding - 8;
    // The title starts to the right of the icon, with one padding before the icon and one after
    // it.
    const float besideIcon = 2 * kPadding + kIcon;
    card->titleIcon =
        engine::Ref<engine::Image>(&Icon(face, "TitleIcon", {kPadding, kPadding}, kIcon));
    card->defaultTitleIcon = IconManager::UngroupedSVG("location_Headquarter");
    card->title = engine::Ref<engine::Text>(&Label(face, "Title", {besideIcon, kPadding + 12},
                                                   {kWidth - besideIcon - kPadding - 8, kIcon},
                                                   kTitleFontSize, Look::Bold));
    card->description =
        engine::Ref<engine::Text>(&Label(face, "Description", {kPadding, kTextTop},
                                         {inner, kDescriptionHeight}, kTextFontSize, Look::Normal));
    card->suppliedWeeksText =
        engine::Ref<engine::Text>(&Label(face, "SuppliedWeeksText", {kPadding, kSuppliesTop},
                                         {inner - 90, kLine}, kTextFontSize, Look::Normal));
    // The value takes the last 90 units of the row and the label the rest, so the two meet without
    // overlapping. Change both 90s here and the one in the label together.
    card->suppliedWeeksValue = engine::Ref<engine::Text>(
        &Label(face, "SuppliedWeeksValue", {kWidth - kPadding - 8 - 90, kSuppliesTop}, {90, kLine},
               kTextFontSize, Look::Bold));
    // Stretched over the whole face with no offsets, so slot positions can be reckoned as on the
    // face, and one switch hides all the portraits.
    auto* container = engine::RectTransform::CreateObject("HiddenCharacters", &face);
    container->SetAnchors({0, 0}, {1, 1});
    container->SetOffsetMin({0, 0});
    container->SetOffsetMax({0, 0});
    card->hiddenCharactersContainer = engine::Ref<engine::GameObject>(&container->gameObject());
    const float slotsTop = kSuppliesTop + kLine + 8;
    for (int i = 0; i < kPortraitSlots; ++i) {
        const std::string name = "Hidden" + std::to_string(i);
        const float x = kPadding + static_cast<float>(i) * kSlotWidth;
        // Centres the portrait in the slot's usable 116 units: (124 - 8 - 96) / 2 = 10, so the
        // first frame starts 10 past the padding and the second 134 past it.
        engine::Image& frame = Icon(container->gameObject(), name,
                                    {x + (kSlotWidth - 8 - kPortrait) / 2, slotsTop}, kPortrait);
        // The frame is transparent because it merely holds the place; the portrait below it does
        // the drawing.
        frame.SetColor({0, 0, 0, 0});
        // Takes the height from the portrait's own frame ratio. The name below is placed with a
        // fixed 1.2, so a taller ratio would push the portrait into the name.
        frame.GetComponent<engine::RectTransform>()->SetSizeDelta(
            {kPortrait, kPortrait * PortraitContainer::kFrame.y / PortraitContainer::kFrame.x});
        HiddenSlot slot;
        slot.slot = engine::Ref<engine::GameObject>(&frame.gameObject());
        slot.portrait = engine::Ref<PortraitContainer>(
            PortraitContainer::Create(frame.gameObject(), "Portrait"));
        slot.name = engine::Ref<engine::Text>(
            &Label(frame.gameObject(), "Name",
                   {-(kSlotWidth - 8 - kPortrait) / 2 - 8, kPortrait * 1.2f + 2},
                   {kSlotWidth - 8, 52}, 18, Look::Normal));
        slot.name->SetAlignment(engine::TextAnchor::UpperCenter);
        card->hiddenSlots.push_back(slot);
    }
    return *card;
}

void LocationMarkerTooltip::OnEnable() {
    // The card stays hidden until a Show event arrives. OnDisable must drop both subscriptions
    // made here, or the events would go on calling this object.
    Show(false);
    CityMapController::Tooltip_Location_Base.Subscribe(this, &LocationMarkerTooltip::SetBase);
    CityMapController::Tooltip_Location_Show.Subscribe(this, &LocationMarkerTooltip::Show);
}

void LocationMarkerTooltip::OnDisable() {
    CityMapController::Tooltip_Location_Base.Unsubscribe(this, &LocationMarkerTooltip::SetBase);
    CityMapController::Tooltip_Location_Show.Unsubscribe(this, &LocationMarkerTooltip::Show);
}

void LocationMarkerTooltip::SetBase(const CM_LocationMarker& marker) {
    const LocalisationTexts& texts = Localisation::texts();
    const std::string district = LocalisationVariables::District(marker.district);
    // Puts the district's name in place of the token: "Shop in {district}" becomes "Shop in
    // Harbour" for a district called Harbour.
    auto withDistrict = [&district](std::string text) {
        return engine::TextTools::ReplaceAll(std::move(text), "{district}", district);
    };
    SetText(title, withDistrict(texts.GetLocationMessageText(
                       marker.type, CM_LocationMarker::StatusElement::Title)));
    // Has to come before SetupHideout, which reads this text back from the label to replace its
    // "{amount}".
    SetText(description,
            withDistrict(texts.GetLocationMessageText(marker.type, marker.currentStatus)));
    std::optional<HideoutShown> hideOut = marker.hideOut();
    if (hideOut) {
        if (engine::Text* label = suppliedWeeksText.Get()) {
            label->gameObject().SetActive(true);
            label->SetText(Localisation::ui().TooltipText(LocalisationUI::Tooltip::SuppliedFor));
        }
        SetActive(hiddenCharactersContainer, true);
        SetupHideout(*hideOut);
    } else {
        // Clears the supplies and portraits that an earlier hideout may have left on the card.
        if (engine::Text* label = suppliedWeeksText.Get()) label->gameObject().SetActive(false);
        SetText(suppliedWeeksValue, "");
        SetActive(hiddenCharactersContainer, false);
    }
    if (engine::Image* icon = titleIcon.Get()) {
        // The marker's own icon wins over the default. If both are missing, the image is switched
        // off.
        const auto& shown = marker.iconTooltipTitle ? marker.iconTooltipTitle : defaultTitleIcon;
        icon->SetVectorImage(engine::Picture::Of(shown));
        icon->SetEnabled(shown != nullptr);
    }
}

void LocationMarkerTooltip::SetupHideout(const HideoutShown& hideOut) {
    const std::string weeks = engine::TextTools::FormatFloat(hideOut.suppliedWeeks);
    SetText(suppliedWeeksValue, weeks);
    // An empty hideout still names its supplies, so its description never shows the token.
    if (engine::Text* text = description.Get())
        text->SetText(engine::TextTools::ReplaceAll(text->GetText(), "{amount}", weeks));
    // Turns off the container that SetBase has just turned on. The slots keep their old contents,
    // which stay unseen.
    if (hideOut.inhabitants.empty()) {
        SetActive(hiddenCharactersContainer, false);
        return;
    }
    SetActive(hiddenCharactersContainer, true);
    // Runs over the slots, not the people, so unused slots get hidden: two inhabitants leave the
    // last two of four slots off, and of six inhabitants the last two are not shown. A null entry
    // hides its slot as well.
    for (size_t i = 0; i < hiddenSlots.size(); ++i) {
        const HiddenSlot& slot = hiddenSlots[i];
        const MemberData* person =
            i < hideOut.inhabitants.size() ? hideOut.inhabitants[i].get() : nullptr;
        SetActive(slot.slot, person != nullptr);
        if (!person) continue;
        if (PortraitContainer* portrait = slot.portrait.Get())
            portrait->Fill(person->portraitDataSVG, false);
        SetText(slot.name, person->fullName());
    }
}

void LocationMarkerTooltip::Show(bool visible) {
    // Build adds the component before it sets tooltipCard, so a call from OnEnable may find the
    // reference empty.
    if (!tooltipCard) return;
    if (visible) {
        auto* canvas = GetComponentInParent<engine::Canvas>(true);
        auto* rect = GetComponent<engine::RectTransform>();
        // Placed before it is switched on, so the card does not first appear at its old spot. The
        // position is taken at this call and does not follow the mouse afterwards.
        if (canvas && rect) TooltipNearMouse::SetToMousePosition(*canvas, *rect, {0, 1});
    }
    tooltipCard->SetActive(visible);
}

bool LocationMarkerTooltip::Visible() const { return tooltipCard && tooltipCard->ActiveSelf(); }
