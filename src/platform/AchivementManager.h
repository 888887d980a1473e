#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

// The stand-in of the platform's achievement keeper: it reads the achievement table once the
// data bundle is there. Unlocking and reporting come with the platform layer.
class AchivementManager : public engine::Behaviour {
public:
    struct Achievement {
        std::string unlockType;
        int id = 0;
        int intValue = 0;
        std::string stringValue;
        std::string steamId;
        bool unlocked = false;
    };

    static inline engine::Ref<AchivementManager> instance;
    std::vector<Achievement> achievements;

    // Appends one record per row; the list is not cleared first.
    void InitAchivements();

protected:
    void Awake() override;
    void OnDestroy() override;
};
