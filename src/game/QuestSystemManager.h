#pragma once

// Whether the run's chapter has reached its goal.
class QuestSystemManager {
public:
    static bool ChapterGoal();
};
