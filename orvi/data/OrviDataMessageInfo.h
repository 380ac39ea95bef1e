#pragma once

#include <vector>

#include "orvi/data/OrviDataMessagePhone.h"
#include "orvi/data/OrviDataMessageWeiXin.h"

// A contact: a character with its chats (in the chat list) or its calls (in
// the call list).
struct OrviDataMessageInfo {
    int girlID = 0;
    std::vector<OrviDataMessageWeiXin> weiXin;
    std::vector<OrviDataMessagePhone> phone;
};
