#include "game/QuestSystemManager.h"

#include <string>

#include "engine/core/Log.h"
#include "game/DataController.h"

bool QuestSystemManager::ChapterGoal() {
    using Chapter = GameSystemData::Chapter;
    DataController* controller = DataController::instance.Get();
    if (!controller) {
        engine::Log::Warning("Quest\tNo central controller to judge the chapter goal.\n");
        return false;
    }
    const GameSystemData& data = controller->gameSystemData;
    const Chapter chapter = data.gameChapter;
    const std::string name = engine::Enum<Chapter>::Name(chapter);
    int reached = data.Supporter();
    int needed = 0;
    switch (chapter) {
        case Chapter::Chapter1:
            needed = data.supportGoal;
            break;
        case Chapter::Chapter2:
        case Chapter::Chapter3: {
            size_t previous = static_cast<size_t>(static_cast<int>(chapter) - 1);
            needed = data.supportGoal > 0 ? data.supportGoal + data.supportAfterChapter[previous]
                                          : reached;
            break;
        }
        case Chapter::Chapter4:
            engine::Log::Info("Quest\t" + name + ": Survive!\n");
            return controller->week > controller->finalTurn;
        default:
            engine::Log::Error("Undefined Goal for " + name);
            return true;
    }
    engine::Log::Info("Quest\t" + name + " reached " + std::to_string(reached) + ", needed " +
                      std::to_string(needed) + "\n");
    return reached >= needed;
}
