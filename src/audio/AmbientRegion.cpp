#include "audio/AmbientRegion.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void AmbientRegion::SetVariationToDefault() {
    values.minPitch = 0.95f;
    values.maxPitch = 1.05f;
    values.minTimeBetween = 1;
    values.maxTimeBetween = 15;
    values.minVolume = 0.9f;
    values.maxVolume = 1;
}

std::string AmbientRegion::Origin() const {
    return gameObject().scene().Name() + ":" + gameObject().Name();
}

void AmbientRegion::OnEnable() {
    if (AmbientManager* manager = AmbientManager::instance.Get()) {
        manager->ActivateRegion(this);
    } else {
        engine::Log::Warning("AmbientManager is null");
    }
}

void AmbientRegion::OnDisable() {
    if (AmbientManager* manager = AmbientManager::instance.Get()) manager->DeactivateRegion(this);
}
