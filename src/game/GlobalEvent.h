#pragma once

#include "engine/core/Event.h"
#include "localisation/Localisation.h"

class MemberData;

// Notifications that cross subsystems.
class GlobalEvent {
public:
    static inline engine::Event<Localisation::Language> Change_NewLanguage_specified;
    static inline engine::Event<> Change_UpdateLanguage;
    static inline engine::Event<MemberData&> Member_ValueChanged;
};
