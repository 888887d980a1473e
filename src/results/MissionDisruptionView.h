#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class DisruptionCard;
class MissionDisruption;
class MissionDisruptionChoice;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The disruption pop-up of the results scene: the mission's running text, the disruption's card,
// a button and card for each reaction and the speech bubble. It follows its disruption's events
// and plays a reaction when its card is played. Every part is optional.
class MissionDisruptionView : public engine::Behaviour {
public:
    // A reaction's button and card on the screen; either may be missing.
    struct Reaction {
        engine::Ref<engine::GameObject> gameObject;
        engine::Ref<DisruptionCard> disruptionChoiceCard;
    };

    engine::Ref<MissionDisruption> disruption;
    engine::Ref<engine::GameObject> disruptionScreen;
    engine::Ref<engine::Text> missionDescription;
    engine::Ref<engine::GameObject> speechbubble;
    engine::Ref<DisruptionCard> disruptionCard;
    Reaction enforce;
    Reaction hide;
    Reaction flee;

    Reaction& ReactionOf(const MissionDisruptionChoice& choice);
    // Listens to the disruption and ties the reaction cards to its choices; the builder calls it
    // once it has set them.
    void Bind();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Unbind();
    void AppendLine(const std::string& line);
    void Open();
    void ShowReaction(MissionDisruptionChoice& choice);
    void ShowEnd();
    void Close(MissionDisruptionChoice& choice);

    std::vector<engine::Ref<DisruptionCard>> boundCards_;
    engine::Ref<MissionDisruption> listened_;
};
