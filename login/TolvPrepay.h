/*
 * Plain data record; the names in its PLAT_JSON_RECORD line have to match the struct's fields, so
 * change both together when adding or renaming one.
 */
#pragma once

#include <string>

#include "platform/io/JsonRecord.h"

// The prepay block of a Tolv order reply.
struct TolvPrepay {
    bool success = false;
    std::string noncestr;
    std::string prepayid;
    std::string appid;
    std::string package;
    std::string partnerid;
    std::string timestamp;
    std::string sign;
    std::string return_msg;
};
PLAT_JSON_RECORD(TolvPrepay, success, noncestr, prepayid, appid, package, partnerid, timestamp, sign, return_msg)
