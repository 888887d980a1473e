#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace engine {
class Button;
}
class MemberData;

// What the member bar asks of the subsystems above it: the tutorials, the screen manager, the
// level-up dialog and the aptitude tester. The scene builder connects what exists; an
// unconnected one answers as if that subsystem were absent.
struct MemberPanelServices {
    static inline std::function<void(std::string_view tutorial)> CallTutorial;
    static inline std::function<int()> OpenMenuCount;
    static inline std::function<bool()> LevelUpTriggered;
    // The level-up dialog for a member; until it exists the click is only logged.
    static inline std::function<void(MemberData&)> LevelUpMember;
    // Closes the action screen the way its neutral button does.
    static inline std::function<void()> CloseActionScreenNeutral;

    static void Tutorial(std::string_view tutorial) {
        if (CallTutorial) CallTutorial(tutorial);
    }
    static int MenuCount() { return OpenMenuCount ? OpenMenuCount() : 0; }
    static void Reset() {
        CallTutorial = nullptr;
        OpenMenuCount = nullptr;
        LevelUpTriggered = nullptr;
        LevelUpMember = nullptr;
        CloseActionScreenNeutral = nullptr;
    }
};

// The aptitude tester as the member bar sees it: safe to call while no tester exists.
struct AptitudeTesterFacade {
    static inline std::function<void(const std::vector<engine::Button*>&)> Setup;
    static inline std::function<void()> UnHighlightAll;

    static void HandOver(const std::vector<engine::Button*>& buttons) {
        if (Setup) Setup(buttons);
    }
    static void ClearHighlight() {
        if (UnHighlightAll) UnHighlightAll();
    }
    static void Reset() {
        Setup = nullptr;
        UnHighlightAll = nullptr;
    }
};
