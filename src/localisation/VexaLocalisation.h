#pragma once

#include <map>
#include <string>
#include <string_view>

#include "base/keys/Language.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "localisation/LocalisationVexa.h"

// The texts of the platform layer and the phone screens (cloud saves, tutorials, action types,
// the full-slots notice, the legal and privacy links, a few headings), from their own table
// "Vexa_{language}". The localisation manager refills it at start and on every language change.
class VexaLocalisation : public engine::Behaviour {
public:
    static inline engine::Ref<VexaLocalisation> instance;
    static VexaLocalisation* Instance() { return instance.Get(); }

    std::map<LocalisationVexa, std::string> currentTexts;

    void UpdateTexts(keys::Language newLanguage);
    // The stored text as the table holds it.
    std::string GetText(LocalisationVexa makro) const;
    // The text with each backslash-n made a line break.
    std::string GetText(std::string_view stringMakro, bool ignoreMakroCase) const;

    // The text from the live component, or the missing-key answer while none runs.
    static std::string TextOf(LocalisationVexa makro);

protected:
    void Awake() override;
    void OnDestroy() override;
};
