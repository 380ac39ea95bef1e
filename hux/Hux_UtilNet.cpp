#include "hux/Hux_UtilNet.h"

#include "platform/device/Reachability.h"

int Hux_UtilNet::GetState() {
    switch (plat::GetReachability()) {
        case plat::Reachability::Mobile:
            return 1;
        case plat::Reachability::LocalNetwork:
            return 2;
        case plat::Reachability::None:
            break;
    }
    return 0;
}
