// Writes the sample content set into a folder laid out as the resource
// server serves it, with the manifest the game server reads:
//   kelvaro-make-sample-content OUT_DIR
// A video already at OUT_DIR/VideoCS/sample_intro.mp4 is listed with its size.
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/io/Files.h"
#include "tests/support/content/ContentBuilder.h"

using nlohmann::json;
using testbench::BundleBuilder;

namespace {

constexpr int kOrvi = 2;
constexpr int kSuvex = 1;
const char* const kVideo = "sample_intro";

json Language() {
    json rows = json::array();
    auto row = [&](int scene, int page, int index, const char* text) {
        rows.push_back({{"scene", scene}, {"page", page}, {"index", index}, {"language", text}});
    };
    row(1, 0, 1, "確定");
    row(1, 0, 2, "取消");
    row(1, 0, 3, "網絡異常：<?>");
    row(2, 0, 1, "歡迎回來，<?>");
    row(2, 0, 2, "登錄");
    row(3, 0, 1, "正在下載 <?> / <?>");
    row(3, 0, 2, "進入恋爱世界吧");
    row(4, 1, 1, "公司");
    row(4, 1, 2, "劇情");
    row(4, 2, 1, "第<?>章");
    return rows;
}

json Basic() {
    json rows = json::array();
    for (int gid : {kSuvex, kOrvi})
        rows.push_back({{"storyID", gid},
                        {"bgvideo", 1},
                        {"huiYiUnlock", 50},
                        {"stroyContentPrintTime", 0.05},
                        {"wardrobeSelectInterval", 0.5},
                        {"powerShopID", 1},
                        {"heroineID", 1},
                        {"flowerItemID", 1},
                        {"expItemID", 2},
                        {"pieceID", 3},
                        {"luckdrawGirlOne", 100},
                        {"luckdrawGirlTen", 900},
                        {"luckdrawEquipOne", 50},
                        {"luckdrawEquipTen", 450},
                        {"renameLen", 8},
                        {"rankFavorItemID", 1}});
    return rows;
}

json Videos(int realsize) {
    json rows = json::array();
    for (int gid : {kSuvex, kOrvi})
        rows.push_back({{"gid", gid},
                        {"id", 1},
                        {"videotype", 3},
                        {"name", kVideo},
                        {"icon", "icon_video"},
                        {"size", realsize / 1048576.0},
                        {"version", 1},
                        {"title", "序章"},
                        {"desc", "第一次見面"},
                        {"realsize", realsize}});
    return rows;
}

json StoryRes() {
    json rows = json::array();
    for (int gid : {kSuvex, kOrvi})
        rows.push_back(
            {{"gid", gid}, {"id", 1}, {"name", "orvi_res_sample"}, {"size", 0.01}, {"version", 1}, {"type", 1}});
    return rows;
}

std::string HomeTemplate() {
    json t = {{"name", "orvi_home"},
              {"root",
               {{"name", "OrviHome"},
                {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"size", {0, 0}}}},
                {"children",
                 json::array({{{"name", "title"},
                               {"rect", {{"position", {0, 200}}, {"size", {600, 80}}}},
                               {"text", {{"text", "Orvi"}, {"alignment", "MiddleCenter"}}}},
                              {{"name", "startBtn"},
                               {"rect", {{"position", {0, -200}}, {"size", {240, 64}}}},
                               {"button", json::object()},
                               {"children",
                                json::array({{{"name", "label"},
                                              {"text", {{"text", "開始"}, {"alignment", "MiddleCenter"}}}}})}}})}}}};
    return t.dump();
}

bool Write(const BundleBuilder& bundle, const std::string& path) {
    if (!bundle.WriteTo(path)) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kelvaro-make-sample-content OUT_DIR\n");
        return 2;
    }
    const std::string out = argv[1];
    const std::string config = plat::Files::Join(out, "AndroidConfigGG2p5");
    const std::string res = plat::Files::Join(out, "AndroidResGG2p4");
    const std::string video = plat::Files::Join(plat::Files::Join(out, "VideoCS"), std::string(kVideo) + ".mp4");
    if (!plat::Files::MakeDirs(config) || !plat::Files::MakeDirs(res)) {
        std::fprintf(stderr, "cannot make the folders under %s\n", out.c_str());
        return 1;
    }
    const int64_t videoSize = plat::Files::Exists(video) ? plat::Files::Length(video) : -1;

    json items = json::array();
    auto item = [&](int type, const std::string& name) {
        items.push_back({{"type", type}, {"name", name}, {"ver", 1}});
    };

    bool ok = true;
    ok &= Write(testbench::ConfigBundle("languageInfo", Language()), plat::Files::Join(config, "languageInfo"));
    item(1, "languageInfo");
    ok &= Write(testbench::ConfigBundle("orvi_basic", Basic()), plat::Files::Join(config, "orvi_basic"));
    item(1, "orvi_basic");
    ok &= Write(testbench::ConfigBundle("orvi_video", Videos(videoSize > 0 ? static_cast<int>(videoSize) : 0)),
                plat::Files::Join(config, "orvi_video"));
    item(1, "orvi_video");
    ok &= Write(testbench::ConfigBundle("orvi_storyres", StoryRes()), plat::Files::Join(config, "orvi_storyres"));
    item(1, "orvi_storyres");

    ok &= Write(BundleBuilder().Template("orvi_home", HomeTemplate()), plat::Files::Join(res, "orvi_ui"));
    item(3, "orvi_ui");
    ok &= Write(BundleBuilder()
                    .Texture("sample_bg", testbench::MakePng(64, 36, 200, 120, 160))
                    .Audio("sample_click", testbench::MakeWav(2205, 22050, 1, 880.0)),
                plat::Files::Join(res, "orvi_res_sample"));
    item(2, "orvi_res_sample");
    ok &= Write(BundleBuilder()
                    .Texture("icon_video", testbench::MakePng(32, 32, 90, 160, 220))
                    .Texture("icon_gold", testbench::MakePng(32, 32, 240, 200, 40))
                    .Texture("icon_diamond", testbench::MakePng(32, 32, 80, 220, 240)),
                plat::Files::Join(res, "orvi_icon"));
    item(6, "orvi_icon");
    if (videoSize > 0) item(5, kVideo);

    json manifest = {{"partSize", 3}, {"resources", items}};
    ok &= plat::Files::WriteAtomic(plat::Files::Join(out, "manifest.json"), manifest.dump(2) + "\n");
    return ok ? 0 : 1;
}
