#pragma once

#include "base/MemberData.h"
#include "base/Provided.h"
#include "base/actions/ActionKey.h"

// The unlock card of the message log, as the narrative code reaches it: the card lives in the
// interface above this library and provides itself here while it belongs to a message log.
class UnlockCardSlot {
public:
    static UnlockCardSlot* Current() { return Provided<UnlockCardSlot>::Current(); }

    // Prepares the card for the action the token unlocks and shows it; false when no action
    // requires the token, and the card then shows nothing.
    virtual bool ShowForToken(keys::ActionKey token, const MemberData* member) = 0;

protected:
    ~UnlockCardSlot() = default;
};
