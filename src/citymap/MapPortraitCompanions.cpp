#include "citymap/MapPortraitCompanions.h"

#include "base/actions/ActionObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "members/PortraitContainer.h"

void DisplayCharacterOnCityMap::FillMemberPortraits(
    const std::vector<std::shared_ptr<MemberData>>& members) {
    for (size_t i = 0; i < portraitParents.size(); ++i) {
        engine::GameObject* slot = portraitParents[i].Get();
        if (!slot) continue;
        const bool used = i < members.size() && members[i];
        slot->SetActive(used);
        if (!used) continue;
        if (auto* portrait = slot->GetComponentInChildren<PortraitContainer>(true))
            portrait->Fill(members[i]->portraitDataSVG, false);
    }
}

void DisplayCharacterOnCityMap::UpdatePortraitContainer(const ActionObject* actionObject) {
    if (actionObject)
        FillMemberPortraits(actionObject->involvedMember);
    else
        ClearActionMarkerMemberPortraits();
}

void DisplayCharacterOnCityMap::UpdatePortraitContainerLocationMarker() {
    placeCharacterPortraitsOnCitymap* place = nullptr;
    for (engine::Transform* t = transform().Parent(); t && !place; t = t->Parent())
        place = t->gameObject().GetComponent<placeCharacterPortraitsOnCitymap>();
    engine::GameObject* world = place ? place->WorldObject.Get() : nullptr;
    if (!world) {
        engine::Log::Info("++++++ NO LOCATION MARKER OBJECT FOUND");
        return;
    }
    const std::vector<ActionObject*> actions = engine::FindObjectsOfType<ActionObject>(true);
    std::vector<std::shared_ptr<MemberData>> members;
    for (CM_ActionButton* button : world->GetComponentsInChildren<CM_ActionButton>(true))
        for (ActionObject* action : actions)
            if (action->actionKey == button->m_Action)
                members.insert(members.end(), action->involvedMember.begin(),
                               action->involvedMember.end());
    FillMemberPortraits(members);
}

void DisplayCharacterOnCityMap::ClearActionMarkerMemberPortraits() {
    for (const engine::Ref<engine::GameObject>& slot : portraitParents)
        if (engine::GameObject* object = slot.Get()) object->SetActive(false);
}

void placeCharacterPortraitsOnCitymap::Start() {
    engine::GameObject* world = WorldObject.Get();
    engine::RectTransform* element = UI_Element.Get();
    engine::Camera* camera = engine::Camera::Main();
    if (!world || !element || !camera) return;
    const engine::Vector3 position = world->transform().Position();
    const engine::Vector3 point = camera->WorldToViewportPoint({position.x, position.y, 0});
    element->SetAnchors({point.x, point.y}, {point.x, point.y});
}
