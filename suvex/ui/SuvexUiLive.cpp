#include "suvex/ui/SuvexUiLive.h"

#include "suvex/ui/SuvexUi.h"

void SuvexUiLive::CheckData() {
    if (auto& observer = SuvexUi::Observer()) observer("SuvexUiLive.CheckData");
}
