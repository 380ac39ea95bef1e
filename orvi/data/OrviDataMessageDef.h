#pragma once

// States of a recorded chat and a recorded call.
struct OrviDataMessageDef {
    static constexpr int WEIXIN_STATE_RUNING = 0;
    static constexpr int WEIXIN_STATE_FINISH = 1;
    static constexpr int PHONE_STATE_RUNING = 0;
    static constexpr int PHONE_STATE_FINISH = 1;
};
