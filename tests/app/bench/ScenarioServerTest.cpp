// The scenario-driven game server over real TCP on 127.0.0.1: answers by
// request and field conditions, pushes after a delay, the answer to a
// request it has none for, malformed frames, and the frame log.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "tests/app/bench/BenchPeer.h"
#include "tests/support/server/Catalogue.h"
#include "tests/support/server/Scenario.h"
#include "tests/support/tcp/WireWriter.h"

using namespace benchtest;
using testbench::Catalogue;
using testbench::Scenario;

namespace {

// A reply frame as its catalogue name and fields.
struct Reply {
    // The catalogue name, or "#" and the number, such as "#4321", when the catalogue has no such
    // message.
    std::string name;
    nlohmann::json fields;
};

// Returns nothing if no frame arrives in time, which callers assert on. A frame that does not
// decode adds a test failure but is still returned, so the caller can go on to report which
// message it was.
std::optional<Reply> ReadReply(Peer& peer, const Catalogue& catalogue = Catalogue::Orvi(), double seconds = 5) {
    std::optional<std::vector<uint8_t>> frame = peer.NextFrame(seconds);
    if (!frame) return std::nullopt;
    // The number sits in bytes 2 and 3, high byte first, after the two-byte length: 0x10 0xE1
    // gives 4321. The frame must therefore hold at least four bytes.
    const int16_t number = static_cast<int16_t>(((*frame)[2] << 8) | (*frame)[3]);
    const Catalogue::Message* message = catalogue.ByNumber(number);
    if (!message) return Reply{"#" + std::to_string(number), {}};
    Reply reply{message->name, {}};
    std::string error;
    EXPECT_TRUE(message->decode(*frame, &reply.fields, &error)) << message->name << ": " << error;
    return reply;
}

// Every key of want is in got with the same value (recursively for objects).
bool Contains(const nlohmann::json& got, const nlohmann::json& want) {
    // Anything but an object is compared whole, lists included: a wanted itemList must match in
    // length, order and every field of its elements.
    if (!want.is_object()) return got == want;
    if (!got.is_object()) return false;
    // Fields that want does not mention are ignored: a wanted {"result": 0} accepts {"result": 0,
    // "id": 3}.
    for (auto& [key, value] : want.items())
        if (!got.contains(key) || !Contains(got[key], value)) return false;
    return true;
}

// The frame log refers to these answers by position, counted from 0, so moving one changes the
// expected log texts: the CS_MarketItem answer for id 9 is "scenario 1" and CS_LoadingFinish is
// "scenario 4". The answer with the condition stands before the general one for the same request.
// The record's name is written "Ayla" so that it differs from the login "ayla".
const char* const kShopScenario = R"({
  "catalogue": "Orvi",
  "answers": [
    {"request": "CS_PlayerInfo", "send": [{"message": "SC_PlayerInfo",
      "fields": {"result": 0, "playerinfo": {"playerid": 7001, "name": "Ayla", "money": 120}}}]},
    {"request": "CS_MarketItem", "when": {"id": 9},
     "send": [{"message": "SC_MarketItem", "fields": {"result": -3, "id": 9}}]},
    {"request": "CS_MarketItem", "send": [{"message": "SC_MarketItem", "fields": {"result": 0, "id": 3, "count": 1}},
      {"message": "SC_PlayerItemChange", "fields": {"type": 0, "itemList": [{"itemid": 3, "itemcount": 1}]}}]},
    {"request": "CS_PlayerSign", "times": 1, "send": [{"message": "SC_PlayerSign", "fields": {"result": 0}}]},
    {"request": "CS_LoadingFinish", "afterBuiltIn": true,
     "send": [{"message": "SC_NewMailNotify", "delayMs": 80,
               "fields": {"mailHead": {"mailId": 41, "title": "Welcome"}}}]},
    {"request": "CS_PlayerChangeSceneId", "close": true}
  ]})";

// Adds two things to the bench fixture: a start from a scenario given as text, with the frame log
// switched on, and a reader for that log. Both use fixed file names in data_, so a test has one
// scenario and one log at a time.
class ScenarioServerTest : public BenchServerTest {
protected:
    std::unique_ptr<BenchServer> StartWith(const std::string& scenario) {
        const fs::path file = data_ / "scenario.json";
        // The temporary stream is closed at the end of this statement, so the whole text is on
        // disk before the server loads it.
        std::ofstream(file) << scenario;
        BenchServer::Options options = SampleOptions(data_);
        options.scenarioFile = file.string();
        options.frameLog = (data_ / "frames.jsonl").string();
        return StartBench(options);
    }
    // Reads the log from the beginning on each call, one JSON object per line, so a later call
    // also sees requests made since the last one. Tests call it after the replies have arrived. A
    // line that is not complete JSON makes parse throw.
    std::vector<nlohmann::json> LogFile() {
        std::vector<nlohmann::json> lines;
        std::ifstream in(data_ / "frames.jsonl");
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
};

}  // namespace

TEST(ScenarioFile, ScenariosThatCannotWorkAreRefusedWithWhere) {
    struct Case {
        const char* text;
        // Part of the expected message, not all of it, so the wording around it may change.
        const char* error;
    };
    // Each text breaks one rule. Misspelt keys such as "sned" or "reslt" have to be refused,
    // because ignoring them would leave an answer that silently does something else. The last two
    // cases concern copying from the request: the field must exist there, and "copy" belongs to
    // the answer's own "player", not to the one inside a send.
    const Case cases[] = {
        {"[", "not JSON"},
        {R"({"catalogue": "Nope"})", "unknown catalogue"},
        {R"({"answers": [{"request": "CS_Nothing"}]})", "answer 0: \"request\" names no request"},
        {R"({"answers": [{"request": "SC_PlayerInfo"}]})", "names no request"},
        {R"({"answers": [{"request": "CS_PlayerInfo", "send": [{"message": "CS_PlayerInfo"}]}]})", "names no reply"},
        {R"({"answers": [{"request": "CS_PlayerInfo", "send": [{"message": "SC_PlayerInfo", "fields": {"reslt": 0}}]}]})",
         "no field \"reslt\""},
        {R"({"answers": [{"request": "CS_PlayerInfo", "send": [{"message": "SC_PlayerInfo", "fields": {"result": 300}}]}]})",
         "300 is out of range"},
        {R"({"answers": [{"request": "CS_MarketItem", "when": {"price": 3}}]})", "has no field \"price\""},
        {R"({"answers": [{"request": "CS_MarketItem", "times": 0}]})", "\"times\""},
        {R"({"answers": [{"request": "CS_MarketItem", "sned": []}]})", "unknown key \"sned\""},
        {R"({"answers": [{"request": "CS_MarketItem", "send": [{"message": "SC_MarketItem", "delayMs": -5}]}]})",
         "delayMs"},
        // Record changes: only on a message with a player record, whole
        // amounts, copies from fields the request has.
        {R"({"answers": [{"request": "CS_MarketItem", "send": [{"message": "SC_MarketItem", "player": {}}]}]})",
         "needs a message with a player record"},
        {R"({"answers": [{"request": "CS_MarketItem", "send": [{"message": "SC_PlayerInfo", "player": {"add": {"crystal": "5"}}}]}]})",
         "adds a whole number to \"crystal\""},
        {R"({"answers": [{"request": "CS_PlayerGuideStep", "player": {"copy": {"guideStep": "stp"}}}]})",
         "copies \"guideStep\" from no field"},
        {R"({"answers": [{"request": "CS_MarketItem", "send": [{"message": "SC_PlayerInfo", "player": {"copy": {"a": "id"}}}]}]})",
         "unknown or malformed key \"copy\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(Scenario::Parse(c.text, &error));
        // Checking the message as well as the refusal makes sure the text was turned down for the
        // intended reason and not for some other slip in it.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    // The counterpart that has to work: another catalogue, a request given by its number instead
    // of its name, and a reply without fields.
    std::string error;
    std::optional<Scenario> suvex = Scenario::Parse(
        R"({"catalogue": "Suvex", "answers": [{"request": 3075, "send": [{"message": "SC_Login"}]}]})", &error);
    ASSERT_TRUE(suvex) << error;
    EXPECT_EQ(suvex->catalogue().name(), "Suvex");
}

TEST_F(ScenarioServerTest, AnswersFollowTheScenarioByRequestConditionAndUses) {
    auto bench = StartWith(kShopScenario);
    const std::string sign = IssueSign(*bench, "ayla");
    Peer game(bench->GamePort());
    OpenGameSession(game);
    ASSERT_EQ(GameLogin(game, sign), 0);
    // The resource list has to be taken off the connection first, or ReadReply would return its
    // parts in place of the answers below.
    ReadResourceList(game);

    // Builds a purchase that differs only in its id, the field the scenario's condition looks at:
    // 9 meets the condition, 3 falls through to the general answer.
    auto market = [](int id) {
        Game::CS_MarketItem m;
        m.id = id;
        m.count = 1;
        return std::make_shared<Game::CS_MarketItem>(m);
    };
    struct Case {
        // Held through the shared message interface so that requests of different classes fit in
        // one table.
        std::shared_ptr<DedudPexoDLL::IWriteMessage> request;
        std::vector<Reply> expected;  // names and the fields that must match
    };
    // The rows run in order on one connection, and the order matters: the first CS_PlayerSign
    // spends the answer's single use and the second depends on that. The player's name is expected
    // as "ayla", the signed-in name, although the scenario says "Ayla"; the other fields come from
    // the file.
    const std::vector<Case> cases = {
        {std::make_shared<Game::CS_PlayerInfo>(),
         {{"SC_PlayerInfo", {{"result", 0}, {"playerinfo", {{"playerid", 7001}, {"name", "ayla"}, {"money", 120}}}}}}},
        {market(9), {{"SC_MarketItem", {{"result", -3}, {"id", 9}}}}},
        {market(3),
         {{"SC_MarketItem", {{"result", 0}, {"id", 3}}},
          {"SC_PlayerItemChange", {{"type", 0}, {"itemList", {{{"itemid", 3}, {"itemcount", 1}}}}}}}},
        {std::make_shared<Game::CS_PlayerSign>(), {{"SC_PlayerSign", {{"result", 0}}}}},
        // Its one use spent: unanswered, so the failure result.
        {std::make_shared<Game::CS_PlayerSign>(), {{"SC_PlayerSign", {{"result", -1}}}}},
        // No answer at all in the scenario.
        {std::make_shared<Game::CS_PlayerSignInfo>(), {{"SC_PlayerSignInfo", {{"result", -1}}}}},
        // The built-in start, then the pushed mail after its delay.
        {std::make_shared<Game::CS_LoadingFinish>(),
         {{"SC_GameProcess", {{"result", 0}}},
          {"SC_NewMailNotify", {{"mailHead", {{"mailId", 41}, {"title", "Welcome"}}}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.front().name);
        game.Send(*c.request);
        // Replies are read in the order listed, so a row with two replies also checks which comes
        // first.
        for (const Reply& want : c.expected) {
            std::optional<Reply> got = ReadReply(game);
            ASSERT_TRUE(got) << "no " << want.name;
            EXPECT_EQ(got->name, want.name);
            EXPECT_TRUE(Contains(got->fields, want.fields)) << got->fields.dump();
        }
    }
    // The delayed mail was already read in the last row, so a frame arriving within this tenth of
    // a second is one that no row expects.
    EXPECT_FALSE(game.NextFrame(0.1)) << "nothing more than the table says";

    // An answer that ends the connection.
    game.Send(Game::CS_PlayerChangeSceneId{});
    // This answer has "close" and nothing to send, so the connection ends without a reply.
    EXPECT_TRUE(game.ClosedByServer());

    // The log has every request, decoded, in order.
    std::vector<std::string> names;
    // A line without a name becomes "?", which shows up as a plain mismatch in the comparison
    // instead of an exception.
    for (const nlohmann::json& line : LogFile()) names.push_back(line.value("name", "?"));
    EXPECT_EQ(names, (std::vector<std::string>{"CS_SESSION_OPEN", "CS_Login", "CS_PlayerInfo", "CS_MarketItem",
                                               "CS_MarketItem", "CS_PlayerSign", "CS_PlayerSign", "CS_PlayerSignInfo",
                                               "CS_LoadingFinish", "CS_PlayerChangeSceneId"}));
    const std::vector<nlohmann::json> lines = LogFile();
    // Guards the fixed indexes below, which go up to 8.
    ASSERT_EQ(lines.size(), names.size());
    EXPECT_EQ(lines[1]["fields"]["sign"], sign);
    EXPECT_EQ(lines[3]["fields"]["id"], 9);
    EXPECT_EQ(lines[3]["answer"], "scenario 1");
    EXPECT_EQ(lines[7]["answer"], "unanswered");
    // Because of "afterBuiltIn" the server's own start reply and the scenario's answer both ran,
    // and the log names both.
    EXPECT_EQ(lines[8]["answer"], "built-in, scenario 4");
}

TEST_F(ScenarioServerTest, UnknownTruncatedAndMalformedFramesAreLoggedAndAnswered) {
    auto bench = StartWith(kShopScenario);
    Peer game(bench->GamePort());
    // There is no login in this test, yet the broken requests below get RESULT_UNREADABLE and not
    // RESULT_NOT_LOGGED_IN: an unreadable body is reported whether or not a player is logged in.
    OpenGameSession(game);
    using testsupport::WireWriter;
    struct Case {
        const char* what;
        std::vector<uint8_t> frame;
        const char* reply;
        int result;  // INT32_MIN: the reply has no result to check
    };
    // Each frame is well formed on the outside and wrong inside. In the surplus case, the first
    // two numbers fill the id and count of CS_MarketItem and the third is left over. Where the
    // number belongs to a known request, the refusal comes in that request's own reply type;
    // otherwise it is SC_WebSocketError.
    const Case cases[] = {
        {"a number outside the catalogue", WireWriter().Int(1).Frame(4321), "SC_WebSocketError", INT32_MIN},
        {"a reply's number", WireWriter().Frame(Game::SC_PlayerInfo::PROTOCOL), "SC_WebSocketError", INT32_MIN},
        {"a string cut short", WireWriter().Short(12).Raw({'a', 'b'}).Frame(Game::CS_PlayerApplyKey::PROTOCOL),
         "SC_PlayerApplyKey", testbench::GameServerRole::RESULT_UNREADABLE},
        {"invalid UTF-8", WireWriter().Short(2).Raw({0xC3, 0x28}).Frame(Game::CS_PlayerApplyKey::PROTOCOL),
         "SC_PlayerApplyKey", testbench::GameServerRole::RESULT_UNREADABLE},
        {"bytes after the fields", WireWriter().Int(3).Int(1).Int(5).Frame(Game::CS_MarketItem::PROTOCOL),
         "SC_MarketItem", testbench::GameServerRole::RESULT_UNREADABLE},
        {"a negative list count", WireWriter().Short(-4).Frame(Game::CS_DeleteMail::PROTOCOL), "SC_DeleteMail",
         testbench::GameServerRole::RESULT_UNREADABLE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.SendRaw(c.frame);
        // Reading a reply after each frame also shows that the connection survived it, as the next
        // row uses the same one.
        std::optional<Reply> got = ReadReply(game);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->name, c.reply);
        if (c.result != INT32_MIN) {
            EXPECT_EQ(got->fields["result"], c.result);
        }
    }
    // A length that cannot be a frame ends that connection only.
    game.SendRaw({0x00, 0x02, 0x01});
    // The length bytes 0x00 0x02 announce two bytes, fewer than the length and the number at the
    // head of a frame take up. After that there is no telling where the next frame would begin, so
    // the server hangs up instead of answering.
    EXPECT_TRUE(game.ClosedByServer());
    Peer again(bench->GamePort());
    EXPECT_FALSE(OpenGameSession(again).empty());

    const std::vector<nlohmann::json> lines = bench->game().log().Lines();
    size_t errors = 0;
    // contains yields true or false, which adds 1 or 0. The two frames with numbers that are not
    // requests are logged without an "error" key, so they are not part of the five.
    for (const nlohmann::json& line : lines) errors += line.contains("error");
    EXPECT_EQ(errors, 5u) << "four unreadable requests and the bad length";
    // The last line comes from the second connection: one log serves all connections of the game
    // server.
    EXPECT_EQ(lines.back()["name"], "CS_SESSION_OPEN");
}

// The client's start-up is driven here by a scripted client: the player
// record, then the fifteen start-up requests in the order the game sends them.
TEST(ScenarioFile, APlayerRecordNamesTheSignedInPlayerInEitherGame) {
    const char* const record = R"({"message": "SC_PlayerInfo",
        "fields": {"result": 0, "playerinfo": {"playerid": 9001, "name": "Reader", "crystal": 120}}})";
    // CATALOGUE is a placeholder that the loop replaces with each game's name, so both games are
    // tested with the same record.
    const std::string text =
        std::string(R"({"catalogue": "CATALOGUE", "answers": [{"request": "CS_PlayerInfo", "send": [)") + record +
        "]}]}";
    for (const Catalogue* catalogue : {&Catalogue::Suvex(), &Catalogue::Orvi()}) {
        SCOPED_TRACE(catalogue->name());
        // Decodes with the catalogue of the current round, since the frame was built for that
        // game's own SC_PlayerInfo.
        auto read = [&](const std::vector<uint8_t>& frame) {
            nlohmann::json fields;
            std::string error;
            EXPECT_TRUE(catalogue->ByName("SC_PlayerInfo")->decode(frame, &fields, &error)) << error;
            return fields;
        };
        std::string error;
        std::string named = text;
        // 9 is the length of the word CATALOGUE; the two have to change together.
        named.replace(named.find("CATALOGUE"), 9, catalogue->name());
        std::optional<Scenario> scenario = Scenario::Parse(named, &error);
        ASSERT_TRUE(scenario) << error;
        // A reference into the scenario, so it is valid only as long as the scenario of this round
        // exists.
        const Scenario::Send& send = scenario->answers()[0].send[0];
        // Only the name is replaced by the account's; the crystal count and the player id must
        // come through untouched.
        nlohmann::json fields = read(send.FrameFor("ayla"));
        EXPECT_EQ(fields["playerinfo"]["name"], "ayla");
        EXPECT_EQ(fields["playerinfo"]["crystal"], 120);
        EXPECT_EQ(fields["playerinfo"]["playerid"], 9001);
        // No account (a session without a sign): the file's record.
        EXPECT_EQ(send.FrameFor(""), send.frame);
        // Checked after FrameFor("ayla") was called: that call must build a new frame and leave
        // the stored one as the file has it, or one player's name would leak into the next
        // session.
        EXPECT_EQ(read(send.frame)["playerinfo"]["name"], "Reader");
    }
}

// What a session did shows in the player records that follow: amounts
// added, values set, a request's field kept, on top of the first record; a
// second session starts again from the file, and a payment adds to the
// session it reaches.
TEST_F(ScenarioServerTest, PlayerRecordsFollowWhatTheSessionDid) {
    const fs::path file = data_ / "scenario.json";
    // An empty "player" sends the session's record as it stands, while "add" and "set" change it
    // first. Only the CS_PlayerInfo answer gives the record in full; the other record messages
    // have no fields and build on what the session holds. The guide step answer changes the record
    // without sending it, so its effect shows only in a later record.
    std::ofstream(file) << R"({"catalogue": "Orvi", "answers": [
      {"request": "CS_PlayerInfo", "send": [{"message": "SC_PlayerInfo", "player": {}, "fields": {"result": 0,
        "playerinfo": {"playerid": 7001, "name": "Reader", "guideStep": 0, "crystal": 100, "money": 50}}}]},
      {"request": "CS_MarketItem", "send": [{"message": "SC_MarketItem", "fields": {"result": 0, "id": 3}},
        {"message": "SC_PlayerInfo", "player": {"add": {"crystal": -30, "power": 10}}}]},
      {"request": "CS_PlayerSign", "send": [{"message": "SC_PlayerInfo", "player": {"set": {"mainid": 1002}, "add": {"money": 7}}}]},
      {"request": "CS_ModifyName", "player": {"copy": {"name": "nickname"}}, "send": [
        {"message": "SC_ModifyName", "fields": {"result": 0}, "echo": {"nickname": "nickname"}},
        {"message": "SC_PlayerInfo", "player": {}}]},
      {"request": "CS_PlayerGuideStep", "player": {"copy": {"guideStep": "step"}},
       "send": [{"message": "SC_PlayerGuideStep", "fields": {"result": 0}}]}],
     "payment": [{"message": "SC_PlayerInfo", "player": {"add": {"crystal": 600}}}]})";
    BenchServer::Options options = SampleOptions(data_);
    options.scenarioFile = file.string();
    auto bench = StartBench(options);
    ASSERT_TRUE(bench);
    Peer game(bench->GamePort());
    OpenGameSession(game);
    ASSERT_EQ(GameLogin(game, IssueSign(*bench, "ayla")), 0);
    ReadResourceList(game);

    // Returns the next player record and skips other replies on the way, because the purchase and
    // the renaming send their own reply first. It gives up after three replies or when none
    // arrives, with a test failure and a null value, so the comparison that follows fails as well.
    // Skipped replies are gone: a test that wants to check one must read it before calling this.
    auto record = [](Peer& peer) {
        for (int i = 0; i < 3; ++i) {
            std::optional<Reply> got = ReadReply(peer);
            if (!got) break;
            if (got->name == "SC_PlayerInfo") return got->fields["playerinfo"];
        }
        ADD_FAILURE() << "no player record";
        return nlohmann::json();
    };
    Game::CS_PlayerGuideStep guide;
    guide.step = 2;
    struct Step {
        std::shared_ptr<DedudPexoDLL::IWriteMessage> request;
        nlohmann::json expected;  // the record's fields that must match
    };
    // Every row builds on the ones before it. The purchase takes 30 from 100 crystals, leaving 70,
    // and gives 10 power, a field the file's record does not mention. The sign-in adds 7 to 50
    // money, making 57, and sets mainid. Neither step may disturb what the other changed.
    const std::vector<Step> steps = {
        {std::make_shared<Game::CS_PlayerInfo>(),
         {{"name", "ayla"}, {"crystal", 100}, {"money", 50}, {"guideStep", 0}}},
        {std::make_shared<Game::CS_MarketItem>(), {{"crystal", 70}, {"power", 10}, {"money", 50}}},
        {std::make_shared<Game::CS_PlayerSign>(), {{"crystal", 70}, {"money", 57}, {"mainid", 1002}}},
        // The record asked for again is the session's, not the file's.
        {std::make_shared<Game::CS_PlayerInfo>(),
         {{"name", "ayla"}, {"crystal", 70}, {"money", 57}, {"playerid", 7001}}},
    };
    for (const Step& step : steps) {
        game.Send(*step.request);
        const nlohmann::json got = record(game);
        EXPECT_TRUE(Contains(got, step.expected)) << got.dump();
    }
    game.Send(guide);
    // Read directly and not through record, since this answer sends no player record to wait for.
    std::optional<Reply> guided = ReadReply(game);
    ASSERT_TRUE(guided);
    EXPECT_EQ(guided->name, "SC_PlayerGuideStep");
    game.Send(Game::CS_PlayerInfo{});
    // The step was copied from the request's "step" field, so asking again is the only way to see
    // it.
    EXPECT_EQ(record(game)["guideStep"], 2) << "a finished guide stays finished";
    Game::CS_ModifyName rename;
    rename.nickname = "Ayla Two";
    game.Send(rename);
    // The renaming reply is read on its own first, because record would skip over it and the
    // echoed name could not be checked.
    std::optional<Reply> renamed = ReadReply(game);
    ASSERT_TRUE(renamed);
    EXPECT_EQ(renamed->name, "SC_ModifyName");
    EXPECT_EQ(renamed->fields["nickname"], "Ayla Two") << "the reply echoes the request";
    // The copy takes effect before the sends of the same answer, so the record that follows at
    // once already has the new name, which now wins over the signed-in one.
    EXPECT_EQ(record(game)["name"], "Ayla Two");

    // Another session: the file's record, under its own name.
    Peer other(bench->GamePort());
    OpenGameSession(other);
    ASSERT_EQ(GameLogin(other, IssueSign(*bench, "brin")), 0);
    ReadResourceList(other);
    other.Send(Game::CS_PlayerInfo{});
    // The first session has spent crystals, earned money and finished the guide by now; none of
    // that may show here.
    EXPECT_TRUE(Contains(record(other), {{"name", "brin"}, {"crystal", 100}, {"money", 50}, {"guideStep", 0}}));

    // The return value is the number of players reached, and both sessions are still connected.
    EXPECT_EQ(bench->game().PushPayment(), 2u);
    // 600 is added to what each session has at that moment: 70 becomes 670 here, and the untouched
    // 100 of the other session becomes 700. The name, money and guide step from earlier must
    // survive the push.
    EXPECT_TRUE(Contains(record(game), {{"name", "Ayla Two"}, {"crystal", 670}, {"money", 57}, {"guideStep", 2}}));
    EXPECT_TRUE(Contains(record(other), {{"name", "brin"}, {"crystal", 700}}));
}

// A road that needs no tutorial: every record taken from the file carries
// the server's guide step.
TEST_F(ScenarioServerTest, TheServersGuideStepStartsPlayersPastTheTutorial) {
    // Uses the sample's own scenario, so the test also depends on its new player starting at guide
    // step 0.
    std::ifstream in(fs::path(kSample) / "scenarios" / "orvi.json");
    const fs::path file = data_ / "scenario.json";
    std::ofstream(file) << in.rdbuf();
    // A negative step leaves the file's value alone; 3 replaces it. Expected are therefore 0 and
    // 3.
    for (int step : {-1, 3}) {
        SCOPED_TRACE(step);
        BenchServer::Options options = SampleOptions(data_);
        options.scenarioFile = file.string();
        options.guideStep = step;
        // The server belongs to the loop body, so the first one is gone before the second starts
        // on the same data folder.
        auto bench = StartBench(options);
        ASSERT_TRUE(bench);
        Peer game(bench->GamePort());
        OpenGameSession(game);
        // The names come out as "guided0" and "guided4", so each round signs in as a different
        // player.
        ASSERT_EQ(GameLogin(game, IssueSign(*bench, "guided" + std::to_string(step + 1))), 0);
        ReadResourceList(game);
        game.Send(Game::CS_PlayerInfo{});
        std::optional<Reply> got = ReadReply(game);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->fields["playerinfo"]["guideStep"], step < 0 ? 0 : step)
            << "the demo's new player meets the tutorial unless the server starts it past";
    }
}

// The account binding sends the player's password along: the frame log
// shows the request, not the password.
TEST_F(ScenarioServerTest, TheBindingsPasswordStaysOutOfTheFrameLog) {
    auto bench = StartWith(kShopScenario);
    Peer game(bench->GamePort());
    OpenGameSession(game);
    ASSERT_EQ(GameLogin(game, IssueSign(*bench, "ayla")), 0);
    ReadResourceList(game);
    Game::CS_LinkWeChat bind;
    bind.nickname = "ayla-bound";
    // In this message the password travels in wechatuid, a field whose name does not say so. That
    // is the value the log has to leave out.
    bind.wechatuid = "pass-word-9";
    game.Send(bind);
    // The reply is awaited before the log is read, so the request has been handled by then. The
    // shop scenario has no answer for this request, and so only the reply's type is checked, not
    // its result.
    std::optional<Reply> reply = ReadReply(game);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->name, "SC_LinkWeChat");
    const nlohmann::json line = LogFile().back();
    EXPECT_EQ(line["name"], "CS_LinkWeChat");
    EXPECT_EQ(line["fields"]["nickname"], "ayla-bound");
    // Searches the raw text of the whole file, so the password would be found under any key and on
    // any line, not only in the field it came from.
    EXPECT_EQ(ReadFile(data_ / "frames.jsonl").find("pass-word-9"), std::string::npos);
}

TEST_F(ScenarioServerTest, APaymentReachesThePlayersOfTheGameServerTheyPlayOn) {
    // The default server and a game server of its own for game 2, each with
    // its own payment push.
    const fs::path own = data_ / "game2.json";
    // The two scenarios differ only in the item they push, 77 here and 11 on the default server,
    // so the item a player receives tells which server's payment it was.
    std::ofstream(own) << R"({"catalogue": "Orvi", "answers": [],
        "payment": [{"message": "SC_PlayerItemChange", "fields": {"type": 0, "itemList": [{"itemid": 77, "itemcount": 1}]}}]})";
    const fs::path file = data_ / "scenario.json";
    std::ofstream(file) << R"({"catalogue": "Orvi", "answers": [],
        "payment": [{"message": "SC_PlayerItemChange", "fields": {"type": 0, "itemList": [{"itemid": 11, "itemcount": 1}]}}]})";
    BenchServer::Options options = SampleOptions(data_);
    options.scenarioFile = file.string();
    // This gives game 2 a server of its own; the selection below then has to return that server's
    // port and not GamePort().
    options.gameScenarioFiles = {own.string()};
    auto bench = StartBench(options);
    ASSERT_TRUE(bench);

    // One player on each server: both are connection 1 of their server.
    Peer login(bench->LoginPort());
    Register(login, "payer", "secret-1");
    ASSERT_EQ(LoginAs(login, "payer", "secret-1").result, 0);
    Login::SC_SelectGame selected = Select(login, 2);
    ASSERT_EQ(selected.result, 0);
    // Without this check both players could end up on one server, and the test would prove nothing
    // about telling the servers apart.
    ASSERT_NE(selected.port, bench->GamePort());
    // The sign issued by the login server has to be accepted on the game's own server too, not
    // just on the default one.
    Peer onOwn(selected.port);
    OpenGameSession(onOwn);
    ASSERT_EQ(GameLogin(onOwn, selected.sign), 0);
    ReadResourceList(onOwn);
    Peer onDefault(bench->GamePort());
    OpenGameSession(onDefault);
    // This player skips the selection and goes straight to the default port.
    ASSERT_EQ(GameLogin(onDefault, IssueSign(*bench, "other")), 0);
    ReadResourceList(onDefault);

    // A single call on the default game server has to reach the players of the other server as
    // well, hence 2. As both have the same connection number, that number alone cannot decide who
    // gets which push.
    EXPECT_EQ(bench->game().PushPayment(), 2u);
    for (auto [peer, item] : {std::pair<Peer*, int>{&onOwn, 77}, {&onDefault, 11}}) {
        std::optional<Reply> got = ReadReply(*peer);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->name, "SC_PlayerItemChange");
        EXPECT_EQ(got->fields["itemList"][0]["itemid"], item);
        // Each player gets exactly one push; a second would mean that the payments of both servers
        // were sent to the same connection.
        EXPECT_FALSE(peer->NextFrame(0.1));
    }
}

TEST_F(ScenarioServerTest, TheDefaultOrviScenarioAnswersTheWholeStartUpInOrder) {
    std::ifstream in(fs::path(kSample) / "scenarios" / "orvi.json");
    // The stream iterators copy the file character by character, whitespace included, so the
    // server gets the sample scenario unchanged.
    auto bench = StartWith(std::string(std::istreambuf_iterator<char>(in), {}));
    const std::string sign = IssueSign(*bench, "ayla");
    Peer game(bench->GamePort());
    OpenGameSession(game);
    ASSERT_EQ(GameLogin(game, sign), 0);
    ReadResourceList(game);
    game.Send(Game::CS_LoadingFinish{});
    std::optional<Reply> start = ReadReply(game);
    ASSERT_TRUE(start);
    EXPECT_EQ(start->name, "SC_GameProcess");
    // The story line follows the start without a request of its own, so it has to be read before
    // the player's record is asked for.
    std::optional<Reply> story = ReadReply(game);
    ASSERT_TRUE(story);
    EXPECT_EQ(story->name, "SC_PlayerAffairList");
    EXPECT_EQ(story->fields["affairList"].size(), 2u) << "a story line with two events";

    game.Send(Game::CS_PlayerInfo{});
    std::optional<Reply> player = ReadReply(game);
    ASSERT_TRUE(player);
    EXPECT_EQ(player->name, "SC_PlayerInfo");
    EXPECT_EQ(player->fields["playerinfo"]["playerid"], 7001);

    // Each request with the reply it must get. The order is part of the test, since the replies
    // and the log are both compared by position.
    const std::vector<std::pair<std::shared_ptr<DedudPexoDLL::IWriteMessage>, std::string>> startUp = {
        {std::make_shared<Game::CS_PlayerItemList>(), "SC_PlayerItemList"},
        {std::make_shared<Game::CS_MarketChargeList>(), "SC_MarketChargeList"},
        {std::make_shared<Game::CS_PlayerSignInfo>(), "SC_PlayerSignInfo"},
        {std::make_shared<Game::CS_BillActivityList>(), "SC_BillActivityList"},
        {std::make_shared<Game::CS_PlayerWechatList>(), "SC_PlayerWechatList"},
        {std::make_shared<Game::CS_PlayerPhoneList>(), "SC_PlayerPhoneList"},
        {std::make_shared<Game::CS_PlayerMainSchemeList>(), "SC_PlayerMainSchemeList"},
        {std::make_shared<Game::CS_MailList>(), "SC_MailList"},
        {std::make_shared<Game::CS_PlayerClothesList>(), "SC_PlayerClothesList"},
        {std::make_shared<Game::CS_PlayerCharacterList>(), "SC_PlayerCharacterList"},
        {std::make_shared<Game::CS_PlayerInstanceList>(), "SC_PlayerInstanceList"},
        {std::make_shared<Game::CS_PlayerMemory>(), "SC_PlayerMemory"},
        {std::make_shared<Game::CS_LastCharacterFavorRankList>(), "SC_LastCharacterFavorRankList"},
        {std::make_shared<Game::CS_PlayerInvitationInfo>(), "SC_PlayerInvitationInfo"},
        {std::make_shared<Game::CS_PlayerVipInfo>(), "SC_PlayerVipInfo"},
    };
    // Sent at once, as the game does; answered in order.
    for (const auto& [request, reply] : startUp) game.Send(*request);
    // A separate loop from the sending, so that all fifteen requests are on their way before the
    // first reply is read. A server that dropped or reordered queued requests would be caught
    // here.
    for (const auto& [request, reply] : startUp) {
        std::optional<Reply> got = ReadReply(game);
        ASSERT_TRUE(got) << "no " << reply;
        EXPECT_EQ(got->name, reply);
        EXPECT_EQ(got->fields["result"], 0) << reply;
    }

    std::vector<std::string> logged;
    // The session opening and the login come from the helpers and are left out, which leaves the
    // requests this test sends itself.
    for (const nlohmann::json& line : LogFile())
        if (line.value("name", "") != "CS_SESSION_OPEN" && line.value("name", "") != "CS_Login")
            logged.push_back(line.value("name", "?"));
    std::vector<std::string> expected{"CS_LoadingFinish", "CS_PlayerInfo"};
    // Request and reply names differ only in their first two letters, so "SC_MailList" gives
    // "CS_MailList". A pair that broke this pattern would need its request name written out.
    for (const auto& [request, reply] : startUp) expected.push_back("CS" + reply.substr(2));
    EXPECT_EQ(logged, expected);
    // Lines without an "answer" key count as the empty text and pass; only an explicit
    // "unanswered" fails, and the whole line is printed with it.
    for (const nlohmann::json& line : LogFile()) EXPECT_NE(line.value("answer", ""), "unanswered") << line.dump();
}

// Every request the Orvi screens send has an answer in the demo's scenario:
// none of them meets the bench's "unanswered" refusal.
TEST(ScenarioFile, TheDefaultOrviScenarioAnswersEveryRequestOfTheScreens) {
    std::string error;
    // Only the file is loaded and no server runs, so the test is about which requests the scenario
    // covers, not about what the answers contain.
    std::optional<Scenario> scenario = Scenario::Load((fs::path(kSample) / "scenarios" / "orvi.json").string(), &error);
    ASSERT_TRUE(scenario) << error;
    std::set<std::string> answered;
    // A request with several answers, for instance one per condition, counts once; it is enough
    // that one of them exists.
    for (const Scenario::Answer& a : scenario->answers()) answered.insert(a.requestName);
    // The list is written out by hand, so a request added to a screen has to be added here too
    // before this test can miss its answer.
    for (const char* request : {"CS_PlayerInfo",
                                "CS_PlayerItemList",
                                "CS_MarketChargeList",
                                "CS_PlayerSignInfo",
                                "CS_BillActivityList",
                                "CS_PlayerWechatList",
                                "CS_PlayerPhoneList",
                                "CS_PlayerMainSchemeList",
                                "CS_MailList",
                                "CS_PlayerClothesList",
                                "CS_PlayerCharacterList",
                                "CS_PlayerInstanceList",
                                "CS_PlayerMemory",
                                "CS_LastCharacterFavorRankList",
                                "CS_PlayerInvitationInfo",
                                "CS_PlayerVipInfo",
                                "CS_PlayerSign",
                                "CS_BillActivityReward",
                                "CS_PlayerProcessScheme",
                                "CS_PlayerFinishScheme",
                                "CS_PlayerFinishInstance",
                                "CS_SynthesisItem",
                                "CS_PlayerCharacterLevelUp",
                                "CS_PlayerUseExpItem",
                                "CS_PlayerChangeSkin",
                                "CS_MarketItem",
                                "CS_PlayerUseItem",
                                "CS_ReadMail",
                                "CS_GetMailAttachment",
                                "CS_DeleteMail",
                                "CS_PlayerVipReward",
                                "CS_RollLotteryCharacter",
                                "CS_RollLotteryEquip",
                                "CS_CharacterFavorRankList",
                                "CS_CharacterFavor",
                                "CS_ProcessDaily",
                                "CS_FinishDaily",
                                "CS_LinkWeChat",
                                "CS_ModifyName",
                                "CS_PlayerApplyKey",
                                "CS_MomoryUnLocked",
                                "CS_PlayerMainVideoUnlocked",
                                "CS_UnlockClothes",
                                "CS_PlayerChangeSceneId",
                                "CS_Invitation",
                                "CS_InvitationClothUnlock",
                                "CS_InvitationLable",
                                "CS_WXVideoChat",
                                "CS_PlayerGuideStep"})
        EXPECT_TRUE(answered.count(request)) << request;
}
