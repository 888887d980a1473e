#include "support/PlanDriver.h"

#include <algorithm>
#include <optional>

#include "base/actions/ActionData.h"
#include "base/actions/ActionObject.h"
#include "citymap/CM_ActionMarker.h"
#include "citymap/CityMapController.h"
#include "citymap/DragAndDropItem.h"
#include "citymap/MapCameraController.h"
#include "citymap/UI_CityMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycaster.h"
#include "game/DataController.h"
#include "hq/HQ_HeadQuarterController.h"
#include "interface/InventoryItem.h"
#include "inventory/CM_InventoryController.h"
#include "memberpanel/CM_MemberButtonData.h"
#include "memberpanel/CM_MemberDisplayController.h"
#include "narrative/InkController.h"
#include "narrative/PressButton.h"
#include "planning/CM_ActionScreen.h"
#include "planning/CM_RecreationalScreen.h"
#include "planning/CM_UnlockActionScreen.h"
#include "support/CarefulChoices.h"
#include "support/ChoicesReady.h"
#include "ui/MissionCard.h"

namespace {

constexpr const char* kActionCard = "ChapterCanvas/ActionScreen/Holder/Card/";
constexpr const char* kRecreationalCard = "ChapterCanvas/RecreationalScreen/Holder/Card/";
constexpr const char* kGroupSlots = "GroupInventoryCanvas/GroupInventory/Root/Body/Slot";
constexpr int kMostTabs = 60;

std::string PathOf(const engine::GameObject& object) {
    std::string path = object.Name();
    for (engine::GameObject* p = object.Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
    return path;
}

std::string Selected() {
    engine::EventSystem* events = engine::EventSystem::Current();
    engine::GameObject* s = events ? events->CurrentSelectedGameObject() : nullptr;
    return s ? PathOf(*s) : std::string("(none)");
}

std::string ActionName(keys::ActionKey key) { return engine::Enum<keys::ActionKey>::Name(key); }

CM_MemberButtonData* BarButton(const MemberData& member) {
    CM_MemberDisplayController* bar = CM_MemberDisplayController::instance.Get();
    for (std::size_t i = 0; bar && i < bar->allMemberButtons.size(); ++i)
        if (CM_MemberButtonData* data = bar->ButtonData(i))
            if (data->memberData && data->memberData->charID == member.charID) return data;
    return nullptr;
}

bool Shown(const engine::Behaviour* screen) {
    return screen && screen->gameObject().ActiveInHierarchy();
}

bool CameraIdle() {
    MapCameraController* camera = MapCameraController::Instance.Get();
    return !camera || camera->state == MapCameraController::State::IDLE;
}

std::optional<engine::Vector2> CentreOf(const engine::GameObject& object) {
    auto* rect = object.GetComponent<engine::RectTransform>();
    if (!rect) return std::nullopt;
    engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    return engine::Vector2{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

}  // namespace

PlanDriver::PlanDriver(engine::headless::TestDriver& driver, std::uint32_t seed, Mode mode,
                       Strategy strategy)
    : driver_(driver), seed_(seed), mode_(mode), strategy_(strategy), random_(seed) {
    // The game's own draws follow the seed too, so the notes replay the same run.
    engine::Random::InitState(seed);
    Note("seed " + std::to_string(seed) + ", " + ModeName(mode) + ", " + StrategyName(strategy));
}

std::string PlanDriver::StrategyName(Strategy strategy) {
    return strategy == Strategy::Careful ? "careful" : "random";
}

std::string PlanDriver::ModeName(Mode mode) {
    switch (mode) {
        case Mode::Clicks:
            return "clicks";
        case Mode::Taps:
            return "taps";
        case Mode::Keys:
            return "keys";
    }
    return "?";
}

std::string PlanDriver::NotesSince(std::size_t first) const {
    std::string text;
    for (std::size_t i = first; i < notes_.size(); ++i) text += notes_[i] + "\n";
    return text;
}

void PlanDriver::Note(std::string line) {
    notes_.push_back((week_ > 0 ? "w" + std::to_string(week_) + " " : std::string()) +
                     std::move(line));
}

bool PlanDriver::Fail(std::string reason) {
    failure_ = reason;
    Note("FAILED: " + reason);
    return false;
}

int PlanDriver::Pick(int low, int high) {
    if (high <= low) return low;
    return std::uniform_int_distribution<int>(low, high)(random_);
}

bool PlanDriver::Reachable(const engine::GameObject& object) const {
    if (mode_ == Mode::Keys) return true;
    const auto at = driver_.ScreenPointOf(PathOf(object));
    if (!at) return false;
    const auto hits = engine::UiRaycaster::RaycastAll(*at);
    if (hits.empty() || !hits.front().gameObject.Get()) return false;
    for (engine::GameObject* o = hits.front().gameObject.Get(); o; o = o->Parent())
        if (o == &object) return true;
    return false;
}

bool PlanDriver::TabTo(std::string_view path) {
    for (int i = 0; i < kMostTabs && Selected() != path; ++i) {
        driver_.PressKey(engine::KeyCode::Tab);
        driver_.Step(2);
    }
    return Selected() == path;
}

bool PlanDriver::Press(std::string_view path) {
    if (lookout) lookout();
    bool pressed = false;
    switch (mode_) {
        case Mode::Clicks:
            pressed = driver_.Click(path);
            break;
        case Mode::Taps:
            pressed = driver_.Tap(path);
            break;
        case Mode::Keys:
            if (TabTo(path)) {
                driver_.PressKey(engine::KeyCode::Return);
                pressed = true;
            }
            break;
    }
    driver_.Step(2);
    Note("press " + std::string(path) + (pressed ? "" : " (not reached)"));
    return pressed;
}

bool PlanDriver::PressAt(engine::Vector2 point) {
    if (lookout) lookout();
    if (mode_ == Mode::Taps)
        driver_.TapAt(point);
    else
        driver_.ClickAt(point);
    driver_.Step();
    return true;
}

bool PlanDriver::DragBetween(engine::Vector2 from, engine::Vector2 to) {
    if (lookout) lookout();
    if (mode_ != Mode::Taps) {
        driver_.DragBetween(from, to, 6);
        driver_.Step(2);
        return true;
    }
    driver_.FingerDragBetween(from, to, 6);
    driver_.Step(2);
    return true;
}

bool PlanDriver::AnswerStory(InkController& runner, const std::function<bool()>& running,
                             int maxChoices) {
    for (int choice = 0; choice < maxChoices && running(); ++choice) {
        if (!driver_.RunUntil([&] { return !running() || ChoicesReady(runner); }, 3000))
            return Fail("the story offered no choice to press");
        if (!running()) break;
        driver_.AdvanceSeconds(0.6);
        const std::size_t offered = runner.choiceButtons.size();
        const int index = Pick(0, static_cast<int>(offered) - 1);
        PressButton* button = runner.choiceButtons[static_cast<std::size_t>(index)].Get();
        if (!button) return Fail("a story choice vanished before its press");
        const std::string name = button->gameObject().Name();
        if (mode_ == Mode::Keys) {
            if (!TabTo(PathOf(button->gameObject())))
                return Fail("Tab never reached the story choice " + name);
            driver_.PressKey(engine::KeyCode::Return);
        } else {
            const auto at = CentreOf(button->gameObject());
            if (!at) return Fail("the story choice " + name + " has no place on screen");
            PressAt(*at);
        }
        driver_.Step();
        Note("story choice " + std::to_string(index + 1) + " of " + std::to_string(offered) + ": " +
             name);
    }
    return running() ? Fail("the story did not end after its choices") : true;
}

bool PlanDriver::AnswerMeeting() {
    HQ_HeadQuarterController* hq = HQ_HeadQuarterController::Current();
    if (!hq || !hq->InkActive() || !hq->inkSequence) return true;
    Note("the weekly meeting");
    return AnswerStory(*hq->inkSequence.Get(), [hq] { return hq->InkActive(); });
}

bool PlanDriver::CloseExcess() {
    UI_CityMap* map = UI_CityMap::instance.Get();
    if (!map || !Shown(map->Inventory_Excess.Get())) return true;
    const bool keep = Chance(50);
    Press(keep ? "GroupInventoryCanvas/ExcessWindow/Card/Tools/Push"
               : "GroupInventoryCanvas/ExcessWindow/Card/Tools/TrashAll");
    if (Shown(map->Inventory_Excess.Get()) && keep) {
        // What found no room in the group's inventory stays; the rest is let go.
        Press("GroupInventoryCanvas/ExcessWindow/Card/Tools/TrashAll");
    }
    return Shown(map->Inventory_Excess.Get()) ? Fail("the excess window stayed open") : true;
}

bool PlanDriver::PlanWeek() {
    failure_.clear();
    if (const DataController* run = DataController::instance.Get()) {
        week_ = run->week;
        Note(engine::Enum<GameSystemData::Chapter>::Name(run->gameSystemData.gameChapter) +
             ", morale " + std::to_string(run->gameSystemData.morale) + ", supporters " +
             std::to_string(run->gameSystemData.Supporter()) + ", group heat " +
             std::to_string(run->groupHeat));
    }
    if (!driver_.RunUntil([] { return CityMapController::instance.Get() != nullptr; }, 120))
        return Fail("no chapter scene to plan in");
    driver_.Step(2);
    if (CityMapController::instance->newsPaperVisible && !Press("ChapterCanvas/NewsPaper/Continue"))
        return Fail("the newspaper could not be closed");
    if (!AnswerMeeting()) return false;
    if (!Press("ChapterCanvas/Headquarter/ToCityMap"))
        return Fail("the headquarters did not lead to the map");
    driver_.AdvanceSeconds(1.2);
    if (!CityMapController::MapVisible()) return Fail("the map did not show");
    if (!CloseExcess()) return false;
    if (!PlanOnMap()) return false;
    if (!Press("ChapterCanvas/MapInterface/Calendar")) return Fail("the calendar was not reached");
    if (!Press("ChapterCanvas/EndTurn/Card/Confirm"))
        return Fail("the end-turn card did not confirm");
    return true;
}

std::vector<PlanDriver::MemberRef> PlanDriver::FreeMembers(bool takeFromOthers) const {
    std::vector<MemberRef> free;
    DataController* run = DataController::instance.Get();
    if (!run) return free;
    for (const MemberRef& member : run->allMemberData) {
        if (!member || !member->IsMemberActive() || member->IsMemberInjured()) continue;
        ActionObject* current = member->GetCurrentActionObject();
        const bool idle = member->currentActionKey == keys::ActionKey::NONE && !current;
        const bool movable = current && current->actionStartedThisWeek && takeFromOthers;
        if (!idle && !movable) continue;
        CM_MemberButtonData* button = BarButton(*member);
        auto* item = button ? button->GetComponent<DragAndDropItem>() : nullptr;
        if (item && item->Enabled() && Reachable(button->gameObject())) free.push_back(member);
    }
    return free;
}

std::string PlanDriver::CoverOf(const CM_ActionMarker& marker) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return "(no camera)";
    const auto hits = engine::UiRaycaster::RaycastAll(HeadOf(marker));
    if (hits.empty()) return {};
    engine::GameObject* front = hits.front().gameObject.Get();
    if (!front) return "(gone)";
    // The marker's own sign answers the press like the marker.
    for (engine::GameObject* o = front; o; o = o->Parent())
        if (o == &marker.gameObject()) return {};
    return PathOf(*front);
}

engine::Vector2 PlanDriver::HeadOf(const CM_ActionMarker& marker) {
    engine::Camera* camera = engine::Camera::Main();
    const engine::Vector3 head = marker.transform().Position() + engine::Vector3{0, 0.75f, 0};
    const engine::Vector3 screen = camera ? camera->WorldToScreenPoint(head) : head;
    return {screen.x, screen.y};
}

bool PlanDriver::OpenMarker(CM_ActionMarker& marker) {
    // The first press on a far marker only zooms onto it; an action's first opening is
    // announced by the unlock card, which a press on its button closes.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const CM_UnlockActionScreen* card = CM_UnlockActionScreen::instance.Get();
        if (card && card->IsVisible()) {
            Note("the unlock card announces " + ActionName(marker.actionKey));
            if (!Press("ChapterCanvas/UnlockActionScreen/Holder/Card/Close"))
                return Fail("the unlock card did not close");
            driver_.Step(2);
            if (card->IsVisible()) return Fail("the unlock card stayed after its close");
        }
        if (CM_RecreationalScreen::MissionScreenIsVisible() || attempt == 2) break;
        if (!engine::Camera::Main()) return Fail("the map has no camera");
        // A marker under the bar or a panel is not pressed through it, as a player could not.
        const std::string cover = CoverOf(marker);
        if (!cover.empty()) {
            Note(ActionName(marker.actionKey) + " lies under " + cover);
            break;
        }
        PressAt(HeadOf(marker));
        driver_.RunUntil(CameraIdle, 300);
        driver_.Step(2);
    }
    return true;
}

bool PlanDriver::PlaceMember(CM_ActionScreen& screen, const MemberRef& member, int slot) {
    CM_MemberButtonData* button = BarButton(*member);
    if (!button) return Fail("no bar button for " + member->fullName());
    const std::string from = PathOf(button->gameObject());
    const std::string to = std::string(kActionCard) + "MemberSlots/Slot" + std::to_string(slot + 1);
    // The card that announces an unlocked action rests over the slots for a few seconds; a
    // player waits for it to slide out before dropping on them.
    const bool waited = driver_.RunUntil(
        [] {
            for (MissionCard* card : engine::FindObjectsOfType<MissionCard>())
                if (card->Visible()) return false;
            return true;
        },
        400);
    if (!waited) Note("a mission card stayed over the slots");
    if (mode_ == Mode::Keys) {
        // The keys put a member in the first free slot, whichever the player had in mind.
        if (!TabTo(from)) return Fail("Tab never reached " + from);
        driver_.PressKey(engine::KeyCode::Return);
        driver_.Step(2);
    } else {
        const auto start = driver_.ScreenPointOf(from);
        const auto end = driver_.ScreenPointOf(to);
        if (!start || !end) return Fail("no place on screen for " + from + " or " + to);
        DragBetween(*start, *end);
    }
    const bool placed = std::find(screen.slotMembers.begin(), screen.slotMembers.end(), member) !=
                        screen.slotMembers.end();
    Note("member " + std::to_string(member->charID) + " to slot " + std::to_string(slot + 1) +
         (placed ? "" : " (refused)"));
    if (placed) return true;
    std::string front = "(nothing)";
    if (const auto at = driver_.ScreenPointOf(to)) {
        const auto hits = engine::UiRaycaster::RaycastAll(*at);
        if (!hits.empty() && hits.front().gameObject.Get())
            front = PathOf(*hits.front().gameObject.Get());
    }
    std::string grabbed = "(nothing)";
    if (const auto at = driver_.ScreenPointOf(from)) {
        const auto hits = engine::UiRaycaster::RaycastAll(*at);
        if (!hits.empty() && hits.front().gameObject.Get())
            grabbed = PathOf(*hits.front().gameObject.Get());
    }
    return Fail(member->fullName() + " did not land in a slot from " + from +
                " (in front: " + grabbed + "); in front of the slot: " + front);
}

void PlanDriver::PackHelpfulItems(CM_ActionScreen& screen, const ActionData& data) {
    CM_InventoryController* panel = CM_InventoryController::instance.Get();
    ActionObject* action = screen.currentActionObject.Get();
    if (!panel || !action || mode_ == Mode::Keys) return;
    for (std::size_t i = 0; i < panel->inventoryItems.size(); ++i) {
        InventoryItem* widget = panel->inventoryItems[i].Get();
        if (!widget || widget->itemAmount <= 0 || widget->itemKey == data.gainedItem) continue;
        // Mostly what helps the action; now and then something else, as a player tries out. The
        // careful player packs whatever helps and nothing else.
        const bool helps = data.EffectiveExceptSavingThrow(widget->itemKey);
        if (strategy_ == Strategy::Careful ? !helps : !Chance(helps ? 50 : 10)) continue;
        const ItemData::ItemKey key = widget->itemKey;
        const int before = action->missionInventory.Count(key);
        const auto from = driver_.ScreenPointOf(kGroupSlots + std::to_string(i));
        const auto to = driver_.ScreenPointOf(std::string(kActionCard) + "MissionInventory");
        if (!from || !to) continue;
        DragBetween(*from, *to);
        Note("item " + engine::Enum<ItemData::ItemKey>::Name(key) + " dragged to the mission, " +
             std::to_string(action->missionInventory.Count(key) - before) + " packed");
    }
}

bool PlanDriver::LeaveScreen(const std::string& card, bool canStart) {
    const int roll = Pick(1, 100);
    std::string button = roll <= 10 ? "Cancel" : roll <= 20 ? "NeutralClose" : "Assign";
    if (button == "Assign" && !canStart) button = Chance(50) ? "Cancel" : "NeutralClose";
    return LeaveScreenBy(card, button);
}

bool PlanDriver::LeaveScreenBy(const std::string& card, const std::string& button) {
    std::string front = "(nothing)";
    if (const auto at = driver_.ScreenPointOf(card + button)) {
        const auto hits = engine::UiRaycaster::RaycastAll(*at);
        if (!hits.empty() && hits.front().gameObject.Get())
            front = PathOf(*hits.front().gameObject.Get());
    }
    if (!Press(card + button)) return Fail("the action screen's " + button + " was not reached");
    driver_.Step(2);
    if (CM_RecreationalScreen::MissionScreenIsVisible()) {
        const CM_ActionScreen* action = CM_ActionScreen::Instance.Get();
        const auto* other =
            UI_CityMap::instance
                ? dynamic_cast<CM_RecreationalScreen*>(UI_CityMap::instance->Recreational.Get())
                : nullptr;
        return Fail("the action screen stayed open after " + button +
                    " (screens shown: " + std::to_string(action && action->IsVisible()) + "/" +
                    std::to_string(other && other->IsVisible()) + ", counted " +
                    std::to_string(CM_RecreationalScreen::inUseCounter) +
                    "; in front of it: " + front + ")");
    }
    return true;
}

bool PlanDriver::PlanNormal(CM_ActionScreen& screen, const ActionData& data) {
    // The glossary and the inventory slide in beside the screen and may cover the bar's end;
    // members are picked from who can still be reached once they are in place.
    driver_.AdvanceSeconds(0.6);
    const bool steal = Chance(15);
    std::vector<MemberRef> free = FreeMembers(steal);
    std::shuffle(free.begin(), free.end(), random_);
    const int most = std::min<int>(CM_ActionScreen::kSlotCount, static_cast<int>(free.size()));
    if (screen.interactable && most >= std::max(data.minMember, 1)) {
        const int wanted = Pick(std::max(data.minMember, 1), most);
        Note(ActionName(data.actionKey) + ": " + std::to_string(wanted) + " of " +
             std::to_string(free.size()) + " free members" + (steal ? ", others' too" : ""));
        for (int placed = 0; placed < wanted; ++placed) {
            const int slot = screen.FirstFreeSlot();
            if (slot < 0) break;
            if (!PlaceMember(screen, free[static_cast<std::size_t>(placed)], slot)) return false;
        }
        PackHelpfulItems(screen, data);
    } else {
        Note(ActionName(data.actionKey) + " cannot be done now");
    }
    engine::Button* start = screen.startButton.Get();
    return LeaveScreen(kActionCard,
                       start && start->Interactable() && Reachable(start->gameObject()));
}

bool PlanDriver::PlanOnMap() {
    if (strategy_ == Strategy::Careful) return PlanCarefully();
    CityMapController* map = CityMapController::instance.Get();
    if (!map) return Fail("no map to plan on");
    const int attempts = Chance(10) ? 0 : Pick(1, 4);
    for (int attempt = 0; attempt < attempts; ++attempt) {
        std::vector<CM_ActionMarker*> normal, special;
        for (const auto& [key, marker] : map->actionmarkerInScene()) {
            if (!marker || !marker->IsVisible() || !marker->actionData) continue;
            const bool other = CM_RecreationalScreen::IsRecreational(*marker->actionData) ||
                               CM_RecreationalScreen::IsLeader(*marker->actionData);
            (other ? special : normal).push_back(marker.Get());
        }
        const bool pickSpecial = !special.empty() && (normal.empty() || Chance(15));
        std::vector<CM_ActionMarker*>& from = pickSpecial ? special : normal;
        if (from.empty()) break;
        CM_ActionMarker& marker = *from[static_cast<std::size_t>(Pick(0, from.size() - 1))];
        Note("open " + ActionName(marker.actionKey));
        if (!OpenMarker(marker)) return false;
        CM_ActionScreen* action = CM_ActionScreen::Instance.Get();
        auto* recreational =
            dynamic_cast<CM_RecreationalScreen*>(UI_CityMap::instance->Recreational.Get());
        if (action && action->IsVisible() && action->currentActionData) {
            if (!PlanNormal(*action, *action->currentActionData)) return false;
        } else if (recreational && recreational->IsVisible()) {
            engine::Button* start = recreational->startButton.Get();
            if (!LeaveScreen(kRecreationalCard,
                             start && start->Interactable() && Reachable(start->gameObject())))
                return false;
        } else {
            Note(ActionName(marker.actionKey) + " opened no action screen");
        }
    }
    return true;
}

bool PlanDriver::StartSpecial(CM_ActionMarker& marker, bool& started) {
    started = false;
    Note("open " + ActionName(marker.actionKey));
    if (!OpenMarker(marker)) return false;
    auto* screen = dynamic_cast<CM_RecreationalScreen*>(UI_CityMap::instance->Recreational.Get());
    if (!screen || !screen->IsVisible()) {
        Note(ActionName(marker.actionKey) + " opened no screen of its own");
        return true;
    }
    engine::Button* start = screen->startButton.Get();
    started = start && start->Interactable() && Reachable(start->gameObject());
    return LeaveScreenBy(kRecreationalCard, started ? "Assign" : "Cancel");
}

bool PlanDriver::PlanCarefulAction(CM_ActionScreen& screen, const ActionData& data, bool& started) {
    started = false;
    // As in a random plan, the fold-outs beside the screen settle first.
    driver_.AdvanceSeconds(0.6);
    const std::vector<MemberRef> team = CarefulChoices::Team(data, FreeMembers(false));
    if (screen.interactable && !team.empty()) {
        Note(ActionName(data.actionKey) + ": a team of " + std::to_string(team.size()));
        for (const MemberRef& member : team) {
            const int slot = screen.FirstFreeSlot();
            if (slot < 0) break;
            if (!PlaceMember(screen, member, slot)) return false;
        }
        PackHelpfulItems(screen, data);
    } else {
        Note(ActionName(data.actionKey) + ": nobody fit for it");
    }
    engine::Button* start = screen.startButton.Get();
    started = !team.empty() && start && start->Interactable() && Reachable(start->gameObject());
    return LeaveScreenBy(kActionCard, started ? "Assign" : "Cancel");
}

bool PlanDriver::PlanCarefully() {
    CityMapController* map = CityMapController::instance.Get();
    const DataController* run = DataController::instance.Get();
    if (!map || !run) return Fail("no map to plan on");
    std::vector<std::pair<int, CM_ActionMarker*>> ranked, recreations;
    for (const auto& [key, marker] : map->actionmarkerInScene()) {
        if (!marker || !marker->IsVisible() || !marker->actionData) continue;
        const ActionData& data = *marker->actionData;
        // An action still under way from an earlier week is left to finish.
        const ActionObject* running = nullptr;
        for (const auto& child : run->gameObject().Children())
            if (auto* action = child->GetComponent<ActionObject>())
                if (action->actionKey == key && !child->IsBeingDestroyed()) running = action;
        if (running && !running->actionStartedThisWeek) continue;
        if (CM_RecreationalScreen::IsRecreational(data))
            recreations.emplace_back(data.moralInfluence - data.mission_risk, marker.Get());
        else
            ranked.emplace_back(CarefulChoices::Worth(*run, data), marker.Get());
    }
    const auto best = [](const auto& a, const auto& b) { return a.first > b.first; };
    std::stable_sort(recreations.begin(), recreations.end(), best);
    std::stable_sort(ranked.begin(), ranked.end(), best);
    if (CarefulChoices::WantsRecreation(*run)) {
        Note("morale " + std::to_string(run->gameSystemData.morale) + ": the group needs a rest");
        // The liveliest recreation the group can afford.
        for (const auto& [lift, marker] : recreations) {
            bool started = false;
            if (!StartSpecial(*marker, started)) return false;
            if (started) return true;
        }
    }
    int planned = 0;
    for (const auto& [worth, marker] : ranked) {
        if (worth <= 0 || planned >= CarefulChoices::MostActions(*run)) break;
        if (FreeMembers(false).empty()) break;
        bool started = false;
        if (CM_RecreationalScreen::IsLeader(*marker->actionData)) {
            if (!StartSpecial(*marker, started)) return false;
        } else {
            Note("open " + ActionName(marker->actionKey) + ", worth " + std::to_string(worth));
            if (!OpenMarker(*marker)) return false;
            CM_ActionScreen* screen = CM_ActionScreen::Instance.Get();
            if (screen && screen->IsVisible() && screen->currentActionData) {
                if (!PlanCarefulAction(*screen, *screen->currentActionData, started)) return false;
            } else {
                Note(ActionName(marker->actionKey) + " opened no action screen");
            }
        }
        if (started) ++planned;
    }
    return true;
}
