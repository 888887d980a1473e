/*
 * Carries a dragged item's picture from grab to release while the item itself stays in its cell.
 * OnBeginDrag stores the item, its cell and the picture in static fields, OnDrag moves the
 * picture, and OnEndDrag finishes by calling ResetConditions, which clears that shared state.
 * During the drag the images of member and inventory buttons ignore the pointer, so the release
 * reaches what lies behind them. An item going inactive ends a running drag through the same
 * reset.
 */
#include "citymap/DragAndDropItem.h"

#include <vector>

#include "citymap/CityMapController.h"
#include "citymap/DragAndDropCell.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "interface/InventoryItem.h"

namespace {

void ToggleImagesUnder(engine::GameObject& root, bool catches) {
    for (engine::Image* image : root.GetComponentsInChildren<engine::Image>(true))
        image->SetRaycastTarget(catches);
}

// Gives null when the object has a plain transform; BuildIcon then falls back to a size of zero.
engine::RectTransform* RectOf(engine::GameObject& object) {
    return dynamic_cast<engine::RectTransform*>(&object.transform());
}

}  // namespace

// All items share one canvas, so this builds it once and again only if the reference has gone
// empty. BuildIcon uses the canvas unchecked, which is why OnBeginDrag calls this first.
void DragAndDropItem::EnsureCanvas() {
    if (canvas) return;
    engine::GameObject* object =
        &engine::RectTransform::CreateObject(canvasName, nullptr)->gameObject();
    auto* made = object->AddComponent<engine::Canvas>();
    CityMapController* map = CityMapController::instance.Get();
    // The map's own camera comes first, then the main camera. With neither, the canvas is an
    // overlay, and OnDrag takes its branch without a camera.
    engine::Camera* camera = map && map->citymapCamera ? map->citymapCamera.Get() : nullptr;
    if (!camera) camera = engine::Camera::Main();
    made->SetRenderMode(camera ? engine::RenderMode::ScreenSpaceCamera
                               : engine::RenderMode::ScreenSpaceOverlay);
    if (camera) made->SetWorldCamera(camera);
    made->SetSortingOrder(canvasSortOrder);
    made->SetSortingLayerName(kSortingLayer);
    canvas = engine::Ref<engine::Canvas>(made);
}

void DragAndDropItem::Start() {
    EnsureCanvas();
    // The type is settled here once; the drag and drop sounds and DraggingMember go by it and do
    // not look for a button again.
    if (MemberButton()) type = Type::Member;
}

// Both conditions are shared by all items, so the check holds for a drag begun by another item
// too. The reset gives the buttons their raycasts back and removes the picture.
void DragAndDropItem::OnDisable() {
    if (dragDisabled || draggedItem) ResetConditions();
}

DragAndDropCell* DragAndDropItem::GetCell() const {
    return gameObject().GetComponentInParent<DragAndDropCell>(true);
}

DragAndDropMember* DragAndDropItem::MemberButton() const {
    return gameObject().GetComponentInChildren<DragAndDropMember>(true);
}

void DragAndDropItem::SetRaycast(bool catches) {
    if (auto* image = gameObject().GetComponent<engine::Image>()) image->SetRaycastTarget(catches);
}

void DragAndDropItem::ToggleRaycastOnAllMemberButtons(bool catches) {
    for (DragAndDropMember* button : engine::FindObjectsOfType<DragAndDropMember>(true))
        if (auto* component = dynamic_cast<engine::Component*>(button))
            ToggleImagesUnder(component->gameObject(), catches);
}

void DragAndDropItem::ToggleRaycastOnAllItemButtons(bool catches) {
    for (InventoryItem* widget : engine::FindObjectsOfType<InventoryItem>(true))
        ToggleImagesUnder(widget->gameObject(), catches);
}

void DragAndDropItem::TurnOffSpeechBubble() {
    if (hooks.turnOffSpeechBubbles) hooks.turnOffSpeechBubbles();
}

// The dragged button and the one in the member bar are separate objects, so they are matched by
// charID: a dragged member with charID 7 enables the bar buttons whose member has charID 7.
void DragAndDropItem::TurnMemberBarMemberButtonDragAndDropBackOn() {
    DragAndDropMember* own = MemberButton();
    std::shared_ptr<MemberData> member = own ? own->DraggedMember() : nullptr;
    if (!member) return;
    for (DragAndDropCell* cell : engine::FindObjectsOfType<DragAndDropCell>(true)) {
        if (cell->cellType != DragAndDropCell::CellType::MemberBarSlot) continue;
        // GetItem returns the stored reference and does not search, so the cell is updated first.
        cell->UpdateMyItem();
        DragAndDropItem* barItem = cell->GetItem();
        DragAndDropMember* button = barItem ? barItem->MemberButton() : nullptr;
        std::shared_ptr<MemberData> barMember = button ? button->DraggedMember() : nullptr;
        if (!barMember || barMember->charID != member->charID) continue;
        engine::Log::Info("Turn " + std::to_string(member->charID) +
                          "(MemberID) drag and drop back on.");
        button->SetDragAndDrop(true);
    }
}

void DragAndDropItem::BuildIcon() {
    engine::RectTransform* iconRect =
        engine::RectTransform::CreateObject("Icon", &canvas->gameObject());
    icon = engine::Ref<engine::GameObject>(&iconRect->gameObject());
    engine::RectTransform* own = RectOf(gameObject());
    const engine::Vector2 size =
        own ? engine::Vector2{own->GetRect().width, own->GetRect().height} : engine::Vector2{};
    for (engine::Image* image : gameObject().GetComponentsInChildren<engine::Image>(true)) {
        const std::string& name = image->gameObject().Name();
        if (name == "bubble_background") continue;
        if (name == "lid_A" || name == "lid_B") {
            engine::Log::Info("Remove EyeLid");
            continue;
        }
        engine::RectTransform* part = engine::RectTransform::CreateObject(name, icon.Get());
        part->SetPivot({0.5f, 0.5f});
        part->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        // Parts get the whole item's size around one centre, whatever their own: an item of 100 by
        // 120 gives a 100 by 120 box to each copied image.
        part->SetSizeDelta(size);
        auto* copy = part->gameObject().AddComponent<engine::Image>();
        copy->SetVectorImage(image->VectorImage());
        copy->SetPreserveAspect(true);
        // The picture lies under the pointer and would otherwise catch the drop itself.
        copy->SetRaycastTarget(false);
    }
}

void DragAndDropItem::OnBeginDrag(engine::PointerEventData&) {
    // dragDisabled is shared, so it locks out a second drag until ResetConditions opens it again.
    if (NeverDrag || dragDisabled) return;
    EnsureCanvas();
    sourceCell = engine::Ref<DragAndDropCell>(GetCell());
    draggedItem = engine::Ref<DragAndDropItem>(this);
    BuildIcon();
    ToggleRaycastOnAllMemberButtons(false);
    ToggleRaycastOnAllItemButtons(false);
    if (type == Type::Member) {
        TurnOffSpeechBubble();
        if (hooks.grabSound) hooks.grabSound();
    }
    dragDisabled = true;
    OnItemDragStartEvent.Raise(this);
}

void DragAndDropItem::OnDrag(engine::PointerEventData& eventData) {
    engine::GameObject* shown = icon.Get();
    if (!shown || draggedItem.Get() != this) return;
    engine::Canvas* drawing = canvas.Get();
    engine::Camera* camera = drawing ? drawing->WorldCamera() : nullptr;
    const engine::Vector2 at = eventData.position;
    if (camera)
        shown->transform().SetPosition(
            camera->ScreenToWorldPoint({at.x, at.y, drawing->PlaneDistance()}));
    else
        shown->transform().SetPosition({at.x, at.y, 0});
    shown->transform().SetLocalScale({1, 1, 1});
}

void DragAndDropItem::OnEndDrag(engine::PointerEventData&) {
    // A drag that was refused or already reset gets no further than this.
    if (draggedItem.Get() != this) return;
    if (type == Type::Member && hooks.dropSound) hooks.dropSound();
    DragAndDropCell* source = sourceCell.Get();
    // The cell where the drag began decides, not where the release landed.
    if (source && source->cellType == DragAndDropCell::CellType::ActionMemberSlot) {
        engine::Log::Info("Remove item from source cell");
        source->DestroyItem();
    }
    ResetConditions();
}

void DragAndDropItem::ResetConditions() {
    ToggleRaycastOnAllMemberButtons(true);
    ToggleRaycastOnAllItemButtons(true);
    if (engine::GameObject* shown = icon.Get()) engine::Destroy(shown);
    // Raised before the fields below are cleared, so listeners can still read the dragged item,
    // its source cell and dropDelivered.
    OnItemDragEndEvent.Raise(this);
    draggedItem = {};
    icon = {};
    sourceCell = {};
    dragDisabled = false;
    dropDelivered = false;
}
