/*
 * Holds stateless helpers for the chapter screens: show calls that accept null, functions that
 * split numbers into names for picture pieces, and code that turns sprites into a centred row of
 * images. The screen and data lookups return null when a link on the way is absent, so callers
 * test the result before use.
 */
#include "orvi/ui/chapter/OrviUiChapterParts.h"

#include <cstdio>

#include "orvi/config/ConfigOrvi.h"
#include "orvi/core/Orvi.h"
#include "orvi/core/OrviResources.h"
#include "orvi/data/OrviData.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiIcons.h"
#include "orvi/ui/OrviUiLinks.h"
#include "platform/core/FrameLoop.h"
#include "platform/template/Template.h"
#include "platform/ui/RectTransform.h"
#include "shell/Kelvaro.h"
#include "shell/ResourcesMgr.h"

void OrviUiChapterParts::Show(const plat::Component* c, bool shown) {
    if (c) c->object()->SetActive(shown);
}

void OrviUiChapterParts::Show(plat::Object* o, bool shown) {
    if (o) o->SetActive(shown);
}

plat::RectTransform* OrviUiChapterParts::Rect(const plat::Component* c) {
    return c ? plat::RectTransform::Of(c->object()) : nullptr;
}

// Ten is a piece of its own: 7 gives 第, 7, 章; 14 gives 第, 10, 4, 章; 25 gives 第, 2, 10, 5, 章. A
// chapter below 1 or above 99 leaves just the two outer pieces.
std::vector<std::string> OrviUiChapterParts::NumeralPieces(int chapter) {
    std::vector<std::string> pieces{"第"};
    if (chapter >= 1 && chapter <= 10) {
        pieces.push_back(std::to_string(chapter));
    } else if (chapter >= 11 && chapter <= 19) {
        pieces.push_back("10");
        pieces.push_back(std::to_string(chapter % 10));
    } else if (chapter >= 20 && chapter <= 99) {
        pieces.push_back(std::to_string(chapter / 10));
        pieces.push_back("10");
        pieces.push_back(std::to_string(chapter % 10));
    }
    pieces.push_back("章");
    return pieces;
}

// The value is in thousandths, and %.7g drops trailing zeros: 1500 gives "1.5" and 2000 gives "2".
std::string OrviUiChapterParts::MultiplierText(int mainvalue) {
    float m = static_cast<float>(mainvalue) / 1000.0f;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(m));
    return buf;
}

// Names the dot "dian", so 1500 becomes x, 1, dian, 5, bei.
std::vector<std::string> OrviUiChapterParts::MultiplierPieces(int mainvalue) {
    std::vector<std::string> pieces{"x"};
    for (char c : MultiplierText(mainvalue)) pieces.push_back(c == '.' ? "dian" : std::string(1, c));
    pieces.push_back("bei");
    return pieces;
}

// A score of 120 gives 本次得分, 1, 2, 0 and !; the finish panel looks up a sprite for each name.
std::vector<std::string> OrviUiChapterParts::ScorePieces(int score) {
    std::vector<std::string> pieces{"本次得分"};
    for (char c : std::to_string(score)) pieces.push_back(c == '.' ? "点" : std::string(1, c));
    pieces.push_back("!");
    return pieces;
}

// Left edge of a column in a centred row of four with gaps of 50, whose half width is 2w + 75. For
// a view of 1000 and w of 150, column 0 starts at 125 and column 3 at 725, ending 125 short of the
// right side.
float OrviUiChapterParts::GridX(float viewWidth, float w, int column) {
    return viewWidth * 0.5f - (w * 4 * 0.5f + 75) + static_cast<float>(column) * (w + 50);
}

std::vector<plat::Ref<plat::Image>> OrviUiChapterParts::MakeImageRow(plat::Object* parent,
                                                                     const std::vector<plat::TexturePtr>& sprites,
                                                                     float y) {
    std::vector<plat::Ref<plat::Image>> made;
    Orvi* orvi = Orvi::Current();
    OrviResources* res = orvi ? orvi->resources.get() : nullptr;
    if (!parent || !res || !res->img) return made;
    float x = 0;
    // Positions wait for a second pass because centring needs the total width. Widths 40, 60 and
    // 20 give centres 20, 70 and 110; less half of 120, they land at -40, 10 and 50.
    std::vector<std::pair<plat::RectTransform*, float>> placed;
    for (const auto& sprite : sprites) {
        if (!sprite) continue;
        std::string error;
        plat::Object* obj = res->img->Instantiate(parent, {0, 0, 0}, OrviUiLinks::Assets(), &error);
        plat::Image* img = obj ? obj->GetComponent<plat::Image>() : nullptr;
        if (!img) {
            if (obj) obj->Destroy();
            continue;
        }
        img->SetSprite(sprite);
        // Must precede the width read below, which would otherwise miss the sprite's own size.
        img->SetNativeSize();
        plat::RectTransform* rt = plat::RectTransform::Of(obj);
        float w = rt ? rt->width() : 0;
        placed.emplace_back(rt, x + w * 0.5f);
        x += w;
        made.push_back(plat::RefOf(img));
    }
    for (auto& [rt, px] : placed)
        if (rt) rt->SetLocalPosition(px - x * 0.5f, y, 0);
    return made;
}

void OrviUiChapterParts::DestroyAll(std::vector<plat::Ref<plat::Image>>& list) {
    for (auto& img : list)
        if (img) img->object()->Destroy();
    list.clear();
}

void OrviUiChapterParts::FillLabels(const std::vector<plat::Ref<plat::Image>>& slots, const std::vector<int>* types) {
    for (const auto& slot : slots) Show(slot.get(), false);
    const ConfigOrvi* config = Config();
    if (!types || !config) return;
    size_t next = 0;
    for (int type : *types) {
        if (next >= slots.size()) break;
        const auto* label = config->GetLabelByType(type);
        // A type without a label uses no slot: if the second of three types is unknown, the first
        // and third fill slots 0 and 1.
        if (!label) continue;
        if (plat::Image* img = slots[next].get()) {
            img->SetSprite(OrviUiIcons::GetLabel(label->id));
            Show(img, true);
        }
        ++next;
    }
}

plat::TexturePtr OrviUiChapterParts::IconResource(const std::string& name) {
    // An icon function set in OrviUiIcons takes precedence, and the resource manager is then not
    // asked.
    if (auto& f = OrviUiIcons::Current().icon) return OrviUiIcons::Found(f(name), "icon " + name);
    ResourcesLoad* load = Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->load.get() : nullptr;
    return OrviUiIcons::Found(load ? load->GetIconResources(name) : nullptr, "icon " + name);
}

OrviUiChapter* OrviUiChapterParts::Chapter() {
    OrviUi* ui = OrviUiLinks::Ui();
    return ui ? ui->chapter.get() : nullptr;
}

const ConfigOrvi* OrviUiChapterParts::Config() { return OrviUiLinks::Config(); }

OrviDataChapter* OrviUiChapterParts::ChapterData() {
    OrviData* data = OrviUiLinks::Data();
    return data && data->chapter ? data->chapter.get() : nullptr;
}

OrviDataCharacter* OrviUiChapterParts::CharacterData() {
    OrviData* data = OrviUiLinks::Data();
    return data && data->character ? data->character.get() : nullptr;
}

float OrviUiChapterParts::Now() { return plat::FrameLoop::Current().Now(); }
