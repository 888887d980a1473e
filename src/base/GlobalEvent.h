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
};
