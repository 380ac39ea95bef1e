/*
 * Plays the login screen end to end: tests click and type, a local TCP server records the frames,
 * and the next scene or tip shows the outcome. The first sign-in opens a session and sends its
 * login frame after the reply; later sign-ins reuse the session id kept in the login data. An
 * accepted sign-in stores the account and lets the game list choose the scene, while a refusal
 * lowers the wait mask and shows a tip. Names and numbers are kept in the preferences and
 * passwords in the protected store. The last tests check the error texts and input rules without a
 * screen.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "login/SceneLoginErrorTip.h"
#include "login/SceneLoginPhoneLogin.h"
#include "login/SceneLoginPhoneRegister.h"
#include "login/SceneLoginResources.h"
#include "login/SceneLoginUiPassword.h"
#include "login/SceneLoginUiQuick.h"
#include "login/SceneLoginUiRegister.h"
#include "login/SceneLoginUiSDK.h"
#include "platform/core/Log.h"
#include "platform/device/DeviceId.h"
#include "shell/MyVideoPlayer.h"
#include "tests/login/LoginTestRoot.h"

namespace {

using namespace logintest;

// The LOGIN scene of a fresh install, connected to the bench's login server,
// which opens sessions "S-1" and answers each sign-in with `games`.
class LoginRoad : public ::testing::Test {
protected:
    // The handlers are registered before Create, so they are ready when the client first sends
    // something. They read the fixture's fields when a request arrives, so a test may still change
    // sessionId, result or games after the set-up. A failed ASSERT here makes GoogleTest skip the
    // test body.
    void SetUp() override {
        root.server.On(CS_SESSION_OPEN,
                       [this](TcpTestServer& s, const ReceivedFrame&) { s.Send(SessionOpenReply(sessionId)); });
        // The reply code is captured as code = reply because a lambda could not capture a
        // structured binding by name before C++20.
        for (auto [request, reply] : {std::pair{CS_LOGIN, SC_LOGIN}, std::pair{CS_QUICK_LOGIN, SC_QUICK_LOGIN},
                                      std::pair{CS_PHONE_LOGIN, SC_PHONE_LOGIN}, std::pair{CS_SDK_LOGIN, SC_SDK_LOGIN}})
            root.server.On(request, [this, code = reply](TcpTestServer& s, const ReceivedFrame&) {
                s.Send(SignInReply(code, result, games));
            });
        // Registration has its own result because an accepted one is followed by a login, which
        // answers with result.
        root.server.On(CS_REGISTER,
                       [this](TcpTestServer& s, const ReceivedFrame&) { s.Send(RegisterReply(registerResult)); });
        std::string error;
        ASSERT_TRUE(root.Create(&error)) << error;
        ASSERT_NE(root.scene(), nullptr);
        ASSERT_NE(root.ui(), nullptr);
        ASSERT_TRUE(root.data().net->IsConnect());
    }

    // Read through the same preferences as the application, so expected frames carry the id that
    // the client sends.
    std::string DeviceId() { return plat::DeviceId::Get(root.prefs()); }

    // Types the account into the password panel as a player would and presses its login button.
    void TypeAndLogin(const std::string& user, const std::string& password) {
        // The panel is opened only when it is not there yet, so a test can call this helper twice.
        // An ASSERT that fails in here leaves the helper, not the test that called it.
        if (!root.app().Find("passwordLogin")) {
            ASSERT_EQ(root.app().Click("LoginBtn"), plat::Input::Result::Clicked);
        }
        ASSERT_NE(root.app().Find("passwordLogin"), nullptr);
        ASSERT_EQ(root.app().Type("passwordLogin/userNameText", user), plat::Input::Result::Clicked);
        ASSERT_EQ(root.app().Type("passwordLogin/passwordText", password), plat::Input::Result::Clicked);
        ASSERT_EQ(root.app().Click("passwordLogin/loginBtn"), plat::Input::Result::Clicked);
    }

    // Builds the complete expected frame, so a comparison covers the order and width of the fields
    // as well as their values.
    std::vector<uint8_t> LoginFrame(const std::string& user, const std::string& password) {
        return WireWriter().String(user).String(password).Long(104).String(PACKAGE).String(DeviceId()).Frame(CS_LOGIN);
    }

    LoginRoot root;
    std::string sessionId = "S-1";
    // Zero accepts the sign-in; the tests use negative values as refusal codes, which choose the
    // text of the tip.
    int32_t result = 0;
    int8_t registerResult = 0;
    // One game with id 2. Its second value is the type, and 1 marks the game as locked.
    std::vector<Game> games{{2, 1}};
};

TEST_F(LoginRoad, PasswordLoginWithOneGameOpensItsStartScreenAndKeepsThePasswordProtected) {
    // Created before the login so that the lines written while signing in are captured too.
    plat::LogCapture log;
    TypeAndLogin("mira", "Secr3t-pw");
    ASSERT_TRUE(root.FramesUntil([&] { return root.scenes().OpenSceneType() == SceneDef::START_AND_LOADING; }));

    auto frames = root.server.Frames();
    ASSERT_EQ(Protocols(frames), (std::vector<int16_t>{CS_SESSION_OPEN, CS_LOGIN}));
    EXPECT_EQ(frames[0].bytes, WireWriter().SByte(0).String("").String(PACKAGE).Frame(CS_SESSION_OPEN));
    EXPECT_EQ(frames[1].bytes, LoginFrame("mira", "Secr3t-pw"));
    // A single game opens even though its type marks it locked.
    EXPECT_EQ(root.scenes().startAndLoading->selectStroyID, 2);

    EXPECT_EQ(root.prefs().FindString("ACCOUNT_USER"), "mira");
    EXPECT_FALSE(root.prefs().HasKey("ACCOUNT_PASSWORD"));
    EXPECT_EQ(root.secrets().Get("ACCOUNT_PASSWORD"), "Secr3t-pw");
    // The preferences must be written out first; otherwise the search below could read an old file
    // and pass without having seen this login.
    ASSERT_TRUE(root.prefs().Flush());
    std::ifstream file(root.prefs().path(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.find("Secr3t-pw"), std::string::npos);

    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find("Secr3t-pw"), std::string::npos) << line;
        EXPECT_EQ(line.find("mira"), std::string::npos) << line;
        EXPECT_EQ(line.find(DeviceId()), std::string::npos) << line;
    }
}

TEST_F(LoginRoad, TheGameListDecidesTheNextScene) {
    // Two games lead to the game list, and an empty list leaves the player on the login screen.
    struct Case {
        std::vector<Game> games;
        int scene;
    };
    for (const Case& c : {Case{{{2, 0}, {1, 1}}, SceneDef::STROY_LIST}, Case{{}, SceneDef::LOGIN}}) {
        SCOPED_TRACE(c.games.size());
        games = c.games;
        // The first case ends in the game list scene, so the second has to return to the login
        // screen before it can type.
        if (root.scenes().OpenSceneType() != SceneDef::LOGIN) root.ReturnToLogin();
        // Frames add up over both cases. In the second the session is still held, so the one extra
        // frame is the login itself.
        size_t before = root.server.Frames().size();
        TypeAndLogin("mira", "pw");
        ASSERT_TRUE(root.server.WaitForFrames(before + 1));
        if (c.scene == SceneDef::LOGIN) {
            // An empty game list changes nothing on the screen, so there is no condition to wait
            // for, and the reply is just given time to be handled.
            root.Settle();
            EXPECT_EQ(root.scenes().OpenSceneType(), SceneDef::LOGIN);
            EXPECT_FALSE(root.WaitMaskUp());
            EXPECT_EQ(root.TipText(), "");
        } else {
            ASSERT_TRUE(root.FramesUntil([&] { return root.scenes().OpenSceneType() == c.scene; }));
        }
    }
}

TEST_F(LoginRoad, TheSecondLoginOfASessionIsSentAtOnceAndARefusalIsWordedByItsCode) {
    result = -2;
    TypeAndLogin("", "");
    ASSERT_TRUE(root.FramesUntil([&] { return !root.TipText().empty(); }));
    // Both inputs empty is still sent; the server's refusal is worded.
    EXPECT_EQ(root.server.Frames().back().bytes, LoginFrame("", ""));
    EXPECT_EQ(root.TipText(), "登录失败：空的用户名或密码");
    EXPECT_FALSE(root.WaitMaskUp());
    // A refused login must not replace or create the remembered account.
    EXPECT_FALSE(root.prefs().HasKey("ACCOUNT_USER"));

    // The first tip has to be closed, or the next wait would end at once on the old text. The
    // frame after the click lets the closing take effect.
    ASSERT_EQ(root.app().Click("okBtn"), plat::Input::Result::Clicked);
    root.app().Frame();
    result = -1;
    TypeAndLogin("mira", "wrong");
    ASSERT_TRUE(root.FramesUntil([&] { return !root.TipText().empty(); }));
    // Two logins but one session open: the id received for the refused login also serves the
    // second one.
    EXPECT_EQ(Protocols(root.server.Frames()), (std::vector<int16_t>{CS_SESSION_OPEN, CS_LOGIN, CS_LOGIN}));
    EXPECT_EQ(root.TipText(), "登录失败：密码不正确");
}

TEST_F(LoginRoad, PressesWhileNotConnectedSendNothing) {
    // Lowers only the client's flag while the server keeps running. The session open sent by
    // RegBtn still arrives, so the link works and it is the flag that holds back the login and
    // register frames.
    root.data().net->SetIsConnect(false);
    TypeAndLogin("mira", "pw");
    root.app().Click("passwordLogin/closeBtn");
    root.app().Click("RegBtn");  // opens the session whatever the connection says
    root.app().Type("passwordReg/userNameText", "mira");
    root.app().Click("passwordReg/regBtn");
    root.Settle(5);
    EXPECT_EQ(Protocols(root.server.Frames()), (std::vector<int16_t>{CS_SESSION_OPEN}));
    EXPECT_FALSE(root.WaitMaskUp());
}

TEST_F(LoginRoad, ThePasswordPanelShowsTheRememberedAccountMasked) {
    // The remembered password comes from the protected store and the name from the preferences.
    // Both are set before the tap because the panel fills its inputs when it opens.
    root.secrets().Set("ACCOUNT_PASSWORD", "Hidden-99");
    root.prefs().SetString("ACCOUNT_USER", "mira");
    ASSERT_EQ(root.app().Click("bgBtn"), plat::Input::Result::Clicked);
    SceneLoginUiPassword& panel = *root.ui()->passwordLogin;
    ASSERT_TRUE(panel.object()->activeSelf());
    EXPECT_EQ(panel.userNameText->text(), "mira");
    // The input holds the real password so that it can be sent, while its text component draws one
    // star for each character: nine for "Hidden-99".
    EXPECT_EQ(panel.passwordText->text(), "Hidden-99");
    EXPECT_EQ(panel.passwordText->contentType(), plat::InputField::ContentType::Password);
    EXPECT_EQ(panel.passwordText->TextComponent()->text(), "*********");
    // No label anywhere on the screen draws it.
    bool drawn = false;
    panel.object()->Walk(
        [&](plat::Object& node) {
            if (auto* text = node.GetComponent<plat::Text>(); text && text->text().find("Hidden") != std::string::npos)
                drawn = true;
            return true;
        },
        false);
    EXPECT_FALSE(drawn);
}

TEST_F(LoginRoad, RegistrationOpensTheSessionFirstThenLogsInWithTheSameEntries) {
    ASSERT_EQ(root.app().Click("RegBtn"), plat::Input::Result::Clicked);
    SceneLoginUiRegister& panel = *root.ui()->passwordReg;
    ASSERT_TRUE(panel.object()->activeSelf());
    ASSERT_EQ(root.app().Type("passwordReg/userNameText", "newbie"), plat::Input::Result::Clicked);
    ASSERT_EQ(root.app().Type("passwordReg/passwordText", "Fresh-pw1"), plat::Input::Result::Clicked);
    // Before the session-open reply the panel sends nothing.
    ASSERT_EQ(root.app().Click("passwordReg/regBtn"), plat::Input::Result::Clicked);
    // Waits for the id in the login data, not for the frame at the server, because the next press
    // needs the reply to have been handled.
    ASSERT_TRUE(root.FramesUntil([&] { return !root.data().login->GetLoginSessionID().empty(); }));
    // Allows time for an unwanted login or register frame to show up before the list is compared.
    root.Settle();
    // The session opened by the register button sends no login.
    EXPECT_EQ(Protocols(root.server.Frames()), (std::vector<int16_t>{CS_SESSION_OPEN}));

    // With the session open, the same button now sends the registration. Its accepted reply starts
    // a login with the entries still in the panel, so one press produces both frames.
    ASSERT_EQ(root.app().Click("passwordReg/regBtn"), plat::Input::Result::Clicked);
    ASSERT_TRUE(root.FramesUntil([&] { return root.scenes().OpenSceneType() == SceneDef::START_AND_LOADING; }));
    auto frames = root.server.Frames();
    ASSERT_EQ(Protocols(frames), (std::vector<int16_t>{CS_SESSION_OPEN, CS_REGISTER, CS_LOGIN}));
    // Compared byte for byte: name, password, the integer 1 and the device id, in this order.
    EXPECT_EQ(frames[1].bytes,
              WireWriter().String("newbie").String("Fresh-pw1").Int(1).String(DeviceId()).Frame(CS_REGISTER));
    EXPECT_EQ(frames[2].bytes, LoginFrame("newbie", "Fresh-pw1"));
    EXPECT_EQ(root.prefs().FindString("ACCOUNT_USER"), "newbie");
    EXPECT_EQ(root.secrets().Get("ACCOUNT_PASSWORD"), "Fresh-pw1");
}

TEST_F(LoginRoad, ARefusedRegistrationIsWordedAsALoginFailure) {
    // Registration refusals go through the text table of the password login, so -1 reads as a
    // wrong password here. No login frame follows a refusal.
    registerResult = -1;
    root.app().Click("RegBtn");
    ASSERT_TRUE(root.FramesUntil([&] { return !root.data().login->GetLoginSessionID().empty(); }));
    root.app().Type("passwordReg/userNameText", "taken");
    root.app().Click("passwordReg/regBtn");
    ASSERT_TRUE(root.FramesUntil([&] { return !root.TipText().empty(); }));
    EXPECT_EQ(root.TipText(), "登录失败：密码不正确");
    EXPECT_EQ(Protocols(root.server.Frames()), (std::vector<int16_t>{CS_SESSION_OPEN, CS_REGISTER}));
}

TEST_F(LoginRoad, AnEmptySessionIdClearsTheMaskWithAFailureTip) {
    // An empty id in the reply means that no session was opened, so the waiting phone login has to
    // be given up.
    sessionId = "";
    root.scene()->isPasswordLogin = false;
    root.ui()->phoneLogin->Show();
    root.app().Type("phoneLogin/phoneText", "13800000000");
    root.app().Type("phoneLogin/passwordText", "Abcdef1");
    ASSERT_EQ(root.app().Click("phoneLogin/loginBtn"), plat::Input::Result::Clicked);
    // The mask goes up with the press and covers the wait for the session as well as the login
    // that would follow.
    EXPECT_TRUE(root.WaitMaskUp());
    ASSERT_TRUE(root.FramesUntil([&] { return !root.TipText().empty(); }));
    EXPECT_EQ(root.TipText(), SceneLogin::SESSION_OPEN_FAIL_TEXT);
    EXPECT_FALSE(root.WaitMaskUp());
    // The phone login frame must not go out without a session.
    EXPECT_EQ(Protocols(root.server.Frames()), (std::vector<int16_t>{CS_SESSION_OPEN}));
}

TEST_F(LoginRoad, AnEmptySessionIdForTheRegisterButtonShowsNoTip) {
    sessionId = "";
    ASSERT_EQ(root.app().Click("RegBtn"), plat::Input::Result::Clicked);
    // First waits until the request has reached the server, then settles so that the empty reply
    // can be handled. No visible change marks that moment.
    ASSERT_TRUE(root.server.WaitForFrames(1));
    root.Settle();
    // The register button opens the session in advance and no sign-in is waiting for it, so the
    // failure stays silent and the panel remains open.
    EXPECT_EQ(root.TipText(), "");
    EXPECT_FALSE(root.WaitMaskUp());
    EXPECT_NE(root.app().Find("passwordReg"), nullptr);
}

// The phone panels are complete though the screen offers the password panel.
class PhoneRoad : public LoginRoad {
protected:
    // Phone login and phone registration share this frame. A plain login leaves the code empty,
    // while a registration carries the verification code. Note that the wire order is password,
    // code, phone, unlike the order of the parameters.
    std::vector<uint8_t> PhoneFrame(const std::string& phone, const std::string& password, const std::string& code) {
        return WireWriter()
            .String(DeviceId())
            .String(password)
            .String(code)
            .String(phone)
            .Long(104)
            .String(PACKAGE)
            .Int(1)
            .Frame(CS_PHONE_LOGIN);
    }
};

TEST_F(PhoneRoad, PhoneLoginStoresTheNumberAndThePasswordOnlyInTheProtectedStore) {
    root.ui()->phoneLogin->Show();
    root.app().Type("phoneLogin/phoneText", "13800000000");
    root.app().Type("phoneLogin/passwordText", "Abcdef1");
    ASSERT_EQ(root.app().Click("phoneLogin/loginBtn"), plat::Input::Result::Clicked);
    EXPECT_TRUE(root.WaitMaskUp());
    ASSERT_TRUE(root.FramesUntil([&] { return root.scenes().OpenSceneType() == SceneDef::START_AND_LOADING; }));
    auto frames = root.server.Frames();
    ASSERT_EQ(Protocols(frames), (std::vector<int16_t>{CS_SESSION_OPEN, CS_PHONE_LOGIN}));
    EXPECT_EQ(frames[1].bytes, PhoneFrame("13800000000", "Abcdef1", ""));
    EXPECT_EQ(root.prefs().FindString("PHONE_NUMBER"), "13800000000");
    EXPECT_FALSE(root.prefs().HasKey("PHONE_PASSWORD"));
    EXPECT_EQ(root.secrets().Get("PHONE_PASSWORD"), "Abcdef1");
    // This entry tells a later tap on the background which stored login to repeat.
    EXPECT_EQ(root.prefs().FindString("LOGIN_TYPE"), "PHONE");
}

TEST_F(PhoneRoad, ARefusedPhoneLoginIsWordedWithoutPrefix) {
    result = -1;
    root.ui()->phoneLogin->Show();
    root.app().Type("phoneLogin/phoneText", "13800000000");
    root.app().Click("phoneLogin/loginBtn");
    ASSERT_TRUE(root.FramesUntil([&] { return !root.TipText().empty(); }));
    // The same code reads differently by login kind: -1 is "密码不正确" with a prefix for the password
    // login, but this text without a prefix for a phone login.
    EXPECT_EQ(root.TipText(), "用户已存在");
    EXPECT_FALSE(root.WaitMaskUp());
    // The number is stored only after an accepted login, so a refusal leaves nothing for a later
    // tap to repeat.
    EXPECT_FALSE(root.prefs().HasKey("PHONE_NUMBER"));
    EXPECT_EQ(root.scenes().OpenSceneType(), SceneDef::LOGIN);
}

TEST_F(PhoneRoad, PhoneRegistrationChecksItsInputThenSendsTheCode) {
    root.ui()->phoneRegister->Show();
    root.app().Type("phoneRegister/phoneText", "1380000000");  // 10 characters
    root.app().Click("phoneRegister/registerBtn");
    EXPECT_EQ(root.TipText(), "手机号不足11位");
    ASSERT_EQ(root.app().Click("okBtn"), plat::Input::Result::Clicked);
    root.app().Frame();
    // The input check comes before any traffic, so not even a session open has been sent.
    EXPECT_EQ(root.server.Frames().size(), 0u);

    // Typing replaces what an input held: the ten characters from above are gone, and the frame
    // below carries just the eleven-digit number.
    for (auto [field, text] : {std::pair{"phoneText", "13800000000"}, std::pair{"verificationCodeText", "4321"},
                               std::pair{"passwordText", "Abcdef"}, std::pair{"passwordAgainText", "Abcdef"}})
        ASSERT_EQ(root.app().Type(std::string("phoneRegister/") + field, text), plat::Input::Result::Clicked);
    // No session is open yet, so this press opens one first and sends the phone frame after the
    // reply.
    ASSERT_EQ(root.app().Click("phoneRegister/registerBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(root.TipText(), "");
    EXPECT_TRUE(root.WaitMaskUp());
    ASSERT_TRUE(root.FramesUntil([&] { return root.scenes().OpenSceneType() == SceneDef::START_AND_LOADING; }));
    EXPECT_EQ(root.server.Frames().back().bytes, PhoneFrame("13800000000", "Abcdef", "4321"));
    EXPECT_EQ(root.prefs().FindString("PHONE_NUMBER"), "13800000000");
    EXPECT_EQ(root.secrets().Get("PHONE_PASSWORD"), "Abcdef");
    EXPECT_EQ(root.prefs().FindString("LOGIN_TYPE"), "PHONE");
}

TEST_F(PhoneRoad, ATapSendsTheStoredPhoneLoginWhenThePasswordPanelIsNotOffered) {
    root.prefs().SetString("LOGIN_TYPE", "PHONE");
    root.prefs().SetString("PHONE_NUMBER", "13900000000");
    root.secrets().Set("PHONE_PASSWORD", "Stored-1");
    // With the password panel not offered, a tap on the background repeats the stored login. For
    // "PHONE" it takes the number from the preferences and the password from the protected store.
    root.scene()->isPasswordLogin = false;
    ASSERT_EQ(root.app().Click("bgBtn"), plat::Input::Result::Clicked);
    EXPECT_TRUE(root.WaitMaskUp());
    ASSERT_TRUE(root.FramesUntil([&] { return root.scenes().OpenSceneType() == SceneDef::START_AND_LOADING; }));
    EXPECT_EQ(root.server.Frames().back().bytes, PhoneFrame("13900000000", "Stored-1", ""));
}

TEST_F(LoginRoad, QuickLoginSendsOneGuestNameForEveryLogin) {
    root.scene()->isPasswordLogin = false;
    root.ui()->quickLogin->SetUpState();
    ASSERT_EQ(root.app().Click("quickLogin/userBtn"), plat::Input::Result::Clicked);
    ASSERT_TRUE(root.FramesUntil([&] { return root.scenes().OpenSceneType() == SceneDef::START_AND_LOADING; }));
    // The guest name is made at the first quick login and stored under this key. It is kept in a
    // local here so that the second login can be compared with it.
    std::string name = root.prefs().FindString("ACCOUNT_QUICK").value_or("");
    ASSERT_EQ(name.size(), 21u);
    EXPECT_EQ(root.server.Frames().back().bytes,
              WireWriter().String(DeviceId()).String(name).Long(104).String(PACKAGE).Int(1).Frame(CS_QUICK_LOGIN));
    EXPECT_EQ(root.prefs().FindString("LOGIN_TYPE"), "QUICK");

    root.ReturnToLogin();
    // The return brings up the login scene again, so the flag and the look of the quick panel have
    // to be set once more.
    root.scene()->isPasswordLogin = false;
    root.ui()->quickLogin->SetUpState();
    root.app().Click("quickLogin/userBtn");  // the session is still held: sent at once
    ASSERT_TRUE(root.FramesUntil([&] { return root.scenes().OpenSceneType() == SceneDef::START_AND_LOADING; }));
    // One session open serves both quick logins, and the second repeats the stored name instead of
    // making a new one.
    EXPECT_EQ(Protocols(root.server.Frames()), (std::vector<int16_t>{CS_SESSION_OPEN, CS_QUICK_LOGIN, CS_QUICK_LOGIN}));
    EXPECT_EQ(root.server.Frames().back().bytes,
              WireWriter().String(DeviceId()).String(name).Long(104).String(PACKAGE).Int(1).Frame(CS_QUICK_LOGIN));
}

TEST_F(LoginRoad, ATapSendsAFreshStoredWeChatLoginAndOffersThePanelForAStaleOne) {
    root.prefs().SetString("LOGIN_TYPE", "WEI_XIN");
    // The union id is what identifies the player in the login frame; the token field of that frame
    // is left empty.
    root.prefs().SetString("unionid", "union-5");
    SceneLogin& scene = *root.scene();
    scene.isPasswordLogin = false;
    // 29 days old: stale, the quick panel is offered and nothing is sent.
    root.prefs().SetInt("access_token_expires_in", static_cast<int>(scene.currentDaySecond) - 29 * 86400);
    // Hidden first, so that finding it active after the tap proves that the tap showed it.
    root.ui()->quickLogin->Hide();
    ASSERT_EQ(root.app().Click("bgBtn"), plat::Input::Result::Clicked);
    EXPECT_TRUE(root.ui()->quickLogin->object()->activeSelf());
    root.Settle(5);
    // A stale login is turned down before any traffic, so there is no session open either.
    EXPECT_TRUE(root.server.Frames().empty());

    root.ui()->quickLogin->Hide();
    // Age is measured from the stored time to the scene's currentDaySecond. At 28 days, 2419200
    // seconds, the login is still fresh; at 29 days, 2505600 seconds, it was stale.
    root.prefs().SetInt("access_token_expires_in", static_cast<int>(scene.currentDaySecond) - 28 * 86400);
    ASSERT_EQ(root.app().Click("bgBtn"), plat::Input::Result::Clicked);
    EXPECT_TRUE(root.WaitMaskUp());
    ASSERT_TRUE(root.FramesUntil([&] { return root.scenes().OpenSceneType() == SceneDef::START_AND_LOADING; }));
    EXPECT_EQ(root.server.Frames().back().bytes, WireWriter()
                                                     .String(DeviceId())
                                                     .String("union-5")
                                                     .Long(104)
                                                     .String(PACKAGE)
                                                     .Int(1)
                                                     .String("")
                                                     .Frame(CS_SDK_LOGIN));
    EXPECT_EQ(root.prefs().FindString("LOGIN_TYPE"), "WEI_XIN");
}

TEST_F(LoginRoad, ComingBackFromAGameForgetsTheSessionAndTellsWhyItClosed) {
    root.data().login->SaveLoginSessionID("OLD");
    root.prefs().SetString("LOGIN_TYPE", "PHONE");
    // This flag makes the next login scene drop the old session id and reset the stored login
    // type. All of the state is set up before the return because the scene reads it while opening.
    root.data().login->SetIsBackToSceneLogin(true);
    root.data().net->SaveSessionCloseType(2);
    root.ReturnToLogin();
    EXPECT_EQ(root.data().login->GetLoginSessionID(), "");
    // The reset writes the text "NULL" and does not remove the key, so readers have to treat that
    // word as no stored login.
    EXPECT_EQ(root.prefs().FindString("LOGIN_TYPE"), "NULL");
    EXPECT_EQ(root.TipText(), "断开链接：被同一账号替换掉");
}

TEST_F(LoginRoad, EveryPasswordInputOfTheScreenIsMasked) {
    SceneLoginUi& ui = *root.ui();
    // Covers the password inputs of all four panels, whether or not they are shown, including both
    // password inputs of the phone registration.
    for (plat::InputField* input :
         {ui.passwordLogin->passwordText.get(), ui.passwordReg->passwordText.get(), ui.phoneLogin->passwordText.get(),
          ui.phoneRegister->passwordText.get(), ui.phoneRegister->passwordAgainText.get()}) {
        ASSERT_NE(input, nullptr);
        EXPECT_EQ(input->contentType(), plat::InputField::ContentType::Password) << input->object()->Path();
    }
}

TEST_F(LoginRoad, TheQuickPanelLookFollowsTheStoredLogin) {
    const double day = 86400;
    struct Case {
        const char* name;
        // Returning from a game outranks the stored login: the first row has "PHONE" stored and
        // still gets the choice look, while the second has the same type without the flag and does
        // not.
        bool back;
        const char* loginType;
        double tokenAge;  // days before the scene opened
        // True for the look with the login buttons, false for the one that only shows the "tap
        // anywhere" tip.
        bool choice;
    };
    // The two WeChat rows sit on either side of the limit. Exactly 29 days is stale, and 29 -
    // 1/86400 days, one second less, is fresh. The token age has no effect on the other types.
    const Case cases[] = {
        {"back from a game", true, "PHONE", 0, true}, {"stored phone", false, "PHONE", 0, false},
        {"stale WeChat", false, "WEI_XIN", 29, true}, {"fresh WeChat", false, "WEI_XIN", 29 - 1.0 / day, false},
        {"quick", false, "QUICK", 0, true},           {"nothing", false, "NULL", 0, true},
    };
    SceneLogin& scene = *root.scene();
    SceneLoginUiQuick& quick = *root.ui()->quickLogin;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        root.data().login->SetIsBackToSceneLogin(c.back);
        root.prefs().SetString("LOGIN_TYPE", c.loginType);
        root.prefs().SetInt("access_token_expires_in", static_cast<int>(scene.currentDaySecond - c.tokenAge * day));
        scene.isPasswordLogin = false;
        // SetUpState reads the flag, the login type and the token time afresh on each call, which
        // lets one scene serve all the rows.
        quick.SetUpState();
        EXPECT_TRUE(quick.object()->activeSelf());
        // The tip and the buttons exclude each other, so one look must be switched off when the
        // other is switched on.
        EXPECT_EQ(quick.clickTip->activeSelf(), !c.choice);
        EXPECT_EQ(quick.clickTipText->text(), "點擊任意位置登錄");
        for (plat::Object* node :
             {quick.bgImg.get(), quick.userBtn->object(), quick.phoneBtn->object(), quick.closeBtn->object()})
            EXPECT_EQ(node->activeSelf(), c.choice) << node->name();
        // Without a WeChat component its button stays hidden.
        EXPECT_FALSE(quick.weiXinBtn->object()->activeSelf());
    }
    // When the password panel is offered, the quick panel gives way altogether instead of changing
    // its look.
    scene.isPasswordLogin = true;
    quick.SetUpState();
    EXPECT_FALSE(quick.object()->activeSelf());
}

TEST_F(LoginRoad, TheBackgroundClipLoopsBehindTheScreen) {
    // The packed template names no clip: no video, and nothing else missing.
    EXPECT_FALSE(root.ui()->videoBg);
    auto clip = std::make_shared<plat::VideoClip>();
    clip->name = "login_bg";
    // The test writes no such file; it checks how the player is set up, not whether it plays.
    clip->path = root.dir() + "/login_bg.mp4";
    root.scene()->resources->bgVideo = clip;
    // Init runs again because the clip was put into the resources after the screen had been built.
    root.ui()->Init();
    ASSERT_TRUE(root.ui()->videoBg);
    plat::Object* player = root.ui()->videoBg->object();
    EXPECT_EQ(player->parent(), root.ui()->object());
    // Index 0 makes the player the first child, which puts it behind the rest of the screen.
    EXPECT_EQ(player->SiblingIndex(), 0);
    ASSERT_TRUE(root.ui()->videoBg->videoPlayer);
    EXPECT_EQ(root.ui()->videoBg->videoPlayer->clip(), clip);
    EXPECT_TRUE(root.ui()->videoBg->videoPlayer->IsLooping());
    // The tap area above it still takes the press.
    EXPECT_EQ(root.app().Click("bgBtn"), plat::Input::Result::Clicked);
}

// A publisher build: channel 3 with the Tolv SDK on the activity bridge.
class ChannelRoad : public ::testing::Test {
protected:
    // The order matters. Create has to come first because it provides the manager, then the Tolv
    // component is added and the platform type set. The return to the login scene comes last,
    // since the screen chooses the SDK panel from that state as it opens.
    void SetUp() override {
        root.server.On(CS_SESSION_OPEN,
                       [](TcpTestServer& s, const ReceivedFrame&) { s.Send(SessionOpenReply("S-9")); });
        root.server.On(CS_SDK_LOGIN, [](TcpTestServer& s, const ReceivedFrame&) {
            s.Send(SignInReply(SC_SDK_LOGIN, 0, {{2, 0}}));
        });
        std::string error;
        ASSERT_TRUE(root.Create(&error, true)) << error;
        sdk = dynamic_cast<SDKMgr*>(Kelvaro::sdkMgr.get());
        ASSERT_NE(sdk, nullptr);
        sdk->CreateTolv();
        ASSERT_TRUE(sdk->tolv);
        root.data().login->platformType = 3;
        root.ReturnToLogin();
        ASSERT_TRUE(root.ui()->sdkLogin->object()->activeSelf());
    }

    LoginRoot root;
    // A borrowed pointer: Kelvaro::sdkMgr owns the manager, so it must not be deleted here.
    SDKMgr* sdk = nullptr;
};

TEST_F(ChannelRoad, TheTolvLoginTextIsSentOnceTheSessionIsOpen) {
    plat::LogCapture log;
    // Before the SDK reports its start a tap does not reach it.
    root.app().Click("bgBtn");
    EXPECT_TRUE(root.activity.Calls().empty());
    // Reports that the SDK has started. From here on a tap is passed to the bridge as sdk_login.
    sdk->SDKInitCallBack("");
    root.app().Click("bgBtn");
    ASSERT_EQ(root.activity.Calls().size(), 1u);
    EXPECT_EQ(root.activity.Calls()[0].method, "sdk_login");

    // The login text has to be an id and a token separated by a comma. Text without one is dropped
    // before a session is opened.
    sdk->LoginCallBack("no-comma");
    root.Settle(5);
    EXPECT_TRUE(root.server.Frames().empty());

    // Splits into "uid-7" and "tok-9". No session exists yet, so both parts are kept until the
    // session reply arrives and are then sent as separate strings, with the platform type 3
    // between them.
    sdk->LoginCallBack("uid-7,tok-9");
    EXPECT_TRUE(root.WaitMaskUp());
    ASSERT_TRUE(root.FramesUntil([&] { return root.scenes().OpenSceneType() == SceneDef::START_AND_LOADING; }));
    auto frames = root.server.Frames();
    ASSERT_EQ(Protocols(frames), (std::vector<int16_t>{CS_SESSION_OPEN, CS_SDK_LOGIN}));
    EXPECT_EQ(frames[1].bytes, WireWriter()
                                   .String(plat::DeviceId::Get(root.prefs()))
                                   .String("uid-7")
                                   .Long(104)
                                   .String(PACKAGE)
                                   .Int(3)
                                   .String("tok-9")
                                   .Frame(CS_SDK_LOGIN));
    // Neither the id nor the token may appear in the log, although both pass through the callback
    // and the frame.
    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find("tok-9"), std::string::npos) << line;
        EXPECT_EQ(line.find("uid-7"), std::string::npos) << line;
    }
}

TEST(WeiXinButton, FollowsTheInstalledAnswerWhileTheLoginSceneExists) {
    LoginRoot root;
    root.server.On(CS_SESSION_OPEN, [](TcpTestServer& s, const ReceivedFrame&) { s.Send(SessionOpenReply("S-2")); });
    std::string error;
    ASSERT_TRUE(root.Create(&error, true)) << error;
    auto* sdk = dynamic_cast<SDKMgr*>(Kelvaro::sdkMgr.get());
    ASSERT_NE(sdk, nullptr);
    sdk->CreateWX();
    root.prefs().SetString("LOGIN_TYPE", "WEI_XIN");  // a stale token: the choice look with the WeChat button
    root.ReturnToLogin();
    SceneLoginUiQuick& quick = *root.ui()->quickLogin;
    root.scene()->isPasswordLogin = false;
    // Drops the calls recorded while the scene opened, so that the single call counted below comes
    // from SetUpState.
    root.activity.ClearCalls();
    quick.SetUpState();
    ASSERT_EQ(root.activity.Calls().size(), 1u);
    EXPECT_EQ(root.activity.Calls()[0].method, "_IsWXAppInstalled");
    // The manager is called directly here, so the button changes at once without a frame step.
    // Only "1" shows it: "2" hides it again just as "0" does.
    sdk->InstalledCallBack("0");
    EXPECT_FALSE(quick.weiXinBtn->object()->activeSelf());
    sdk->InstalledCallBack("1");
    EXPECT_TRUE(quick.weiXinBtn->object()->activeSelf());
    sdk->InstalledCallBack("2");
    EXPECT_FALSE(quick.weiXinBtn->object()->activeSelf());

    // Shows the button again, since the last answer hid it and the click needs it visible. The
    // calls are then cleared so that the login call can be awaited on its own.
    sdk->InstalledCallBack("1");
    root.activity.ClearCalls();
    ASSERT_EQ(root.app().Click("quickLogin/weiXinBtn"), plat::Input::Result::Clicked);
    // No session yet: the session opens first and its reply starts the WeChat login.
    EXPECT_TRUE(root.WaitMaskUp());
    EXPECT_TRUE(root.activity.Calls().empty());
    ASSERT_TRUE(root.FramesUntil([&] { return !root.activity.Calls().empty(); }));
    EXPECT_EQ(root.activity.Calls()[0].method, "_WXLogin");
    // The mask stays up because WeChat has not answered yet; opening its login does not finish the
    // sign-in.
    EXPECT_TRUE(root.WaitMaskUp());

    // Once the scene is gone the answer reaches nothing.
    root.scenes().OpenScene(SceneDef::STROY_LIST, 0);
    // There is nothing to compare: the test passes if this call returns normally without touching
    // the closed panel. The quick reference belongs to that panel and must not be used after the
    // scene change.
    sdk->InstalledCallBack("1");
}

TEST(SceneLoginErrorTip, TextsByCodeAndLoginKind) {
    struct Case {
        int32_t code;
        const char* login;
        const char* sdk;
        const char* phone;
    };
    // Codes -22 to -20 and -4 to -2 share their wording, with the phone column lacking the prefix.
    // Codes -10 to -7 have words for phone logins only, -6 and -5 for SDK and phone, and -1 for
    // password and phone. Where a kind has no words the number itself is shown, as with 7.
    const Case cases[] = {
        {-22, "登录失败：發現新版本，請前往商店更新客戶端", "登录失败：發現新版本，請前往商店更新客戶端",
         "發現新版本，請前往商店更新客戶端"},
        {-21, "登录失败：服務器維護中，請稍後再試", "登录失败：服務器維護中，請稍後再試", "服務器維護中，請稍後再試"},
        {-20, "登录失败：服務器維護中，請稍後再試", "登录失败：服務器維護中，請稍後再試", "服務器維護中，請稍後再試"},
        {-10, "登录失败：-10", "登录失败：-10", "已绑定"},
        {-9, "登录失败：-9", "登录失败：-9", "密码必须有大小写，并且长度为6-18位"},
        {-8, "登录失败：-8", "登录失败：-8", "用户不存在"},
        {-7, "登录失败：-7", "登录失败：-7", "不是手机号码"},
        {-6, "登录失败：-6", "登录失败：不是可用渠道", "验证码失败"},
        {-5, "登录失败：-5", "登录失败：创建失败", "创建失败"},
        {-4, "登录失败：禁止登录，请联系管理员", "登录失败：禁止登录，请联系管理员", "禁止登录，请联系管理员"},
        {-3, "登录失败：空的userinfo", "登录失败：空的userinfo", "空的userinfo"},
        {-2, "登录失败：空的用户名或密码", "登录失败：空的用户名或密码", "空的用户名或密码"},
        {-1, "登录失败：密码不正确", "登录失败：-1", "用户已存在"},
        {-99, "登录失败：-99", "登录失败：-99", "-99"},
        {7, "登录失败：7", "登录失败：7", "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(SceneLoginErrorTip::LoginFailText(c.code), c.login);
        EXPECT_EQ(SceneLoginErrorTip::SDKLoginFailText(c.code), c.sdk);
        EXPECT_EQ(SceneLoginErrorTip::PhoneLoginFailText(c.code), c.phone);
    }
    EXPECT_EQ(SceneLoginErrorTip::SessionCloseText(1), "断开链接：服务端强制断开");
    EXPECT_EQ(SceneLoginErrorTip::SessionCloseText(2), "断开链接：被同一账号替换掉");
    // An unknown close type falls back to its number in the same way.
    EXPECT_EQ(SceneLoginErrorTip::SessionCloseText(3), "断开链接：3");
}

TEST(SceneLoginPhoneRegister, InputChecksInOrder) {
    struct Case {
        const char* phone;
        const char* code;
        const char* password;
        const char* again;
        const char* text;  // null: all pass
    };
    // Each row shows which check comes first. The first row leaves the other inputs empty yet
    // reports the phone, and an empty phone reads as empty, not as too short. "Abc" with no
    // repetition reports the missing repetition before the length. The password limits are
    // inclusive: 6 and 18 characters pass, 19 do not. The phone is checked for its length of 11,
    // not for digits, so "1380000000x" passes.
    const Case cases[] = {
        {"1380000000", "", "", "", "手机号不足11位"},
        {"138000000000", "1", "Abcdef", "Abcdef", "手机号大于11位"},
        {"", "1", "Abcdef", "Abcdef", "手机号不能为空"},
        {"13800000000", "", "Abcdef", "Abcdef", "验证码不能为空"},
        {"13800000000", "1", "", "", "密码不能为空"},
        {"13800000000", "1", "Abc", "", "重复密码不能为空"},
        {"13800000000", "1", "Abcde", "Abcde", "密码不能小于6位"},
        {"13800000000", "1", "Abcdefghijklmnopqrs", "Abcdefghijklmnopqrs", "密码不能大于18位"},
        {"13800000000", "1", "Abcdef", "Abcdeg", "重复密码不正确"},
        {"13800000000", "1", "Abcdef", "Abcdef", nullptr},
        {"1380000000x", "1", "Abcdefghijklmnopqr", "Abcdefghijklmnopqr", nullptr},
        // Characters, not bytes: eleven two-byte characters pass.
        {"ééééééééééé", "1", "密码密码密码", "密码密码密码", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.phone) + " / " + c.password);
        auto failure = SceneLoginPhoneRegister::CheckInput(c.phone, c.code, c.password, c.again);
        // A null text stands for a row that passes. It must be handled apart because a std::string
        // cannot be built from a null pointer.
        if (c.text)
            EXPECT_EQ(failure, std::optional<std::string>(c.text));
        else
            EXPECT_EQ(failure, std::nullopt);
    }
}

}  // namespace
