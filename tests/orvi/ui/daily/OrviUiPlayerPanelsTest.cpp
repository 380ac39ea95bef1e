/*
 * Tests the player panels (stats, settings, account binding and rename) against real storage in a
 * temporary folder. Each test builds its panel from a template, acts through clicks, typing or
 * drags, and checks the texts, the stored keys and the messages sent. Server answers are given by
 * calling the reply methods directly. Calling OpenStores again stands for a client restart: the
 * panel built after it has just what reached the disk. The stores are shared with the panels
 * through raw pointers in Kelvaro::dataMgr, which the fixture sets and clears.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "net/protocol/QuonGameProtocolClient.h"
#include "orvi/ui/OrviUiIndex.h"
#include "orvi/ui/player/OrviUiBindInfo.h"
#include "orvi/ui/player/OrviUiGameSet.h"
#include "orvi/ui/player/OrviUiRename.h"
#include "orvi/ui/player/OrviUiRoleInfo.h"
#include "platform/io/CredentialStore.h"
#include "platform/io/Preferences.h"
#include "platform/ui/RectTransform.h"
#include "shell/DataMgr.h"
#include "shell/DataSound.h"
#include "tests/orvi/ui/OrviGameConnection.h"
#include "tests/orvi/ui/OrviUiWorld.h"
#include "tests/support/app/TempDir.h"

namespace {

using Page = OrviUi::UI_PAGE;
using QuonGameProtocolClient::CS_LinkWeChat;
using QuonGameProtocolClient::CS_LoginOut;
using QuonGameProtocolClient::CS_ModifyName;

// The screen root over a preference file and a protected store in a fresh
// folder; the panels are built from their packed templates.
class PlayerPanels : public ::testing::Test {
protected:
    void SetUp() override {
        OpenStores();
        ASSERT_TRUE(world.BuildUi()) << world.lastError;
    }
    void TearDown() override {
        // The data manager holds plain pointers into this fixture, so they are cleared before the
        // stores are destroyed.
        if (Kelvaro::dataMgr) {
            Kelvaro::dataMgr->prefs = nullptr;
            Kelvaro::dataMgr->secrets = nullptr;
        }
    }
    // Opens the stores again, as a restarted client does.
    void OpenStores() {
        // The credential store was given a pointer to the preferences, so it goes first. Both are
        // closed before the same files are opened again.
        secrets.reset();
        prefs.reset();
        prefs = std::make_unique<plat::Preferences>(PrefsPath());
        secrets = std::make_unique<plat::CredentialStore>(dir.path(), prefs.get(), nullptr);
        // The old pointers dangle after the reset, so the data manager needs the new ones before a
        // panel is built.
        Kelvaro::dataMgr->prefs = prefs.get();
        Kelvaro::dataMgr->secrets = secrets.get();
    }
    std::string PrefsPath() const { return dir / "prefs.db"; }

    // Returns null with world.lastError set when instantiating fails. A test may call it more than
    // once; every call adds a new panel at the front and leaves earlier ones in place.
    template <class Panel>
    Panel* Build(const std::string& name) {
        if (!world.UseTemplate(name)) return nullptr;
        std::string error;
        plat::Object* obj = world.app.assets().FindTemplate(name)->Instantiate(world.ui->object(), {0, 0, 0},
                                                                               &world.app.assets(), &error);
        if (!obj) {
            world.lastError = error;
            return nullptr;
        }
        obj->SetAsFirstSibling();
        auto* panel = obj->GetComponent<Panel>();
        panel->Init();
        return panel;
    }
    // The bytes of the preference file and its journal.
    std::string FileBytes() {
        std::string out;
        // A journal that does not exist fails to open and adds no bytes, so the search still works
        // on the main file alone.
        for (const char* suffix : {"", "-wal"}) {
            std::ifstream in(PrefsPath() + suffix, std::ios::binary);
            out.append(std::istreambuf_iterator<char>(in), {});
        }
        return out;
    }
    std::string Text(std::string_view path) { return world.app.TextOf(path); }
    plat::Input::Result Click(std::string_view path) { return world.app.Click(path); }

    testsupport::TempDir dir;
    std::unique_ptr<plat::Preferences> prefs;
    std::unique_ptr<plat::CredentialStore> secrets;
    orviuitest::OrviUiWorld world;
};

TEST_F(PlayerPanels, StatsShowValueOverMaxWithAnEmptyBarForNoMax) {
    // The values are set before the panel is built and opened, so it shows them from the start.
    OrviDataRole& role = *world.data().role;
    role.talent = 7;
    role.heart = 30;
    role.heartMax = 100;
    role.health = 5;
    role.healthMax = 0;
    role.gCharm = 12;
    role.gHeart = 150;
    role.gHeartMax = 100;
    role.gHot = 0;
    role.gHotMax = 40;
    auto* panel = Build<OrviUiRoleInfo>("orvi_ui_role_info");
    ASSERT_TRUE(panel) << world.lastError;
    EXPECT_FALSE(panel->object()->activeSelf());
    panel->Open();
    struct Case {
        plat::Text* text;
        plat::Image* bar;
        std::string shown;
        float fill;
    };
    // The text shows the raw numbers while the bar is limited to 0 to 1: 30 of 100 fills 0.3, and
    // 150 of 100 stops at 1.0. A maximum of 0 gives an empty bar instead of a division by zero.
    const Case cases[] = {
        {panel->heartText.get(), panel->heartBar.get(), "30/100", 0.3f},
        {panel->healthText.get(), panel->healthBar.get(), "5/0", 0.0f},
        {panel->gHeartText.get(), panel->gHeartBar.get(), "150/100", 1.0f},
        {panel->gHotText.get(), panel->gHotBar.get(), "0/40", 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.text->text(), c.shown);
        EXPECT_FLOAT_EQ(c.bar->fillAmount(), c.fill) << c.shown;
    }
    EXPECT_EQ(panel->talentText->text(), "7");
    EXPECT_EQ(panel->gCharmText->text(), "12");
    EXPECT_EQ(panel->titleText->text(), "男主屬性");
    ASSERT_EQ(Click("roleInfo/panel/closeBtn"), plat::Input::Result::Clicked);
    EXPECT_FALSE(panel->object()->activeSelf());
    // Closing also resets the labels, so old numbers do not stay behind.
    EXPECT_EQ(panel->heartText->text(), "0/0");
}

TEST_F(PlayerPanels, SettingsStoreNothingUntilASliderMoves) {
    auto* panel = Build<OrviUiGameSet>("orvi_ui_game_set");
    ASSERT_TRUE(panel) << world.lastError;
    // Both sliders start at full volume as a default, and the missing keys show that displaying it
    // is not the same as saving it.
    EXPECT_FLOAT_EQ(panel->musicSlider->value(), 1.0f);
    EXPECT_FLOAT_EQ(panel->soundSlider->value(), 1.0f);
    EXPECT_FALSE(prefs->HasKey(DataSound::MUSIC_VOL));
    EXPECT_FALSE(prefs->HasKey(DataSound::SOUND_VOL));

    // Stored values show without being written again.
    DataSound(*prefs).SetSoundVol(0.25f);
    // Flushed here so that a pending write seen below could come from nothing but building the
    // panel.
    ASSERT_TRUE(prefs->Flush());
    panel = Build<OrviUiGameSet>("orvi_ui_game_set");
    EXPECT_FLOAT_EQ(panel->soundSlider->value(), 0.25f);
    EXPECT_FALSE(prefs->HasPendingWrites());
    EXPECT_FALSE(prefs->HasKey(DataSound::MUSIC_VOL));
}

// Drags the music slider of an open settings panel from its left end to
// three quarters along it.
void DragMusic(orviuitest::OrviUiWorld& world, OrviUiGameSet& panel) {
    panel.Open();
    // The drag starts one unit inside the left edge so that it lands on the slider, and ends at
    // 75% of the width, which should give a volume near 0.75.
    plat::Rect r = plat::RectTransform::Of(panel.musicSlider->object())->WorldRect();
    float y = r.Center().y;
    world.app.backend().Drag({r.xMin + 1, y}, {r.xMin + r.Width() * 0.75f, y});
}

TEST_F(PlayerPanels, ADraggedVolumeOutlivesAKilledClient) {
    auto* panel = Build<OrviUiGameSet>("orvi_ui_game_set");
    ASSERT_TRUE(panel) << world.lastError;
    // The pipe lets the child report that its drag and commit are done before the parent kills it.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    // The child works on its own copy of the panel and the stores in memory, so the parent can
    // learn the new volume through the files alone.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The client: the player drags, the frame ends, then it hangs.
        DragMusic(world, *panel);
        // Ends the frame as the client loop would. This is the last chance to store the volume,
        // since nothing else runs before the kill.
        prefs->CommitFrame();
        char done = panel->musicVol > 0.7f && panel->musicVol < 0.8f ? 'y' : 'n';
        // _exit leaves without running destructors or the test framework a second time in the
        // child.
        if (write(ready[1], &done, 1) != 1) _exit(3);
        for (;;) pause();
    }
    char done = 0;
    // Blocks until the child has written its byte, so the kill cannot come before the commit.
    ASSERT_EQ(read(ready[0], &done, 1), 1);
    close(ready[0]);
    close(ready[1]);
    // SIGKILL cannot be caught, so no destructor or exit handler of the child gets to save
    // anything.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(done, 'y') << "the drag set the slider";

    // A new client reads the volume the killed one stored.
    OpenStores();
    ASSERT_TRUE(DataSound(*prefs).IsHaveMusicVol());
    // The tolerance allows for the pixel positions of the drag.
    EXPECT_NEAR(DataSound(*prefs).GetMusicVol(), 0.75f, 0.02f);
    // Moving one slider must not store the other.
    EXPECT_FALSE(DataSound(*prefs).IsHaveSoundVol());
    auto* next = Build<OrviUiGameSet>("orvi_ui_game_set");
    EXPECT_NEAR(next->musicSlider->value(), 0.75f, 0.02f);
}

TEST_F(PlayerPanels, LogoutOnTheGameChannelQuitsTheGame) {
    orviuitest::GameConnection game;
    ASSERT_TRUE(game.Open());
    auto* panel = Build<OrviUiGameSet>("orvi_ui_game_set");
    ASSERT_TRUE(panel) << world.lastError;
    world.data().role->name = "小雨";
    world.data().role->playerID = 4021;
    // The role was changed after Init, so the labels have to be refreshed.
    panel->UpdateUi();
    panel->Open();
    EXPECT_EQ(panel->nameText->text(), "昵稱:小雨");
    EXPECT_EQ(panel->IDText->text(), "ID:4021");
    EXPECT_FALSE(panel->exchangeBtn->object()->activeSelf());
    size_t before = game.Received();
    ASSERT_EQ(Click("gameSet/panel/logoutBtn"), plat::Input::Result::Clicked);
    // The message carries 0 as the player id, even though the role's id is 4021.
    EXPECT_EQ(game.Next<CS_LoginOut>(before), "playerid=0 ");
}

TEST_F(PlayerPanels, BindingIsSentOnceAndThePasswordNeverReachesThePlainFile) {
    // An unusual string, so finding it in the file's bytes could not be a chance match.
    const std::string password = "Qz7-unique-secret";
    orviuitest::GameConnection game;
    ASSERT_TRUE(game.Open());
    auto* panel = Build<OrviUiBindInfo>("orvi_ui_bind_info");
    ASSERT_TRUE(panel) << world.lastError;
    panel->Open();
    size_t before = game.Received();
    ASSERT_EQ(world.app.Type("userNameText", "player.one"), plat::Input::Result::Clicked);
    ASSERT_EQ(Click("bindBtn"), plat::Input::Result::Clicked);
    // A user name alone must not send a half-filled request.
    EXPECT_TRUE(game.Quiet(before)) << "no password: nothing sent";
    ASSERT_EQ(world.app.Type("passwordText", password), plat::Input::Result::Clicked);
    // One asterisk per character on display, while text() keeps the real value.
    EXPECT_EQ(panel->passwordText->DisplayText(), std::string(password.size(), '*'));
    ASSERT_EQ(Click("bindBtn"), plat::Input::Result::Clicked);
    // The link message is reused for binding: the password travels in wechatuid and the user name
    // in nickname, with type 0.
    EXPECT_EQ(game.Next<CS_LinkWeChat>(before, true),
              "type=0 wechatuid=" + password + " iconurl= nickname=player.one ");

    // The player edits the fields while the reply is under way.
    ASSERT_EQ(world.app.Type("passwordText", "typed-later"), plat::Input::Result::Clicked);
    // The field now holds "typed-later", so the panel has to store the password it sent and not
    // read the field again.
    panel->BindOK();
    EXPECT_EQ(Text("tipText"), OrviUiBindInfo::DONE_TIP);
    EXPECT_EQ(prefs->GetInt("BindAccState"), 1);
    EXPECT_EQ(prefs->GetString("BindAccount"), "player.one");
    EXPECT_EQ(secrets->Get("BindPass").value_or(""), password) << "the password the server bound";
    EXPECT_FALSE(prefs->HasKey("BindPass"));
    // Looks at raw bytes because a missing key does not prove that the text is gone from the file
    // or its journal.
    EXPECT_EQ(FileBytes().find(password), std::string::npos);

    ASSERT_EQ(Click("okBtn"), plat::Input::Result::Clicked);
    // Once bound, another press shows the tip and sends nothing, so the message count stays at
    // one.
    ASSERT_EQ(Click("bindBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(Text("tipText"), OrviUiBindInfo::REBIND_TIP);
    EXPECT_TRUE(game.Quiet(before + 1));

    // After a restart the panel opens filled in, the password masked.
    OpenStores();
    EXPECT_EQ(FileBytes().find(password), std::string::npos);
    auto* again = Build<OrviUiBindInfo>("orvi_ui_bind_info");
    EXPECT_EQ(again->userNameText->text(), "player.one");
    EXPECT_EQ(again->passwordText->text(), password);
    EXPECT_EQ(again->passwordText->DisplayText().find(password), std::string::npos);
}

TEST_F(PlayerPanels, APlainPasswordMovesToTheProtectedStore) {
    // Recreates an account whose password still sits among the plain preferences.
    prefs->SetInt("BindAccState", 1);
    prefs->SetString("BindAccount", "old.player");
    prefs->SetString("BindPass", "legacy-pass");
    // Puts the plain password on disk first, so the byte search at the end tests its removal and
    // not just a write that never happened.
    ASSERT_TRUE(prefs->Flush());
    auto* panel = Build<OrviUiBindInfo>("orvi_ui_bind_info");
    ASSERT_TRUE(panel) << world.lastError;
    EXPECT_EQ(panel->passwordText->text(), "legacy-pass");
    // Building the panel is enough to move the password; no click is needed.
    EXPECT_FALSE(prefs->HasKey("BindPass"));
    OpenStores();
    EXPECT_FALSE(prefs->HasKey("BindPass"));
    EXPECT_EQ(secrets->Get("BindPass").value_or(""), "legacy-pass");
    // No copy is left behind in the plain file's free pages.
    EXPECT_EQ(FileBytes().find("legacy-pass"), std::string::npos);
}

TEST_F(PlayerPanels, RenameIsCutToTheLimitAndAnswered) {
    ConfigOrvi::D::OrviBase base;
    base.storyID = 2;
    // The limit counts characters, not bytes: the seven typed below are cut to six, which take 18
    // bytes in UTF-8.
    base.renameLen = 6;
    world.config().basicInfo.Data.emplace();
    world.config().basicInfo.Data->push_back(base);
    orviuitest::GameConnection game;
    ASSERT_TRUE(game.Open());
    auto* rename = Build<OrviUiRename>("orvi_ui_rename");
    ASSERT_TRUE(rename) << world.lastError;
    world.ui->rename = plat::RefOf(rename);
    world.ui->OpenUi(Page::RENAME);
    ASSERT_TRUE(rename->object()->activeSelf());
    EXPECT_EQ(rename->renameInput->Placeholder()->text(), OrviUiRename::PLACEHOLDER);

    size_t before = game.Received();
    ASSERT_EQ(Click("okBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(Text("tipText"), OrviUiRename::EMPTY_TIP);
    EXPECT_TRUE(game.Quiet(before));
    // Closes the tip so that it is out of the way for the typing and the next press.
    world.tip->Close();

    ASSERT_EQ(world.app.Type("renameInput", "春日的小雨點點"), plat::Input::Result::Clicked);
    EXPECT_EQ(rename->renameInput->text(), "春日的小雨點");
    // The longer path picks the rename panel's own button and not another okBtn.
    ASSERT_EQ(Click("rename/panel/okBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(game.Next<CS_ModifyName>(before, true), "nickname=春日的小雨點 ");
    // The success reply closes the panel, empties the input and shows the tip; the press itself
    // only sent the request.
    world.ui->RenameRenameComplete();
    EXPECT_FALSE(rename->object()->activeSelf());
    EXPECT_EQ(rename->renameInput->text(), "");
    EXPECT_EQ(Text("tipText"), OrviUiRename::DONE_TIP);

    world.ui->OpenUi(Page::RENAME);
    // A refusal closes the panel as well, and code -5 turns into the message for a name already
    // taken.
    world.ui->RenameRenameFail(-5);
    EXPECT_FALSE(rename->object()->activeSelf()) << "closed before the error shows";
    EXPECT_EQ(Text("tipText"), "修改昵稱失敗：昵稱重复");
}

}  // namespace
