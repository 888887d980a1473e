#include "scenes/CloudSaveScreen.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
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

constexpr float kColumn = 360;
constexpr float kColumnWidth = 680;

engine::Text* RowText(engine::GameObject& row, const std::string& name, engine::Vector2 offset,
                      engine::Vector2 size, float fontSize) {
    engine::RectTransform* box = MenuWidgets::Box(name, row, {0.5f, 0.5f}, offset, size);
    engine::Text* text = MenuWidgets::Label(box->gameObject(), "Text", fontSize, ShellLook::kInk);
    text->SetAlignment(engine::TextAnchor::MiddleLeft);
    return text;
}

MobileCloudSaveSlotUI* Row(engine::GameObject& panel, const std::string& name, float x, float y) {
    engine::RectTransform* rect =
        MenuWidgets::Box(name, panel, {0.5f, 1}, {x, y}, {kColumnWidth, 120});
    MenuWidgets::Fill(rect, ShellLook::kPaper)->SetRaycastTarget(false);
    engine::GameObject& row = rect->gameObject();
    auto* ui = row.AddComponent<MobileCloudSaveSlotUI>();
    ui->groupName = engine::Ref<engine::Text>(RowText(row, "GroupName", {0, 32}, {640, 42}, 28));
    ui->ingameDate =
        engine::Ref<engine::Text>(RowText(row, "IngameDate", {-160, -8}, {320, 34}, 22));
    ui->gameMode = engine::Ref<engine::Text>(RowText(row, "GameMode", {160, -8}, {320, 34}, 22));
    ui->createdDate =
        engine::Ref<engine::Text>(RowText(row, "CreatedDate", {0, -40}, {640, 30}, 20));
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
    // It leaves the load menu's close button free below it, so the keys reach that too.
    engine::RectTransform* rect =
        MenuWidgets::Box("CloudScreen", card, {0.5f, 1}, {0, -405}, {1460, 810});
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
                             {side == 0 ? -kColumn : kColumn, -115}, {kColumnWidth, 44});
        MenuWidgets::Label(header->gameObject(), "Text", 28, ShellLook::kMuted)
            ->SetText(Cloud::Text(headers[side]));
    }

    auto* screen = panel.AddComponent<MobileCloudScreenManager>();
    screen->canvasGroup = engine::Ref<engine::CanvasGroup>(group);
    for (int i = 0; i < MobileCloudScreenManager::kRows; ++i) {
        const float y = -200 - static_cast<float>(i) * 130;
        screen->localSlots[i] = engine::Ref<MobileCloudSaveSlotUI>(
            Row(panel, "LocalSlot" + std::to_string(i), -kColumn, y));
        screen->cloudSlots[i] = engine::Ref<MobileCloudSaveSlotUI>(
            Row(panel, "CloudSlot" + std::to_string(i), kColumn, y));
    }
    engine::Ref<MobileCloudScreenManager> self(screen);
    engine::Button* upload = MenuWidgets::TextButton(
        panel, "UploadButton", {0.5f, 1}, {-kColumn, -730}, {380, 76}, ShellLook::kAccent);
    MenuWidgets::FirstText(&upload->gameObject())
        ->SetText(Cloud::Text(LocalisationVexa::T_CLOUD_Upload));
    upload->onClick.AddListener([self] {
        if (self) self->Button_Upload();
    });
    engine::Button* download = MenuWidgets::TextButton(
        panel, "DownloadButton", {0.5f, 1}, {kColumn, -730}, {380, 76}, ShellLook::kAccent);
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
