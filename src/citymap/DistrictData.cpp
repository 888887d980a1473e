#include "citymap/DistrictData.h"

#include "citymap/DistrictController.h"
#include "citymap/VOVER_Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/VectorRenderer.h"

namespace {

engine::VectorRenderer* FirstVectorRendererBelow(engine::GameObject& object) {
    for (engine::VectorRenderer* renderer :
         object.GetComponentsInChildren<engine::VectorRenderer>(true))
        if (&renderer->gameObject() != &object) return renderer;
    return nullptr;
}

}  // namespace

void DistrictData::Awake() {
    if (!usedOnMap) return;
    DistrictController* districts = DistrictController::Current();
    if (!districts) {
        engine::Log::Warning("District\tNo district controller for " +
                             std::string(engine::Enum<DistrictKey>::Name(districtKey)) + "\n");
        return;
    }
    bound_ = true;
    if (changeData()) UpdateVisualisation();
    districts->RegisterOnMap(*this);
}

void DistrictData::OnDestroy() {
    if (DistrictController* districts = DistrictController::Current())
        districts->UnregisterFromMap(*this);
}

DistrictThreatChangeData* DistrictData::changeData() const {
    if (!bound_) return nullptr;
    DistrictController* districts = DistrictController::Current();
    return districts ? districts->FindRecord(districtKey) : nullptr;
}

void DistrictData::UpdateVisualisation() {
    const DistrictThreatChangeData* record = changeData();
    if (!record) return;
    for (size_t i = 0; i < threatIndicators.size(); ++i)
        if (engine::GameObject* indicator = threatIndicators[i].Get())
            indicator->SetActive(static_cast<int>(i) < record->currentThreatLevel);
    const VOVER_Color* palette = VOVER_Color::instance.Get();
    engine::GameObject* area = mapObject.Get();
    if (!palette || !area) return;
    if (auto* renderer = area->GetComponent<engine::VectorRenderer>())
        renderer->SetColor(palette->DistrictThreatColor(record->currentThreatLevel));
}

void DistrictData::Colorise(engine::Color color, bool threatMax) {
    if (engine::GameObject* area = mapObject.Get())
        if (auto* renderer = area->GetComponent<engine::VectorRenderer>())
            renderer->SetColor(color);
    for (const auto& ref : threatIndicators) {
        engine::GameObject* indicator = ref.Get();
        if (!indicator) continue;
        if (threatMax) indicator->SetActive(true);
        if (engine::VectorRenderer* renderer = FirstVectorRendererBelow(*indicator))
            renderer->SetColor(color);
    }
}

void DistrictData::Decolorise() {
    Colorise(engine::Color::White(), false);
    UpdateVisualisation();
}
