#pragma once

#include "suvex/data/SuvexDataChatRecords.h"
#include "suvex/data/SuvexDataWeiXinRecord.h"

// The finished WeChat chats.
class SuvexDataWeiXin : public SuvexDataChatRecords<SuvexDataWeiXinRecord> {};
