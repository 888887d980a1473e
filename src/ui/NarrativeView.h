#pragma once

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "narrative/InkController.h"

// The narrative view of the game in its flat look: the story template's shot as the picture,
// and over it a column of fading text blocks with the choice buttons below the newest one.
// It also registers the templates the runner makes its blocks and buttons from, and the
// member events' story template with its shots.
class NarrativeView {
public:
    static constexpr std::string_view kTextBlock = "NarrativeTextBlock";
    static constexpr std::string_view kChoiceButton = "NarrativeChoiceButton";
    static constexpr std::string_view kMemberEventTemplate = "memberEvent_prefab";

    static void RegisterTemplates();
    // A canvas with the view under `parent` (or at the root); the runner is set up to use it.
    static InkController* Build(engine::GameObject* parent,
                                std::string_view name = "NarrativeView");
};
