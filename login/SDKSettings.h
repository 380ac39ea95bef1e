#pragma once

#include <cstdint>
#include <string>

// What the channel bridge takes from the app's settings: the package id the
// servers know the build by, the client version, and the WeChat open
// platform's host, application id and secret. None of these is built in.
struct SDKSettings {
    std::string packageName;
    int64_t clientVersion = 104;
    std::string weiXinAppID;
    std::string weiXinAppSecret;
    // The WeChat open platform's API address; the OAuth paths go under it.
    std::string weiXinApiHost = "https://api.weixin.qq.com";
};
