/*
 * Resets the selection to id 0, for which neither game counts as selected.
 */
#include "shell/DataStroy.h"

void DataStroy::Clear() {
    stroyPort = 0;
    stroyID = 0;
    stroyIP.clear();
    sign.clear();
    stroySessionID.clear();
}
