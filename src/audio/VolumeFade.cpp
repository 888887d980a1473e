#include "audio/VolumeFade.h"

#include <cmath>

#include "engine/core/Time.h"

engine::Routine FadeVolume(engine::Ref<engine::AudioSource> source, float target,
                           float secondsPerUnit) {
    if (!source) co_return;
    const float start = source->Volume();
    const float difference = target - start;
    const float needed = std::abs(difference) * secondsPerUnit;
    float elapsed = engine::Time::deltaTime();
    while (elapsed < needed) {
        const float t = elapsed / needed;
        source->SetVolume(start + difference * t * t * (3 - 2 * t));
        co_await engine::NextFrame();
        if (!source) co_return;
        elapsed += engine::Time::deltaTime();
    }
    source->SetVolume(target);
}
