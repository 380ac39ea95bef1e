/*
 * Looks each new id up in the current config and stops at the first matching row; false without a
 * config.
 */
#include "suvex/data/SuvexDataVideo.h"

#include "suvex/config/ConfigSuvexGame.h"

bool SuvexDataVideo::IsNewType(int type) const {
    const ConfigSuvex* config = ConfigSuvexGame::Current();
    if (!config) return false;
    for (int id : addList) {
        const auto* row = config->GetVideo(id);
        if (row && row->videotype == type) return true;
    }
    return false;
}
