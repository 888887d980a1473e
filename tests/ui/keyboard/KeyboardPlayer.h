#pragma once

#include <string>

#include "engine/backend/headless/TestDriver.h"
#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/EventSystem.h"

// A new player who never touches the mouse: Tab until the wanted control is marked, the arrows
// between neighbours, Return to use it, Escape to go back.
class KeyboardPlayer {
public:
    static constexpr int kMostTabs = 40;

    explicit KeyboardPlayer(engine::headless::TestDriver& driver) : driver_(driver) {}

    static std::string Selected() {
        engine::EventSystem* events = engine::EventSystem::Current();
        engine::GameObject* s = events ? events->CurrentSelectedGameObject() : nullptr;
        if (!s) return "(none)";
        std::string path = s->Name();
        for (engine::GameObject* p = s->Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
        return path;
    }
    void Key(engine::KeyCode key) {
        driver_.PressKey(key);
        driver_.Step(2);
    }
    // Tabs round the screen until the control is selected; false when a whole round misses it.
    bool TabTo(const std::string& path) {
        for (int i = 0; i < kMostTabs && Selected() != path; ++i) Key(engine::KeyCode::Tab);
        return Selected() == path;
    }
    bool Use(const std::string& path) {
        if (!TabTo(path)) return false;
        Key(engine::KeyCode::Return);
        return true;
    }

private:
    engine::headless::TestDriver& driver_;
};
