#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<Resolution>& List() {
    static std::vector<Resolution> list;
    return list;
}

std::function<void(int, int, bool)>& ApplyHook() {
    static std::function<void(int, int, bool)> hook;
    return hook;
}

}  // namespace

Rect Screen::SafeArea() {
    if (hasSafeArea_) return safeArea_;
    return {0, 0, static_cast<float>(width_), static_cast<float>(height_)};
}

const std::vector<Resolution>& Screen::Resolutions() {
    if (List().empty()) {
        static std::vector<Resolution> current;
        current = {CurrentResolution()};
        return current;
    }
    return List();
}

void Screen::SetFullScreen(bool fullScreen) { SetResolution(width_, height_, fullScreen); }

void Screen::SetResolution(int width, int height, bool fullScreen) {
    if (width <= 0 || height <= 0) return;
    fullScreen_ = fullScreen;
    if (ApplyHook()) {
        ApplyHook()(width, height, fullScreen);
    } else {
        width_ = width;
        height_ = height;
    }
}

void Screen::ReportSize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

void Screen::ReportSafeArea(Rect area) {
    safeArea_ = area;
    hasSafeArea_ = true;
}

void Screen::ReportResolutions(std::vector<Resolution> list) { List() = std::move(list); }

void Screen::SetApplyHook(std::function<void(int, int, bool)> hook) {
    ApplyHook() = std::move(hook);
}

void Screen::Reset() {
    width_ = 1920;
    height_ = 1080;
    refreshRate_ = 60;
    dpi_ = 96;
    fullScreen_ = false;
    hasSafeArea_ = false;
    orientation_ = ScreenOrientation::LandscapeLeft;
    List().clear();
}

}  // namespace engine
