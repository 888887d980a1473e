#pragma once

#include <array>
#include <memory>
#include <vector>

#include "base/MemberData.h"
#include "base/keys/EpiloguePartKey.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

class TESTInkSceneController;

// The rules of a member's life story after the run: an ending first, then a middle part that
// can lead to it, then a beginning that can lead to that. Each step draws uniformly from its
// candidates, so a candidate that two rules add is twice as likely.
class EpilogueGenerator : public engine::Behaviour {
public:
    using EpiloguePartKey = keys::EpiloguePartKey;
    using Parts = std::array<EpiloguePartKey, 3>;

    std::shared_ptr<MemberData> member;
    EpiloguePartKey eBeginning = EpiloguePartKey::NONE;
    EpiloguePartKey eMiddle = EpiloguePartKey::NONE;
    EpiloguePartKey eEnding = EpiloguePartKey::NONE;
    std::vector<EpiloguePartKey> candidates;
    std::vector<EpiloguePartKey> result;

    // The developers' test loop: a new random person every `breakBetweenGeneration` seconds,
    // their three parts named in `testText` and played in the test story view `inkScene`. A
    // person for whom a step finds nothing ends it.
    engine::Ref<TESTInkSceneController> inkScene;
    engine::Ref<engine::Text> testText;
    float breakBetweenGeneration = 0.5f;
    void StartRepeatingEpilogue();

    // Beginning, middle and ending, in that order; a step without candidates gives NONE.
    Parts CreateEpilogueMilestones(const std::shared_ptr<MemberData>& person);

    void PickEnding_Ch1();
    void PickMiddlePart_Ch1();
    void PickBeginning_Ch1();

    // The candidates each step would draw from, for the person as the step sees it.
    std::vector<EpiloguePartKey> EndingCandidates() const;
    std::vector<EpiloguePartKey> MiddleCandidates() const;
    std::vector<EpiloguePartKey> BeginningCandidates() const;

private:
    engine::Routine RepeatEpilogues();
    int ChapterNumber() const;
    // The person's own fate in the run outranks the rules: the dead and the imprisoned are
    // not sent into exile. Returns false for everybody still free.
    bool FateDecided();
    EpiloguePartKey Draw();
};
