#pragma once

#include <string>

#include "platform/io/JsonRecord.h"

// The pay server's answer to a Google Play order request.
struct GPPrepayInfo {
    std::string buy_id;
    std::string pay_id;           // the store's product code
    std::string server_order_id;  // the pay server's order id
};
PLAT_JSON_RECORD(GPPrepayInfo, buy_id, pay_id, server_order_id)
