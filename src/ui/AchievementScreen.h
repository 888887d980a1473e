#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "ui/MenueBase_VOVER.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
struct AchievementData;

// The list of the game's achievements where the platform draws none of its own: each with its
// title and goal, whether the platform has it, and how far the counts have come.
class AchievementScreen : public MenueBase_VOVER {
public:
    static constexpr float kRowWidth = 800;
    static constexpr float kRowHeight = 222;

    static inline engine::Ref<AchievementScreen> instance;

    engine::Ref<engine::GameObject> rows;
    engine::Ref<engine::Text> heading;
    engine::Ref<engine::Text> backLabel;

    // The count toward a row's threshold and the threshold, for the rows that count something.
    static std::optional<std::pair<int, int>> Progress(const AchievementData& row);
    static std::string ProgressText(const AchievementData& row);

    bool IsVisible() const override;
    void SetVisible(bool show) override;
    void Button_Close();
    void Refill();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void BuildRows();
    engine::SubscriptionId language_ = 0;
};
