#pragma once

#include <vector>

// The numbers behind the mission rules, set by the scene that holds the calculator and read
// from its tuning file, so balancing them needs no rebuild.
struct MissionResultSettings {
    // One per rounded action difficulty; the mission events divide their skill chances by
    // `handycapSuccess`, the other four fields feed no rule yet.
    struct Difficulty {
        int handycapSuccess = 100;
        int minimumFailureChance = 5;
        int rewardMinPercentage = 50;
        int rewardMaxPercentage = 150;
        int handycapRisk = 100;

        template <class V>
        void Fields(V& v) {
            v("handycapSuccess", handycapSuccess);
            v("minimumFailureChance", minimumFailureChance);
            v("rewardMinPercentage", rewardMinPercentage);
            v("rewardMaxPercentage", rewardMaxPercentage);
            v("handycapRisk", handycapRisk);
        }
    };

    static constexpr int kDifficultyCount = 16;

    float basePreparation = 3;
    float preparation100DifficultyLinearFactor = 1;
    std::vector<float> memberSkillFactor{1.0f, 0.5f, 0.25f};
    float skillLinearPreparation = 1;
    float attributeLinearPreparation = 1;
    float itemLinearPreparation = 1;
    float danger100 = 15;
    float missionriskLinearDanger = 1;
    float locationLinearDanger = 1;
    float heatLinearDanger = 1;
    float attributeLinearDanger = 1;
    float itemLinearDanger = 1;
    float bonusMoment = 1.2f;
    float minGainScatter = 0.9f;
    float maxGainScatter = 1.1f;
    float baseDisruptionChance = 0.05f;
    float dangerLinearDisruptionChance = 0.75f;
    int newbieNoDisruptionWeeks = 3;
    float cantGainHeatWeeks = 3;
    int missionriskLinearXP = 10;
    std::vector<Difficulty> difficulties = std::vector<Difficulty>(kDifficultyCount);

    template <class V>
    void Fields(V& v) {
        v("basePreparation", basePreparation);
        v("preparation100DifficultyLinearFactor", preparation100DifficultyLinearFactor);
        v("memberSkillFactor", memberSkillFactor);
        v("skillLinearPreparation", skillLinearPreparation);
        v("attributeLinearPreparation", attributeLinearPreparation);
        v("itemLinearPreparation", itemLinearPreparation);
        v("danger100", danger100);
        v("missionriskLinearDanger", missionriskLinearDanger);
        v("locationLinearDanger", locationLinearDanger);
        v("heatLinearDanger", heatLinearDanger);
        v("attributeLinearDanger", attributeLinearDanger);
        v("itemLinearDanger", itemLinearDanger);
        v("bonusMoment", bonusMoment);
        v("minGainScatter", minGainScatter);
        v("maxGainScatter", maxGainScatter);
        v("baseDisruptionChance", baseDisruptionChance);
        v("dangerLinearDisruptionChance", dangerLinearDisruptionChance);
        v("newbieNoDisruptionWeeks", newbieNoDisruptionWeeks);
        v("cantGainHeatWeeks", cantGainHeatWeeks);
        v("missionriskLinearXP", missionriskLinearXP);
        v("difficulties", difficulties);
    }
};
