#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"

// Closes the picture it sits in (its parent) after a while, or opens another object instead,
// optionally calling a method by name on a third object as it does. Only the first of the two
// acts.
class CloseImageAfterTime : public engine::Behaviour {
public:
    float timeToClose = 10;
    bool closed = false;
    bool executeAction = false;
    engine::Ref<engine::GameObject> objectToExecuteActionOn;
    std::string actionToExecute;
    bool openObject = false;
    engine::Ref<engine::GameObject> objectToOpen;

    void CloseScreen();
    void OpenScreen();

    const engine::MethodTable* GetMethods() const override;

protected:
    void Start() override;

private:
    void Execute();
};
