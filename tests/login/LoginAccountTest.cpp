#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>

#include "hux/Hux_UtilTime.h"
#include "login/LoginAccount.h"
#include "login/LoginIdentity.h"
#include "platform/io/CredentialStore.h"
#include "platform/io/Files.h"
#include "platform/io/Preferences.h"
#include "shell/DataAccount.h"
#include "shell/DataLogin.h"
#include "tests/login/LoginTestRoot.h"

namespace {

class Accounts : public ::testing::Test {
protected:
    logintest::TempDir dir;
    plat::Preferences prefs{plat::Files::Join(dir.path(), "prefs.db")};
    plat::CredentialStore secrets{dir.path()};
    DataAccount record{prefs, secrets};
    LoginAccount account{prefs, secrets, &record};
};

TEST_F(Accounts, SecretsLiveOnlyInTheProtectedStore) {
    // Plain copies an older build left in the preference file go on the next save.
    for (const char* key : {"ACCOUNT_PASSWORD", "PHONE_PASSWORD", "access_token", "refresh_token"})
        prefs.SetString(key, "old-plain-copy");
    ASSERT_TRUE(prefs.Flush());
    account.SaveAccount("mira", "pw-1");
    account.SavePhone("13800000000", "pw-2");
    WeiXinToken token{"open-1", "access-1", 7200, "refresh-1", 0};
    account.SaveWeiXin(&token, 29);
    for (const char* key : {"ACCOUNT_PASSWORD", "PHONE_PASSWORD", "access_token", "refresh_token"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(prefs.HasKey(key));
        EXPECT_TRUE(secrets.Has(key));
    }
    EXPECT_EQ(prefs.FindString("ACCOUNT_USER"), "mira");
    EXPECT_EQ(prefs.FindString("PHONE_NUMBER"), "13800000000");
    EXPECT_EQ(prefs.FindString("openid"), "open-1");
    // Callers see one key space.
    EXPECT_EQ(account.GetPassword(), "pw-1");
    EXPECT_EQ(account.GetPhonePassword(), "pw-2");
    WeiXinToken read = account.GetWeiXinToken();
    EXPECT_EQ(read.access_token, "access-1");
    EXPECT_EQ(read.refresh_token, "refresh-1");

    // Clearing the login account removes the phone and WeChat keys from both stores; the password account stays.
    record.ClearLoginAccount();
    EXPECT_EQ(account.GetPhoneNumber(), std::nullopt);
    EXPECT_EQ(account.GetPhonePassword(), std::nullopt);
    EXPECT_EQ(account.GetWeiXinToken().access_token, "");
    EXPECT_EQ(account.GetPassword(), "pw-1");
}

TEST(AccountsKilled, TheUserNameAndItsPasswordLandTogether) {
    logintest::TempDir dir;
    const std::string path = plat::Files::Join(dir.path(), "prefs.db");
    // Frames of logins and volume changes, the process killed inside one, or
    // right after a login before its frame ends.
    for (bool midFrame : {true, false}) {
        SCOPED_TRACE(midFrame ? "killed inside a later frame" : "killed right after a login");
        int done[2];
        ASSERT_EQ(::pipe(done), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(done[0]);
            plat::Preferences prefs(path);
            plat::CredentialStore secrets(dir.path(), &prefs);
            LoginAccount account(prefs, secrets);
            for (int frame = 1;; ++frame) {
                prefs.SetFloat("MUSIC_VOL", static_cast<float>(frame) / 1024.0f);
                const std::string n = std::to_string(frame);
                account.SaveAccount("user-" + n, "pw-" + n);
                if (!midFrame && frame == 5) ::raise(SIGKILL);
                prefs.CommitFrame();
                if (::write(done[1], &frame, sizeof frame) != sizeof frame) ::_exit(1);
            }
        }
        ::close(done[1]);
        int last = 0;
        while (last < (midFrame ? 20 : 4))
            ASSERT_EQ(::read(done[0], &last, sizeof last), static_cast<ssize_t>(sizeof last));
        if (midFrame) ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ::close(done[0]);

        plat::Preferences prefs(path);
        plat::CredentialStore secrets(dir.path(), &prefs);
        LoginAccount account(prefs, secrets);
        const int frame = static_cast<int>(std::lround(prefs.GetFloat("MUSIC_VOL") * 1024.0f));
        if (midFrame) {
            EXPECT_GE(frame, last);
        } else {
            EXPECT_EQ(frame, 4);
        }
        EXPECT_EQ(account.GetUser(), "user-" + std::to_string(frame));
        EXPECT_EQ(account.GetPassword(), "pw-" + std::to_string(frame));
    }
}

TEST_F(Accounts, AbsentKeysReadAsNothing) {
    EXPECT_EQ(account.GetUser(), std::nullopt);
    EXPECT_EQ(account.GetPassword(), std::nullopt);
    EXPECT_EQ(account.GetPhoneNumber(), std::nullopt);
    WeiXinToken token = account.GetWeiXinToken();
    EXPECT_EQ(token.openid, "");
    EXPECT_EQ(token.access_token_expires_in, 0);
    EXPECT_EQ(account.GetWeiXinUserInfo().unionid, "");
    EXPECT_EQ(account.GetFBUid(), "");
    account.SaveWeiXin(nullptr, 29);
    account.SaveWeiXinUserInfo(nullptr);
    account.SaveFBInfo("");
    EXPECT_FALSE(prefs.HasKey("openid"));
    EXPECT_FALSE(prefs.HasKey("unionid"));
    EXPECT_FALSE(prefs.HasKey("FBunionid"));
}

TEST_F(Accounts, TheGuestNameIsMadeOnceUntilTheAccountIsCleared) {
    std::string name = account.GetQuick();
    ASSERT_EQ(name.size(), 21u);
    EXPECT_EQ(name.rfind("Kelvaro", 0), 0u);
    for (char c : name.substr(7)) EXPECT_TRUE(c >= '0' && c <= '9') << name;
    EXPECT_GE(std::stoi(name.substr(13)), 10000000);
    EXPECT_EQ(account.GetQuick(), name);
    EXPECT_EQ(prefs.FindString("ACCOUNT_QUICK"), name);
    record.ClearLoginAccount();
    EXPECT_FALSE(prefs.HasKey("ACCOUNT_QUICK"));
    EXPECT_EQ(account.GetQuick().size(), 21u);
    EXPECT_EQ(LoginAccount::MakeQuickName(7, 5, 9, 10000000), "Kelvaro07050910000000");
}

TEST_F(Accounts, WeiXinExpiriesAreTimesOnTheSystemClock) {
    WeiXinToken token{"o", "a", 0, "r", 999};
    double before = std::trunc(Hux_UtilTime::GetSystemSecond());
    account.SaveWeiXin(&token, 29);
    double after = std::trunc(Hux_UtilTime::GetSystemSecond());
    WeiXinToken read = account.GetWeiXinToken();
    EXPECT_GE(read.access_token_expires_in, before);
    EXPECT_LE(read.access_token_expires_in, after);
    // The token's own refresh expiry is not used: 29 days from now.
    EXPECT_GE(read.refresh_token_expires_in, before + 29 * 86400);
    EXPECT_LE(read.refresh_token_expires_in, after + 29 * 86400);
}

TEST_F(Accounts, TheLoginKindIsReadFromTheStore) {
    DataLogin login(prefs);
    login.Init();
    LoginIdentity identity(login, prefs, LoginSettings{"pkg", 104});
    EXPECT_FALSE(identity.IsLoginTypeQuick() || identity.IsLoginTypeWeiXin() || identity.IsLoginTypePhone());
    prefs.SetString("LOGIN_TYPE", "NULL");
    EXPECT_FALSE(identity.IsLoginTypeQuick() || identity.IsLoginTypeWeiXin() || identity.IsLoginTypePhone());
    identity.PhoneLogin();
    EXPECT_TRUE(identity.IsLoginTypePhone());
    EXPECT_EQ(prefs.FindString("LOGIN_TYPE"), "PHONE");
    // An earlier run's kind is seen by a fresh record.
    DataLogin later(prefs);
    later.Init();
    EXPECT_TRUE(LoginIdentity(later, prefs, {}).IsLoginTypePhone());
    identity.ClearLoginType();
    EXPECT_FALSE(identity.IsLoginTypePhone());
    identity.WeiXinLogin();
    EXPECT_TRUE(identity.IsLoginTypeWeiXin());
    identity.QuickLogin();
    EXPECT_TRUE(identity.IsLoginTypeQuick());
    EXPECT_EQ(identity.GetVersion(), 104);
    EXPECT_EQ(identity.GetChannel(), 1);
    EXPECT_EQ(identity.GetDeviceID(), identity.GetDeviceID());
    EXPECT_EQ(identity.GetDeviceID().size(), 32u);
}

TEST(LoginIdentity, ChannelTests) {
    struct Case {
        int channel;
        bool daLu;
        bool gangAoTai;
    };
    for (Case c : {Case{1, true, false}, Case{2, false, true}, Case{3, true, false}, Case{4, true, false},
                   Case{5, false, true}, Case{6, true, false}, Case{7, false, false}}) {
        EXPECT_EQ(LoginIdentity::IsTolvDaLuChannel(c.channel), c.daLu) << c.channel;
        EXPECT_EQ(LoginIdentity::IsTolvGangAoTaiChannel(c.channel), c.gangAoTai) << c.channel;
    }
}

}  // namespace
