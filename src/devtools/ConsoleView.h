#pragma once

#include <memory>
#include <string>
#include <vector>

#include "devtools/ConsoleController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/KeyCode.h"

namespace engine {
class GameObject;
class InputField;
class Text;
}  // namespace engine

// The console on screen: the last lines of the scroll-back above an input line. F12 opens and
// closes it in every scene; Return runs the line, the arrow keys walk the history.
class ConsoleView : public engine::Behaviour {
public:
    static inline engine::Ref<ConsoleView> instance;
    static constexpr engine::KeyCode kToggleKey = engine::KeyCode::F12;

    engine::Ref<engine::GameObject> viewContainer;
    engine::Ref<engine::Text> logTextArea;
    engine::Ref<engine::InputField> inputField;

    ConsoleView();
    ConsoleController& console() { return *console_; }

    void runCommand();
    void toggleVisibility();
    void setVisibility(bool visible);
    void updateLogStr(const std::vector<std::string>* newLog);
    void onLogChanged(const std::vector<std::string>& newLog) { updateLogStr(&newLog); }
    void onVisibilityChanged(bool visible) { setVisibility(visible); }
    bool Visible() const;

    // Lines the game was started with (--console-script); the first console built runs them.
    static inline std::vector<std::string> startupScript;

    // The console kept across scene loads, built once; later calls answer the first one.
    static ConsoleView* Ensure(engine::Scene scene);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BrowseHistory(int step);
    std::unique_ptr<ConsoleController> console_;
    engine::SubscriptionId logSub_ = 0, visibilitySub_ = 0;
    // Where the arrow keys stand in the history; its length means "below the newest".
    size_t historyCursor_ = 0;
    bool refocus_ = false;
};
