#include "engine/backend/headless/HeadlessPlatform.h"

#include "engine/core/Log.h"

namespace engine::headless {

void HeadlessPlatform::PollInput() {
    if (inputHook_) inputHook_();
    std::vector<std::function<void()>> events;
    events.swap(pendingInput_);
    for (auto& e : events) e();
}

void HeadlessPlatform::Render() {
    if (renderHook_) renderHook_();
}

void HeadlessPlatform::OpenURL(std::string_view url) {
    openedUrls_.emplace_back(url);
    Log::Info("Application\tOpenURL " + std::string(url) + " (headless, not opened)");
}

}  // namespace engine::headless
