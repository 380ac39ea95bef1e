// The bench servers over real TCP and HTTP on 127.0.0.1, with the client's
// own message classes, URL rules and content readers as the peer.
#include <gtest/gtest.h>
#include <simdjson.h>

#include <set>

#include "tests/app/bench/BenchPeer.h"
#include "tests/support/tcp/WireWriter.h"

using namespace benchtest;

// ---- login server ----

TEST_F(BenchServerTest, LoginRoadRegistersLogsInAndSelectsWithASign) {
    // Ports are read from the running bench rather than fixed in the test, so the peer connects to
    // whatever port this instance listens on.
    auto bench = StartBench();
    Peer login(bench->LoginPort());
    ASSERT_TRUE(login.connected());

    Login::CS_SESSION_OPEN open;
    open.packagename = "com.example.kelvaro";
    login.Send(open);
    Login::SC_SESSION_OPEN session = login.Read<Login::SC_SESSION_OPEN>();
    EXPECT_FALSE(session.sessionId.empty());
    EXPECT_EQ(session.loadingclose, 0);

    EXPECT_EQ(Register(login, "ayla", "pass-word"), 0);
    // The second registration uses another password and has to change nothing: the good login
    // further down still works with the first one.
    EXPECT_EQ(Register(login, "ayla", "other"), testbench::LoginServerRole::RESULT_CREATE_FAILED);

    struct Case {
        const char* user;
        const char* password;
        // The result code the login reply must carry; 0 would mean success, so each row names a
        // refusal.
        int result;
    };
    // These rows share one connection and must run before the good login, because the selection
    // after them checks that a refused login leaves the connection logged out. A wrong password
    // (-1) and an unknown name (RESULT_NO_USER) are told apart.
    for (const Case& c :
         {Case{"ayla", "wrong", -1}, Case{"nobody", "pass-word", testbench::LoginServerRole::RESULT_NO_USER},
          Case{"ayla", "", -2}, Case{"", "pass-word", -2}}) {
        SCOPED_TRACE(std::string(c.user) + "/" + c.password);
        Login::SC_Login reply = LoginAs(login, c.user, c.password);
        EXPECT_EQ(reply.result, c.result);
        EXPECT_TRUE(reply.gamelist.empty());
    }
    // Refused before any good login.
    EXPECT_EQ(Select(login, 2).result, testbench::LoginServerRole::RESULT_NOT_LOGGED_IN);

    Login::SC_Login good = LoginAs(login, "ayla", "pass-word");
    ASSERT_EQ(good.result, 0);
    // With the default options the list holds one game, and its id is 2, not 1. The selections
    // below and ForGame(2) in the game test depend on that.
    ASSERT_EQ(good.gamelist.size(), 1u);
    EXPECT_EQ(good.gamelist[0].gameid, 2);

    Login::SC_SelectGame first = Select(login, 2);
    ASSERT_EQ(first.result, 0);
    EXPECT_EQ(first.gameid, 2);
    EXPECT_EQ(first.host, "127.0.0.1");
    // The selection reply is what leads the client from the login server to the other two: host
    // and port for the game server, the paths for the resource server.
    EXPECT_EQ(first.port, bench->GamePort());
    EXPECT_EQ(first.resourcepath, bench->ResourcePath());
    EXPECT_EQ(first.downloadpath, bench->ResourcePath());
    EXPECT_FALSE(first.paypath.empty());
    // The sign stands in for name and password at the game server. Its 32 characters are also the
    // length of the made-up sign in the refusal test, so that one is not turned down for its
    // length.
    EXPECT_EQ(first.sign.size(), 32u);
    EXPECT_NE(Select(login, 2).sign, first.sign) << "every selection gets a new sign";
    EXPECT_EQ(Select(login, 1).result, testbench::LoginServerRole::RESULT_UNKNOWN_GAME) << "not in a one-game list";
}

TEST_F(BenchServerTest, AccountsFileKeepsOnlyASaltedHashAndSurvivesARestart) {
    {
        // The inner block destroys the peer and then the server before the accounts file is read,
        // so the later login can only succeed from what was saved.
        auto bench = StartBench();
        Peer login(bench->LoginPort());
        ASSERT_EQ(Register(login, "ayla", "pass-word"), 0);
        ASSERT_EQ(Register(login, "bryn", "pass-word"), 0);
    }
    const std::string file = ReadFile(data_ / testbench::AccountStore::FILE_NAME);
    EXPECT_EQ(file.find("pass-word"), std::string::npos);
    simdjson::dom::parser parser;
    simdjson::dom::element doc = parser.parse(file);
    // A set drops duplicates, so two accounts with the same password leave two entries only if
    // their hashes differ.
    std::set<std::string> hashes;
    for (simdjson::dom::element account : doc["accounts"].get_array()) {
        std::string hash(account["hash"].get_string().value());
        // rfind with position 0 can match only at the very start, which makes this a prefix test.
        // Encoded Argon2 hashes begin with this text.
        EXPECT_EQ(hash.rfind("$argon2", 0), 0u) << hash;
        hashes.insert(hash);
    }
    EXPECT_EQ(hashes.size(), 2u) << "the same password gives two hashes: each has its own salt";

    auto again = StartBench();
    Peer login(again->LoginPort());
    EXPECT_EQ(LoginAs(login, "ayla", "pass-word").result, 0);
    // The duplicate check has to cover accounts loaded from the file as well, not just those
    // registered since the start.
    EXPECT_EQ(Register(login, "ayla", "x"), testbench::LoginServerRole::RESULT_CREATE_FAILED);
}

TEST_F(BenchServerTest, TwoGamesAreListedAndQuickLoginNeedsAnId) {
    BenchServer::Options options = SampleOptions(data_);
    options.games = 2;
    auto bench = StartBench(options);
    Peer login(bench->LoginPort());

    // Neither id is filled in here. The refusal has its own code, -3, and the connection stays
    // usable for the quick login that follows.
    Login::CS_QuickLogin empty;
    login.Send(empty);
    EXPECT_EQ(login.Read<Login::SC_QuickLogin>().result, -3);

    Login::CS_QuickLogin quick;
    quick.deviceId = "device-9";
    quick.useInfoId = "quick-9";
    login.Send(quick);
    Login::SC_QuickLogin reply = login.Read<Login::SC_QuickLogin>();
    ASSERT_EQ(reply.result, 0);
    ASSERT_EQ(reply.gamelist.size(), 2u);
    EXPECT_EQ(reply.gamelist[0].gameid, 1);
    EXPECT_EQ(reply.gamelist[1].gameid, 2);
    // A quick login counts as a login for the selection. Game 1 is accepted here because two games
    // are offered, while the one-game bench answers the same request with RESULT_UNKNOWN_GAME.
    EXPECT_EQ(Select(login, 1).result, 0);
}

// ---- game server ----

TEST_F(BenchServerTest, GameRoadFromSignToStartLogoutAndClose) {
    auto bench = StartBench();
    const std::string sign = IssueSign(*bench, "ayla");
    Peer game(bench->GamePort());
    ASSERT_TRUE(game.connected());

    // The session has to be open before the login; without it GameLogin gets RESULT_NO_SESSION, as
    // the next test shows.
    EXPECT_FALSE(OpenGameSession(game).empty());
    ASSERT_EQ(GameLogin(game, sign), 0);

    // The server sends the list by itself after a good login. It has to be read off the connection
    // here, or the replies expected below would be preceded by its parts.
    std::vector<Game::SC_GameResource> parts = ReadResourceList(game);
    const std::vector<testbench::ContentItem> expected = bench->manifest().ForGame(2);
    ASSERT_GT(parts.size(), 1u) << "the sample list comes in several parts";
    std::vector<QuonGamePexoDLL::GameResourceInfo> items;
    for (size_t i = 0; i < parts.size(); ++i) {
        // Only the last part carries the end mark: with three parts the values are false, false,
        // true. A client that waits for it would otherwise stop early or never.
        EXPECT_EQ(parts[i].end, i + 1 == parts.size());
        EXPECT_LE(parts[i].resourcelist.size(), static_cast<size_t>(bench->manifest().partSize));
        // max is the item count of the whole list and is repeated in every part; it is not the
        // size of the part at hand.
        EXPECT_EQ(parts[i].max, static_cast<int>(expected.size()));
        items.insert(items.end(), parts[i].resourcelist.begin(), parts[i].resourcelist.end());
    }
    ASSERT_EQ(items.size(), expected.size());
    // The parts are joined in the order they arrive, so comparing by index also checks that
    // splitting the list kept the manifest's order.
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].name, expected[i].name);
        EXPECT_EQ(items[i].type, expected[i].type);
        EXPECT_EQ(items[i].ver, expected[i].ver);
        EXPECT_EQ(items[i].gid, 2);
    }

    // There are two heartbeats with different answers: this one returns a time from the server,
    // while SESSION_HB below returns the sender's own timestamp unchanged.
    game.Send(GameProtocolClient::CS_SESSION_HB{});
    EXPECT_GT(game.Read<Game::SC_SESSION_HB>().time, 0);
    Game::SESSION_HB beat;
    beat.timestamp = 77;
    game.Send(beat);
    EXPECT_EQ(game.Read<Game::SESSION_HB>().timestamp, 77);

    game.Send(Game::CS_LoadingFinish{});
    EXPECT_EQ(game.Read<Game::SC_GameProcess>().result, 0);
    game.Send(Game::CS_LoginOut{});
    EXPECT_EQ(game.Read<Game::SC_LoginOut>().result, 0);
    // The repeated logout shows that the first one cleared the login. It is still answered, so
    // logging out ends neither the connection nor the session, which is closed separately
    // afterwards.
    game.Send(Game::CS_LoginOut{});
    EXPECT_EQ(game.Read<Game::SC_LoginOut>().result, testbench::GameServerRole::RESULT_NOT_LOGGED_IN);
    game.Send(Game::CS_SESSION_CLOSE{});
    EXPECT_EQ(game.Read<Game::SC_SESSION_CLOSE>().type, 0);
}

TEST_F(BenchServerTest, GameLoginRefusesBadReusedAndRefusedSigns) {
    auto bench = StartBench();
    const std::string sign = IssueSign(*bench, "ayla");
    {
        Peer game(bench->GamePort());
        // No session yet.
        EXPECT_EQ(GameLogin(game, sign), testbench::GameServerRole::RESULT_NO_SESSION);
        // The attempt without a session must not use up the sign, since the same sign has to log
        // in further down.
        OpenGameSession(game);
        // Well formed, with 32 hexadecimal digits, but never issued, so it is refused for being
        // unknown and not for its shape.
        EXPECT_EQ(GameLogin(game, "0123456789abcdef0123456789abcdef"), testbench::GameServerRole::RESULT_BAD_SIGN);
        // An open session is not enough to start the game; the login has to come first.
        game.Send(Game::CS_LoadingFinish{});
        EXPECT_EQ(game.Read<Game::SC_GameProcess>().result, testbench::GameServerRole::RESULT_NOT_LOGGED_IN);
        ASSERT_EQ(GameLogin(game, sign), 0);
        ReadResourceList(game);
    }
    {
        // A new connection with a session of its own: the record of spent signs belongs to the
        // server, not to the connection that spent them.
        Peer game(bench->GamePort());
        OpenGameSession(game);
        EXPECT_EQ(GameLogin(game, sign), testbench::GameServerRole::RESULT_BAD_SIGN) << "a sign works once";
    }
    // With this switch on, even a freshly issued sign gets the same answer as a bad one.
    bench->SetRefuseSigns(true);
    const std::string fresh = IssueSign(*bench, "bryn");
    Peer game(bench->GamePort());
    OpenGameSession(game);
    EXPECT_EQ(GameLogin(game, fresh), testbench::GameServerRole::RESULT_BAD_SIGN);
    // Two signs were issued in this test, one spent by a login and one by the refusal, so none may
    // be left over.
    EXPECT_EQ(bench->signs().Outstanding(), 0u) << "a refused sign is spent too";
}

// ---- bad requests ----

TEST_F(BenchServerTest, TruncatedAndUnknownRequestsGetFailuresAndTheServersGoOn) {
    auto bench = StartBench();
    Peer login(bench->LoginPort());
    using testsupport::WireWriter;

    // A login whose password string is cut short.
    login.SendRaw(WireWriter().String("ayla").Short(20).Raw({'a', 'b'}).Frame(Login::CS_Login::PROTOCOL));
    // The length promises 20 bytes and only 2 follow. The request is still answered with its own
    // reply type, so a client waiting for SC_Login is not left hanging.
    EXPECT_EQ(login.Read<Login::SC_Login>().result, -2);
    // A registration with invalid UTF-8 in the name.
    login.SendRaw(
        WireWriter().Short(2).Raw({0xC3, 0x28}).String("pw").Int(0).String("d").Frame(Login::CS_Register::PROTOCOL));
    // 0xC3 opens a two-byte UTF-8 sequence and 0x28 cannot be its second byte, so the name is
    // invalid although its length is right.
    EXPECT_LT(login.Read<Login::SC_Register>().result, 0);
    // A session open with no fields at all: no session granted.
    login.SendRaw(WireWriter().Frame(Login::CS_SESSION_OPEN::PROTOCOL));
    EXPECT_TRUE(login.Read<Login::SC_SESSION_OPEN>().sessionId.empty());
    // A number the login catalogue does not have.
    login.SendRaw(WireWriter().Int(5).Frame(999));
    // An unknown number has no reply type of its own, so the login server falls back to a general
    // notice that quotes the number.
    Login::SC_NOTIFY notice = login.Read<Login::SC_NOTIFY>();
    EXPECT_EQ(notice.type, -1);
    EXPECT_NE(notice.message.find("999"), std::string::npos);
    // Still answering.
    ASSERT_EQ(Register(login, "ayla", "pass-word"), 0);
    // The cut-short selection below needs a logged-in connection; otherwise RESULT_NOT_LOGGED_IN
    // would hide the answer under test.
    ASSERT_EQ(LoginAs(login, "ayla", "pass-word").result, 0);
    login.SendRaw(WireWriter().Short(1).Frame(Login::CS_SelectGame::PROTOCOL));
    // A selection whose game id cannot be read is answered like an id that is not on the list.
    EXPECT_EQ(login.Read<Login::SC_SelectGame>().result, testbench::LoginServerRole::RESULT_UNKNOWN_GAME);

    Peer game(bench->GamePort());
    OpenGameSession(game);
    game.SendRaw(WireWriter().Short(300).Frame(Game::CS_Login::PROTOCOL));
    // An unreadable game login gets RESULT_NO_SESSION even though the session is open. The logout
    // below, also unreadable, gets RESULT_UNREADABLE instead.
    EXPECT_EQ(game.Read<Game::SC_Login>().result, testbench::GameServerRole::RESULT_NO_SESSION);
    game.SendRaw(WireWriter().Short(1).Frame(Game::CS_LoginOut::PROTOCOL));
    EXPECT_EQ(game.Read<Game::SC_LoginOut>().result, testbench::GameServerRole::RESULT_UNREADABLE);
    game.SendRaw(WireWriter().Frame(4321));
    // The game server reports unknown numbers with SC_WebSocketError, where the login server uses
    // SC_NOTIFY.
    EXPECT_NE(game.Read<Game::SC_WebSocketError>().result.find("4321"), std::string::npos);
    EXPECT_FALSE(OpenGameSession(game).empty());
}

// ---- resource server ----

TEST_F(BenchServerTest, ServesEveryListedItemAtTheClientsUrlAndFailsOnPurpose) {
    auto bench = StartBench();
    plat::HttpClient http;
    for (const testbench::ContentItem& item : bench->manifest().resources) {
        // The URL follows the client's rules while the file is found through ServerPath, so a
        // disagreement between the two shows up as a failed fetch or a wrong body.
        const std::string url = ClientUrl(bench->ResourcePath(), item);
        SCOPED_TRACE(url);
        auto request = Fetch(http, url);
        ASSERT_TRUE(request->Succeeded()) << request->Error();
        EXPECT_EQ(request->Status(), 200);
        const std::string body(request->Bytes().begin(), request->Bytes().end());
        // substr(1) drops the leading slash. Joined with it, the path would count as absolute and
        // replace kSample instead of extending it.
        EXPECT_EQ(body, ReadFile(fs::path(kSample) / ContentManifest::ServerPath(item).substr(1)));
    }
    const std::string icon = ClientUrl(bench->ResourcePath(), {6, "orvi_icon", 1, 0});
    bench->SetFailResource("orvi_icon");
    EXPECT_FALSE(Fetch(http, icon)->Succeeded());
    EXPECT_FALSE(Fetch(http, icon)->Succeeded()) << "fails until lifted";
    bench->SetFailResource("");
    EXPECT_TRUE(Fetch(http, icon)->Succeeded());

    bench->SetFailResource("orvi_icon", /*once=*/true);
    EXPECT_FALSE(Fetch(http, icon)->Succeeded());
    // Lifted by the server's watcher once it has seen the failed request.
    bool retried = false;
    // The failure is lifted shortly after the failed request, not together with it, so an
    // immediate retry may still fail. The loop allows 200 tries with 10 ms between them, about two
    // seconds plus the time of the requests.
    for (int i = 0; i < 200 && !retried; ++i) {
        retried = Fetch(http, icon)->Succeeded();
        if (!retried) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(retried) << "a retry after a one-time failure succeeds";
}

TEST_F(BenchServerTest, KillSwitchDropsTheGameServerOnceTheDownloadBegins) {
    BenchServer::Options options = SampleOptions(data_);
    options.killGameMidDownload = true;
    auto bench = StartBench(options);
    const std::string sign = IssueSign(*bench, "ayla");
    Peer game(bench->GamePort());
    OpenGameSession(game);
    ASSERT_EQ(GameLogin(game, sign), 0);
    ReadResourceList(game);
    // Logging in and receiving the list must not trip the switch; it takes a request to the
    // resource server.
    EXPECT_FALSE(bench->GameKilled()) << "nothing downloaded yet";

    plat::HttpClient http;
    const testbench::ContentItem first = bench->manifest().resources.front();
    // The download that trips the switch still completes, because only the game server goes down
    // and the resource server keeps serving.
    EXPECT_TRUE(Fetch(http, ClientUrl(bench->ResourcePath(), first))->Succeeded());
    EXPECT_TRUE(game.ClosedByServer());
    EXPECT_TRUE(bench->GameKilled());
    Peer again(bench->GamePort());
    EXPECT_FALSE(again.connected()) << "the game server no longer listens";
}

// ---- the sample content ----

TEST(SampleContent, ParsesWithTheClientsOwnReaders) {
    std::string error;
    std::optional<ContentManifest> manifest = ContentManifest::Load(kSample, &error);
    ASSERT_TRUE(manifest) << error;
    std::set<int> types;
    // The total covers each regular file below the sample folder, listed in the manifest or not.
    // The limit is 2 MiB, or 2,097,152 bytes.
    uintmax_t total = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kSample))
        if (entry.is_regular_file()) total += entry.file_size();
    EXPECT_LT(total, 2u * 1024 * 1024);

    int videoRows = 0;
    for (const testbench::ContentItem& item : manifest->resources) {
        SCOPED_TRACE(item.name);
        types.insert(item.type);
        const std::string path = (fs::path(kSample) / ContentManifest::ServerPath(item).substr(1)).string();
        ASSERT_TRUE(LoadingMgr::IsAcceptableName(item.name));
        // Type 5 is a plain video file and not a bundle, so it has to leave the loop before the
        // bundle loader sees it. An mp4 opens with a four-byte box size followed by the box type,
        // which puts "ftyp" at offset 4.
        if (item.type == 5) {
            const std::string bytes = ReadFile(path);
            ASSERT_GT(bytes.size(), 12u);
            EXPECT_EQ(bytes.substr(4, 4), "ftyp") << "an mp4 file";
            continue;
        }
        plat::BundlePtr bundle = plat::Bundle::LoadFromFile(path, &error);
        ASSERT_TRUE(bundle) << error;
        switch (item.type) {
            case 1: {
                const std::string* text = bundle->GetText(item.name);
                ASSERT_TRUE(text) << "a config bundle holds a text asset named like the item";
                // The language table goes through the client's ConfigLanguage reader; the other
                // config tables are checked as plain JSON.
                if (item.name == ConfigLanguage::TABLE_NAME) {
                    ConfigLanguage language;
                    language.AnalyticalText(2, *text);
                    ASSERT_TRUE(language.orviLanguageInfo.Data);
                    const auto* row = language.GetOrviLanguage(3, 0, 1);
                    ASSERT_TRUE(row);
                    // GetString fills the list's values into the row's text in order, so "1" and
                    // "8" come out as "1 / 8".
                    EXPECT_EQ(LanguageMgr::GetString(row->language, LanguageMgr::List{"1", "8"}), "正在下載 1 / 8");
                    EXPECT_TRUE(language.GetOrviLanguage(1, 9, 3)) << "scene 1 ignores the page";
                } else {
                    simdjson::dom::parser parser;
                    simdjson::dom::element doc;
                    ASSERT_EQ(parser.parse(*text).get(doc), simdjson::SUCCESS);
                    simdjson::dom::array rows;
                    ASSERT_EQ(doc["Data"].get(rows), simdjson::SUCCESS) << "the {\"Data\": [rows]} envelope";
                    EXPECT_GT(rows.size(), 0u);
                    // A video row's realsize is its file's length, so a complete file never counts as missing.
                    if (item.name == "orvi_video")
                        for (simdjson::dom::element row : rows) {
                            const std::string video(row["name"].get_string().value());
                            EXPECT_EQ(row["realsize"].get_int64().value(),
                                      plat::Files::Length(kSample + "/VideoCS/" + video + ".mp4"))
                                << video;
                            // Counted so that the check at the end fails if the video table was
                            // missing and the comparison above never ran.
                            ++videoRows;
                        }
                }
                break;
            }
            case 3:
                ASSERT_FALSE(bundle->Names(plat::Bundle::Kind::Template).empty());
                for (const std::string& name : bundle->Names(plat::Bundle::Kind::Template)) {
                    EXPECT_TRUE(plat::Template::Parse(*bundle->GetTemplate(name), name, &error)) << error;
                }
                break;
            case 2:
            case 6:
                // Types 2 and 6 need at least one texture or one audio clip; either kind alone is
                // enough, and whatever is there must load.
                ASSERT_FALSE(bundle->Names(plat::Bundle::Kind::Texture).empty() &&
                             bundle->Names(plat::Bundle::Kind::Audio).empty());
                for (const std::string& name : bundle->Names(plat::Bundle::Kind::Texture))
                    EXPECT_TRUE(bundle->GetTexture(name)) << name;
                for (const std::string& name : bundle->Names(plat::Bundle::Kind::Audio))
                    EXPECT_TRUE(bundle->GetAudioClip(name)) << name;
                break;
            // Type 7 ends up here: the only demand on it is that its bundle loads.
            default:
                break;
        }
    }
    // The comparison is exact, so a type that vanishes from the sample fails the test, and so does
    // a new one that no case above checks.
    EXPECT_EQ(types, (std::set<int>{1, 2, 3, 5, 6, 7}));
    EXPECT_GT(videoRows, 0);
}
