/*
 * Polls the device's orientation on waking and every update, and raises the event only on a
 * change.
 */
#include "adaptation/DeviceOrientationManager.h"

#include "engine/input/Input.h"

void DeviceOrientationManager::SetCurrentOrientation(engine::DeviceOrientation orientation) {
    if (orientation == currentOrientation) return;
    // Stored first, so listeners already read the new orientation.
    currentOrientation = orientation;
    OnDeviceOrientationChanged.Raise(orientation);
}

void DeviceOrientationManager::Awake() {
    SetCurrentOrientation(engine::Input::deviceOrientation());
}

void DeviceOrientationManager::Update() {
    SetCurrentOrientation(engine::Input::deviceOrientation());
}
