#pragma once

#include <cstdint>
#include <string>

#include "platform/io/JsonRecord.h"

// The WeChat open platform's access-token answer, as stored on the device.
struct WeiXinToken {
    std::string openid;
    std::string access_token;
    int32_t access_token_expires_in = 0;
    std::string refresh_token;
    int32_t refresh_token_expires_in = 0;
};
PLAT_JSON_RECORD(WeiXinToken, openid, access_token, access_token_expires_in, refresh_token, refresh_token_expires_in)
