#pragma once

#include <string>

#include "platform/io/JsonRecord.h"

// The WeChat user: the nickname and the union id a WeChat login sends.
struct WeiXinUserInfo {
    std::string nickname;
    std::string unionid;
};
PLAT_JSON_RECORD(WeiXinUserInfo, nickname, unionid)
