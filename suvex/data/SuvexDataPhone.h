#pragma once

#include "suvex/data/SuvexDataChatRecords.h"
#include "suvex/data/SuvexDataPhoneRecord.h"

// The finished phone chats.
class SuvexDataPhone : public SuvexDataChatRecords<SuvexDataPhoneRecord> {};
