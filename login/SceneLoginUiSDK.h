#pragma once

#include <string>

#include "platform/core/Object.h"

// The channel-SDK panel (channels other than 1): the Tolv SDK's login.
class SceneLoginUiSDK : public plat::Component {
public:
    plat::Ref<plat::Object> clickTip;

    void Init() { Hide(); }
    void Show();
    void Hide();
    void SDKLogin();
    // The Tolv SDK's login text: user id and token joined by ",".
    void SDKLoginComplete(const std::string& text);
    void SDKTolvLogin(const std::string& text);
    void Login();
};
