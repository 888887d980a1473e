#include "base/LoadingSymbol.h"

#include "base/VOVER_Scene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void LoadingSymbol::Awake() {
    if (instance && instance.Get() != this) {
        ShowSelf(false);
        engine::Destroy(this);
        return;
    }
    instance = engine::Ref<LoadingSymbol>(this);
    engine::GameObject* keep = myCanvas ? myCanvas.Get() : &gameObject();
    while (keep->Parent()) keep = keep->Parent();
    engine::DontDestroyOnLoad(keep);
}

void LoadingSymbol::OnDestroy() {
    Attach(false);
    if (instance.Get() == this) instance.Reset();
}

void LoadingSymbol::Show(bool isActive) {
    if (LoadingSymbol* spinner = instance.Get()) spinner->ShowSelf(isActive);
}

void LoadingSymbol::ShowSelf(bool isActive) {
    SetEnabled(isActive);
    if (engine::Behaviour* image = symbol.Get()) image->SetEnabled(isActive);
    active = isActive;
    if (isActive) {
        CancelInvoke(INVOKE_DarkeningPlane);
        Invoke(INVOKE_DarkeningPlane, delayTilDarkening);
    } else if (engine::GameObject* plane = darkeningPlane.Get()) {
        plane->SetActive(false);
    }
    Attach(isActive);
}

void LoadingSymbol::Attach(bool newState) {
    if (newState == attachedToLoad) return;
    if (newState)
        engine::SceneManager::sceneLoaded.Subscribe(this, &LoadingSymbol::Adjust);
    else
        engine::SceneManager::sceneLoaded.Unsubscribe(this, &LoadingSymbol::Adjust);
    attachedToLoad = newState;
}

// "Persistent" finishing is only the first half of a return to the menu; the spinner stays
// until the scene after it is there.
void LoadingSymbol::Adjust(engine::Scene scene, engine::LoadSceneMode) {
    if (scene.Name() != VOVER_Scene::Persistent) Show(false);
}

void LoadingSymbol::DarkeningDelay() {
    if (!active) return;
    if (engine::GameObject* plane = darkeningPlane.Get()) plane->SetActive(true);
}

void LoadingSymbol::Update() {
    engine::Transform& t = gameObject().transform();
    t.SetLocalRotation(t.LocalRotation() - degreePerSecond * engine::Time::deltaTime());
}

const engine::MethodTable* LoadingSymbol::GetMethods() const {
    static const engine::MethodTable table{
        engine::Method("DarkeningDelay", &LoadingSymbol::DarkeningDelay)};
    return &table;
}
