#pragma once

#include <map>
#include <string>

#include "ShellFixture.h"
#include "base/BundleTexts.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "localisation/VexaLocalisation.h"
#include "scenes/PersistentInterface.h"
#include "scenes/TutorialScenes.h"
#include "ui/MenuWidgets.h"
#include "ui/TutorialManager.h"
#include "ui/TutorialScreen.h"
#include "ui/TutorialTranslator.h"
#include "ui/UI_Management.h"

// The tables a test names, served as the bundle loader would serve them.
class TableBundles : public engine::Behaviour, public BundleTexts {
public:
    // Keyed by table name. A name that was not filled in gives an empty string and no error.
    std::map<std::string, std::string> data, loca;

    std::string GetContentOfFile_Data(std::string_view name) const override {
        auto it = data.find(std::string(name));
        return it == data.end() ? "" : it->second;
    }
    std::string GetContentOfFile_Loca(std::string_view name) const override {
        auto it = loca.find(std::string(name));
        return it == loca.end() ? "" : it->second;
    }
    bool LoadLanguageAssetBundle(keys::Language) override { return true; }
    engine::Routine LoadLanguageAssetBundleAsync(keys::Language, bool) override { co_return; }

protected:
    // Makes this object the source of the bundle texts for as long as it lives; OnDestroy ends
    // that.
    void Awake() override { Provide(*this); }
    void OnDestroy() override { Withdraw(); }
};

// A tutorial manager on its own card, with the tutorials a test writes as "ID\tTriggerAtCall"
// lines; every tutorial has an English title "T:<key>".
class TutorialFixture : public ShellFixture {
protected:
    using Tutorial = VOVER::Tutorial;

    void Boot(const std::string& rows, bool withScreen = true) {
        engine::GameObject* root = engine::GameObject::Create("Tutorials");
        bundles = root->AddComponent<TableBundles>();
        bundles->data["tutorialData"] = "ID\tTriggerAtCall\n" + rows;
        std::string ids = "ID\n", vexa = "ID\tEnglish\n";
        for (Tutorial key : engine::Enum<Tutorial>::Values()) {
            // The id list takes in each key, also those without a text number, which the next
            // lines leave out of the texts.
            ids += engine::Enum<Tutorial>::Name(key) + "\n";
            const std::string number = TutorialTranslator::GetTutorialKey(key);
            if (number == "unused") continue;
            // Disruption_Screen has the number "04", so its line is "TUTORIAL_04_TITLE", a tab and
            // "T:Disruption_Screen".
            vexa += "TUTORIAL_" + number + "_TITLE\tT:" + engine::Enum<Tutorial>::Name(key) + "\n";
            vexa += "TUTORIAL_" + number + "_DESCR\tD:" + engine::Enum<Tutorial>::Name(key) + "\n";
        }
        bundles->loca["TutorialText_en"] = ids;
        bundles->loca["Vexa_en"] = vexa;
        // Has to come after the tables are filled, since the texts are read from them.
        root->AddComponent<VexaLocalisation>()->UpdateTexts(keys::Language::English);
        root->AddComponent<UI_Management>();
        CreateSoundManager(Scene());
        if (withScreen) {
            engine::RectTransform* canvas = MenuWidgets::Canvas("TutorialCanvas", 85, Scene());
            screen = &TutorialScenes::BuildScreen(
                MenuWidgets::Stretched("TutorialScreen", canvas->gameObject())->gameObject());
        }
        engine::GameObject* object = engine::GameObject::Create("TutorialManager");
        // Kept inactive until the screen is assigned, so the manager does not wake without it.
        object->SetActive(false);
        manager = object->AddComponent<TutorialManager>();
        if (screen) manager->tutorialScreen = engine::Ref<TutorialScreen>(screen);
        object->SetActive(true);
        manager->Initialise(keys::Language::English);
        driver.Step();
    }

    // The lookup fills the handle through its second parameter. A caller unsure of the record
    // tests the handle before following it.
    TutorialManager::Values Record(Tutorial key) const {
        TutorialManager::Values values;
        TutorialManager::GetTutorialValues(key, values);
        return values;
    }
    // Empty when there is no screen, when it is hidden or when it has no title, so a test can
    // compare without checking first.
    std::string Shown() const {
        return screen && screen->IsVisible() && screen->title ? screen->title->GetText() : "";
    }
    // The frame runs even if nothing was open; it gives the manager the chance to bring up the
    // next tutorial in the queue.
    void CloseShown() {
        if (screen && screen->IsVisible()) screen->CloseScreen();
        driver.Step();
    }

    TableBundles* bundles = nullptr;
    TutorialScreen* screen = nullptr;
    TutorialManager* manager = nullptr;
};
