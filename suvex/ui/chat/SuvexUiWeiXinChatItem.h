#pragma once

#include "suvex/ui/chat/SuvexUiPhoneChatItem.h"

// One bubble of the WeChat chat: the phone bubble under the WeChat templates.
class SuvexUiWeiXinChatItem : public SuvexUiPhoneChatItem {};
