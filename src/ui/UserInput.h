#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Object.h"
#include "ui/InputBindings.h"

#define USER_INPUT_TYPE_VALUES(X) X(Touch, 0) X(Mouse, 1) X(Controller, 2)

// The long-lived input component: the back key closes the topmost open thing, ending in the
// pause menu; it also shows or hides the cursor for everyone.
class UserInput : public engine::Behaviour {
public:
    ENGINE_NESTED_ENUM(Type, int, USER_INPUT_TYPE_VALUES)

    static inline engine::Ref<UserInput> instance;
    // The screens of the city map and of later chapters join the chain through these hooks
    // once they exist: each answers true when it took the back key or the shortcut.
    struct Hooks {
        std::function<bool()> closeLevelUp;
        std::function<bool()> closeActionScreen;
        std::function<bool()> closeEndTurn;
        std::function<bool()> closeHelp;
        std::function<bool()> closeHireScreen;
        std::function<bool()> frameAnimationRunning;
        std::function<bool()> characterCreationBack;
        // While the pause menu is not allowed. The tutorial menu answers true when it closed
        // its own tutorial screen, false when there is none or it left the menu instead; the
        // tutorial manager answers true when it and its screen exist (closing the screen when
        // it is up).
        std::function<bool()> tutorialMenuBack;
        std::function<bool()> tutorialScreenBack;
        std::function<void()> inventoryKey;
        std::function<void()> contactsKey;
    };
    static inline Hooks hooks;

    InputBindings bindings;
    Type type = Type::Mouse;

    static Type CurrentType();
    static void CursorVisible(bool visible);
    // One press of the back key through the chain; true when it stopped the frame's input.
    bool HandleBackKey();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};
