/*
 * Tracks how a story step changes the seven stats. Copy loads the working values from the role,
 * StartPlot takes them as baselines, and Settlement reports what has moved since. Without
 * StartPlot after Copy, a favor of 40 over a zero baseline would show as a gain of 40.
 */
#include "orvi/data/OrviDataPlotCopy.h"

#include <cstdint>

#include "orvi/data/OrviDataRole.h"

void OrviDataPlotCopy::Reset() {
    favor = heart = talent = health = gHeart = gHot = gCharm = 0;
    t_favor = t_heart = t_talent = t_health = t_gHeart = t_gHot = t_gCharm = 0;
}

void OrviDataPlotCopy::Copy() {
    if (role) Copy(*role);
}

void OrviDataPlotCopy::Copy(const OrviDataRole& from) {
    favor = from.favor;
    heart = from.heart;
    talent = from.talent;
    health = from.health;
    gHeart = from.gHeart;
    gHot = from.gHot;
    gCharm = from.gCharm;
}

void OrviDataPlotCopy::StartPlot() {
    t_favor = favor;
    t_heart = heart;
    t_talent = talent;
    t_health = health;
    t_gHeart = gHeart;
    t_gHot = gHot;
    t_gCharm = gCharm;
}

std::vector<OrviDataPlotCopy::Change> OrviDataPlotCopy::Settlement() const {
    const struct {
        int now;
        int base;
        RoleType type;
    } stats[] = {{favor, t_favor, RoleType::FAVOR},    {heart, t_heart, RoleType::HEART},
                 {talent, t_talent, RoleType::TALENT}, {health, t_health, RoleType::HEALTH},
                 {gHeart, t_gHeart, RoleType::GHEART}, {gHot, t_gHot, RoleType::GHOT},
                 {gCharm, t_gCharm, RoleType::GCHARM}};
    std::vector<Change> changes;
    // A baseline of 50 and a working value of 47 give -3; equal values give no entry.
    for (const auto& s : stats) {
        if (s.now == s.base) continue;
        // Wrapped like the 32-bit difference, without the undefined overflow.
        const int diff = static_cast<int>(static_cast<uint32_t>(s.now) - static_cast<uint32_t>(s.base));
        changes.emplace_back(s.type, diff);
    }
    // An unset callback only skips the tips. Baselines stay put, so a second call without
    // StartPlot posts the same changes again.
    if (addChange)
        for (const Change& c : changes) addChange(c.first, c.second);
    return changes;
}
