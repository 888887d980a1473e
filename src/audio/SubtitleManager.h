#pragma once

#include "base/keys/Language.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

// The long-lived keeper of the subtitle texts. Only the seam the language change needs is here
// so far: while a keeper is alive it is told the new text language; loading its tables and
// fonts comes with the voiced scenes.
class SubtitleManager : public engine::Behaviour {
public:
    static inline engine::Ref<SubtitleManager> instance;

    virtual void ChangeLanguage([[maybe_unused]] keys::Language language) {}

protected:
    void Awake() override;
    void OnDestroy() override;
};
