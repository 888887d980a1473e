#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/render/Picture.h"

// This game always shows the versions of its pictures without the symbol. A toggle on a
// picture's object puts that version in place on its first frame; the switch exists so callers
// that "set" it keep working. Every write leaves it on, empties the icon caches (their pictures
// were chosen under the old setting), puts the version in place again on every active toggle
// and raises Changed.
class SwastikaToggle : public engine::Behaviour {
public:
    static inline engine::StaticEvent<> Changed;

    engine::PicturePtr noSwastikaVersion;

    static bool NoSwastikas() { return noSwastikas_; }
    static void SetNoSwastikas(bool value);

    void Activate();

protected:
    void Start() override { Activate(); }

private:
    static inline bool noSwastikas_ = true;
};
