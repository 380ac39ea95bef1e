/*
 * Draws a short text as a row of pictures, one per UTF-8 character, ending at the left edge of a
 * fixed picture. UpdateUi builds the text from the role's day, CreateDayImg destroys the old row
 * and lays out the new one, and DaySprite finds the picture for a piece. imgList holds the current
 * row, which is how the next call knows what to destroy.
 */
#include "suvex/ui/index/SuvexUiIndexWeek.h"

#include <cstdio>

#include "platform/template/Template.h"
#include "platform/ui/RectTransform.h"
#include "suvex/core/SuvexResources.h"
#include "suvex/data/SuvexData.h"
#include "suvex/ui/SuvexUiLinks.h"

namespace {

// "5" stays "5"; "第" becomes "u7b2c".
std::string AsciiName(std::string_view piece) {
    const auto c = static_cast<unsigned char>(piece.empty() ? 0 : piece[0]);
    if (piece.size() == 1 && c < 0x80) return std::string(piece);
    // The lead byte loses its length bits, then each following byte adds six bits: "第" is E7 AC
    // AC, which gives 7, then 1ec, then 7b2c.
    uint32_t cp = c & (c >= 0xF0 ? 0x07 : c >= 0xE0 ? 0x0F : 0x1F);
    for (size_t k = 1; k < piece.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(piece[k]) & 0x3F);
    char buf[16];
    std::snprintf(buf, sizeof buf, "u%x", static_cast<unsigned>(cp));
    return buf;
}

}  // namespace

std::vector<std::string> SuvexUiIndexWeek::Pieces(std::string_view text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        // A character cut off at the end of the text yields the bytes that are left.
        if (i + len > text.size()) len = text.size() - i;
        out.emplace_back(text.substr(i, len));
        i += len;
    }
    return out;
}

plat::TexturePtr SuvexUiIndexWeek::DaySprite(std::string_view piece) {
    SuvexResources* resources = SuvexUiLinks::Resources();
    if (!resources || piece.empty()) return nullptr;
    if (plat::TexturePtr sprite = resources->GetDayNumberSprite(piece)) return sprite;
    return SuvexResources::FindByName(resources->dayNumberSpriteList, PACKED_PREFIX + AsciiName(piece));
}

void SuvexUiIndexWeek::Init() { UpdateUi(); }

void SuvexUiIndexWeek::UpdateUi() {
    SuvexData* data = SuvexUiLinks::Data();
    // Without role data the day counts as 0, so the counter reads "第1".
    const int day = data && data->role ? data->role->day : 0;
    CreateDayImg("第" + std::to_string(day + 1));
}

void SuvexUiIndexWeek::Show() { object()->SetActive(true); }

void SuvexUiIndexWeek::Hide() { object()->SetActive(false); }

void SuvexUiIndexWeek::CreateDayImg(const std::string& text) {
    for (const auto& img : imgList)
        if (img) img->object()->Destroy();
    imgList.clear();
    if (!tianImg) return;
    plat::RectTransform* tian = plat::RectTransform::Of(tianImg->object());
    const plat::Vec3 pos = tian->localPosition();
    SuvexResources* resources = SuvexUiLinks::Resources();
    if (!resources || !resources->imgObj) return;
    // The row grows leftwards, so the pieces are placed last to first. With tianImg centred at 100
    // and 40 wide the cursor starts at 80; a last digit 20 wide is placed at 70 and leaves the
    // cursor at 60.
    float cursor = pos.x - tian->width() / 2;
    const std::vector<std::string> pieces = Pieces(text);
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
        plat::Object* obj = resources->imgObj->Instantiate(object(), {0, 0, 0}, SuvexUiLinks::Assets());
        if (!obj) return;
        plat::Image* img = obj->GetComponent<plat::Image>();
        if (!img) img = obj->AddComponent<plat::Image>();
        img->SetSprite(DaySprite(*it));
        // The widths read below follow from the picture's size, so it must be set first.
        img->SetNativeSize();
        plat::RectTransform* rect = plat::RectTransform::Of(obj);
        cursor -= rect->width() / 2;
        rect->SetLocalPosition(cursor, pos.y, pos.z);
        imgList.push_back(plat::RefOf(img));
        cursor -= rect->width() / 2;
    }
}
