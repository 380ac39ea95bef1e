#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/backend/HeadlessBackend.h"
#include "platform/template/Template.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace plat;

namespace {

struct Row : Component {
    Ref<Button> buyBtn;
    Ref<Text> nameText;
    std::vector<Ref<Object>> stars;
    float price = 0;
};

ComponentRegistry& Registry() {
    static ComponentRegistry r = [] {
        ComponentRegistry reg;
        reg.Register<Row>("Row")
            .Field("buyBtn", &Row::buyBtn)
            .Field("nameText", &Row::nameText)
            .Field("stars", &Row::stars)
            .Field("price", &Row::price);
        return reg;
    }();
    return r;
}

// One row = 10 nodes: the row (image, component), a name text, a button with
// its label, and a "stars" holder with 5 images.
std::string RowJson(int i) {
    std::string n = std::to_string(i);
    std::string stars;
    for (int s = 0; s < 5; ++s) {
        if (s) stars += ",";
        stars += R"({"name": "s)";
        stars += std::to_string(s);
        stars += R"(", "image": {}})";
    }
    return R"({"name": "row)" + n + R"(", "rect": {"position": [0, )" + std::to_string(-i * 10) +
           R"(], "size": [600, 80]}, "image": {"color": "#202020"},
      "components": [{"kind": "Row", "fields": {"price": 9.99}}],
      "children": [
        {"name": "nameText", "text": {"text": "Item )" +
           n + R"(", "fontSize": 24}},
        {"name": "buyBtn", "button": {}, "rect": {"position": [200, 0], "size": [120, 50]},
         "children": [{"name": "label", "text": {"text": "Buy"}}]},
        {"name": "stars", "children": [)" +
           stars + "]}]}";
}

std::string ScreenJson(int rows) {
    // rows * 10 nodes + the root and the content holder.
    std::string out = R"({"name": "bench", "root": {"name": "Screen", "children": [{"name": "content", "children": [)";
    for (int i = 0; i < rows; ++i) {
        if (i) out += ",";
        out += RowJson(i);
    }
    out += "]}]}}";
    return out;
}

// The 60 Hz frame every step is measured against.
constexpr double kFrameSeconds = 1.0 / 60;

// Time per iteration as a fraction of the frame, and per node in ns.
void ReportFrameShare(benchmark::State& state, double nodes) {
    double iterations = static_cast<double>(state.iterations());
    state.counters["nodes"] = nodes;
    state.counters["frame_share"] =
        benchmark::Counter(iterations * kFrameSeconds, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["ns_per_node"] =
        benchmark::Counter(iterations * nodes * 1e-9, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The app's step visits the shown tree once, as screens' Run calls do; the
// render hook counts the draw list.
void StepLikeAScreen(HeadlessBackend& backend, Object* screen, size_t& drawn) {
    backend.SetRootStep([screen](float) {
        size_t visited = 0;
        screen->Walk(
            [&](Object&) {
                ++visited;
                return true;
            },
            true);
        benchmark::DoNotOptimize(visited);
    });
    backend.SetRenderHook([&drawn](const std::vector<DrawItem>& items) { drawn = items.size(); });
}

// One frame of a screen of Arg rows (10 nodes each, plus the root and the
// content holder): 200 rows is 2,002 nodes, 2,000 rows 20,002, 10,000 rows
// 100,002. The app's step visits the shown tree once, as screens' Run calls
// do; 20 long tweens move rows (so their subtrees recompute each frame); the
// render hook takes the draw list.
void BM_FrameStep(benchmark::State& state) {
    HeadlessBackend backend(60);
    std::string error;
    auto t = Template::Parse(ScreenJson(static_cast<int>(state.range(0))), "bench", &error, Registry());
    Object* screen = t ? t->Instantiate(&backend.CanvasRoot(), {0, 0, 0}, nullptr, &error) : nullptr;
    if (!screen) {
        state.SkipWithError(error.c_str());
        return;
    }
    size_t drawn = 0;
    StepLikeAScreen(backend, screen, drawn);
    Object* content = screen->Child(0);
    for (int i = 0; i < 20; ++i)
        Tween::MoveLocalX(RectTransform::Of(content->Child(static_cast<size_t>(i))), 500, 1e9f);
    for (auto _ : state) backend.RunFrame();
    ReportFrameShare(state, static_cast<double>(t->NodeCount()));
    state.counters["drawn"] = static_cast<double>(drawn);
}
BENCHMARK(BM_FrameStep)->Arg(200)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// 10 list views of 50 rows (4 nodes a row: the row with image and button, a
// label, an icon and a badge) in a
// 1280x720 screen, about 2,000 nodes; each view shows 5 rows. Arg 1: the
// views clip (scroll view and mask); arg 0: the same tree without either,
// the anchor for the ratio.
std::string ListsJson(bool masked) {
    std::string out = R"({"name": "lists", "root": {"name": "Screen", "rect": {"size": [1280, 720]}, "children": [)";
    for (int l = 0; l < 10; ++l) {
        if (l) out += ",";
        out += R"({"name": "list)" + std::to_string(l) + R"(", "rect": {"position": [)" +
               std::to_string(-576 + 128 * l) + R"(, 0], "size": [120, 200]}, "image": {"color": "#101010"},)";
        if (masked) out += R"("scroll": {"horizontal": false}, "mask": {},)";
        out += R"("children": [{"name": "Content", "rect": {"position": [0, 100], "size": [120, 2000],
                 "pivot": [0.5, 1]}, "children": [)";
        for (int r = 0; r < 50; ++r) {
            if (r) out += ",";
            out += R"({"name": "row)" + std::to_string(r) + R"(", "rect": {"position": [0, )" +
                   std::to_string(-20 - 40 * r) + R"(], "size": [120, 38]}, "image": {}, "button": {},
                   "children": [{"name": "label", "text": {"text": "Row"}}, {"name": "icon", "image": {}},
                                {"name": "badge", "image": {}}]})";
        }
        out += "]}]}";
    }
    out += "]}}";
    return out;
}

void BM_FrameStepLists(benchmark::State& state) {
    HeadlessBackend backend(60);
    std::string error;
    auto t = Template::Parse(ListsJson(state.range(0) != 0), "lists", &error, Registry());
    Object* screen = t ? t->Instantiate(&backend.CanvasRoot(), {0, 0, 0}, nullptr, &error) : nullptr;
    if (!screen) {
        state.SkipWithError(error.c_str());
        return;
    }
    size_t drawn = 0;
    StepLikeAScreen(backend, screen, drawn);
    for (auto _ : state) backend.RunFrame();
    ReportFrameShare(state, static_cast<double>(t->NodeCount()));
    state.counters["drawn"] = static_cast<double>(drawn);
}
BENCHMARK(BM_FrameStepLists)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Instantiating a template of Arg rows under a parent, then destroying and
// freeing it: ns_per_node stays the same at both sizes when both are linear.
void BM_InstantiateDestroy(benchmark::State& state) {
    Object parent("parent");
    RectTransform::Of(&parent);
    std::string error;
    auto t = Template::Parse(ScreenJson(static_cast<int>(state.range(0))), "bench", &error, Registry());
    if (!t) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        Object* o = t->Instantiate(&parent, {0, 0, 0}, nullptr, &error);
        benchmark::DoNotOptimize(o);
        o->Destroy();
        Object::FreeDestroyed();
    }
    ReportFrameShare(state, static_cast<double>(t->NodeCount()));
}
BENCHMARK(BM_InstantiateDestroy)->Arg(50)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_Parse500NodeTemplate(benchmark::State& state) {
    std::string json = ScreenJson(50);
    std::string error;
    for (auto _ : state) benchmark::DoNotOptimize(Template::Parse(json, "bench", &error, Registry()));
}
BENCHMARK(BM_Parse500NodeTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
