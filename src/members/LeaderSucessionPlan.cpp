#include "members/LeaderSucessionPlan.h"

#include <algorithm>

#include "base/MemberData.h"

namespace {

using MemberRef = LeaderSucessionPlan::MemberRef;

MemberRef SpouseStillOpen(const std::vector<MemberRef>& input, const MemberRef& last) {
    if (!last) return nullptr;
    MemberRef spouse = last->spouse.lock();
    if (!spouse) return nullptr;
    auto found = std::find(input.begin(), input.end(), spouse);
    return found == input.end() ? nullptr : *found;
}

}  // namespace

void LeaderSucessionPlan::RebuildGroup(std::vector<MemberRef>& remainingMembers) {
    std::vector<MemberRef> input = remainingMembers;
    input.erase(std::remove(input.begin(), input.end(), nullptr), input.end());
    std::vector<MemberRef> output;
    output.reserve(input.size());
    RecursiveSuccessionPlan(input, output);
    remainingMembers = std::move(output);
}

void LeaderSucessionPlan::RecursiveSuccessionPlan(std::vector<MemberRef>& input,
                                                  std::vector<MemberRef>& output) {
    while (!input.empty()) {
        candidate = nullptr;
        spouseOfLast = output.empty() ? nullptr : SpouseStillOpen(input, output.back());
        if (spouseOfLast) candidate = spouseOfLast;

        if (!candidate) {
            potencial = -1;
            for (const MemberRef& member : input) {
                for (int i = static_cast<int>(viability.size()) - 1; i > potencial; --i) {
                    if (member->characterQuirk == viability[static_cast<size_t>(i)]) {
                        candidate = member;
                        potencial = i;
                        break;
                    }
                }
                if (potencial == static_cast<int>(viability.size()) - 1) break;
            }
        }

        if (!candidate) {
            potencial = INT_MIN;
            for (const MemberRef& member : input) {
                if (member->SkillSum() > potencial) {
                    candidate = member;
                    potencial = member->SkillSum();
                }
            }
        }

        output.push_back(candidate);
        input.erase(std::find(input.begin(), input.end(), candidate));
    }
}
