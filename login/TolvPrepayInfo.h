#pragma once

#include <string>

#include "login/TolvPrepay.h"
#include "platform/io/JsonRecord.h"

// The pay server's answer to a Tolv order request.
struct TolvPrepayInfo {
    std::string buy_id;
    std::string pay_id;
    std::string server_order_id;
    TolvPrepay prepay;
};
PLAT_JSON_RECORD(TolvPrepayInfo, buy_id, pay_id, server_order_id, prepay)
