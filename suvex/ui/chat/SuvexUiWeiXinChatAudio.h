#pragma once

#include "suvex/ui/chat/SuvexUiPhoneChatAudio.h"

// The voice channel of the WeChat chat, the same as the phone's.
using SuvexUiWeiXinChatAudio = SuvexUiPhoneChatAudio;
