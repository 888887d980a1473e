#include "ui/RealTimeClock.h"

#include <ctime>

#include "engine/core/Time.h"

namespace {

RealTimeClock::TimeSource& Source() {
    static RealTimeClock::TimeSource source;
    return source;
}

std::tm LocalTime() {
    const auto now = Source() ? Source()() : std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

}  // namespace

void RealTimeClock::SetTimeSource(TimeSource source) { Source() = std::move(source); }

void RealTimeClock::OnEnable() {
    if (useSystemTime) Tick();
}

void RealTimeClock::Update() {
    if (useSystemTime && engine::Time::unscaledTime() > nextTick) Tick();
}

void RealTimeClock::Tick() {
    nextTick = engine::Time::unscaledTime() + 1;
    const std::tm local = LocalTime();
    minute = local.tm_min;
    second = local.tm_sec;
    if (!fixedHour) hour = local.tm_hour > 12 ? local.tm_hour - 12 : local.tm_hour;
    SetHands();
}

void RealTimeClock::SetHands() {
    if (engine::GameObject* hand = hourHand.Get())
        hand->transform().SetLocalRotation(-360.f * (hour + minute / 60.f) / 12.f);
    if (engine::GameObject* hand = minuteHand.Get())
        hand->transform().SetLocalRotation(-360.f * (minute + second / 60.f) / 60.f);
}
