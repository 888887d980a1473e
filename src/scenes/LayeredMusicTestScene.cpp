/*
 * Builds a looping music player from three stems and two transitions, and a panel of buttons to
 * play with it. The music object comes first because the panel component is given a pointer to it;
 * the buttons then call the panel and never the player. Layers, captions and button cells all
 * follow the order of kStems.
 */
#include "scenes/LayeredMusicTestScene.h"

#include <string>

#include "audio/LayeredMusic.h"
#include "audio/TESTSoundplayground.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/MenuWidgets.h"
#include "ui/ShellLook.h"

namespace LayeredMusicTestScene {

namespace {

constexpr int kSortingOrder = 40;
// Read side by side with kLayerNames by the same index, so both lists need the same order and
// length.
constexpr const char* kStems[] = {"Layer_Bass", "Layer_Organ", "Layer_Trumpet"};
constexpr const char* kLayerNames[] = {"Bass", "Organ", "Trumpet"};

std::shared_ptr<const engine::AudioClip> Clip(const std::string& name) {
    return engine::Resources::Load<engine::AudioClip>("Music/Layered/" + name);
}

// The button hangs from the parent's top centre, so a negative y in the offset moves it down.
engine::Button* PanelButton(engine::GameObject& parent, const std::string& name,
                            const std::string& caption, engine::Vector2 offset) {
    engine::Button* button =
        MenuWidgets::TextButton(parent, name, {0.5f, 1}, offset, {300, 72}, ShellLook::kAccent);
    MenuWidgets::FirstText(&button->gameObject())->SetText(caption);
    return button;
}

// Two columns, so that the panel also fits a phone held upright.
engine::Vector2 Cell(int index) {
    // Even indices go left and odd ones right, with a new row after two. Index 3 gives x 160 and
    // row 3 / 2 = 1, so y is -70 - 90 = -160.
    return {index % 2 == 0 ? -160.0f : 160.0f, -70.0f - 90.0f * static_cast<float>(index / 2)};
}

}  // namespace

void Build(engine::Scene scene) {
    engine::GameObject* music = engine::GameObject::Create("LayeredMusic", scene);
    // Kept inactive while the source, layers and transitions are added, so the player does not
    // wake with empty lists.
    music->SetActive(false);
    music->AddComponent<engine::AudioSource>()->SetLoop(true);
    auto* player = music->AddComponent<LayeredMusic>();
    for (size_t i = 0; i < std::size(kStems); ++i)
        player->musicLayerData.push_back({kLayerNames[i], Clip(kStems[i]), false});
    player->transitions = {Clip("Transition_1"), Clip("Transition_2")};
    music->SetActive(true);

    engine::RectTransform* canvas = MenuWidgets::Canvas("Playground", kSortingOrder, scene);
    engine::GameObject& root = canvas->gameObject();
    MenuWidgets::Fill(MenuWidgets::Stretched("Background", root), {0.10f, 0.10f, 0.11f, 1});
    auto* panel = root.AddComponent<TESTSoundplayground>();
    panel->layeredMusicplayer = music;

    engine::RectTransform* card = MenuWidgets::Box("Card", root, {0.5f, 0.5f}, {0, 0}, {680, 780});
    MenuWidgets::Fill(card, ShellLook::kPaper);
    engine::GameObject& controls = card->gameObject();
    engine::Button* first = nullptr;
    // Layers count from 1 in the captions and for ChangeState_Layer, while the arrays and cells
    // count from 0: layer 1 is Bass in cell 0.
    for (int layer = 1; layer <= static_cast<int>(std::size(kStems)); ++layer) {
        engine::Button* button = PanelButton(
            controls, "Layer" + std::to_string(layer),
            "Layer " + std::to_string(layer) + ": " + kLayerNames[layer - 1], Cell(layer - 1));
        // The layer is captured by value, since the loop variable is gone by the time of a click.
        button->onClick.AddListener([panel, layer] { panel->ChangeState_Layer(layer); });
        if (!first) first = button;
    }
    // The three layers fill cells 0 to 2 and the commands take 3 to 5. A fourth stem would need
    // these moved on by one.
    PanelButton(controls, "Start", "Start", Cell(3))->onClick.AddListener([panel] {
        panel->StartPlaying();
    });
    PanelButton(controls, "Stop", "Stop", Cell(4))->onClick.AddListener([panel] {
        panel->StopPlaying();
    });
    PanelButton(controls, "MuteAll", "Mute all", Cell(5))->onClick.AddListener([panel] {
        panel->MuteAll();
    });
    engine::RectTransform* status =
        MenuWidgets::Box("Status", controls, {0.5f, 0}, {0, 200}, {620, 360});
    panel->statusText = MenuWidgets::Label(status->gameObject(), "Text", 28, ShellLook::kInk);
    panel->statusText->SetAlignment(engine::TextAnchor::UpperLeft);
    // As many lines as the box shows at this size.
    panel->logLength = 9;
    // Gives the keyboard a starting point. First is set here because kStems is not empty.
    if (engine::EventSystem* events = engine::EventSystem::Current())
        events->SetSelectedGameObject(&first->gameObject());
}

}  // namespace LayeredMusicTestScene
