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

void BM_FrameStep2000Nodes(benchmark::State& state) {
    HeadlessBackend backend(60);
    std::string error;
    auto t = Template::Parse(ScreenJson(200), "bench", &error, Registry());
    Object* screen = t ? t->Instantiate(&backend.CanvasRoot(), {0, 0, 0}, nullptr, &error) : nullptr;
    if (!screen) {
        state.SkipWithError(error.c_str());
        return;
    }
    // The app's step visits the shown tree once, as screens' Run calls do;
    // a few long tweens run; the render hook takes the draw list.
    size_t drawn = 0;
    backend.SetRootStep([&](float) {
        size_t visited = 0;
        screen->Walk(
            [&](Object&) {
                ++visited;
                return true;
            },
            true);
        benchmark::DoNotOptimize(visited);
    });
    backend.SetRenderHook([&](const std::vector<DrawItem>& items) { drawn = items.size(); });
    Object* content = screen->Child(0);
    for (int i = 0; i < 20; ++i)
        Tween::MoveLocalX(RectTransform::Of(content->Child(static_cast<size_t>(i))), 500, 1e9f);
    for (auto _ : state) backend.RunFrame();
    state.counters["nodes"] = static_cast<double>(t->NodeCount());
    state.counters["drawn"] = static_cast<double>(drawn);
}
BENCHMARK(BM_FrameStep2000Nodes)->Unit(benchmark::kMicrosecond);

void BM_Instantiate500NodeTemplate(benchmark::State& state) {
    Object parent("parent");
    RectTransform::Of(&parent);
    std::string error;
    auto t = Template::Parse(ScreenJson(50), "bench", &error, Registry());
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
    state.counters["nodes"] = static_cast<double>(t->NodeCount());
}
BENCHMARK(BM_Instantiate500NodeTemplate)->Unit(benchmark::kMicrosecond);

void BM_Parse500NodeTemplate(benchmark::State& state) {
    std::string json = ScreenJson(50);
    std::string error;
    for (auto _ : state) benchmark::DoNotOptimize(Template::Parse(json, "bench", &error, Registry()));
}
BENCHMARK(BM_Parse500NodeTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
