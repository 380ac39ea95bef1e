#include "login/SceneLoginErrorTip.h"

#include "login/LoginFront.h"

namespace {

// The texts every login kind shares; null for a code without one.
const char* CommonText(int32_t result) {
    switch (result) {
        case -22:
            return "發現新版本，請前往商店更新客戶端";
        case -21:
        case -20:
            return "服務器維護中，請稍後再試";
        case -4:
            return "禁止登录，请联系管理员";
        case -3:
            return "空的userinfo";
        case -2:
            return "空的用户名或密码";
        default:
            return nullptr;
    }
}

std::string OrNumber(const char* text, int32_t result) { return text ? std::string(text) : std::to_string(result); }

}  // namespace

std::string SceneLoginErrorTip::LoginFailText(int32_t result) {
    const char* text = CommonText(result);
    if (!text && result == -1) text = "密码不正确";
    return "登录失败：" + OrNumber(text, result);
}

std::string SceneLoginErrorTip::SDKLoginFailText(int32_t result) {
    const char* text = CommonText(result);
    if (!text && result == -6) text = "不是可用渠道";
    if (!text && result == -5) text = "创建失败";
    return "登录失败：" + OrNumber(text, result);
}

std::string SceneLoginErrorTip::PhoneLoginFailText(int32_t result) {
    const char* text = CommonText(result);
    if (!text) switch (result) {
            case -10:
                text = "已绑定";
                break;
            case -9:
                text = "密码必须有大小写，并且长度为6-18位";
                break;
            case -8:
                text = "用户不存在";
                break;
            case -7:
                text = "不是手机号码";
                break;
            case -6:
                text = "验证码失败";
                break;
            case -5:
                text = "创建失败";
                break;
            case -1:
                text = "用户已存在";
                break;
            default:
                break;
        }
    return OrNumber(text, result);
}

std::string SceneLoginErrorTip::SessionCloseText(int type) {
    std::string reason = type == 1   ? std::string("服务端强制断开")
                         : type == 2 ? std::string("被同一账号替换掉")
                                     : std::to_string(type);
    return "断开链接：" + reason;
}

void SceneLoginErrorTip::LoginFail(int32_t result) { LoginFront::OpenTip(LoginFailText(result)); }
void SceneLoginErrorTip::SDKLoginFail(int32_t result) { LoginFront::OpenTip(SDKLoginFailText(result)); }
void SceneLoginErrorTip::PhoneLoginFail(int32_t result) { LoginFront::OpenTip(PhoneLoginFailText(result)); }
void SceneLoginErrorTip::SessionClose(int type) { LoginFront::OpenTip(SessionCloseText(type)); }
