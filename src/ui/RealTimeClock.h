#pragma once

#include <chrono>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// The pause menu's clock face: hands that show the device's local time, moved once a second.
class RealTimeClock : public engine::Behaviour {
public:
    using TimeSource = std::function<std::chrono::system_clock::time_point()>;

    int hour = 0;
    int minute = 0;
    int second = 0;
    engine::Ref<engine::GameObject> hourHand;
    engine::Ref<engine::GameObject> minuteHand;
    bool fixedHour = false;
    bool useSystemTime = true;
    float nextTick = 0;

    // Where "now" comes from; the system clock unless a test sets another. Null restores it.
    static void SetTimeSource(TimeSource source);
    // Turns the hands to the clock's hour, minute and second.
    void SetHands();

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Tick();
};
