/*
 * Switches the referenced hint object on and off, and lists both switches by name in a method
 * table that is built once and shared by the instances.
 */
#include "interface/showHintTextOnHover.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

const engine::MethodTable* showHintTextOnHover::GetMethods() const {
    static const engine::MethodTable table{
        engine::Method("hintOn", &showHintTextOnHover::hintOn),
        engine::Method("hintOff", &showHintTextOnHover::hintOff)};
    return &table;
}

void showHintTextOnHover::hintOn() {
    engine::Log::Info("Show hint text");
    if (m_hintText) m_hintText->SetActive(true);
}

void showHintTextOnHover::hintOff() {
    if (m_hintText) m_hintText->SetActive(false);
}
