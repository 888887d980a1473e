#include "citymap/MapTooltip.h"

#include "citymap/MapCardLook.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "interface/IconManager.h"
#include "interface/Tooltip.h"
#include "interface/TooltipNearMouse.h"
#include "localisation/LocalisationVariables.h"

namespace {

constexpr float kIcon = 72;
constexpr float kSlot = 44;
constexpr float kTextTop = 2 * MapCardLook::kPadding + kIcon;
constexpr float kDescriptionHeight = 200;
constexpr float kHeight = kTextTop + kDescriptionHeight + kSlot + 2 * MapCardLook::kPadding;

}  // namespace

const engine::MethodTable* MapTooltip::GetMethods() const {
    static const engine::MethodTable table{engine::Method("ActualShow", &MapTooltip::ActualShow)};
    return &table;
}

MapTooltip& MapTooltip::Build(engine::GameObject& canvas) {
    using namespace MapCardLook;
    using Look = engine::GlyphStyle;
    engine::RectTransform& root = Root(canvas, "MapTooltip", {kWidth, kHeight});
    auto* card = root.gameObject().AddComponent<MapTooltip>();
    engine::GameObject& face = Face(root);
    card->tooltipCard = engine::Ref<engine::GameObject>(&face);
    const float inner = kWidth - 2 * kPadding - 8;
    const float besideIcon = 2 * kPadding + kIcon;
    card->icon = engine::Ref<engine::Image>(&Icon(face, "Icon", {kPadding, kPadding}, kIcon));
    card->titleWithIcon = engine::Ref<engine::Text>(
        &Label(face, "TitleWithIcon", {besideIcon, kPadding + 16},
               {kWidth - besideIcon - kPadding - 8, kIcon}, kTitleFontSize, Look::Bold));
    card->titleNoIcon =
        engine::Ref<engine::Text>(&Label(face, "TitleNoIcon", {kPadding, kPadding + 16},
                                         {inner, kIcon}, kTitleFontSize, Look::Bold));
    card->description =
        engine::Ref<engine::Text>(&Label(face, "Description", {kPadding, kTextTop},
                                         {inner, kDescriptionHeight}, kTextFontSize, Look::Normal));
    for (size_t i = 0; i < kItemSlots; ++i)
        card->itemIcons[i] = engine::Ref<engine::Image>(
            &Icon(face, "Item" + std::to_string(i),
                  {kPadding + static_cast<float>(i) * (kSlot + 12), kTextTop + kDescriptionHeight},
                  kSlot));
    return *card;
}

void MapTooltip::Awake() {
    if (MapTooltip* older = instance.Get(); older && older != this) engine::Destroy(older);
    instance = engine::Ref<MapTooltip>(this);
    engine::SceneManager::sceneLoaded.Subscribe(this, [this](engine::Scene, engine::LoadSceneMode) {
        if (!listening_) return;
        engine::Log::Info("MapTooltip\tDeactivated MapTooltip\n");
        Show(false);
    });
}

void MapTooltip::OnDestroy() {
    engine::SceneManager::sceneLoaded.UnsubscribeOwner(this);
    if (instance.Get() == this) instance = {};
}

void MapTooltip::Show(keys::DistrictKey district, const std::vector<ItemData::ItemKey>& items,
                      std::shared_ptr<engine::VectorImage> districtImg) {
    MapTooltip* card = instance.Get();
    if (!card) {
        engine::Log::Warning("No Instance of MapTooltip");
        return;
    }
    card->Fill(district, items, std::move(districtImg));
    card->Show(true);
}

void MapTooltip::Hide() {
    MapTooltip* card = instance.Get();
    if (!card) {
        engine::Log::Warning("No Instance of MapTooltip");
        return;
    }
    card->Show(false);
}

void MapTooltip::Fill(keys::DistrictKey district, const std::vector<ItemData::ItemKey>& items,
                      std::shared_ptr<engine::VectorImage> districtImg) {
    const std::string name = LocalisationVariables::District(district);
    if (titleWithIcon) titleWithIcon->SetText(name);
    if (description) description->SetText(Tooltip::Description(district));
    if (!districtImg) districtImg = IconManager::UngroupedSVG("MORALE_icon");
    const bool withPicture = districtImg != nullptr;
    if (engine::Image* image = icon.Get()) {
        image->SetVectorImage(engine::Picture::Of(districtImg));
        image->SetEnabled(withPicture);
    }
    if (titleWithIcon) titleWithIcon->SetEnabled(withPicture);
    if (titleNoIcon) {
        titleNoIcon->SetText(name);
        titleNoIcon->SetEnabled(!withPicture);
    }
    for (size_t i = 0; i < kItemSlots; ++i) {
        engine::Image* slot = itemIcons[i].Get();
        if (!slot) continue;
        IconManager::SVG svg = i < items.size() ? IconManager::GetSVG(items[i]) : nullptr;
        slot->SetVectorImage(engine::Picture::Of(svg));
        slot->gameObject().SetActive(svg != nullptr);
    }
}

// A hide drops the pending appearance, so a request hidden within the delay never shows.
void MapTooltip::Show(bool active) {
    activated = active;
    CancelInvoke("ActualShow");
    if (!active) {
        if (tooltipCard) tooltipCard->SetActive(false);
        listening_ = false;
        return;
    }
    if (!tooltipCard) return;
    auto* canvas = GetComponentInParent<engine::Canvas>(true);
    auto* rect = GetComponent<engine::RectTransform>();
    if (canvas && rect) TooltipNearMouse::SetToMousePosition(*canvas, *rect, {0, 1});
    listening_ = true;
    Invoke("ActualShow", delayToShow);
}

void MapTooltip::ActualShow() {
    if (activated && tooltipCard) tooltipCard->SetActive(true);
}

bool MapTooltip::Visible() const { return tooltipCard && tooltipCard->ActiveSelf(); }
