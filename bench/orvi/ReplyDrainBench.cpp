// The main thread's drain of 10,000 queued Orvi replies of mixed kinds:
// NetCallbackOrvi's queue, CommandMgr and the reply methods with an open
// game root, its data model and its screen root. Anchors in the same run:
// as many plain virtual calls, and a copy of the same frames' bytes. Prints
// time per reply and the ratios at the end; allocations are counted by the
// operator new below and reported per reply.
// The counting operator new below pairs with free(); GCC cannot see that
// the replaced operators match once it inlines them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "net/CommandMgr.h"
#include "net/InStream.h"
#include "net/OutStream.h"
#include "net/protocol/MessageForm.h"
#include "net/protocol/QuonGameProtocolClient.h"
#include "orvi/core/CommandOrvi.h"
#include "orvi/core/NetCallbackOrvi.h"
#include "orvi/core/Orvi.h"
#include "orvi/core/OrviSound.h"
#include "orvi/data/OrviData.h"
#include "orvi/ui/OrviUi.h"
#include "shell/Kelvaro.h"
#include "shell/SceneMgr.h"

namespace {
thread_local uint64_t allocations = 0;
}  // namespace

void* operator new(size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

namespace {

using namespace QuonGameProtocolClient;
namespace pexo = QuonGamePexoDLL;

constexpr size_t kReplies = 10000;

template <class Reply>
std::vector<uint8_t> Frame(const Reply& reply) {
    DedudPexoDLL::InStream s;
    s.WriteShort(0);
    s.WriteShort(Reply::PROTOCOL);
    netform::WriteFields(s, reply);
    s.WriteShort(0, static_cast<int16_t>(s.GetSize()));
    return s.GetByteStream();
}

// One round of kinds that leaves the records as it found them, so every
// pass does the same work: the bag gains and loses an item, a mail comes and
// goes, known activities, characters, nodes and ranking lines change.
std::vector<std::vector<uint8_t>> Round() {
    std::vector<std::vector<uint8_t>> round;
    SC_PlayerItemChange add;
    add.type = 0;
    add.itemList = {{5, 1}, {6, 2}};
    round.push_back(Frame(add));
    SC_PlayerItemChange del = add;
    del.type = 1;
    round.push_back(Frame(del));
    SC_MarketItem buy;
    buy.id = 21;
    round.push_back(Frame(buy));
    SC_BillActivityAddList activity;
    pexo::PlayerBillActivity a;
    a.id = 1;
    a.title = "每日任務";
    a.value = "10";
    a.finishvalue = "3";
    activity.playeractivitylist = {a};
    round.push_back(Frame(activity));
    SC_NewMailNotify mail;
    pexo::MailHead head;
    head.mailId = 900;
    head.title = "系統郵件";
    head.itemList = {{40, 1}};
    mail.mailHead = head;
    round.push_back(Frame(mail));
    SC_DeleteMail gone;
    gone.mailId = {900};
    round.push_back(Frame(gone));
    SC_PlayerCharacterLevelUp level;
    level.persionid = 12;
    level.exp = 40;
    level.level = 3;
    round.push_back(Frame(level));
    SC_PlayerChangeSkin skin;
    skin.persionid = 12;
    skin.skin = "c12_2";
    skin.idle = "v12_2";
    round.push_back(Frame(skin));
    SC_PlayerFinishInstance finish;
    pexo::PlayerInstanceResult result;
    result.id = 101;
    result.star = 3;
    finish.playerInstanceResult = result;
    finish.rewardlist = {{40, 2}};
    round.push_back(Frame(finish));
    SC_CharacterFavor favor;
    pexo::CharacterFavorInfo line;
    line.idx = 1;
    line.characterid = 12;
    line.totalfaovrpoint = 500;
    line.topname = "玩家";
    favor.characterFavorList = line;
    favor.rewarditems = {{41, 1}};
    round.push_back(Frame(favor));
    SC_PlayerSignInfo sign;
    sign.day = 3;
    round.push_back(Frame(sign));
    SC_PlayerProcessScheme run;
    run.schemeid = 12;
    run.storyid = 340;
    run.scenetype = 1;
    round.push_back(Frame(run));
    return round;
}

const std::vector<std::vector<uint8_t>>& Frames() {
    static const std::vector<std::vector<uint8_t>> frames = [] {
        const auto round = Round();
        std::vector<std::vector<uint8_t>> out;
        out.reserve(kReplies);
        for (size_t i = 0; out.size() < kReplies; ++i) out.push_back(round[i % round.size()]);
        return out;
    }();
    return frames;
}

// The open game: root, data model with the rows the round names, screens.
struct Game {
    SceneMgr sceneMgr;
    Orvi orvi;
    OrviUi ui;
    CommandMgr commands;
    NetCallbackOrvi handler;

    Game() {
        orvi.data = std::make_unique<OrviData>();
        orvi.data->Init();
        orvi.sound = std::make_unique<OrviSound>();
        orvi.ui = plat::Ref<OrviUi>(&ui, ui.lifeToken());
        sceneMgr.orvi = plat::Ref<SceneBehaviour>(&orvi, orvi.lifeToken());
        Kelvaro::sceneMgr = plat::Ref<SceneMgr>(&sceneMgr, sceneMgr.lifeToken());
        std::vector<pexo::PlayerCharacterInfo> cards(2);
        cards[0].persionid = 12;
        cards[1].persionid = 13;
        orvi.data->character->SaveCharacter(&cards);
        std::vector<pexo::PlayerInstanceInfo> nodes = {{101, 1, 1}};
        orvi.data->chapter->SaveChapterList(&nodes);
        std::vector<pexo::CharacterFavorInfo> ranking(1);
        ranking[0].idx = 1;
        ranking[0].characterid = 12;
        orvi.data->rank->SaveCurrentRankList(&ranking);
        std::vector<pexo::PlayerBillActivity> activities(1);
        activities[0].id = 1;
        orvi.data->activity->SaveList(&activities);
        CommandOrvi::Install(commands);
        commands.Init();
        handler.Init();
    }
    ~Game() { Kelvaro::sceneMgr.reset(); }

    void Enqueue() {
        for (const auto& frame : Frames()) {
            DedudPexoDLL::OutStream stream(frame);
            handler.ParseMessage(nullptr, stream);
        }
    }
};

void BM_DrainReplies(benchmark::State& state) {
    Game game;
    uint64_t drained = 0, allocs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game.Enqueue();
        const uint64_t a0 = allocations;
        state.ResumeTiming();
        game.handler.CheckParamQueue(&game.commands);
        allocs += allocations - a0;
        drained += kReplies;
    }
    if (game.handler._paramQueue.Count() != 0) state.SkipWithError("replies left in the queue");
    state.counters["allocs/reply"] = static_cast<double>(allocs) / static_cast<double>(drained ? drained : 1);
    state.SetItemsProcessed(static_cast<int64_t>(drained));
}
BENCHMARK(BM_DrainReplies)->Unit(benchmark::kMicrosecond);

// Anchor: as many calls through a virtual function, a few kinds mixed.
struct Target {
    virtual ~Target() = default;
    virtual void Take(int value) = 0;
};
struct Sum : Target {
    long long sum = 0;
    void Take(int value) override { sum += value; }
};
struct Max : Target {
    int max = 0;
    void Take(int value) override { max = value > max ? value : max; }
};

void BM_VirtualCalls(benchmark::State& state) {
    Sum sum;
    Max max;
    std::vector<Target*> targets;
    for (size_t i = 0; i < kReplies; ++i) targets.push_back(i % 3 ? static_cast<Target*>(&sum) : &max);
    for (auto _ : state) {
        for (size_t i = 0; i < targets.size(); ++i) targets[i]->Take(static_cast<int>(i));
        benchmark::DoNotOptimize(sum.sum);
        benchmark::DoNotOptimize(max.max);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kReplies));
}
BENCHMARK(BM_VirtualCalls)->Unit(benchmark::kMicrosecond);

// Anchor: copying the frames' bytes once.
void BM_CopyFrames(benchmark::State& state) {
    const auto& frames = Frames();
    size_t total = 0;
    for (const auto& f : frames) total += f.size();
    std::vector<uint8_t> copy(total);
    for (auto _ : state) {
        size_t at = 0;
        for (const auto& f : frames) {
            std::memcpy(copy.data() + at, f.data(), f.size());
            at += f.size();
        }
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * total));
}
BENCHMARK(BM_CopyFrames)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return RunWithRatios(argc, argv, [](std::map<std::string, double>& t) {
        if (t.count("BM_DrainReplies") && t.count("BM_VirtualCalls") && t.count("BM_CopyFrames")) {
            const double drain = t["BM_DrainReplies"], calls = t["BM_VirtualCalls"], copy = t["BM_CopyFrames"];
            std::printf(
                "per reply: drain %.1f ns, virtual call %.2f ns; drain/virtual calls %.1f, drain/copy of the "
                "frames %.1f\n",
                drain * 1000.0 / kReplies, calls * 1000.0 / kReplies, drain / calls, drain / copy);
        }
    });
}
