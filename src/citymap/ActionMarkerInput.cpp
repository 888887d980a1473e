/*
 * Each frame turns raw input into calls on whatever stands under the pointer or holds the
 * highlight. The keyboard goes first: while a marker is highlighted it takes the whole frame and
 * the pointer is not read. Otherwise the pointer is tested against markers, then places, then
 * districts, and the first one found wins. The fields ending in an underscore remember what was
 * entered last, so a change of target sends exactly one exit to the old one before the new one is
 * entered.
 */
#include "citymap/ActionMarkerInput.h"

#include <vector>

#include "citymap/ActionMarkerColliderController.h"
#include "citymap/CM_ActionMarker.h"
#include "citymap/CM_LocationMarker.h"
#include "citymap/CityMapController.h"
#include "citymap/DragAndDropItem.h"
#include "citymap/MapCameraController.h"
#include "citymap/MapTooltip.h"
#include "citymap/worldTooltip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider2D.h"
#include "engine/render/Physics2D.h"
#include "engine/ui/EventSystem.h"

using engine::Input;
using engine::KeyCode;

// The touch area may sit on an object of its own, which then names its marker through the
// forwarding component. Only the frontmost collider is asked, so one that belongs to no marker
// gives null even when a marker lies behind it.
CM_ActionMarker* ActionMarkerInput::MarkerAt(engine::Vector2 world) {
    engine::Collider2D* front = engine::Physics2D::OverlapPoint(world);
    if (!front) return nullptr;
    if (auto* forward = front->GetComponent<ActionMarkerColliderController>())
        return forward->ActionMarker.Get();
    return front->GetComponent<CM_ActionMarker>();
}

namespace {

// The district card answers a pointer on the open map only, with a card to show.
bool DistrictCardsOpen() {
    const CityMapController* map = CityMapController::instance.Get();
    return MapTooltip::instance && map && CityMapController::MapVisible() &&
           !map->newsPaperVisible && !map->menuVisible && !map->CheckForOpenMenues();
}

}  // namespace

void ActionMarkerInput::Update() {
    const float deltaTime = engine::Time::deltaTime();
    // PointerFrame is what normally keeps the district up to date. As it is skipped while a marker
    // is highlighted, the district has to be dropped here.
    if (KeyboardFrame(deltaTime)) {
        HoverDistrict(nullptr, {});
        return;
    }
    PointerFrame(deltaTime);
}

// Nothing will call Update afterwards to notice that the pointer has gone, so every kind of target
// is left here. Passing null to the hover methods runs their normal leaving path, which also hides
// a place card already shown.
void ActionMarkerInput::OnDisable() {
    Leave();
    HoverPlace(nullptr, 0);
    HoverDistrict(nullptr, {});
    Exit(highlighted.Get());
    highlighted = {};
}

void ActionMarkerInput::Leave() {
    Exit(over_.Get());
    over_ = {};
}

CM_LocationMarker* ActionMarkerInput::LocationAt(engine::Vector2 world) {
    engine::Collider2D* front = engine::Physics2D::OverlapPoint(world);
    return front ? front->GetComponent<CM_LocationMarker>() : nullptr;
}

// A change of place hides the old card and restarts the wait; staying adds up frame times. The
// entering frame counts too: at 0.1 seconds a frame the sum runs 0.1, 0.2, 0.3, so the card
// appears in the third frame.
void ActionMarkerInput::HoverPlace(CM_LocationMarker* place, float deltaTime) {
    if (place != place_.Get()) {
        if (placeShown_) CityMapController::Tooltip_Location_Show.Raise(false);
        if (CM_LocationMarker* left = place_.Get()) left->PointerExit();
        place_ = engine::Ref<CM_LocationMarker>(place);
        if (place) place->PointerEnter();
        placeRest_ = 0;
        placeShown_ = false;
    }
    if (!place || placeShown_) return;
    placeRest_ += deltaTime;
    if (placeRest_ < kPlaceCardDelay) return;
    placeShown_ = true;
    // The place is sent before the show signal, so the card has its content by the time it is
    // asked to appear.
    CityMapController::Tooltip_Location_Base.Raise(*place);
    CityMapController::Tooltip_Location_Show.Raise(true);
}

// Entering a district asks for its card at once and notes the pointer position. That position
// matters only while the card is not yet visible; after that, moving inside the same district asks
// for nothing more.
void ActionMarkerInput::HoverDistrict(worldTooltip* area, engine::Vector2 screen) {
    if (area != district_.Get()) {
        if (worldTooltip* left = district_.Get()) left->PointerExit();
        district_ = engine::Ref<worldTooltip>(area);
        districtPointer_ = screen;
        if (!area) return;
        area->PointerEnter();
        area->ShowCard();
        return;
    }
    if (!area) return;
    // A mouse still moving restarts the card's wait, so it appears where the mouse rests.
    const MapTooltip* card = MapTooltip::instance.Get();
    if (card && !card->Visible() &&
        (screen.x != districtPointer_.x || screen.y != districtPointer_.y)) {
        districtPointer_ = screen;
        area->ShowCard();
    }
}

// The card is shown by a delayed call, so hiding alone would not do: a call still pending would
// bring the card up after the pointer had left. Clearing card_ lets the next stay on this marker
// ask again.
void ActionMarkerInput::Exit(CM_ActionMarker* marker) {
    if (!marker) return;
    marker->PointerExit();
    marker->CancelInvoke(CM_ActionMarker::Invoke_ShowTooltip);
    marker->HideTooltip();
    if (card_.Get() == marker) card_ = {};
}

// Called every frame of a stay, so card_ keeps the delayed call from being queued again and again.
// While mouseOverActor is false nothing is recorded, and the next frame simply tries again.
void ActionMarkerInput::AskCard(CM_ActionMarker& marker) {
    if (card_.Get() == &marker || !marker.mouseOverActor) return;
    card_ = engine::Ref<CM_ActionMarker>(&marker);
    marker.Invoke(CM_ActionMarker::Invoke_ShowTooltip, marker.m_delayBeforeShowTooltip);
}

void ActionMarkerInput::PointerFrame(float deltaTime) {
    bool present = false, pressed = false, held = false, released = false;
    engine::Vector2 screen;
    // Stays -1 for the mouse; a touch replaces it with its finger id, so the interface test below
    // asks about the right pointer.
    int pointerId = -1;
    if (Input::TouchCount() > 0) {
        const engine::Touch touch = Input::GetTouch(0);
        present = true;
        pointerId = touch.fingerId;
        screen = touch.position;
        pressed = touch.phase == engine::TouchPhase::Began;
        released =
            touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled;
        // Covers a finger that moves as well as one that rests. Pressed, held and released exclude
        // each other for a touch.
        held = !pressed && !released;
    } else if (Input::MousePresent()) {
        present = true;
        screen = Input::MousePosition();
        pressed = Input::GetMouseButtonDown(0);
        released = Input::GetMouseButtonUp(0);
        held = Input::GetMouseButton(0) && !pressed;
    }
    // A button or panel of the interface in front of a marker takes the pointer itself.
    engine::EventSystem* events = engine::EventSystem::Current();
    const bool overInterface = events && events->IsPointerOverGameObject(pointerId);
    // Noted at the press because the element may be gone by the release. The press is handled
    // before the release below, so a click that begins and ends within one frame is still judged
    // correctly.
    if (pressed) strokeOnInterface_ = overInterface;
    if (overInterface) present = false;
    if (released) {
        // A press on a card's button whose release finds the card gone and a marker beneath.
        if (strokeOnInterface_ && !DragAndDropItem::DraggingMember()) released = false;
        strokeOnInterface_ = false;
    }
    engine::Camera* camera = engine::Camera::Main();
    CM_ActionMarker* hit = nullptr;
    if (present && camera) {
        engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
        hit = MarkerAt({world.x, world.y});
    }
    // The old marker gets its exit before the new one gets PointerOver. With the interface in
    // front or no camera, hit is null and the marker is left as well.
    if (hit != over_.Get()) {
        Leave();
        over_ = engine::Ref<CM_ActionMarker>(hit);
    }
    CM_LocationMarker* place = nullptr;
    // Places and districts react to hovering only, so a touch leaves both null, and the calls
    // below then drop whatever the mouse had entered.
    if (!hit && present && camera && Input::TouchCount() == 0) {
        engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
        place = LocationAt({world.x, world.y});
    }
    HoverPlace(place, deltaTime);
    worldTooltip* area = nullptr;
    if (!hit && !place && present && camera && Input::TouchCount() == 0 && DistrictCardsOpen()) {
        engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
        area = worldTooltip::DistrictAt({world.x, world.y});
    }
    HoverDistrict(area, screen);
    if (!hit) return;
    hit->PointerOver(pressed, held, released, deltaTime);
    // A finger has no hover, so only the mouse asks for the marker's card.
    if (Input::TouchCount() == 0) AskCard(*hit);
}

// Returns true when a highlighted marker used this frame, which tells Update to leave the pointer
// alone.
bool ActionMarkerInput::KeyboardFrame(float deltaTime) {
    // Return belongs to a selected interface element (a member button, say) over the
    // highlighted marker, and to one that this very press took away, so one key press never
    // acts twice.
    engine::EventSystem* events = engine::EventSystem::Current();
    engine::GameObject* selected = events ? events->CurrentSelectedGameObject() : nullptr;
    const bool keysHeld = selected && selected->ActiveInHierarchy();
    const bool keysHeldBefore = keysHeldLastFrame_;
    keysHeldLastFrame_ = keysHeld;
    if (Input::GetKeyDown(KeyCode::Tab)) {
        const bool back = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
        MoveHighlight(back ? -1 : 1);
    }
    CM_ActionMarker* marker = highlighted.Get();
    if (!marker) return false;
    // A marker that has become hidden loses the highlight just as Escape drops it. Returning false
    // gives the pointer this same frame.
    if (Input::GetKeyDown(KeyCode::Escape) || !marker->IsVisible()) {
        Exit(marker);
        highlighted = {};
        return false;
    }
    // Example: a focused button closes its panel on Return. Nothing is selected now, but the last
    // frame's flag is still true, so the press is refused and returnOnMarker_ becomes false; the
    // later release is then refused too.
    const bool keysFree = !keysHeld && !(keysHeldBefore && Input::GetKeyDown(KeyCode::Return));
    const bool pressed = keysFree && Input::GetKeyDown(KeyCode::Return);
    if (Input::GetKeyDown(KeyCode::Return)) returnOnMarker_ = pressed;
    // The release of a Return whose press went to the interface is not the marker's either.
    const bool released = keysFree && returnOnMarker_ && Input::GetKeyUp(KeyCode::Return);
    // Cleared only after released has been worked out, since that line still needs the flag.
    if (Input::GetKeyUp(KeyCode::Return)) returnOnMarker_ = false;
    const bool held = keysFree && Input::GetKey(KeyCode::Return) && !pressed;
    marker->PointerOver(pressed, held, released, deltaTime);
    AskCard(*marker);
    return true;
}

void ActionMarkerInput::MoveHighlight(int step) {
    CityMapController* map = CityMapController::instance.Get();
    if (!map) {
        engine::Log::Warning("Map\tNo CityMapController to move the marker highlight in");
        return;
    }
    std::vector<CM_ActionMarker*> shown;
    for (const CityMapController::MarkerEntry& entry : map->actionmarkerInScene())
        if (CM_ActionMarker* marker = entry.second.Get(); marker && marker->IsVisible())
            shown.push_back(marker);
    if (shown.empty()) return;
    int index = -1;
    for (size_t i = 0; i < shown.size(); ++i)
        if (shown[i] == highlighted.Get()) index = static_cast<int>(i);
    const int count = static_cast<int>(shown.size());
    // Adding count before the second remainder keeps the index positive, because in C++ -1 % 3 is
    // -1. With three markers, 2 + 1 wraps to 0 and 0 - 1 wraps to 2. Without a current highlight,
    // Tab starts at the first marker and Shift+Tab at the last.
    const int next =
        index < 0 ? (step > 0 ? 0 : count - 1) : ((index + step) % count + count) % count;
    // The marker under the mouse is left too, as the pointer will not be read while the highlight
    // stands.
    Exit(highlighted.Get());
    Leave();
    highlighted = engine::Ref<CM_ActionMarker>(shown[static_cast<size_t>(next)]);
    if (MapCameraController* camera = MapCameraController::Instance.Get())
        camera->ZoomInAndFocus(shown[static_cast<size_t>(next)]->CamFocusForResultScreen());
    else
        engine::Log::Warning("Map\tNo MapCameraController to focus on the highlighted marker");
}
