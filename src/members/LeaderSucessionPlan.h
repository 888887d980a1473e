#pragma once

#include <array>
#include <climits>
#include <memory>
#include <vector>

#include "base/actions/QuirkKey.h"

class MemberData;

// Decides who leads once the player character has left a group that still has members: the
// first of the order it builds becomes the new player character.
class LeaderSucessionPlan {
public:
    using MemberRef = std::shared_ptr<MemberData>;

    static inline MemberRef candidate;
    static inline MemberRef spouseOfLast;
    static inline int potencial = 0;
    // From least to most suited to lead.
    static constexpr std::array<keys::QuirkKey, 5> viability{
        keys::QuirkKey::Passionate, keys::QuirkKey::Activist, keys::QuirkKey::Mediator,
        keys::QuirkKey::Plotter, keys::QuirkKey::Leader};

    // Puts the list into succession order, in place.
    static void RebuildGroup(std::vector<MemberRef>& remainingMembers);
    // Moves the members of `input` one by one to the end of `output`, in succession order.
    static void RecursiveSuccessionPlan(std::vector<MemberRef>& input,
                                        std::vector<MemberRef>& output);
};
