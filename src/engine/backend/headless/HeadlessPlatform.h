#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Platform.h"

namespace engine::headless {

// A platform with a simulated clock and no device: frames take no real time, input arrives
// only when injected, and nothing is drawn unless a renderer is attached.
class HeadlessPlatform : public Platform {
public:
    void PollInput() override;
    void Render() override;
    double Now() override { return now_; }
    void OpenURL(std::string_view url) override;
    std::string SystemLanguage() override { return systemLanguage_; }

    void Advance(double seconds) { now_ += seconds; }
    void SetSystemLanguage(std::string locale) { systemLanguage_ = std::move(locale); }
    // Runs at the start of the next frame, in injection order.
    void InjectInput(std::function<void()> event) { pendingInput_.push_back(std::move(event)); }
    // Drawing hooks for a later renderer (screenshots); run after LateUpdate.
    void SetRenderHook(std::function<void()> hook) { renderHook_ = std::move(hook); }
    // Input hook for an input module that polls its own state each frame.
    void SetInputHook(std::function<void()> hook) { inputHook_ = std::move(hook); }

    const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }

private:
    double now_ = 0;
    std::string systemLanguage_ = "en_US.UTF-8";
    std::vector<std::function<void()>> pendingInput_;
    std::function<void()> renderHook_;
    std::function<void()> inputHook_;
    std::vector<std::string> openedUrls_;
};

}  // namespace engine::headless
