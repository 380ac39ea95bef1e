// Downloaded content is outside input: bundles, the images and templates
// inside them, and config tables (a generic one and every Orvi row kind, with
// their packed fields and look-ups). The first byte picks the reader.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "orvi/config/ConfigOrvi.h"
#include "platform/content/Bundle.h"
#include "platform/content/ImageDecoder.h"
#include "platform/core/Log.h"
#include "platform/io/JsonRecord.h"
#include "platform/template/Template.h"

namespace {
struct Inner {
    int32_t id = 0;
    std::string text;
};
PLAT_JSON_RECORD(Inner, id, text)

struct Row {
    int32_t scene = 0;
    int64_t big = 0;
    float ratio = 0;
    double precise = 0;
    bool flag = false;
    std::string language;
    std::vector<int32_t> list;
    std::vector<Inner> inner;
    std::optional<std::vector<std::string>> names;
};
PLAT_JSON_RECORD(Row, scene, big, ratio, precise, flag, language, list, inner, names)

// One Orvi table (the second byte picks which, or the story steps) read,
// cut and asked.
void OrviTable(uint8_t pick, const std::string& text) {
    const auto& names = ConfigOrvi::TableNames();
    if (pick % (names.size() + 1) == names.size()) {
        std::optional<std::vector<ConfigDefOrvi::OrviStory>> steps;
        plat::ReadJsonTableRows(text, steps, [](size_t, const std::string&) {});
        return;
    }
    const std::string& name = names[pick % (names.size() + 1)];
    ConfigOrvi store;
    store.sources.gameID = [pick] { return 1 + (pick >> 7); };
    store.LoadTable(name, &text);
    for (int k : {0, 1, 2, 3, 7, 12, 41, 101, -1}) {
        store.GetGirlEquipLabelList(k, k % 4);
        store.GetCharacter(k);
        store.GetChapter(k);
        store.GetVideo(k);
        store.GetLabel(k);
        store.GetGuide(k, 1);
    }
    store.GetBase();
    store.GetMainLevelMax();
    store.GetInvitationCurrent();
    store.GetMoonCardCurrent();
    store.GetCharacterList();
    store.GetStroyInfo("1");
}
}  // namespace

// SDL keeps a per-thread error buffer made on first use; make it before the
// runs so the leak check does not count it.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const uint8_t truncated[] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13, 'I',
                                 'H',  'D', 'R', 0,   0,    0,    1,    0,    0, 0, 1, 8,  6};
    std::string error;
    plat::ImageDecoder::Decode(truncated, "warm", &error);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static plat::LogCapture quiet;  // keep the fuzzer's output readable
    quiet.Clear();
    if (size < 1) return 0;
    std::span<const uint8_t> body(data + 1, size - 1);
    std::string text(reinterpret_cast<const char*>(body.data()), body.size());
    std::string error;
    switch (data[0] % 5) {
        case 0: {
            auto bundle = plat::Bundle::LoadFromBytes("fuzz", body, &error);
            if (!bundle) break;
            for (const auto& name : bundle->Names(plat::Bundle::Kind::Texture)) bundle->GetTexture(name);
            for (const auto& name : bundle->Names(plat::Bundle::Kind::Audio)) bundle->GetAudioClip(name);
            for (const auto& name : bundle->Names(plat::Bundle::Kind::Template)) {
                if (const std::string* t = bundle->GetTemplate(name)) plat::Template::Parse(*t, name, &error);
            }
            bundle->Unload();
            break;
        }
        case 1:
            plat::ImageDecoder::Decode(body, "fuzz", &error);
            break;
        case 2: {
            std::optional<std::vector<Row>> rows;
            plat::ReadJsonTable(text, rows, &error);
            break;
        }
        case 3:
            plat::Template::Parse(text, "fuzz", &error);
            break;
        case 4:
            if (!text.empty()) OrviTable(static_cast<uint8_t>(text[0]), text.substr(1));
            break;
    }
    return 0;
}
