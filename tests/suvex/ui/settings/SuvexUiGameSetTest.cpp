// The Suvex settings panel and its dialogs over the open Suvex scene: the
// volumes stored at every slider move and read back by a new panel, the link
// buttons by channel and flags, logout by channel, the gift code and its
// replies, the story restart, and the phone link's checks, request and
// stored account.
#include <string>
#include <vector>

#include "platform/io/CredentialStore.h"
#include "platform/io/Preferences.h"
#include "shell/DataAccount.h"
#include "shell/DataLogin.h"
#include "shell/DataSound.h"
#include "shell/SDKMgrSlot.h"
#include "shell/SceneWaitMask.h"
#include "shell/SoundMgr.h"
#include "suvex/config/ConfigSuvex.h"
#include "suvex/data/SuvexDataRole.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/settings/SuvexUiGameSet.h"
#include "suvex/ui/settings/SuvexUiGameSetExchange.h"
#include "suvex/ui/settings/SuvexUiGameSetLoading.h"
#include "suvex/ui/settings/SuvexUiGameSetPhoneRegister.h"
#include "suvex/ui/settings/SuvexUiGameSetStroy.h"
#include "tests/support/tcp/RequestText.h"
#include "tests/suvex/ui/SuvexUiWorld.h"

namespace {

using namespace GameProtocolClient;

// A started publisher channel that only counts its logouts.
class TolvRecorder : public SDKMgrSlot {
public:
    // Reads the flag instead of a constant, so one recorder can play a channel before and after
    // its start without being replaced.
    bool IsTolvInit() const override { return started; }
    bool TolvLogout() override {
        // Counting is all that happens here and no request goes out, so any CS_LoginOut seen after
        // a click would have to come from the panel itself.
        ++logouts;
        return true;
    }
    bool started = true;
    int logouts = 0;
};

class SuvexUiGameSetTest : public suvexui::SuvexUiWorld {
protected:
    void SetUp() override {
        // Settings texts "G<n>", general texts "L<n>".
        for (int i = 1; i <= 26; ++i) {
            std::string text = std::to_string(i);
            text.insert(text.begin(), 'G');
            // Texts 6 and 19 carry a slot for a number: "G19:<?>" with a stroyReset of 30 shows as
            // "G19:30", and "G6:<?>" with nothing to download as "G6:0".
            if (i == 6 || i == 19) text += ":<?>";
            extraLanguage.push_back(Row(4, 5, i, text));
        }
        for (int i = 5; i <= 13; ++i) {
            std::string text = std::to_string(i);
            text.insert(text.begin(), 'L');
            extraLanguage.push_back(Row(1, 0, i, text));
        }
        // The language rows are complete before this call. The lines that use Kelvaro::dataMgr and
        // the config tables come after it.
        SuvexUiWorld::SetUp();
        // A fatal assertion inside the base set-up returns from that function alone, so without
        // this check the lines below would run on a half-built world.
        if (HasFatalFailure()) return;
        // Channel 1 is the starting point for each test: it offers the link buttons and sends its
        // logout to the game server. Tests about other channels change it themselves.
        Kelvaro::dataMgr->login->platformType = 1;
        // The row Base() looks up with key 1. isExchange 1 shows the gift code and download
        // buttons, and stroyReset is the cost shown in the restart title.
        PutTable("basicInfo", {{{"storyID", 1}, {"isExchange", 1}, {"stroyReset", 30}}});
        // Tests write through Base() without checking it again, so a missing row has to stop the
        // set-up here.
        ASSERT_NE(Base(), nullptr);
        // Without stored volumes the first panel falls back to 1.0, which the slider test relies
        // on together with its HasKey checks.
        Prefs().DeleteKey(DataSound::MUSIC_VOL);
        Prefs().DeleteKey(DataSound::SOUND_VOL);
    }
    void TearDown() override {
        // The slot is global and the logout test points it at a component on the panel's object,
        // so it is emptied before the base class takes the scene down.
        Kelvaro::sdkMgr.reset();
        SuvexUiWorld::TearDown();
    }

    ConfigDefSuvex::SuvexBase* Base() {
        // The casts give tests write access to the loaded row, so setting isExchange or storyID
        // changes the config the panel reads. The result is null when there is no config or no row
        // 1.
        auto* config = const_cast<ConfigSuvex*>(SuvexUiLinks::Config());
        return config ? const_cast<ConfigDefSuvex::SuvexBase*>(config->GetBase(1)) : nullptr;
    }
    plat::Preferences& Prefs() { return Kelvaro::dataMgr->Prefs(); }
    plat::CredentialStore& Secrets() { return Kelvaro::dataMgr->Secrets(); }

    SuvexUiGameSet& Panel() {
        // Serves both to open the panel the first time and to show a hidden one again. The
        // returned reference is good until ui->gameSet is reset, after which Panel() must be
        // called anew.
        ui->GameSetShow();
        // An EXPECT, because googletest's ASSERT macros need a function that returns void.
        EXPECT_TRUE(ui->gameSet);
        return *ui->gameSet;
    }
    // Looks at the whole chain of parents, so a button on a hidden panel counts as not shown even
    // if its own flag is on. Null also gives false.
    static bool Shown(plat::Component* c) { return c && c->object()->IsActiveInTree(); }
    SceneWaitMask& Mask() const { return *shell.scenes().waitMask; }
    bool MaskOpen() const { return Mask().mask != nullptr; }
};

TEST_F(SuvexUiGameSetTest, SlidersStartAtOneStoreEachMoveAndANewPanelReadsThem) {
    SuvexUiGameSet& panel = Panel();
    EXPECT_TRUE(Shown(&panel));
    EXPECT_EQ(panel.titelMusicText->text(), "G25");
    EXPECT_EQ(panel.titelSoundText->text(), "G26");
    EXPECT_FLOAT_EQ(panel.musicSlider->value(), 1.0f);
    EXPECT_FLOAT_EQ(panel.soundSlider->value(), 1.0f);
    EXPECT_FALSE(Prefs().HasKey(DataSound::MUSIC_VOL)) << "showing the default stores nothing";
    EXPECT_FALSE(Prefs().HasKey(DataSound::SOUND_VOL));

    // Music moves twice with a sound move in between: 0.25, then 0.3. Reading back 0.3 and 0.5
    // shows that the later move wins and that neither slider overwrites the other's value.
    panel.musicSlider->SetValue(0.25f);
    panel.soundSlider->SetValue(0.5f);
    panel.musicSlider->SetValue(0.3f);
    // A separate DataSound over the same preferences reads what was stored, not what the panel
    // holds in memory.
    DataSound sound(Prefs());
    EXPECT_FLOAT_EQ(sound.GetMusicVol(), 0.3f);
    EXPECT_FLOAT_EQ(sound.GetSoundVol(), 0.5f);
    EXPECT_FLOAT_EQ(panel.musicVol, 0.3f);
    EXPECT_FLOAT_EQ(Kelvaro::sound->bgMusic->volume(), 0.3f) << "the playing sound follows the slider";

    // A panel made again starts from the stored values and stores nothing itself.
    panel.object()->Destroy();
    // Clearing the reference makes the next GameSetShow build a new panel. The old `panel`
    // reference must not be used from here on.
    ui->gameSet.reset();
    // Written past the panel, whose slider stood at 0.5, so a new slider at 0.75 can only have
    // taken its value from the preferences.
    Prefs().SetFloat(DataSound::SOUND_VOL, 0.75f);
    SuvexUiGameSet& next = Panel();
    EXPECT_FLOAT_EQ(next.musicSlider->value(), 0.3f);
    EXPECT_FLOAT_EQ(next.soundSlider->value(), 0.75f);
    // Still 0.75 after the panel opened: placing the slider at its start value did not store
    // something else.
    EXPECT_FLOAT_EQ(DataSound(Prefs()).GetSoundVol(), 0.75f);
}

TEST_F(SuvexUiGameSetTest, LinkButtonsFollowTheChannelAndTheRoleFlags) {
    struct Case {
        int channel;
        int weiXinFlag;
        int phoneFlag;
        bool weiXinBtn, weiXinText, phoneBtn, phoneText;
    };
    // On channel 1 each link shows either its button or its text: flags 1,0 give the WeiXin text
    // beside the phone button. On channels 2 and 3 neither appears, even with both flags at 1.
    const Case cases[] = {
        {1, 0, 0, true, false, true, false},   {1, 1, 0, false, true, true, false},
        {1, 0, 1, true, false, false, true},   {1, 1, 1, false, true, false, true},
        {1, 2, 2, true, false, true, false},  // only 1 counts as linked
        {3, 0, 0, false, false, false, false}, {2, 1, 1, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("channel " + std::to_string(c.channel) + " flags " + std::to_string(c.weiXinFlag) + "," +
                     std::to_string(c.phoneFlag));
        // Channel and flags are set before Panel(), since the buttons are checked as that showing
        // leaves them.
        Kelvaro::dataMgr->login->platformType = c.channel;
        root->data->role->isLinkWeiXin = c.weiXinFlag;
        root->data->role->isLinkPhone = c.phoneFlag;
        // The same panel is shown again for each case, so this also proves that a button can
        // return: the WeiXin button hidden by flags 1,0 is back for 0,1.
        SuvexUiGameSet& panel = Panel();
        EXPECT_EQ(Shown(panel.weiXinBtn.get()), c.weiXinBtn);
        EXPECT_EQ(Shown(panel.weiXinLinkText.get()), c.weiXinText);
        EXPECT_EQ(Shown(panel.phoneBtn.get()), c.phoneBtn);
        EXPECT_EQ(Shown(panel.phoneLinkText.get()), c.phoneText);
        // Hides the panel so that the next case goes through a real showing again.
        panel.CloseBtnClick();
        EXPECT_FALSE(Shown(&panel));
    }
    EXPECT_EQ(ui->gameSet->weiXinLinkText->text(), "G24");
    EXPECT_EQ(ui->gameSet->phoneLinkText->text(), "G23");
}

TEST_F(SuvexUiGameSetTest, GiftCodeAndDownloadButtonsNeedExchangeOn) {
    // The 2 tells "equal to 1" apart from "not zero": it must hide both buttons just as 0 does.
    for (int flag : {1, 0, 2}) {
        SCOPED_TRACE(flag);
        Base()->isExchange = flag;
        // Each flag gets a newly built panel, unlike the link button test, which shows one panel
        // repeatedly. The check covers the first pass, when no panel exists yet.
        if (ui->gameSet) ui->gameSet->object()->Destroy();
        ui->gameSet.reset();
        SuvexUiGameSet& panel = Panel();
        EXPECT_EQ(Shown(panel.exchangeBtn.get()), flag == 1);
        EXPECT_EQ(Shown(panel.loadingBtn.get()), flag == 1);
    }
}

TEST_F(SuvexUiGameSetTest, LogoutGoesByChannel) {
    // Channel 1 leaves the game server itself; its reply closes the session.
    SuvexUiGameSet& panel = Panel();
    // Marks where the request log stands before the click. Requests() counts from this mark, so
    // earlier traffic does not disturb the expected number.
    size_t from = Settled();
    panel.BackBtnClick();
    EXPECT_TRUE(MaskOpen());
    EXPECT_EQ(Mask().tipText->text(), "G3");
    EXPECT_EQ(Requests<CS_LoginOut>("CS_LoginOut", from).size(), 1u);

    // A refusal only clears the mask; the panel stays.
    SC_LoginOut refused;
    refused.result = -1;
    // The reply is handed straight to the command handler, so the test does not depend on the
    // server answering.
    CommandSuvex::Current()->RtQuitGame(refused);
    EXPECT_FALSE(MaskOpen());
    EXPECT_TRUE(Shown(&panel));
    EXPECT_FALSE(TipShown());

    // Another channel without a started publisher SDK: only the sound.
    Kelvaro::dataMgr->login->platformType = 3;
    // A new mark is needed, because the channel 1 logout above already sent one CS_LoginOut.
    from = Settled();
    panel.BackBtnClick();
    EXPECT_FALSE(MaskOpen());
    EXPECT_TRUE(Requests<CS_LoginOut>("CS_LoginOut", from).empty());

    // With one, the SDK logs out; nothing goes to the game server.
    auto* tolv = panel.object()->AddComponent<TolvRecorder>();
    // The recorder sits on the panel's own object, and the slot only refers to it. TearDown
    // empties the slot.
    Kelvaro::sdkMgr = plat::RefOf<SDKMgrSlot>(tolv);
    tolv->started = false;
    panel.BackBtnClick();
    EXPECT_EQ(tolv->logouts, 0) << "a channel that has not started is left alone";
    tolv->started = true;
    from = Settled();
    panel.BackBtnClick();
    EXPECT_EQ(tolv->logouts, 1);
    // Its logout callback leaves the game server (the app's channel hooks).
    EXPECT_TRUE(Requests<CS_LoginOut>("CS_LoginOut", from).empty());

    // The accepted logout marks the way back and closes the session.
    from = Settled();
    // A reply left at its defaults counts as accepted, in contrast to the -1 above, which kept the
    // session open.
    CommandSuvex::Current()->RtQuitGame(SC_LoginOut{});
    EXPECT_TRUE(Kelvaro::dataMgr->login->IsBackToSceneLogin());
    EXPECT_EQ(Requests<CS_SESSION_CLOSE>("CS_SESSION_CLOSE", from).size(), 1u);
}

TEST_F(SuvexUiGameSetTest, GiftCodeSendsAsTypedAndWordsTheReplies) {
    SuvexUiGameSet& panel = Panel();
    panel.ExchangeBtnClick();
    SuvexUiGameSetExchange& dialog = *panel.exchange;
    ASSERT_TRUE(Shown(&dialog));
    EXPECT_EQ(dialog.titleText->text(), "G5");
    EXPECT_EQ(dialog.input->placeholder->text(), "G5");

    size_t from = Settled();
    // The spaces around the code are part of the check: they must reach the server, so the dialog
    // may not trim the input.
    dialog.input->SetText(" GIFT-42 ");
    dialog.ExchangeBtnClick();
    EXPECT_TRUE(MaskOpen());
    // An empty code is sent as well, and the mask still open from the first click does not hold
    // the second request back.
    dialog.input->SetText("");
    dialog.ExchangeBtnClick();
    EXPECT_EQ(
        Requests<CS_PlayerApplyKey>("CS_PlayerApplyKey", from),
        (std::vector<std::string>{R"(CS_PlayerApplyKey applykey=" GIFT-42 ")", R"(CS_PlayerApplyKey applykey="")"}));

    // Refused: reset with the error tip, the dialog stays open.
    dialog.input->SetText("USED");
    SC_PlayerApplyKey refused;
    refused.result = -2;
    CommandSuvex::Current()->RtPlayerKey(refused);
    EXPECT_FALSE(MaskOpen());
    EXPECT_TRUE(Shown(&dialog));
    EXPECT_EQ(dialog.input->text(), "");
    EXPECT_EQ(dialog.titleText->text(), "G5");
    EXPECT_TRUE(TipShown());
    // rfind with position 0 matches at the start only, so this asks for a text beginning with "E"
    // and leaves the rest open.
    EXPECT_EQ(TipText().rfind("E", 0), 0u) << TipText();
    Tip().OkBtnClick();

    // Accepted: the dialog closes, then one item tip per granted item in order.
    dialog.ExchangeBtnClick();
    // Comes after the click and before the reply, so both call lists hold just what the accepted
    // reply causes.
    ClearCalls();
    SC_PlayerApplyKey granted;
    GamePexoDLL::ItemInfo a, b;
    // Item 101 comes before item 7, so the tips expected below would fail if the dialog sorted the
    // items by id.
    a.itemid = 101, a.itemcount = 2, b.itemid = 7, b.itemcount = 1;
    granted.applykeyList = {a, b};
    CommandSuvex::Current()->RtPlayerKey(granted);
    EXPECT_FALSE(Shown(&dialog));
    EXPECT_FALSE(MaskOpen());
    EXPECT_EQ(screens.calls, (SuvexScreenCalls{suvexscreen::GameSetExchangeExchangeComplete(),
                                               suvexscreen::PrizeTipEquip(101, 2), suvexscreen::PrizeTipEquip(7, 1)}));
    EXPECT_EQ(calls, (std::vector<std::string>{"SuvexUiPrizeTip.Equip 101 2", "SuvexUiPrizeTip.Equip 7 1"}));
    EXPECT_TRUE(Shown(&panel));
}

TEST_F(SuvexUiGameSetTest, RestartAsksWithItsCostAndTooFewDiamondsLeadToTheShop) {
    SuvexUiGameSet& panel = Panel();
    panel.StroyBtnClick();
    SuvexUiGameSetStroy& dialog = *panel.stroy;
    ASSERT_TRUE(Shown(&dialog));
    EXPECT_EQ(dialog.titleText->text(), "G19:30");
    EXPECT_EQ(dialog.tipText->text(), "G21");

    // Set while the dialog is already open, so the 4711 in the request shows that the id is read
    // when OK is clicked.
    root->data->role->playerID = 4711;
    size_t from = Settled();
    dialog.OkBtnClick();
    // The dialog closes on the click and does not wait for the reply; the mask covers the wait
    // instead.
    EXPECT_FALSE(Shown(&dialog));
    EXPECT_TRUE(MaskOpen());
    EXPECT_EQ(Requests<CS_ReStart>("CS_ReStart", from), (std::vector<std::string>{"CS_ReStart playerid=4711"}));

    CommandSuvex::Current()->RtReStart(SC_ReStart{});
    EXPECT_FALSE(MaskOpen());
    EXPECT_EQ(TipText(), "G20");
    Tip().OkBtnClick();

    // Another refusal: only the tip; -1: its OK closes the settings for the shop.
    SC_ReStart refused;
    refused.result = -4;
    CommandSuvex::Current()->RtReStart(refused);
    // Cleared before the tip's OK, because the way to the shop is taken there and not when the
    // reply arrives.
    calls.clear();
    Tip().OkBtnClick();
    EXPECT_TRUE(Shown(&panel));
    EXPECT_EQ(Count("SuvexUiShop.Show 1 0 0"), 0);
    refused.result = -1;
    CommandSuvex::Current()->RtReStart(refused);
    EXPECT_TRUE(TipShown());
    Tip().OkBtnClick();
    EXPECT_FALSE(Shown(&panel));
    EXPECT_EQ(Count("SuvexUiShop.Show 1 0 0"), 1);

    // Without the game's base row the restart button does nothing.
    Base()->storyID = 99;
    // The -1 branch closed the settings, so they are shown again first. The panel was not rebuilt,
    // which keeps the older `dialog` reference usable.
    Panel().StroyBtnClick();
    EXPECT_FALSE(Shown(&dialog));
}

TEST_F(SuvexUiGameSetTest, PanelHideClosesItsDialogsButNotThePhoneLink) {
    SuvexUiGameSet& panel = Panel();
    panel.ExchangeBtnClick();
    panel.StroyBtnClick();
    panel.PhoneBtnClick();
    panel.Hide();
    // Asks IsShow and not Shown, since Shown also turns false when just a parent is hidden and
    // would not prove that the dialog itself closed.
    EXPECT_FALSE(panel.exchange->IsShow());
    EXPECT_FALSE(panel.stroy->IsShow());
    EXPECT_TRUE(panel.phoneRegister->IsShow());
}

TEST_F(SuvexUiGameSetTest, NothingLeftToDownloadOnlyTips) {
    SuvexUiGameSet& panel = Panel();
    // The precondition for the tip: with no remaining size the button does not open the dialog.
    // Were something left to fetch, the checks below would mean nothing.
    ASSERT_EQ(SuvexUiGameSetLoading::ResidueSize(), 0.0f);
    panel.LoadingBtnClick();
    EXPECT_FALSE(Shown(panel.loading.get()));
    EXPECT_EQ(TipText(), "G1");
    EXPECT_EQ(panel.loading->titleText->text(), "G22");
}

TEST_F(SuvexUiGameSetTest, DownloadDialogRunsTheOverlayAndTipsItsEnd) {
    SuvexUiGameSetLoading& dialog = *Panel().loading;
    // Shown directly, because the panel's button gives only a tip while nothing is left to
    // download.
    dialog.Show();
    EXPECT_EQ(dialog.tipText->text(), "G6:0");
    // Nothing to fetch: the overlay's run ends at once and calls the dialog back.
    dialog.OkBtnClick();
    // Runs at most 120 frames of 1/60 s, two seconds of app time, and stops as soon as the dialog
    // closes. The limit keeps a callback that does not come from hanging the test.
    for (int i = 0; i < 120 && Shown(&dialog); ++i) shell.app().Frame(1.0 / 60);
    EXPECT_FALSE(Shown(&dialog));
    EXPECT_EQ(TipText(), "G7");
    Tip().OkBtnClick();
    dialog.Show();
    // Calls the failure end by hand. It closes the dialog like the good end but tips "G8" where
    // that one tips "G7".
    dialog.LoadingResFail();
    EXPECT_FALSE(Shown(&dialog));
    EXPECT_EQ(TipText(), "G8");
}

TEST_F(SuvexUiGameSetTest, WeiXinLinkNeedsAWeiXinLogin) {
    SuvexUiGameSet& panel = Panel();
    // The stored login type decides whether the link is possible; any earlier tip or request would
    // spoil the checks, so the mark follows directly.
    Prefs().SetString(DataLogin::LOGIN_TYPE, "QUICK");
    size_t from = Settled();
    panel.WeiXinBtnClick();
    EXPECT_EQ(TipText(), "G2");
    EXPECT_TRUE(Requests<CS_LinkWeChat>("CS_LinkWeChat", from).empty());
    Tip().OkBtnClick();

    Prefs().SetString(DataLogin::LOGIN_TYPE, "WEI_XIN");
    Prefs().SetString(DataAccount::WEIXIN_NICK_NAME, "小白");
    Prefs().SetString(DataAccount::WEIXIN_UNIONID, "u-77");
    from = Settled();
    panel.WeiXinBtnClick();
    EXPECT_FALSE(MaskOpen()) << "the link waits without a mask";
    // The union id and nickname come from the preferences set above, while type 0 and icon "1" are
    // expected although this test stores neither.
    EXPECT_EQ(Requests<CS_LinkWeChat>("CS_LinkWeChat", from),
              (std::vector<std::string>{R"(CS_LinkWeChat type=0 wechatuid="u-77" iconurl="1" nickname="小白")"}));
    CommandSuvex::Current()->RtLinkWeiXin(SC_LinkWeChat{});
    EXPECT_EQ(TipText(), "G4");
    EXPECT_TRUE(Shown(panel.weiXinBtn.get())) << "the flag changes with the next player info";
}

TEST_F(SuvexUiGameSetTest, PhoneLinkChecksInOrderThenSendsAsTyped) {
    SuvexUiGameSet& panel = Panel();
    panel.PhoneBtnClick();
    SuvexUiGameSetPhoneRegister& dialog = *panel.phoneRegister;
    ASSERT_TRUE(Shown(&dialog));
    EXPECT_EQ(dialog.bgTitleText->text(), "L9");
    EXPECT_EQ(dialog.bgPhoneText->text(), "L5");
    EXPECT_EQ(dialog.passwordAgainText->placeholder->text(), "L13");

    const std::string phone11 = "13800138000";
    struct Case {
        std::string phone, code, password, again;
        int tip;  // 0: sent
    };
    // The order shows in the first row: ten digits with all else empty gives 9, so phone length is
    // checked before the empty fields. An empty phone has its own tip, 11, and is not called too
    // short. Passwords of 6 and 18 characters pass, 5 and 19 give 15 and 16.
    const Case cases[] = {
        {"1380013800", "", "", "", 9},
        {"138001380000", "1234", "secret1", "secret1", 10},
        {"", "1234", "secret1", "secret1", 11},
        {phone11, "", "secret1", "secret1", 12},
        {phone11, "1234", "", "secret1", 13},
        {phone11, "1234", "secret1", "", 14},
        {phone11, "1234", "12345", "12345", 15},
        {phone11, "1234", std::string(19, 'x'), std::string(19, 'x'), 16},
        {phone11, "1234", "secret1", "secret2", 17},
        // Eleven characters pass whatever they are; lengths count characters.
        {"一二三四五六七八九十壹", "0", "密碼密碼密碼", "密碼密碼密碼", 0},
        {phone11, "1234", "123456", "123456", 0},
        {phone11, "1234", std::string(18, 'y'), std::string(18, 'y'), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phone + " / " + c.password + " / " + c.again);
        // The static check and the dialog get the same entries, so the number returned here must
        // match the tip or request that the click produces below.
        EXPECT_EQ(SuvexUiGameSetPhoneRegister::CheckEntries(c.phone, c.code, c.password, c.again), c.tip);
        dialog.phoneText->SetText(c.phone);
        dialog.verificationCodeText->SetText(c.code);
        dialog.passwordText->SetText(c.password);
        dialog.passwordAgainText->SetText(c.again);
        // Taken anew for each case, so a request sent by one row is not counted for the next.
        const size_t from = Settled();
        dialog.LinkBtnClick();
        const auto sent = Requests<CS_LinkMobilePhone>("CS_LinkMobilePhone", from);
        if (c.tip) {
            EXPECT_EQ(TipText(), "G" + std::to_string(c.tip));
            EXPECT_TRUE(sent.empty());
            // Closes the tip so that the next row's text cannot be mistaken for this one.
            Tip().OkBtnClick();
        } else {
            EXPECT_EQ(sent, (std::vector<std::string>{"CS_LinkMobilePhone phoneid=\"" + c.phone + "\" password=\"" +
                                                      c.password + "\" authcode=\"" + c.code + "\""}));
            EXPECT_FALSE(MaskOpen());
        }
        // No reply is delivered in this loop, so the dialog stays open after a sent request too,
        // and the next row can reuse it.
        EXPECT_TRUE(Shown(&dialog));
    }

    // The code button changes nothing.
    dialog.VerificationCodeBtnClick();
    // The last row typed phone11, so the field must still hold it after the code button.
    EXPECT_EQ(dialog.phoneText->text(), phone11);
}

TEST_F(SuvexUiGameSetTest, AcceptedPhoneLinkKeepsTheAccountWithItsPasswordProtected) {
    // Starts from another login type, so that PHONE at the end is a visible change.
    Prefs().SetString(DataLogin::LOGIN_TYPE, "QUICK");
    SuvexUiGameSet& panel = Panel();
    panel.PhoneBtnClick();
    SuvexUiGameSetPhoneRegister& dialog = *panel.phoneRegister;

    // Refused: emptied, error tip, still open; nothing kept.
    dialog.phoneText->SetText("13800138000");
    dialog.verificationCodeText->SetText("9999");
    dialog.passwordText->SetText("pass-word");
    dialog.passwordAgainText->SetText("pass-word");
    dialog.LinkBtnClick();
    SC_LinkMobilePhone refused;
    refused.result = -3;
    CommandSuvex::Current()->RtLinkPhone(refused);
    EXPECT_TRUE(Shown(&dialog));
    for (auto* f : {dialog.phoneText.get(), dialog.verificationCodeText.get(), dialog.passwordText.get(),
                    dialog.passwordAgainText.get()})
        EXPECT_EQ(f->text(), "");
    // The semicolon matters: it ends the number, so a text starting with "E280" would not match.
    EXPECT_EQ(TipText().rfind("E28;", 0), 0u) << TipText();
    EXPECT_FALSE(Prefs().HasKey(DataAccount::PHONE_NUMBER));
    Tip().OkBtnClick();

    // Number and password differ from the refused try, so the values stored below can only come
    // from this one.
    dialog.phoneText->SetText("13900139000");
    dialog.verificationCodeText->SetText("1234");
    dialog.passwordText->SetText("open-sesame");
    dialog.passwordAgainText->SetText("open-sesame");
    dialog.LinkBtnClick();
    CommandSuvex::Current()->RtLinkPhone(SC_LinkMobilePhone{});
    EXPECT_FALSE(Shown(&dialog));
    EXPECT_EQ(TipText(), "G18");
    EXPECT_EQ(Prefs().FindString(DataAccount::PHONE_NUMBER).value_or(""), "13900139000");
    // The account is split: the phone number goes to the preferences and the password to the
    // credential store, under DataAccount's own keys.
    EXPECT_EQ(Secrets().Get(DataAccount::PHONE_PASSWORD).value_or(""), "open-sesame");
    EXPECT_FALSE(Prefs().HasKey(DataAccount::PHONE_PASSWORD)) << "the password stays out of the preferences";
    EXPECT_EQ(Prefs().FindString(DataLogin::LOGIN_TYPE).value_or(""), "PHONE");
    // The login type changes in two places, the stored string and the value in memory, and the two
    // must agree.
    EXPECT_EQ(Kelvaro::dataMgr->login->loginType, DataLogin::LoginType::PHONE);
}

}  // namespace
