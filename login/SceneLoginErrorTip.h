#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Object.h"

// Turns the login server's refusals and the last game session's close into
// message pages (OK only).
class SceneLoginErrorTip : public plat::Component {
public:
    void Init() {}
    void Clear() {}

    void LoginFail(int32_t result);
    void SDKLoginFail(int32_t result);
    void PhoneLoginFail(int32_t result);
    void SessionClose(int type);

    // The texts of those pages.
    static std::string LoginFailText(int32_t result);
    static std::string SDKLoginFailText(int32_t result);
    static std::string PhoneLoginFailText(int32_t result);
    static std::string SessionCloseText(int type);
};
