#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/keys/Language.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "ui/TutorialKey.h"

class TutorialScreen;

// The context tutorials: a table says at which call of its key each one is due, due ones wait
// in a queue and show one at a time on the tutorial screen, and callers that must wait
// continue on `TutorialsEnded`.
class TutorialManager : public engine::Behaviour {
public:
    // Shared by the list and the queue, so a queued tutorial is the listed one.
    struct TutorialValues {
        std::string title;
        VOVER::Tutorial tutorialKey = VOVER::Tutorial::NONE;
        // Calls still to pass before it is due; negative once it was shown.
        int showCountdown = 0;
        std::string localisedText;
    };
    using Values = std::shared_ptr<TutorialValues>;

    // Pictures (resource paths of vector images) and delay of one tutorial.
    struct TutorialAdditionals {
        std::string editorName;
        VOVER::Tutorial key = VOVER::Tutorial::NONE;
        float delay = 0;
        std::vector<std::string> images;
    };

    static inline engine::Ref<TutorialManager> instance;
    static inline engine::StaticEvent<> TutorialsEnded;

    std::vector<Values> tutorials;
    std::set<VOVER::Tutorial> seenSets;
    std::vector<Values> tutorialQueue;
    keys::Language currentLanguage = keys::Language::English;
    bool showing = false;

    engine::Ref<TutorialScreen> tutorialScreen;
    std::vector<TutorialAdditionals> additionalMaterial;
    engine::Ref<engine::GameObject> darkeningPanel;

    // Whether tutorials are queued; false without a manager or while they are off.
    static bool Call(VOVER::Tutorial tutorialKey);
    static bool GetTutorialValues(VOVER::Tutorial tutorialKey, Values& result);
    static void Initialise();
    static std::vector<int> GetTutorialStates();
    static void SetTutorialStates(const std::vector<int>& states);
    static bool NotShownYet(VOVER::Tutorial tutorialKey);
    static void ShowDark(bool visible);
    static bool Showing();
    // The options' switch: the live manager's flag when there is one, else the stored setting.
    static void SetTutorialsOn(bool on);
    static bool TutorialsOn();

    bool Active() const { return activeStored_; }
    void SetActive(bool value);
    int TutorialsInQueueAmount() const { return static_cast<int>(tutorialQueue.size()); }

    void Initialise(keys::Language language);
    void UpdateLoca(keys::Language newLanguage);
    void ShowFirstOfQueue();
    void EndedScreen();
    bool GetTutorialAdditionals(VOVER::Tutorial tutorial, TutorialAdditionals& result) const;
    void TutorialNotShown(VOVER::Tutorial tutorial);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void UpdateLoca_triggered(keys::Language newLanguage) { UpdateLoca(newLanguage); }
    void ListenToScreen(bool listen);
    Values Find(VOVER::Tutorial key) const;

    bool activeStored_ = true;
    bool claimed_ = false;
    engine::SubscriptionId language_ = 0, screenClosed_ = 0;
    engine::Ref<TutorialScreen> listenedScreen_;
};

// Callers that ask whether the tutorial menu is up include only this header.
#include "ui/TutorialMenue.h"
