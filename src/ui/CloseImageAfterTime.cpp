#include "ui/CloseImageAfterTime.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

const engine::MethodTable* CloseImageAfterTime::GetMethods() const {
    static const engine::MethodTable table{
        engine::Method("CloseScreen", &CloseImageAfterTime::CloseScreen),
        engine::Method("OpenScreen", &CloseImageAfterTime::OpenScreen)};
    return &table;
}

void CloseImageAfterTime::Start() {
    Invoke(openObject ? "OpenScreen" : "CloseScreen", timeToClose);
}

void CloseImageAfterTime::Execute() {
    if (!executeAction) return;
    if (engine::GameObject* target = objectToExecuteActionOn.Get())
        target->SendMessage(actionToExecute);
    else
        engine::Log::Warning("CloseImageAfterTime on " + gameObject().Name() +
                             " has no object to call " + actionToExecute + " on");
}

void CloseImageAfterTime::CloseScreen() {
    if (closed) return;
    closed = true;
    engine::Log::Info("CLOSE SCREEN");
    Execute();
    // The picture is the parent; a component placed at the top of its hierarchy closes its own
    // object instead of failing.
    engine::Transform* parent = transform().Parent();
    if (!parent) {
        engine::Log::Warning("CloseImageAfterTime on " + gameObject().Name() +
                             " has no parent; it hides its own object.");
        gameObject().SetActive(false);
        return;
    }
    parent->gameObject().SetActive(false);
}

void CloseImageAfterTime::OpenScreen() {
    if (closed) return;
    closed = true;
    if (engine::GameObject* target = objectToOpen.Get()) target->SetActive(true);
    Execute();
}
