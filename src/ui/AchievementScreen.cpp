/*
 * Turns the achievement manager's table into a scrolling list's rows and fills them with words,
 * counts and colours. `Start` calls `BuildRows` once and then `Refill`, which runs again on each
 * language change while the screen is enabled. The two methods share no row pointers: they meet
 * through object names, "Row" plus the table index and the part names below it, so a name changed
 * in one must change in the other. `Progress` and `ProgressText` are static and work from a table
 * row without an open screen.
 */
#include "ui/AchievementScreen.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "base/GlobalEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"
#include "localisation/VexaLocalisation.h"
#include "members/ProgressTracker.h"
#include "platform/AchivementManager.h"
#include "platform/PlatformAchievements.h"
#include "ui/MenuWidgets.h"
#include "ui/QuitMenue.h"
#include "ui/ShellLook.h"
#include "ui/UI_Management.h"

namespace {

constexpr float kTitleSize = 30;
constexpr float kTextSize = 26;
constexpr engine::Color kEarnedRow{0.93f, 0.90f, 0.83f, 1};
constexpr engine::Color kOpenRow{0.84f, 0.81f, 0.75f, 1};

// Picks the counts a row is measured against; a scope other than Game or Overall falls to the
// chapter's. The pointer leads into the tracker itself, so use it at once and do not keep it. It
// is null when there is no tracker.
const ProgressTracker::ProgressData* RecordOf(AchievementData::UnlockType scope) {
    const ProgressTracker* tracker = ProgressTracker::instance.Get();
    if (!tracker) return nullptr;
    switch (scope) {
        case AchievementData::UnlockType::Game:
            return &tracker->playthroughProgress;
        case AchievementData::UnlockType::Overall:
            return &tracker->overallProgress;
        default:
            return &tracker->chapterProgress;
    }
}

engine::GameObject* Child(engine::GameObject& parent, const std::string& name) {
    engine::Transform* found = parent.transform().Find(name);
    return found ? &found->gameObject() : nullptr;
}

// A key that was never counted reads as 0, and the lookup adds no entry to the map.
int CountIn(const auto& counts, auto key) {
    auto found = counts.find(key);
    return found == counts.end() ? 0 : found->second;
}

}  // namespace

std::optional<std::pair<int, int>> AchievementScreen::Progress(const AchievementData& row) {
    const ProgressTracker::ProgressData* record = RecordOf(row.AchievementUnlockType);
    // Arrests come first because they ignore both the row's scope and its IntValue: the count is
    // read from the playthrough record and the threshold is the manager's constant. Below the
    // IntValue test, an arrest row without a positive IntValue would lose its count.
    if (row.StringValue == AchivementManager::kPlayerArrested) {
        const ProgressTracker* tracker = ProgressTracker::instance.Get();
        const int arrests = tracker ? tracker->playthroughProgress.playerArrested : 0;
        return std::pair{std::min(arrests, AchivementManager::kArrestsThatEarn),
                         AchivementManager::kArrestsThatEarn};
    }
    // A row without a positive threshold has nothing to count toward.
    if (row.IntValue <= 0) return std::nullopt;
    int count = 0;
    // Both kinds of attack add up to one count. With 4 plain and 3 spectacular attacks and an
    // IntValue of 10, the row reads 7 of 10. Without a record the count stays 0, so the row still
    // shows its threshold.
    if (row.StringValue == AchivementManager::kSabotage) {
        if (record)
            count = CountIn(record->actionTypesFullfilled, keys::ActionType::ATTACK) +
                    CountIn(record->actionTypesFullfilled, keys::ActionType::ATTACK_SPECTACULAR);
    } else if (auto item = AchivementManager::ItemOfCondition(row.StringValue)) {
        if (record) count = CountIn(record->itemsGained, *item);
    } else {
        // A condition that is neither sabotage nor an item has no count, which differs from a
        // count of 0.
        return std::nullopt;
    }
    // The count is capped so that 12 gained toward 10 reads 10 of 10.
    return std::pair{std::min(count, row.IntValue), row.IntValue};
}

// The unlocked state is asked first, so an earned row shows the earned word even if the tracker's
// counts are lower now. A row that counts nothing gets an empty string.
std::string AchievementScreen::ProgressText(const AchievementData& row) {
    if (PlatformAchievements::IsUnlocked(row.SteamID))
        return VexaLocalisation::TextOf(LocalisationVexa::T_ACHIEVEMENT_EARNED);
    const auto progress = Progress(row);
    if (!progress) return {};
    return std::to_string(progress->first) + " / " + std::to_string(progress->second);
}

void AchievementScreen::Awake() { instance = engine::Ref<AchievementScreen>(this); }

// The rows must exist before `Refill`, which looks them up by name and skips those it cannot find.
// The selection goes to the back label's parent object, not to the label.
void AchievementScreen::Start() {
    BuildRows();
    Refill();
    UI_Management::Open(this);
    if (engine::EventSystem* events = engine::EventSystem::Current(); events && backLabel)
        events->SetSelectedGameObject(backLabel->gameObject().Parent());
}

void AchievementScreen::OnEnable() {
    language_ = GlobalEvent::Change_UpdateLanguage.Subscribe(this, &AchievementScreen::Refill);
}

void AchievementScreen::OnDisable() { GlobalEvent::Change_UpdateLanguage.Unsubscribe(language_); }

void AchievementScreen::OnDestroy() {
    // Clears the shared reference only if it still points here, so a screen that has since taken
    // it over keeps it.
    if (instance.Get() == this) instance = {};
}

bool AchievementScreen::IsVisible() const { return gameObject().ActiveSelf(); }

void AchievementScreen::SetVisible(bool show) {
    // A repeated call ends here, so hiding an already hidden screen does not ask for a second
    // unload.
    if (gameObject().ActiveSelf() == show) return;
    // Hiding is final, since the screen's scene goes with it. The unload is asynchronous, and
    // switching the object off below hides the screen without waiting for it.
    if (!show) engine::SceneManager::UnloadSceneAsync(gameObject().scene());
    gameObject().SetActive(show);
}

// Opened from the pause menu, the screen goes back to it.
void AchievementScreen::Button_Close() {
    SoundManager::Play(SoundManager::UI::MouseClick);
    UI_Management::Close(this);
    QuitMenue* pause = QuitMenue::instance.Get();
    // The pause menu returns only if it exists, is allowed at present and is not already showing.
    if (pause && pause->GetQuitMenuAllowed() && !pause->IsVisible()) pause->SetVisibility(true);
}

// One row per achievement, in table order; their words are written by `Refill`.
void AchievementScreen::BuildRows() {
    const AchivementManager* manager = AchivementManager::instance.Get();
    if (!rows || !manager) return;
    for (size_t i = 0; i < manager->Achivements.size(); ++i) {
        engine::RectTransform* row = MenuWidgets::Box("Row" + std::to_string(i), *rows, {0.5f, 1},
                                                      {}, {kRowWidth, kRowHeight - 12});
        // The layout minimum equals the box height, 222 - 12 = 210, so both must change together.
        row->gameObject().AddComponent<engine::LayoutElement>()->SetMinHeight(kRowHeight - 12);
        MenuWidgets::Fill(row, kOpenRow);
        MenuWidgets::Box("Mark", row->gameObject(), {0, 0.5f}, {6, 0}, {12, kRowHeight - 12});
        engine::Text* title = MenuWidgets::Label(
            MenuWidgets::Box("Title", row->gameObject(), {0, 1}, {330, -34}, {620, 48})
                ->gameObject(),
            "Text", kTitleSize, ShellLook::kInk);
        title->SetFontStyle(engine::GlyphStyle::Bold);
        title->SetAlignment(engine::TextAnchor::MiddleLeft);
        engine::Text* goal = MenuWidgets::Label(
            MenuWidgets::Box("Goal", row->gameObject(), {0, 1}, {330, -136}, {620, 140})
                ->gameObject(),
            "Text", kTextSize, ShellLook::kInk);
        goal->SetAlignment(engine::TextAnchor::UpperLeft);
        engine::Text* state = MenuWidgets::Label(
            MenuWidgets::Box("State", row->gameObject(), {1, 0.5f}, {-82, 0}, {148, 120})
                ->gameObject(),
            "Text", kTextSize, ShellLook::kMuted);
        state->SetAlignment(engine::TextAnchor::MiddleCenter);
    }
}

// Safe to call before the rows are built: the heading and back label are written on their own, and
// missing rows are passed over.
void AchievementScreen::Refill() {
    if (heading) heading->SetText(VexaLocalisation::TextOf(LocalisationVexa::T_ACHIEVEMENTS));
    if (backLabel)
        backLabel->SetText(VexaLocalisation::TextOf(LocalisationVexa::T_ACHIEVEMENTS_BACK));
    const AchivementManager* manager = AchivementManager::instance.Get();
    if (!rows || !manager) return;
    LocalisationTexts& texts = Localisation::texts();
    for (size_t i = 0; i < manager->Achivements.size(); ++i) {
        const AchievementData& data = manager->Achivements[i];
        engine::GameObject* row = Child(*rows, "Row" + std::to_string(i));
        if (!row) continue;
        const AchivementTexts* words = texts.GetAchivementTextData(data.AchievementID);
        const bool earned = PlatformAchievements::IsUnlocked(data.SteamID);
        // Finds a part's box by name and writes to the first text below it; a missing box or text
        // is skipped, so one incomplete row does not stop the rest.
        auto write = [&](const char* part, const std::string& text) {
            if (engine::GameObject* box = Child(*row, part))
                if (engine::Text* label = MenuWidgets::FirstText(box)) label->SetText(text);
        };
        // Without localised words the title falls back to the platform's id and the goal is left
        // empty.
        write("Title", words ? words->Title : data.SteamID);
        write("Goal", words ? words->Description : std::string());
        write("State", ProgressText(data));
        if (auto* fill = row->GetComponent<engine::Image>())
            fill->SetColor(earned ? kEarnedRow : kOpenRow);
        if (engine::GameObject* mark = Child(*row, "Mark"))
            if (auto* image = mark->GetComponent<engine::Image>())
                image->SetColor(earned ? ShellLook::kAccent : kOpenRow);
    }
}
