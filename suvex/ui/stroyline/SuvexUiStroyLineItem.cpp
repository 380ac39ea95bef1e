/*
 * Fills one map node from the story table and keeps its lock, highlight and incoming links in step
 * with the player's progress. Init resets the node to locked, SetData or SetLastData then gives it
 * its event or merged events, and the map files link segments through AddLineImg. After that
 * UpdateUi reads the progress and calls Unlock, which repaints the links whose source event is
 * unlocked too. Unlocking goes one way: UpdateUi never locks a node again.
 */
#include "suvex/ui/stroyline/SuvexUiStroyLineItem.h"

#include <algorithm>

#include "hux/Hux_UtilString.h"
#include "platform/template/AssetResolver.h"
#include "platform/template/Template.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Utf8.h"
#include "shell/Kelvaro.h"
#include "shell/ResourcesLoad.h"
#include "shell/ResourcesMgr.h"
#include "suvex/config/ConfigSuvex.h"
#include "suvex/config/LanguageSuvex.h"
#include "suvex/core/SuvexResources.h"
#include "suvex/data/SuvexData.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/stroyline/SuvexUiStroyLine.h"

namespace {

void Shown(plat::Component* c, bool shown) {
    if (c) c->object()->SetActive(shown);
}

void SetText(plat::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

bool Has(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

// An event picture by name: the game's assets, then the icon bundle.
plat::TexturePtr IconTexture(const std::string& name) {
    if (name.empty()) return nullptr;
    plat::TexturePtr found;
    if (const plat::AssetResolver* assets = SuvexUiLinks::Assets()) found = assets->FindTexture(name);
    // The icon bundle is asked when the game's assets have no such picture; an empty name gives
    // null without a log entry.
    if (!found && Kelvaro::resourcesMgr && Kelvaro::resourcesMgr->load)
        found = Kelvaro::resourcesMgr->load->GetIconResources(name);
    if (!found) plat::LogMissingAssetOnce("story-line icon \"" + name + "\" missing");
    return found;
}

plat::RectTransform* RectOf(const plat::Component* c) { return c ? plat::RectTransform::Of(c->object()) : nullptr; }

}  // namespace

// The direction is read from the current size, so a segment must stay longer than its picture is
// thick. A 100 by 4 segment given a horizontal picture 8 high becomes 100 by 8; a missing picture
// leaves the size unchanged.
void SuvexUiStroyLineItem::Line::ChangeSprite(const plat::TexturePtr& horizontal, const plat::TexturePtr& vertical) {
    for (auto& segment : lineList) {
        plat::Image* img = segment.get();
        plat::RectTransform* rect = RectOf(img);
        if (!rect) continue;
        const plat::Vec2 size = rect->size();
        if (size.x > size.y) {
            img->SetSprite(horizontal);
            if (horizontal) rect->SetSize(size.x, static_cast<float>(horizontal->height));
        } else {
            img->SetSprite(vertical);
            if (vertical) rect->SetSize(static_cast<float>(vertical->width), size.y);
        }
        img->object()->SetAsLastSibling();
    }
}

void SuvexUiStroyLineItem::Init() {
    itemBtn->onClick.Set(SelfRef(), [this] { ItemClick(); });
    Shown(selectImg.get(), false);
    SetText(idText.get(), "");
    Shown(idText.get(), false);
    SetText(dayText.get(), "");
    Shown(dayText.get(), false);
    SetText(tipText.get(), "");
    isLast = false;
    isLock = true;
    eventID = 0;
    eventState = 0;
}

// A null row leaves the node as it was, and an empty icon name keeps the picture already there.
void SuvexUiStroyLineItem::SetData(const ConfigDefSuvex::SuvexStroyLine* row) {
    if (!row) return;
    eventID = row->ID;
    SetText(idText.get(), std::to_string(row->ID));
    auto ids = Hux_UtilString::CutStringToInt(row->previousID, ',');
    if (ids)
        previousIDList.emplace(ids->begin(), ids->end());
    else
        previousIDList.reset();
    if (!row->icon.empty() && itemImg) itemImg->SetTexture(IconTexture(row->icon));
    if (row->tip.empty()) {
        Shown(tipBg.get(), false);
        SetText(tipText.get(), "");
    } else {
        Shown(tipBg.get(), true);
        SetText(tipText.get(), row->tip);
    }
    SetDay(row->day);
}

// Ids are appended, so this is meant to run once per node. eventID stays 0, which is how the
// merged node differs from an ordinary one in lookups.
void SuvexUiStroyLineItem::SetLastData(const std::vector<int>& ids, const std::vector<int>& previousIDs,
                                       const std::string& icon, int day) {
    isLast = true;
    lastIDList.insert(lastIDList.end(), ids.begin(), ids.end());
    for (int id : previousIDs) {
        if (!previousIDList) previousIDList.emplace();
        // Final events often share a source; keeping it once gives one link instead of several on
        // top of each other. Predecessors 7, 7, 8 become 7, 8.
        if (!Has(*previousIDList, id)) previousIDList->push_back(id);
    }
    itemImg->SetTexture(IconTexture(icon));
    SetText(idText.get(), "");
    Shown(tipBg.get(), true);
    SetText(tipText.get(), LanguageSuvex().StroyLine(2));
    SetDay(day);
}

// A day of 3 is drawn as "3天"; zero or less hides the day icon instead.
void SuvexUiStroyLineItem::SetDay(int day) {
    if (day > 0) {
        CreateDayImg(std::to_string(day) + "天");
        return;
    }
    SetText(dayText.get(), "");
    Shown(dayImg.get(), false);
}

// Replaces the pictures of an earlier call, then sets new ones side by side from the icon's right
// edge, counting positions from centres. An icon at 50, 40 wide and scaled by 0.5, ends at 60; a
// picture 20 wide is then centred at 65 and the next begins at 70. The text is walked by character
// because "天" takes several bytes.
void SuvexUiStroyLineItem::CreateDayImg(const std::string& text) {
    for (auto& img : dayImgList)
        if (img) img->object()->Destroy();
    dayImgList.clear();
    SuvexResources* resources = SuvexUiLinks::Resources();
    plat::RectTransform* icon = RectOf(dayImg.get());
    if (!resources || !resources->imgObj || !icon) return;
    const plat::Vec3 at = icon->localPosition();
    const plat::Vec3 scale = icon->localScale();
    float x = at.x + icon->width() * scale.x / 2;
    plat::ForEachUtf8Char(text, [&](std::string_view ch) {
        // A character without its picture is left out rather than drawn as a blank.
        plat::TexturePtr sprite = resources->GetDayNumberSprite(ch);
        if (!sprite) return;
        plat::Object* obj = resources->imgObj->Instantiate(object(), {0, 0, 0}, SuvexUiLinks::Assets());
        if (!obj) return;
        plat::Image* img = obj->GetComponent<plat::Image>();
        if (!img) img = obj->AddComponent<plat::Image>();
        img->SetSprite(sprite);
        img->SetNativeSize();
        plat::RectTransform* rect = plat::RectTransform::Of(obj);
        rect->SetLocalScale(scale);
        const float half = rect->width() * scale.x / 2;
        x += half;
        rect->SetLocalPosition(x, at.y, at.z);
        x += half;
        dayImgList.push_back(plat::RefOf(img));
    });
}

void SuvexUiStroyLineItem::UpdateUi() {
    SuvexData* data = SuvexUiLinks::Data();
    const SuvexDataStroyLine* line = data && data->stroyLine ? data->stroyLine.get() : nullptr;
    if (!line) return;
    const int current = line->GetCurrentEventID();
    // The merged node opens as soon as one of its events is unlocked, and is highlighted when the
    // current event is among them.
    if (isLast) {
        const bool any = std::any_of(lastIDList.begin(), lastIDList.end(), [&](int id) { return line->IsUnlock(id); });
        if (any && isLock) Unlock();
        Shown(selectImg.get(), IsLastEvent(current));
    } else {
        // Unlock runs again on each refresh, so a link whose source has been unlocked since is
        // repainted as well.
        if (line->IsUnlock(eventID)) Unlock();
        Shown(selectImg.get(), current == eventID);
    }
}

// The node's own cover goes first, with or without predecessors; a link is repainted when its
// source is unlocked too.
void SuvexUiStroyLineItem::Unlock() {
    isLock = false;
    Shown(lockImg.get(), false);
    Shown(lockIcon.get(), false);
    if (!previousIDList) return;
    SuvexData* data = SuvexUiLinks::Data();
    const SuvexDataStroyLine* line = data && data->stroyLine ? data->stroyLine.get() : nullptr;
    for (int id : *previousIDList)
        if (line && line->IsUnlock(id)) UnlockLine(id);
}

void SuvexUiStroyLineItem::UnlockLine(int previousID) {
    for (Line& line : lineList)
        if (line.GetEventID() == previousID) {
            line.ChangeSprite(unlockLineSprite1, unlockLineSprite2);
            return;
        }
}

// Keeps one Line per predecessor, gathering the up to three segments of its link, so UnlockLine
// can stop at the first match.
void SuvexUiStroyLineItem::AddLineImg(int previousID, plat::Image* img) {
    for (Line& line : lineList)
        if (line.GetEventID() == previousID) {
            line.Add(img);
            return;
        }
    Line& line = lineList.emplace_back();
    line.Init(previousID);
    line.Add(img);
}

// A locked node opens the unlock tip; an unlocked one closes whichever tip is open.
void SuvexUiStroyLineItem::ItemClick() {
    SuvexUiLinks::PlayBtnSound();
    SuvexUiStroyLine* map = owner.get();
    if (!isLock) {
        if (map) map->HideUnlockTip();
        return;
    }
    const ConfigSuvex* config = SuvexUiLinks::Config();
    if (!config) return;
    const ConfigDefSuvex::SuvexStroyLine* row = nullptr;
    if (isLast) {
        // The merged node is represented by the first of its events that has a table row.
        for (int id : lastIDList)
            if ((row = config->GetStroyLine(id))) break;
    } else {
        row = config->GetStroyLine(eventID);
    }
    if (row && map) map->ShowUnlockTip(row);
}

bool SuvexUiStroyLineItem::IsLastEvent(int id) const { return Has(lastIDList, id); }

// The size is the picture's rectangle, which the map uses for column spacing and link ends;
// without a picture it is 0.
float SuvexUiStroyLineItem::GetWidth() const {
    plat::RectTransform* rect = RectOf(itemImg.get());
    return rect ? rect->width() : 0;
}

float SuvexUiStroyLineItem::GetHeight() const {
    plat::RectTransform* rect = RectOf(itemImg.get());
    return rect ? rect->height() : 0;
}
