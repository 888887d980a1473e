#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/ItemData.h"
#include "engine/core/Event.h"

class ActionObject;
class DataController;

// What must hold of a run after every week it plays: members in one live action at most, the
// values within their bounds, the week counter one further, and the items balanced against
// what the week made and spent. Every failure names the week, the seed and the value.
class RunInvariants {
public:
    using Item = ItemData::ItemKey;

    explicit RunInvariants(std::uint32_t seed);
    ~RunInvariants();
    RunInvariants(const RunInvariants&) = delete;
    RunInvariants& operator=(const RunInvariants&) = delete;

    // Where the week starts: its counter and the items of the group, the excess and every
    // mission inventory; the changes told from here on are the week's.
    void BeginWeek(const DataController& run);
    // The failures of the week just played; a week that ended its chapter need not count on.
    std::vector<std::string> EndWeek(const DataController& run, bool chapterEnded);
    // The checks that hold at any moment between weeks, without the ledger and the counter.
    std::vector<std::string> CheckState(const DataController& run) const;

    // The run's items wherever they lie: group, excess and the live actions' inventories.
    static std::map<Item, int> Totals(const DataController& run);
    static std::vector<ActionObject*> LiveActions(const DataController& run);
    // The week's made and spent items, by kind.
    const std::map<Item, int>& Told() const { return told_; }

private:
    std::string Where(const DataController& run) const;

    std::uint32_t seed_;
    int startWeek_ = 0;
    int startPlayerArrests_ = 0;
    std::map<Item, int> startTotals_;
    std::map<Item, int> told_;
    engine::SubscriptionId subscription_ = 0;
};
