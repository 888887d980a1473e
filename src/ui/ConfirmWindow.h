#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

// clang-format off
#define CONFIRM_WINDOW_TYPE_VALUES(X)                                                  \
    X(NONE, 0)                                                                         \
    X(ResolutionChange, 1) X(DeleteProfile, 2) X(ReturnToMain, 3) X(DeleteSaveGame, 4) \
        X(LoadSaveGame, 5)
// clang-format on

// The one yes/no card. A caller either names a question kind and listens to QuestionAnswer
// itself, or hands over a free text with the action its answer goes to.
class ConfirmWindow : public engine::Behaviour {
public:
    ENGINE_NESTED_ENUM(Type, int, CONFIRM_WINDOW_TYPE_VALUES)

    // A free-text question waiting for its answer.
    struct VexaQuestion {
        std::string body;
        std::function<void(bool)> answerAction;
        bool withNoOption = true;
    };

    static inline engine::Ref<ConfirmWindow> instance;
    // True from the yes button, false from the no button.
    static inline engine::StaticEvent<bool> QuestionAnswer;
    // Free-text questions in asking order; the first is the one on the card. Each answer goes
    // to its own question's action, so a second question asked before the first is answered
    // waits its turn instead of taking over the first one's action.
    static inline std::deque<VexaQuestion> vexaQuestions;

    engine::Ref<engine::GameObject> confirmCard;
    engine::Ref<engine::GameObject> noButton;
    engine::Ref<engine::Text> proposition;
    // The answer buttons' words, written in the current language whenever the card opens and
    // whenever the language changes, so no card ever shows the words of the language it was
    // built in.
    engine::Ref<engine::Text> yesLabel;
    engine::Ref<engine::Text> noLabel;

    static bool IsVisible();
    static bool Instantiate(Type confirmType, std::string_view title);
    static bool InstantiateVexa(std::string body, std::function<void(bool)> answerAction,
                                bool withNoOption);
    // Hands the answer to the free-text question on the card, once.
    static void VexaAnswerAction(bool answer);
    // The question text a kind appends; an undefined kind logs a warning and asks generically.
    static std::string QuestionText(Type confirmType);

    void Button_Confirm();
    void Button_Cancel();
    void Close();
    void UpdateButtonLabels();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Answer(bool answer);
    void ShowCard(std::string text, bool withNoOption);
    void SelectReadyAnswer(bool withNoOption);
    void ShowFreeText();
    // A question kind asked over a waiting free-text question takes the card; its answer must
    // not reach the free-text action, which gets the card back afterwards.
    bool cardShowsFreeText_ = false;
};
