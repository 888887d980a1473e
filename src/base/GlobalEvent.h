#pragma once

#include "engine/core/Event.h"
#include "base/keys/Language.h"

class MemberData;

// Notifications that cross subsystems.
class GlobalEvent {
public:
    static inline engine::StaticEvent<keys::Language> Change_NewLanguage_specified;
    static inline engine::StaticEvent<> Change_UpdateLanguage;
    static inline engine::StaticEvent<MemberData&> Member_ValueChanged;
};
