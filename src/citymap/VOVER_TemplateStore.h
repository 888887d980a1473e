#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

// The long-lived holder of shared object templates, by the names they are registered under.
class VOVER_TemplateStore : public engine::Behaviour {
public:
    static inline engine::Ref<VOVER_TemplateStore> instance;

    static constexpr const char* kHideoutMarker = "LocationMarker_Hideout";
    static constexpr const char* kWorkshopMarker = "LocationMarker_Workshop";

    std::string locationmarkerHideout = kHideoutMarker;
    std::string locationmarkerWorkshop = kWorkshopMarker;

    // Registers the two location-marker templates (a pin-less round sign).
    static void RegisterTemplates();

protected:
    void Awake() override;
    void OnDestroy() override;
};
