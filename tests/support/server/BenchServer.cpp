/*
 * Brings up the resource, game, pay and login servers in that order and wires them together. The
 * order follows the data: the login server hands out the addresses of the others, so it starts
 * last, when their ports are known. A watcher thread polls the resource server's request counts
 * and triggers the switches that depend on traffic. The state it shares with the test's calls and
 * the game server's callback is guarded by watchMutex_. Stop takes things down so that nothing
 * still running uses a part already gone.
 */
#include "tests/support/server/BenchServer.h"

#include <chrono>
#include <set>

namespace testbench {

BenchServer::BenchServer(Options options) : options_(std::move(options)) {}

BenchServer::~BenchServer() { Stop(); }

std::string BenchServer::ResourcePath() const { return http_ ? http_->Url("/") : std::string(); }

bool BenchServer::Start(std::string* error) {
    // Each failure after this point goes through here, so a half-started bench is taken down
    // before Start returns false.
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        Stop();
        return false;
    };
    std::string why;
    std::optional<ContentManifest> manifest = ContentManifest::Load(options_.contentDir, &why);
    if (!manifest) return fail(why);
    manifest_ = *manifest;

    accounts_ = std::make_unique<AccountStore>(options_.dataDir, options_.hashStrength);
    if (!accounts_->Load(&why)) return fail(why);

    http_ = std::make_unique<BenchHttpServer>(options_.contentDir, options_.httpPort, options_.httpLimits);
    if (http_->port() <= 0)
        return fail("the resource server cannot listen on port " + std::to_string(options_.httpPort));
    // Comes after the manifest and the resource server are ready, because the name is looked up in
    // the one and the failure set on the other.
    SetFailResource(options_.failResource, options_.failResourceOnce);

    Scenario scenario = Scenario::Empty();
    if (!options_.scenarioFile.empty()) {
        std::optional<Scenario> loaded = Scenario::Load(options_.scenarioFile, &why);
        if (!loaded) return fail(why);
        scenario = std::move(*loaded);
    }
    game_ = std::make_unique<GameServerRole>(signs_, manifest_, std::move(scenario), options_.tcpLimits);
    for (const std::string& file : options_.gameScenarioFiles) {
        std::optional<Scenario> loaded = Scenario::Load(file, &why);
        if (!loaded) return fail(why);
        game_->AddGameScenario(std::move(*loaded));
    }
    game_->SetRefuseSigns(options_.refuseSigns);
    game_->SetGuideStep(options_.guideStep);
    if (!game_->log().Open(options_.frameLog, &why)) return fail(why);
    if (!game_->Start(options_.gamePort, &why)) return fail("the game server: " + why);
    if (options_.killGameMidDownload) {
        // The last item is served slowly, so the download is still under way
        // when the connection drops.
        if (!manifest_.resources.empty())
            http_->SlowBody(ContentManifest::ServerPath(manifest_.resources.back()), 256, 50);
        // Records the request total at the moment the list goes out. With 3 requests counted by
        // then, the fourth is what sets off the kill.
        game_->SetOnResourceListSent([this] {
            std::lock_guard lock(watchMutex_);
            listSent_ = true;
            requestsAtList_ = http_->RequestTotal();
        });
    }
    watcher_ = std::thread([this] { Watch(); });
    // The pay server writes into the game server's log and its callback calls game_, so it is
    // created after game_ and has to be gone before it.
    pay_ = std::make_unique<BenchPayServer>(&game_->log(), 0, options_.httpLimits);
    if (pay_->port() <= 0) return fail("the pay server cannot listen");
    pay_->SetOnPaid([this](const BenchPayServer::Order&) { game_->PushPayment(); });

    LoginServerRole::Config config;
    config.games = LoginServerRole::GameList(options_.games);
    // The pay server accepts orders for just the games the login server offers.
    std::set<int32_t> games;
    for (const auto& game : config.games) games.insert(game.gameid);
    pay_->SetGames(std::move(games));
    config.gamePort = game_->Port();
    // Only a game with a port of its own gets an entry; the others are covered by gamePort.
    for (int id : {1, 2})
        if (game_->PortFor(id) != game_->Port()) config.gamePorts[id] = game_->PortFor(id);
    config.resourcePath = ResourcePath();
    config.downloadPath = ResourcePath();
    config.payPath = pay_->Url();
    config.loadingclose = options_.loadingclose;
    login_ = std::make_unique<LoginServerRole>(*accounts_, signs_, config, options_.tcpLimits);
    if (!login_->Start(options_.loginPort, &why)) return fail("the login server: " + why);
    return true;
}

void BenchServer::Stop() {
    {
        // The lock is released before the join below, since the watcher needs this mutex to wake
        // and see the flag.
        std::lock_guard lock(watchMutex_);
        stopping_ = true;
        watchChanged_.notify_all();
    }
    // Joined first because the watcher uses both http_ and game_.
    if (watcher_.joinable()) watcher_.join();
    if (login_) login_->Stop();
    // Dropped while game_ is still there, as a receipt in progress may still log to it or push a
    // payment.
    pay_.reset();
    if (game_) game_->Stop();
    // Goes last, as the game server's list callback reads its request total.
    http_.reset();
}

void BenchServer::SetRefuseSigns(bool refuse) {
    // Remembered as well as forwarded, so a call made before Start takes effect when Start applies
    // the options.
    options_.refuseSigns = refuse;
    if (game_) game_->SetRefuseSigns(refuse);
}

void BenchServer::SetFailResource(const std::string& name, bool once) {
    // Unlike the sign switch this is not remembered: before the resource server exists the call
    // does nothing.
    if (!http_) return;
    std::lock_guard lock(watchMutex_);
    if (!failing_.empty()) http_->Clear(failing_);
    // The previous failure is lifted first, so at most one entry fails at a time, and a name the
    // manifest lacks leaves none failing.
    failing_.clear();
    for (const ContentItem& item : manifest_.resources) {
        if (item.name != name) continue;
        failing_ = ContentManifest::ServerPath(item);
        failingOnce_ = once;
        // The baseline for a one-time failure: if the path was asked for 3 times before, the
        // watcher lifts the failure once the count passes 3.
        failingSeen_ = http_->RequestCount(failing_);
        http_->FailWithStatus(failing_, 500);
        break;
    }
}

// Runs the switches that react to traffic: the one-time failure is lifted
// after its first request, and the kill switch drops the game server once
// the client has asked for anything after the resource list was sent.
void BenchServer::Watch() {
    std::unique_lock lock(watchMutex_);
    while (!stopping_) {
        if (failingOnce_ && !failing_.empty() && http_->RequestCount(failing_) > failingSeen_) {
            http_->Clear(failing_);
            failing_.clear();
        }
        if (listSent_ && !gameKilled_ && http_->RequestTotal() > requestsAtList_) {
            // Marked and deaf before the drop, so whoever sees the close sees both.
            gameKilled_ = true;
            game_->server().StopListening();
            game_->server().CloseAll();
        }
        // Waiting releases the mutex, which lets the setters and the list callback in between
        // polls. The counts change without a notify, hence the short timeout; Stop's notify ends
        // the wait early.
        watchChanged_.wait_for(lock, std::chrono::milliseconds(5));
    }
}

}  // namespace testbench
