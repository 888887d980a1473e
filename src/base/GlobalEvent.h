#pragma once

#include "base/keys/Language.h"
#include "engine/core/Event.h"

class MemberData;

// Notifications that cross subsystems.
class GlobalEvent {
public:
    static inline engine::StaticEvent<keys::Language> Change_NewLanguage_specified;
    static inline engine::StaticEvent<> Change_UpdateLanguage;
    static inline engine::StaticEvent<MemberData&> Member_ValueChanged;
    // True when an action or recreational screen holds its action, false when it hides.
    static inline engine::StaticEvent<bool> ScreenActive_Action;
    static inline engine::StaticEvent<bool> ScreenActive_Candidates;
    static inline engine::StaticEvent<bool> ScreenActive_Inventory;
    // True when the results scene's disruption pop-up opens, false when it has closed.
    static inline engine::StaticEvent<bool> ScreenActive_Disruption;
};
