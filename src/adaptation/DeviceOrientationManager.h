#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/input/DeviceOrientation.h"

// Tells whoever listens when the device is turned; face up and face down count as turns.
class DeviceOrientationManager : public engine::Behaviour {
public:
    static inline engine::StaticEvent<engine::DeviceOrientation> OnDeviceOrientationChanged;

    static engine::DeviceOrientation CurrentOrientation() { return currentOrientation; }
    static void SetCurrentOrientation(engine::DeviceOrientation orientation);

protected:
    void Awake() override;
    void Update() override;

private:
    static inline engine::DeviceOrientation currentOrientation = engine::DeviceOrientation::Unknown;
};
