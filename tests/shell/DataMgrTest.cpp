/*
 * Checks the shell's data records: their start values, what survives a restart, and what clearing
 * them removes. Each test gets a DataMgr wired to a preference store and a credential store in a
 * temporary folder. Values go in through the records and are read back through them or directly
 * from the stores, which shows where a value is kept. Reopen stands for a restart: state held just
 * in memory is lost, and stored values must come back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/io/CredentialStore.h"
#include "platform/io/Files.h"
#include "platform/io/Preferences.h"
#include "shell/DataMgr.h"
#include "tests/shell/ShellTestRoot.h"

namespace {

using shelltest::TempDir;

// DataMgr on stores of a temporary folder; Reopen starts the next run of
// the app on the same files.
class Records : public ::testing::Test {
protected:
    void SetUp() override { Reopen(); }
    // The flush comes first because the new Preferences is built on the same file before the
    // assignment destroys the old one. DataMgr goes before the stores since it holds plain
    // pointers to them.
    void Reopen() {
        if (prefs) prefs->Flush();
        data.reset();
        prefs = std::make_unique<plat::Preferences>(plat::Files::Join(dir.path(), "prefs.db"));
        secrets = std::make_unique<plat::CredentialStore>(dir.path());
        data = std::make_unique<DataMgr>();
        data->prefs = prefs.get();
        data->secrets = secrets.get();
        // Init needs the stores, as it writes the first volumes, so both pointers are set before
        // it.
        data->Init();
    }
    // Members are destroyed in reverse order: the manager, then the stores it points to, and the
    // folder last.
    TempDir dir;
    std::unique_ptr<plat::Preferences> prefs;
    std::unique_ptr<plat::CredentialStore> secrets;
    std::unique_ptr<DataMgr> data;
};

TEST_F(Records, InitMakesEveryRecordInItsStartState) {
    EXPECT_EQ(data->net->GetSessionCloseType(), 0);
    EXPECT_EQ(data->login->GetChannel(), 1);
    EXPECT_EQ(data->login->loginType, DataLogin::LoginType::NULL_);
    EXPECT_FALSE(data->login->IsBackToSceneLogin());
    // Checked on the store itself, since the record reads NULL_ whether or not a value was
    // written.
    EXPECT_FALSE(prefs->HasKey("LOGIN_TYPE"));  // Init leaves the stored kind alone
    EXPECT_FALSE(data->gameList->IsShowTestObj());
    EXPECT_FALSE(data->stroy->IsSuvex());
    EXPECT_FALSE(data->stroy->IsOrvi());
    EXPECT_EQ(data->stroy->GetStroySessionID(), "");
    EXPECT_EQ(data->charge->GetChargeAddress(), "");
}

// Init writes 1 only where no volume is stored, so the 0.25 and 0.5 set here survive the second
// Init. The comparisons can be exact because both are powers of two.
TEST_F(Records, VolumesAreStoredAsOneOnTheFirstStartOnly) {
    EXPECT_EQ(data->sound->GetMusicVol(), 1.0f);
    EXPECT_EQ(data->sound->GetSoundVol(), 1.0f);
    data->sound->SetMusicVol(0.25f);
    data->sound->SetSoundVol(0.5f);
    Reopen();
    EXPECT_EQ(data->sound->GetMusicVol(), 0.25f);
    EXPECT_EQ(data->sound->GetSoundVol(), 0.5f);
    // Removed after Init has run, so the default is not written again and the getter falls back to
    // 0.
    prefs->DeleteKey(DataSound::MUSIC_VOL);
    EXPECT_FALSE(data->sound->IsHaveMusicVol());
    EXPECT_EQ(data->sound->GetMusicVol(), 0.0f);  // absent reads as 0
}

TEST_F(Records, SelectedGameTests) {
    struct Case {
        int id;
        bool suvex, orvi;
    };
    // Ids 0 and 3 match neither game. The member tests use the saved id and the static ones the id
    // passed in, and the two must agree.
    for (Case c : {Case{0, false, false}, Case{1, true, false}, Case{2, false, true}, Case{3, false, false}}) {
        data->stroy->SaveStroyID(c.id);
        EXPECT_EQ(data->stroy->IsSuvex(), c.suvex) << c.id;
        EXPECT_EQ(data->stroy->IsOrvi(), c.orvi) << c.id;
        EXPECT_EQ(DataStroy::IsSuvex(c.id), c.suvex) << c.id;
        EXPECT_EQ(DataStroy::IsOrvi(c.id), c.orvi) << c.id;
    }
    data->stroy->SaveIP("10.0.0.1");
    data->stroy->SavePort(9000);
    data->stroy->SaveSign("sign");
    data->stroy->SaveStroySessionID("s");
    // Clear also resets the selected id, which the loop above left at 3, so no game is selected
    // afterwards.
    data->stroy->Clear();
    EXPECT_EQ(data->stroy->GetIP(), "");
    EXPECT_EQ(data->stroy->GetPort(), 0);
    EXPECT_EQ(data->stroy->GetSign(), "");
    EXPECT_EQ(data->stroy->GetStroySessionID(), "");
    EXPECT_EQ(data->stroy->GetStroyID(), 0);
}

TEST_F(Records, LoadingFirstIsFalseUntilADownloadCompletedThenStays) {
    EXPECT_FALSE(data->loading->IsLoadingFirst());
    data->loading->SaveIsLoadingFirst();
    EXPECT_TRUE(data->loading->IsLoadingFirst());
    Reopen();
    EXPECT_TRUE(data->loading->IsLoadingFirst());
    // The flag is stored as the string "1", so a change of its format would lose the mark on
    // devices that already have it.
    EXPECT_EQ(prefs->GetString(DataLoading::IS_LOADING_FIRST), "1");
}

TEST_F(Records, ResourceListsAppendInArrivalOrderIntoTheSameList) {
    DataLoading& loading = *data->loading;
    // A reference taken before anything is saved must see later additions, so the record has to
    // keep this one vector and never swap it for another. Three saves, one a duplicate, give three
    // entries; erasing one through the reference leaves two in the record.
    std::vector<DataLoadingInfo>& list = loading.GetLoadingInfoList();
    loading.SaveLoadingInfo(1, "languageInfo", 3);
    loading.SaveLoadingInfo(5, "intro", 2);  // a second reply message
    loading.SaveLoadingInfo(5, "intro", 2);  // duplicates stay
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].address, "languageInfo");
    EXPECT_EQ(list[1].type, 5);
    EXPECT_EQ(list[2].version, 2);
    list.erase(list.begin());  // the download filters the record's own list
    EXPECT_EQ(loading.GetLoadingInfoList().size(), 2u);
    loading.SaveResourcesAddress("http://r");
    loading.Clear();
    EXPECT_TRUE(loading.GetLoadingInfoList().empty());
    EXPECT_EQ(loading.GetResourcesAddress(), "");
}

// A trailing slash on the address is kept when it is read back, but must not lead to a double
// slash in the image address.
TEST_F(Records, RemoteImageAddressIsKnownWithTheResourceAddress) {
    for (auto [address, images] :
         {std::pair{"http://127.0.0.1:8080/res", "http://127.0.0.1:8080/res/AndroidConfigGG2p5"},
          std::pair{"http://127.0.0.1:8080/res/", "http://127.0.0.1:8080/res/AndroidConfigGG2p5"}}) {
        data->loading->SaveResourcesAddress(address);
        EXPECT_EQ(data->loading->GetResourcesAddress(), address);
        EXPECT_EQ(data->loading->GetResourcesUrlAddress(), images);
    }
}

TEST_F(Records, ClearLoginDataForgetsTheLoginAccountAndKind) {
    const char* forgotten[] = {
        "ACCOUNT_QUICK", "PHONE_NUMBER", "openid", "access_token_expires_in", "refresh_token_expires_in",
        "nickName",      "unionid"};
    for (const char* key : forgotten) prefs->SetString(key, "v");
    // These keys must outlive the clearing. "FBunionid" ends in the forgotten "unionid", so keys
    // have to be matched whole and not by a part of the name.
    for (const char* key : {"ACCOUNT_USER", "FBunionid"}) prefs->SetString(key, "kept");
    for (const char* key : {"PHONE_PASSWORD", "access_token", "refresh_token", "ACCOUNT_PASSWORD"})
        ASSERT_TRUE(secrets->Set(key, "secret"));

    data->ClearLoginData();
    for (const char* key : forgotten) EXPECT_FALSE(prefs->HasKey(key)) << key;
    for (const char* key : {"PHONE_PASSWORD", "access_token", "refresh_token"}) EXPECT_FALSE(secrets->Has(key)) << key;
    EXPECT_EQ(prefs->GetString("ACCOUNT_USER"), "kept");
    EXPECT_EQ(prefs->GetString("FBunionid"), "kept");
    EXPECT_TRUE(secrets->Has("ACCOUNT_PASSWORD"));
    // The login kind is not deleted but written as "NULL", unlike the keys above.
    EXPECT_EQ(prefs->GetString("LOGIN_TYPE"), "NULL");
    // Secrets never reach the plain store.
    for (const char* key : {"PHONE_PASSWORD", "access_token", "refresh_token", "ACCOUNT_PASSWORD"})
        EXPECT_FALSE(prefs->HasKey(key)) << key;
}

// Type 0 means unlocked. Game 2 is listed twice, first with type 1 and then with 0; the first
// record wins, so it stays locked. An id that is not listed, such as 5, counts as locked too.
TEST_F(Records, GameListKeepsOnMissingArrayAndFirstRecordDecides) {
    DataGameList& games = *data->gameList;
    std::vector<LoginPexoDLL::GameInfo> list(3);
    list[0].gameid = 2;
    list[0].type = 1;
    list[1].gameid = 2;
    list[1].type = 0;
    list[2].gameid = 1;
    list[2].type = 0;
    games.SaveGameInfoList(list);
    // A null array leaves the three records in place, whereas the empty vector further down
    // replaces them with nothing.
    games.SaveGameInfoList(nullptr);
    ASSERT_EQ(games.GetGameInfoList().size(), 3u);
    EXPECT_FALSE(games.IsUnlockGame(2));
    EXPECT_TRUE(games.IsUnlockGame(1));
    EXPECT_FALSE(games.IsUnlockGame(5));
    games.SaveGameInfoList(std::vector<LoginPexoDLL::GameInfo>{});
    EXPECT_TRUE(games.GetGameInfoList().empty());
}

}  // namespace
