#include "scenes/StandInScene.h"

#include <string>

#include "base/VOVER_Scene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/io/TextTools.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "localisation/LanguageColumn.h"
#include "localisation/LocaTable.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationUI.h"
#include "ui/MenuWidgets.h"
#include "ui/ShellLook.h"
#include "ui/UI_Management.h"

namespace StandInScene {

namespace {

constexpr std::string_view kTable = "StandIn_{language}.tsv";
// Above the menu screens it may lie over, below the options, load and pause menus and the
// settings button, which stay usable over it.
constexpr int kSortingOrder = 40;

std::string Row(const CSVHelper& table, const std::string& column, std::string_view id) {
    for (const CSVHelper::Line line : table)
        if (line["ID"] == id) return std::string(line[column]);
    return {};
}

void GoBack(const std::string& sceneName) {
    engine::Scene scene = engine::SceneManager::GetSceneByName(sceneName);
    if (scene.IsLoaded() && !(scene == engine::SceneManager::GetActiveScene())) {
        engine::SceneManager::UnloadSceneAsync(scene);
        return;
    }
    UI_Management::CloseAllMenues();
    VOVER_Scene::Load_Persistent_DeleteDataController();
}

}  // namespace

void Build(engine::Scene scene) {
    const std::string name = scene.Name();
    engine::Log::Info("Scene\t" + name + " is a stand-in; its contents are not built yet.\n");
    const Localisation::Language language = Localisation::CurrentLanguage();
    const CSVHelper table = LocaTable::Read(kTable, language);
    const std::string column = LanguageColumn::For(table, language);
    std::string title = Row(table, column, "Title");
    std::string body = engine::TextTools::ReplaceAll(Row(table, column, "Body"), "{scene}", name);
    if (title.empty()) title = name;

    engine::RectTransform* canvas = MenuWidgets::Canvas(name, kSortingOrder, scene);
    engine::GameObject& root = canvas->gameObject();
    MenuWidgets::Fill(MenuWidgets::Stretched("Background", root), {0.10f, 0.10f, 0.11f, 1});
    engine::RectTransform* card = MenuWidgets::Box("Card", root, {0.5f, 0.5f}, {0, 0}, {1000, 560});
    MenuWidgets::Fill(card, ShellLook::kPaper);
    engine::RectTransform* titleBox =
        MenuWidgets::Box("Title", card->gameObject(), {0.5f, 1}, {0, -80}, {900, 80});
    MenuWidgets::Label(titleBox->gameObject(), "Text", 44, ShellLook::kInk)->SetText(title);
    engine::RectTransform* bodyBox =
        MenuWidgets::Box("Body", card->gameObject(), {0.5f, 0.5f}, {0, 20}, {880, 220});
    MenuWidgets::Label(bodyBox->gameObject(), "Text", ShellLook::kLineFontSize, ShellLook::kInk)
        ->SetText(body);

    engine::Button* back = MenuWidgets::TextButton(card->gameObject(), "BackButton", {0.5f, 0},
                                                   {0, 80}, {480, 84}, ShellLook::kAccent);
    MenuWidgets::FirstText(&back->gameObject())
        ->SetText(Localisation::ui().BaseText(LocalisationUI::Base::Back));
    back->onClick.AddListener([name] { GoBack(name); });
    if (engine::EventSystem* events = engine::EventSystem::Current())
        events->SetSelectedGameObject(&back->gameObject());
}

}  // namespace StandInScene
