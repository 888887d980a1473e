#include "ui/TextMeshTyperFollowUp.h"

#include "engine/core/Log.h"

void TextMeshTyperFollowUp::MeshTyperFinished() {
    engine::Log::Info(gameObject().Name() + " received message.");
    if (objectToActivate) objectToActivate->SetActive(true);
}

const engine::MethodTable* TextMeshTyperFollowUp::GetMethods() const {
    static const engine::MethodTable table{
        engine::Method("MeshTyperFinished", &TextMeshTyperFollowUp::MeshTyperFinished)};
    return &table;
}
