#include "login/LoginComponents.h"

#include "login/SceneLogin.h"
#include "login/SceneLoginErrorTip.h"
#include "login/SceneLoginPhoneLogin.h"
#include "login/SceneLoginPhoneRegister.h"
#include "login/SceneLoginResources.h"
#include "login/SceneLoginUi.h"
#include "login/SceneLoginUiPassword.h"
#include "login/SceneLoginUiQuick.h"
#include "login/SceneLoginUiRegister.h"
#include "login/SceneLoginUiSDK.h"
#include "login/SceneStroyList.h"
#include "login/SceneStroyListDescPage.h"
#include "login/SceneStroyListGirlList.h"
#include "login/SceneStroyListGirlListItem.h"
#include "platform/template/ComponentRegistry.h"

void RegisterLoginComponents(plat::ComponentRegistry& registry) {
    // Order matters: a kind is registered before the kinds whose fields name it.
    if (!registry.Find("SceneLoginResources"))
        registry.Register<SceneLoginResources>("SceneLoginResources")
            .Field("bgVideoFile", &SceneLoginResources::bgVideoFile);
    if (!registry.Find("SceneLoginErrorTip")) registry.Register<SceneLoginErrorTip>("SceneLoginErrorTip");
    if (!registry.Find("SceneLoginUiPassword"))
        registry.Register<SceneLoginUiPassword>("SceneLoginUiPassword")
            .Field("userNameText", &SceneLoginUiPassword::userNameText)
            .Field("passwordText", &SceneLoginUiPassword::passwordText)
            .Field("loginBtn", &SceneLoginUiPassword::loginBtn)
            .Field("closeBtn", &SceneLoginUiPassword::closeBtn);
    if (!registry.Find("SceneLoginUiRegister"))
        registry.Register<SceneLoginUiRegister>("SceneLoginUiRegister")
            .Field("userNameText", &SceneLoginUiRegister::userNameText)
            .Field("passwordText", &SceneLoginUiRegister::passwordText)
            .Field("regBtn", &SceneLoginUiRegister::regBtn)
            .Field("closeBtn", &SceneLoginUiRegister::closeBtn);
    if (!registry.Find("SceneLoginUiSDK"))
        registry.Register<SceneLoginUiSDK>("SceneLoginUiSDK").Field("clickTip", &SceneLoginUiSDK::clickTip);
    if (!registry.Find("SceneLoginUiQuick"))
        registry.Register<SceneLoginUiQuick>("SceneLoginUiQuick")
            .Field("clickTip", &SceneLoginUiQuick::clickTip)
            .Field("clickTipText", &SceneLoginUiQuick::clickTipText)
            .Field("bgImg", &SceneLoginUiQuick::bgImg)
            .Field("userBtn", &SceneLoginUiQuick::userBtn)
            .Field("weiXinBtn", &SceneLoginUiQuick::weiXinBtn)
            .Field("fbBtn", &SceneLoginUiQuick::fbBtn)
            .Field("phoneBtn", &SceneLoginUiQuick::phoneBtn)
            .Field("closeBtn", &SceneLoginUiQuick::closeBtn);
    if (!registry.Find("SceneLoginPhoneLogin"))
        registry.Register<SceneLoginPhoneLogin>("SceneLoginPhoneLogin")
            .Field("phoneText", &SceneLoginPhoneLogin::phoneText)
            .Field("passwordText", &SceneLoginPhoneLogin::passwordText)
            .Field("closeBtn", &SceneLoginPhoneLogin::closeBtn)
            .Field("loginBtn", &SceneLoginPhoneLogin::loginBtn)
            .Field("registerBtn", &SceneLoginPhoneLogin::registerBtn)
            .Field("forgetBtn", &SceneLoginPhoneLogin::forgetBtn);
    if (!registry.Find("SceneLoginPhoneRegister"))
        registry.Register<SceneLoginPhoneRegister>("SceneLoginPhoneRegister")
            .Field("phoneText", &SceneLoginPhoneRegister::phoneText)
            .Field("verificationCodeText", &SceneLoginPhoneRegister::verificationCodeText)
            .Field("passwordText", &SceneLoginPhoneRegister::passwordText)
            .Field("passwordAgainText", &SceneLoginPhoneRegister::passwordAgainText)
            .Field("registerBtn", &SceneLoginPhoneRegister::registerBtn)
            .Field("verificationCodeBtn", &SceneLoginPhoneRegister::verificationCodeBtn)
            .Field("closeBtn", &SceneLoginPhoneRegister::closeBtn)
            .Field("phoneLoginBtn", &SceneLoginPhoneRegister::phoneLoginBtn);
    if (!registry.Find("SceneLoginUi"))
        registry.Register<SceneLoginUi>("SceneLoginUi")
            .Field("bgBtn", &SceneLoginUi::bgBtn)
            .Field("cancelAccountBtn", &SceneLoginUi::cancelAccountBtn)
            .Field("LoginBtn", &SceneLoginUi::LoginBtn)
            .Field("FBLoginBtn", &SceneLoginUi::FBLoginBtn)
            .Field("RegBtn", &SceneLoginUi::RegBtn)
            .Field("passwordLogin", &SceneLoginUi::passwordLogin)
            .Field("quickLogin", &SceneLoginUi::quickLogin)
            .Field("phoneRegister", &SceneLoginUi::phoneRegister)
            .Field("phoneLogin", &SceneLoginUi::phoneLogin)
            .Field("sdkLogin", &SceneLoginUi::sdkLogin)
            .Field("passwordReg", &SceneLoginUi::passwordReg);
    if (!registry.Find("SceneLogin"))
        registry.Register<SceneLogin>("SceneLogin")
            .Field("resources", &SceneLogin::resources)
            .Optional()
            .Field("ui", &SceneLogin::ui)
            .Optional()
            .Field("uiObj", &SceneLogin::uiObj)
            .Optional();

    if (!registry.Find("SceneStroyListGirlListItem"))
        registry.Register<SceneStroyListGirlListItem>("SceneStroyListGirlListItem")
            .Field("index", &SceneStroyListGirlListItem::index)
            .Field("gameID", &SceneStroyListGirlListItem::gameID)
            .Field("itemBtn", &SceneStroyListGirlListItem::itemBtn)
            .Field("descBtn", &SceneStroyListGirlListItem::descBtn)
            .Field("bgImg", &SceneStroyListGirlListItem::bgImg);
    if (!registry.Find("SceneStroyListGirlList"))
        registry.Register<SceneStroyListGirlList>("SceneStroyListGirlList")
            .Field("maskImg", &SceneStroyListGirlList::maskImg)
            .Field("rightBtn", &SceneStroyListGirlList::rightBtn)
            .Field("leftBtn", &SceneStroyListGirlList::leftBtn)
            .Field("itemList", &SceneStroyListGirlList::itemList);
    if (!registry.Find("SceneStroyListDescPage"))
        registry.Register<SceneStroyListDescPage>("SceneStroyListDescPage")
            .Field("backBtn", &SceneStroyListDescPage::backBtn);
    if (!registry.Find("SceneStroyList"))
        registry.Register<SceneStroyList>("SceneStroyList")
            .Field("bgMusic", &SceneStroyList::bgMusic)
            .Field("girlList", &SceneStroyList::girlList)
            .Optional()
            .Field("orviDescPage", &SceneStroyList::orviDescPage)
            .Optional()
            .Field("suvexDescPage", &SceneStroyList::suvexDescPage)
            .Optional()
            .Field("uiObj", &SceneStroyList::uiObj)
            .Optional();
}
