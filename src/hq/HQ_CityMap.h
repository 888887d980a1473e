#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class DataController;

// The city-map view: entering it starts the map, shows the member bar, warns once a scene of
// hideouts about to run out of supplies and calls the map's tutorials.
class HQ_CityMap : public engine::Behaviour {
public:
    engine::Ref<DataController> dataController;
    bool first = true;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void WarnAboutHungryHideouts();
};
