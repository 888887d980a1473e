#include "engine/input/Input.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr int kMouseButtons = 3;
// A second tap counts as a multi-tap when it starts this soon and this near the last one.
constexpr float kMultiTapSeconds = 0.3f;
constexpr float kMultiTapPixels = 40.f;

struct State {
    int frame = -1;
    std::set<KeyCode> held, down, up;
    bool anyDown = false;
    std::string text;
    bool mouseHeld[kMouseButtons] = {};
    bool mouseDown[kMouseButtons] = {};
    bool mouseUp[kMouseButtons] = {};
    Vector2 mouse, mouseAtFrameStart;
    Vector2 scroll;
    std::vector<Touch> touches;
    std::vector<Touch> visibleTouches;
    float lastTapTime = -1;
    Vector2 lastTapPosition;
    int lastTapCount = 0;
    std::set<std::string, std::less<>> warnedAxes;
};

State& S() {
    static State s;
    return s;
}

KeyCode MouseKey(int button) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

bool ValidButton(int button) { return button >= 0 && button < kMouseButtons; }

}  // namespace

void Input::Roll() {
    State& s = S();
    int now = Time::frameCount();
    if (now == s.frame) return;
    if (now < s.frame) {
        Reset();
        S().frame = now;
        return;
    }
    s.frame = now;
    s.down.clear();
    s.up.clear();
    s.anyDown = false;
    s.text.clear();
    std::fill(std::begin(s.mouseDown), std::end(s.mouseDown), false);
    std::fill(std::begin(s.mouseUp), std::end(s.mouseUp), false);
    s.mouseAtFrameStart = s.mouse;
    s.scroll = {};
    std::erase_if(s.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
}

bool Input::GetKey(KeyCode key) {
    Roll();
    return S().held.count(key) > 0;
}
bool Input::GetKeyDown(KeyCode key) {
    Roll();
    return S().down.count(key) > 0;
}
bool Input::GetKeyUp(KeyCode key) {
    Roll();
    return S().up.count(key) > 0;
}
bool Input::AnyKey() {
    Roll();
    return !S().held.empty();
}
bool Input::AnyKeyDown() {
    Roll();
    return S().anyDown;
}
const std::string& Input::InputString() {
    Roll();
    return S().text;
}

bool Input::GetMouseButton(int button) {
    Roll();
    return ValidButton(button) && S().mouseHeld[button];
}
bool Input::GetMouseButtonDown(int button) {
    Roll();
    return ValidButton(button) && S().mouseDown[button];
}
bool Input::GetMouseButtonUp(int button) {
    Roll();
    return ValidButton(button) && S().mouseUp[button];
}
Vector2 Input::MousePosition() {
    Roll();
    return S().mouse;
}
Vector2 Input::MouseScrollDelta() {
    Roll();
    return S().scroll;
}

float Input::GetAxis(std::string_view name) {
    Roll();
    State& s = S();
    auto keys = [&](KeyCode neg1, KeyCode neg2, KeyCode pos1, KeyCode pos2) {
        float v = 0;
        if (s.held.count(neg1) || s.held.count(neg2)) v -= 1;
        if (s.held.count(pos1) || s.held.count(pos2)) v += 1;
        return v;
    };
    if (name == "Mouse X") return s.mouse.x - s.mouseAtFrameStart.x;
    if (name == "Mouse Y") return s.mouse.y - s.mouseAtFrameStart.y;
    if (name == "Mouse ScrollWheel") return s.scroll.y;
    if (name == "Horizontal")
        return keys(KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D);
    if (name == "Vertical")
        return keys(KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W);
    if (s.warnedAxes.insert(std::string(name)).second)
        Log::Error("Input Axis " + std::string(name) + " is not setup.");
    return 0;
}

int Input::TouchCount() { return static_cast<int>(Touches().size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = Touches();
    if (index < 0 || index >= static_cast<int>(touches.size())) return {};
    return touches[index];
}

const std::vector<Touch>& Input::Touches() {
    Roll();
    State& s = S();
    if (multiTouchEnabled_ || s.touches.size() <= 1) return s.touches;
    s.visibleTouches.assign(s.touches.begin(), s.touches.begin() + 1);
    return s.visibleTouches;
}

void Input::ReportKey(KeyCode key, bool down) {
    Roll();
    State& s = S();
    if (down) {
        if (s.held.insert(key).second) {
            s.down.insert(key);
            s.anyDown = true;
        }
        if (key == KeyCode::Backspace) s.text += '\b';
        if (key == KeyCode::Return || key == KeyCode::KeypadEnter) s.text += '\n';
    } else if (s.held.erase(key)) {
        s.up.insert(key);
    }
}

void Input::ReportText(std::string_view utf8) {
    Roll();
    S().text += utf8;
}

void Input::ReportMousePosition(Vector2 screen) {
    Roll();
    S().mouse = screen;
}

void Input::ReportMouseButton(int button, bool down) {
    Roll();
    if (!ValidButton(button)) return;
    State& s = S();
    if (down && !s.mouseHeld[button]) {
        s.mouseHeld[button] = true;
        s.mouseDown[button] = true;
    } else if (!down && s.mouseHeld[button]) {
        s.mouseHeld[button] = false;
        s.mouseUp[button] = true;
    }
    ReportKey(MouseKey(button), down);
}

void Input::ReportScroll(Vector2 delta) {
    Roll();
    S().scroll += delta;
}

void Input::ReportTouch(int fingerId, TouchPhase phase, Vector2 screen) {
    Roll();
    State& s = S();
    auto it = std::find_if(s.touches.begin(), s.touches.end(),
                           [&](const Touch& t) { return t.fingerId == fingerId; });
    if (phase == TouchPhase::Began) {
        float now = Time::realtimeSinceStartup();
        bool again = s.lastTapTime >= 0 && now - s.lastTapTime <= kMultiTapSeconds &&
                     Vector2::Distance(screen, s.lastTapPosition) <= kMultiTapPixels;
        s.lastTapCount = again ? s.lastTapCount + 1 : 1;
        s.lastTapTime = now;
        s.lastTapPosition = screen;
        Touch t{fingerId, screen, {}, TouchPhase::Began, s.lastTapCount};
        if (it != s.touches.end())
            *it = t;
        else
            s.touches.push_back(t);
        return;
    }
    if (it == s.touches.end()) return;
    it->deltaPosition += screen - it->position;
    it->position = screen;
    // A finger that began this frame keeps Began until the next frame sees it.
    if (phase == TouchPhase::Moved && it->phase == TouchPhase::Began) return;
    it->phase = phase;
}

void Input::Reset() {
    State& s = S();
    s = State{};
    multiTouchEnabled_ = true;
    touchSupported_ = false;
    mousePresent_ = true;
    orientation_ = DeviceOrientation::LandscapeLeft;
}

}  // namespace engine
