#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/PlayableDirector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "localisation/Localisation.h"

// Runs the credits scene: its timeline's end, Escape or a quick second left click leave it,
// back to the main menu when the credits were opened from there, else to a fresh start.
class CreditsController : public engine::Behaviour {
public:
    static constexpr std::string_view kAssetName = "Credits_{language}";
    static constexpr float kDoubleClickSeconds = 1;
    // The line of the credits that the libraries the game is built with take the place of.
    static constexpr std::string_view kLibrariesToken = "{third_party_libraries}";

    struct Library {
        std::string_view name;
        std::string_view licence;
    };

    static inline bool enteredViaMenue = false;

    engine::Ref<engine::Text> creditText;
    engine::Ref<engine::PlayableDirector> pd;
    // Far in the past, so that the first click of a visit never counts as the second of a pair.
    float lastClick = -std::numeric_limits<float>::infinity();
    bool leaving = false;

    void Leave();

    // The credits of the language from its bundle; a bundle without them gives the English
    // credits and a warning, none at all an error and the empty text.
    static std::string Text(Localisation::Language language);
    // The third-party libraries the build links, from the same list the build keeps.
    static const std::vector<Library>& ThirdPartyLibraries();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::SubscriptionId timelineEnd_ = 0;
    engine::Ref<engine::PlayableDirector> subscribedTo_;
};
