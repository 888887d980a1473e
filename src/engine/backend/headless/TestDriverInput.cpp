#include <string>

#include "engine/backend/headless/TestDriver.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::headless {

std::optional<Vector2> TestDriver::ScreenPointOf(std::string_view path) const {
    GameObject* o = Find(path);
    if (!o) {
        Log::Error("TestDriver: no object at " + std::string(path));
        return std::nullopt;
    }
    Canvas::UpdateAll();
    if (auto* rt = dynamic_cast<RectTransform*>(&o->transform())) {
        Canvas* canvas = o->GetComponentInParent<Canvas>(true);
        const Camera* camera = canvas ? canvas->EventCamera() : nullptr;
        return RectTransformUtility::ScreenRect(*rt, camera).center();
    }
    if (auto* c = o->GetComponent<Collider2D>(); c && Camera::Main())
        return Vector2(Camera::Main()->WorldToScreenPoint(c->GetBounds().center));
    Log::Error("TestDriver: " + std::string(path) +
               " is neither an interface element nor a world collider");
    return std::nullopt;
}

void TestDriver::MoveMouse(Vector2 screen) {
    platform_.InjectInput([screen] { Input::ReportMousePosition(screen); });
    Step();
}

void TestDriver::MouseButton(int button, bool down) {
    platform_.InjectInput([button, down] { Input::ReportMouseButton(button, down); });
    Step();
}

void TestDriver::Scroll(Vector2 delta) {
    platform_.InjectInput([delta] { Input::ReportScroll(delta); });
    Step();
}

void TestDriver::ClickAt(Vector2 screen, int button) {
    MoveMouse(screen);
    MouseButton(button, true);
    MouseButton(button, false);
}

bool TestDriver::Click(std::string_view path, int button) {
    auto at = ScreenPointOf(path);
    if (!at) return false;
    ClickAt(*at, button);
    return true;
}

void TestDriver::DragBetween(Vector2 from, Vector2 to, int moveFrames) {
    MoveMouse(from);
    MouseButton(0, true);
    moveFrames = moveFrames < 1 ? 1 : moveFrames;
    for (int i = 1; i <= moveFrames; ++i)
        MoveMouse(from + (to - from) * (static_cast<float>(i) / moveFrames));
    MouseButton(0, false);
}

bool TestDriver::Drag(std::string_view fromPath, std::string_view toPath, int moveFrames) {
    auto from = ScreenPointOf(fromPath);
    auto to = ScreenPointOf(toPath);
    if (!from || !to) return false;
    DragBetween(*from, *to, moveFrames);
    return true;
}

void TestDriver::FingerDragBetween(Vector2 from, Vector2 to, int moveFrames, int fingerId) {
    platform_.InjectInput(
        [from, fingerId] { Input::ReportTouch(fingerId, TouchPhase::Began, from); });
    Step();
    moveFrames = moveFrames < 1 ? 1 : moveFrames;
    for (int i = 1; i <= moveFrames; ++i) {
        const Vector2 at = from + (to - from) * (static_cast<float>(i) / moveFrames);
        platform_.InjectInput(
            [at, fingerId] { Input::ReportTouch(fingerId, TouchPhase::Moved, at); });
        Step();
    }
    platform_.InjectInput([to, fingerId] { Input::ReportTouch(fingerId, TouchPhase::Ended, to); });
    Step();
}

bool TestDriver::FingerDrag(std::string_view fromPath, std::string_view toPath, int moveFrames) {
    auto from = ScreenPointOf(fromPath);
    auto to = ScreenPointOf(toPath);
    if (!from || !to) return false;
    FingerDragBetween(*from, *to, moveFrames);
    return true;
}

void TestDriver::TapAt(Vector2 screen, int fingerId) {
    platform_.InjectInput(
        [screen, fingerId] { Input::ReportTouch(fingerId, TouchPhase::Began, screen); });
    Step();
    platform_.InjectInput(
        [screen, fingerId] { Input::ReportTouch(fingerId, TouchPhase::Ended, screen); });
    Step();
    Step();
}

bool TestDriver::Tap(std::string_view path) {
    auto at = ScreenPointOf(path);
    if (!at) return false;
    TapAt(*at);
    return true;
}

void TestDriver::Pinch(Vector2 center, float startDistance, float endDistance, int moveFrames) {
    auto fingers = [center](float d) {
        return std::pair{center - Vector2{d / 2, 0}, center + Vector2{d / 2, 0}};
    };
    auto [a0, b0] = fingers(startDistance);
    platform_.InjectInput([a0, b0] {
        Input::ReportTouch(0, TouchPhase::Began, a0);
        Input::ReportTouch(1, TouchPhase::Began, b0);
    });
    Step();
    moveFrames = moveFrames < 1 ? 1 : moveFrames;
    for (int i = 1; i <= moveFrames; ++i) {
        auto [a, b] = fingers(startDistance +
                              (endDistance - startDistance) * (static_cast<float>(i) / moveFrames));
        platform_.InjectInput([a, b] {
            Input::ReportTouch(0, TouchPhase::Moved, a);
            Input::ReportTouch(1, TouchPhase::Moved, b);
        });
        Step();
    }
    auto [a1, b1] = fingers(endDistance);
    platform_.InjectInput([a1, b1] {
        Input::ReportTouch(0, TouchPhase::Ended, a1);
        Input::ReportTouch(1, TouchPhase::Ended, b1);
    });
    Step();
    Step();
}

void TestDriver::HoldKey(KeyCode key, bool down) {
    platform_.InjectInput([key, down] { Input::ReportKey(key, down); });
    Step();
}

void TestDriver::PressKey(KeyCode key) {
    HoldKey(key, true);
    HoldKey(key, false);
}

void TestDriver::TypeText(std::string_view utf8) {
    std::string text(utf8);
    platform_.InjectInput([text] { Input::ReportText(text); });
    Step();
}

}  // namespace engine::headless
