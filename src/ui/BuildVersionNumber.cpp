/*
 * Keeps the label switched off by hiding it again whenever a scene loads or the language changes.
 * Both subscriptions last only while the component is enabled, and each must be undone with the
 * same handler.
 */
#include "ui/BuildVersionNumber.h"

#include "base/GlobalEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

void BuildVersionNumber::OnEnable() {
    engine::SceneManager::sceneLoaded.Subscribe(this, &BuildVersionNumber::OnSceneLoaded);
    GlobalEvent::Change_UpdateLanguage.Subscribe(this, &BuildVersionNumber::Hide);
}

void BuildVersionNumber::OnDisable() {
    engine::SceneManager::sceneLoaded.Unsubscribe(this, &BuildVersionNumber::OnSceneLoaded);
    GlobalEvent::Change_UpdateLanguage.Unsubscribe(this, &BuildVersionNumber::Hide);
}

void BuildVersionNumber::OnSceneLoaded(engine::Scene, engine::LoadSceneMode) { Hide(); }

void BuildVersionNumber::Hide() {
    // The label is looked up only while `myText` is empty, and the result is kept for later calls.
    if (!myText) myText = gameObject().GetComponentInChildren<engine::Text>(true);
    if (engine::Text* text = myText.Get()) text->gameObject().SetActive(false);
}
