#include "scenes/CloudSaveScreen.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/MenuWidgets.h"
#include "ui/MobileCloudSaveManager.h"
#include "ui/MobileCloudScreenManager.h"
#include "ui/ShellLook.h"

namespace {

// Side by side on a wide screen; on a phone held upright the cloud's rows go under the
// device's, so both stay as wide as the screen allows.
struct Layout {
    engine::Vector2 panelCentre, panelSize;
    float rowWidth;
    engine::Vector2 header[2];
    float columnX[2], firstRowY[2];
    float buttonX, buttonY;
};

Layout ChooseLayout(bool upright) {
    if (upright)
        return {{0, -166}, {940, 1340},  880, {{0, -110}, {0, -665}},
                {0, 0},    {-190, -745}, 230, -1250};
    return {{0, -418},   {1460, 836},  680, {{-360, -115}, {360, -115}},
            {-360, 360}, {-200, -200}, 360, -730};
}

engine::Text* RowText(engine::GameObject& row, const std::string& name, engine::Vector2 offset,
                      engine::Vector2 size, float fontSize) {
    engine::RectTransform* box = MenuWidgets::Box(name, row, {0.5f, 0.5f}, offset, size);
    engine::Text* text = MenuWidgets::Label(box->gameObject(), "Text", fontSize, ShellLook::kInk);
    text->SetAlignment(engine::TextAnchor::MiddleLeft);
    return text;
}

MobileCloudSaveSlotUI* Row(engine::GameObject& panel, const std::string& name, float x, float y,
                           float width) {
    engine::RectTransform* rect = MenuWidgets::Box(name, panel, {0.5f, 1}, {x, y}, {width, 120});
    MenuWidgets::Fill(rect, ShellLook::kPaper)->SetRaycastTarget(false);
    engine::GameObject& row = rect->gameObject();
    auto* ui = row.AddComponent<MobileCloudSaveSlotUI>();
    ui->groupName =
        engine::Ref<engine::Text>(RowText(row, "GroupName", {0, 34}, {width - 40, 44}, 28));
    ui->ingameDate = engine::Ref<engine::Text>(
        RowText(row, "IngameDate", {-width / 4 + 10, -6}, {width / 2 - 20, 36}, 22));
    ui->gameMode = engine::Ref<engine::Text>(
        RowText(row, "GameMode", {width / 4, -6}, {width / 2 - 20, 36}, 22));
    ui->createdDate =
        engine::Ref<engine::Text>(RowText(row, "CreatedDate", {0, -40}, {width - 40, 36}, 20));
    return ui;
}

// Eight dots fading round a circle: the whole turns while a transfer runs.
engine::GameObject* Spinner(engine::GameObject& panel) {
    engine::RectTransform* rect =
        MenuWidgets::Box("LoadingSpinner", panel, {0.5f, 0.5f}, {0, 0}, {120, 120});
    for (int i = 0; i < 8; ++i) {
        const float angle = static_cast<float>(i) * 3.14159265f / 4;
        engine::RectTransform* dot =
            MenuWidgets::Box("Dot" + std::to_string(i), rect->gameObject(), {0.5f, 0.5f},
                             {44 * std::cos(angle), 44 * std::sin(angle)}, {20, 20});
        engine::Color colour = ShellLook::kAccent;
        colour.a = 0.25f + 0.75f * static_cast<float>(i) / 7;
        MenuWidgets::Fill(dot, colour)->SetRaycastTarget(false);
    }
    return &rect->gameObject();
}

}  // namespace

MobileCloudScreenManager* CloudSaveScreen::Build(engine::GameObject& card) {
    if (!MobileCloudSaveManager::Instance) {
        engine::GameObject* holder = engine::GameObject::Create("MobileCloudSaveManager");
        holder->AddComponent<MobileCloudSaveManager>();
    }
    const Layout layout = ChooseLayout(engine::Screen::Height() > engine::Screen::Width());
    // It leaves the load menu's close button free below it, so the keys reach that too.
    engine::RectTransform* rect =
        MenuWidgets::Box("CloudScreen", card, {0.5f, 1}, layout.panelCentre, layout.panelSize);
    engine::GameObject& panel = rect->gameObject();
    panel.SetActive(false);
    MenuWidgets::Fill(rect, {0.80f, 0.77f, 0.70f, 1});
    auto* group = panel.AddComponent<engine::CanvasGroup>();

    using Cloud = MobileCloudSaveManager;
    engine::RectTransform* title = MenuWidgets::Box("Title", panel, {0.5f, 1}, {0, -45}, {900, 60});
    MenuWidgets::Label(title->gameObject(), "Text", 38, ShellLook::kInk)
        ->SetText(Cloud::Text(LocalisationVexa::T_CLOUD_SAVE));
    const LocalisationVexa headers[2] = {LocalisationVexa::T_CLOUD_LOCALSLOT,
                                         LocalisationVexa::T_CLOUD_REMOTESLOT};
    for (int side = 0; side < 2; ++side) {
        engine::RectTransform* header =
            MenuWidgets::Box(side == 0 ? "LocalHeader" : "CloudHeader", panel, {0.5f, 1},
                             layout.header[side], {layout.rowWidth, 44});
        MenuWidgets::Label(header->gameObject(), "Text", 28, ShellLook::kMuted)
            ->SetText(Cloud::Text(headers[side]));
    }

    auto* screen = panel.AddComponent<MobileCloudScreenManager>();
    screen->canvasGroup = engine::Ref<engine::CanvasGroup>(group);
    for (int i = 0; i < MobileCloudScreenManager::kRows; ++i) {
        const float step = static_cast<float>(i) * 130;
        screen->localSlots[i] = engine::Ref<MobileCloudSaveSlotUI>(
            Row(panel, "LocalSlot" + std::to_string(i), layout.columnX[0],
                layout.firstRowY[0] - step, layout.rowWidth));
        screen->cloudSlots[i] = engine::Ref<MobileCloudSaveSlotUI>(
            Row(panel, "CloudSlot" + std::to_string(i), layout.columnX[1],
                layout.firstRowY[1] - step, layout.rowWidth));
    }
    engine::Ref<MobileCloudScreenManager> self(screen);
    engine::Button* upload =
        MenuWidgets::TextButton(panel, "UploadButton", {0.5f, 1}, {-layout.buttonX, layout.buttonY},
                                {380, 76}, ShellLook::kAccent);
    MenuWidgets::FirstText(&upload->gameObject())
        ->SetText(Cloud::Text(LocalisationVexa::T_CLOUD_Upload));
    upload->onClick.AddListener([self] {
        if (self) self->Button_Upload();
    });
    engine::Button* download =
        MenuWidgets::TextButton(panel, "DownloadButton", {0.5f, 1},
                                {layout.buttonX, layout.buttonY}, {380, 76}, ShellLook::kAccent);
    MenuWidgets::FirstText(&download->gameObject())
        ->SetText(Cloud::Text(LocalisationVexa::T_CLOUD_Download));
    download->onClick.AddListener([self] {
        if (self) self->Button_Download();
    });
    screen->uploadButton = engine::Ref<engine::Button>(upload);
    screen->downloadButton = engine::Ref<engine::Button>(download);
    screen->loadingSpinner = engine::Ref<engine::GameObject>(Spinner(panel));
    panel.SetActive(true);
    return screen;
}
