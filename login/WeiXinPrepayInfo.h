#pragma once

#include <string>

#include "login/WeiXinPrepay.h"
#include "platform/io/JsonRecord.h"

// The pay server's answer to a WeChat order request.
struct WeiXinPrepayInfo {
    std::string buy_id;
    std::string pay_id;
    std::string server_order_id;
    WeiXinPrepay prepay;
};
PLAT_JSON_RECORD(WeiXinPrepayInfo, buy_id, pay_id, server_order_id, prepay)
