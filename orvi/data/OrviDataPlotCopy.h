#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "orvi/data/OrviDataRoleDef.h"

class OrviDataRole;

// A story's scratch copy of the seven stats: the effect scripts change the
// working values; each step starts from a baseline, and the differences are
// posted as change tips. The role itself is not touched while a story runs.
class OrviDataPlotCopy {
public:
    using RoleType = OrviDataRoleDef::RoleType;
    using Change = std::pair<RoleType, int>;

    // The role-value change tip's AddChange; set by the screen that shows it.
    static inline std::function<void(RoleType, int)> addChange;

    // The role Copy reads; set by OrviData.
    const OrviDataRole* role = nullptr;

    int favor = 0, heart = 0, talent = 0, health = 0, gHeart = 0, gHot = 0, gCharm = 0;
    int t_favor = 0, t_heart = 0, t_talent = 0, t_health = 0, t_gHeart = 0, t_gHot = 0, t_gCharm = 0;

    void Init() { Reset(); }
    void Clear() { Reset(); }
    // The working values from the role (nothing without one).
    void Copy();
    void Copy(const OrviDataRole& from);
    // Each baseline from its working value.
    void StartPlot();
    // Posts one change per stat whose working value left its baseline, in the
    // order favor, heart, talent, health, gHeart, gHot, gCharm, and returns
    // them. Changes no value.
    std::vector<Change> Settlement() const;

private:
    void Reset();
};
