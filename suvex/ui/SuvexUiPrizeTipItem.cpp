/*
 * Lays out one reward tip as a row of pictures and moves it upward until it is done. Init must run
 * first, as it resets the row width and sets the height to reach. InitImg or Equip then places the
 * leading picture, has CheckNumber append the digits, and lets MoveX shift the row by half of the
 * width collected in moveWidth. A tip is filled once, because a second filling would add its
 * digits to those already in numberList.
 */
#include "suvex/ui/SuvexUiPrizeTipItem.h"

#include <string>

#include "platform/template/AssetResolver.h"
#include "platform/template/Template.h"
#include "platform/ui/RectTransform.h"
#include "suvex/core/SuvexResources.h"
#include "suvex/ui/SuvexUiLinks.h"

namespace {

// The resources' figure named by the character; else the client's own
// (an asset name cannot hold "+").
plat::TexturePtr DigitSprite(const SuvexResources& resources, char c) {
    // A picture listed in the resources wins. Otherwise '7' looks for "suvex_ui_prize_num_7" and
    // '+' for "suvex_ui_prize_num_plus".
    if (plat::TexturePtr listed = resources.GetPrizeNumberSprite(std::string(1, c))) return listed;
    const plat::AssetResolver* assets = SuvexUiLinks::Assets();
    if (!assets) return nullptr;
    const std::string name = c == '+' ? "plus" : c == '-' ? "minus" : std::string(1, c);
    return assets->FindTexture("suvex_ui_prize_num_" + name);
}

}  // namespace

void SuvexUiPrizeTipItem::Init(float z) {
    if (equipItem) {
        equipItem->Init();
        equipItem->object()->SetActive(false);
    }
    isDel = false;
    moveWidth = 0;
    tipZ = z;
    // A tip created at y 20 gets the target 120.
    targetY = plat::RectTransform::Of(object())->localPosition().y + DISTANCE;
}

// The step is per call and does not depend on time. From y 0 with target 100, the 34th call
// reaches 102 and the 35th sets isDel.
void SuvexUiPrizeTipItem::Run(float time) {
    (void)time;
    plat::RectTransform* rect = plat::RectTransform::Of(object());
    const float y = rect->localPosition().y;
    if (y < targetY)
        rect->SetLocalY(y + SPEED);
    else
        isDel = true;
}

void SuvexUiPrizeTipItem::InitImg(const std::string& iconName, int number) {
    if (!img) return;
    img->SetSprite(SuvexUiLinks::EventDescIcon(iconName));
    // The width read below depends on this, so the size is set first.
    img->SetNativeSize();
    // Without its picture the icon stays hidden rather than blank.
    img->object()->SetActive(img->sprite() != nullptr);
    plat::RectTransform* rect = plat::RectTransform::Of(img->object());
    const float width = rect->width();
    // An icon at x 0 that is 40 wide makes moveWidth 50, and the digits start at 0 + 10 + 20 = 30.
    moveWidth += width + START_OFFSET;
    const float startOffset = rect->localPosition().x + START_OFFSET;
    CheckNumber(number, startOffset + width / 2, startOffset);
    MoveX();
}

void SuvexUiPrizeTipItem::CheckNumber(int number, float startX, float startOffset) {
    (void)startOffset;
    SuvexResources* resources = SuvexUiLinks::Resources();
    if (number == 0 || !resources || !resources->imgObj) return;
    // A negative number brings its own minus, so just the plus is added: 25 becomes "+25" and -5
    // stays "-5".
    std::string text = std::to_string(number);
    if (number > 0) text.insert(text.begin(), '+');
    for (char c : text) {
        plat::Object* obj = resources->imgObj->Instantiate(object(), {0, 0, 0}, SuvexUiLinks::Assets());
        if (!obj) return;
        plat::Image* digit = obj->GetComponent<plat::Image>();
        if (!digit) digit = obj->AddComponent<plat::Image>();
        digit->SetSprite(DigitSprite(*resources, c));
        digit->SetNativeSize();
        numberList.push_back(plat::RefOf(digit));
        plat::RectTransform* rect = plat::RectTransform::Of(obj);
        const float width = rect->width();
        moveWidth += width;
        // startX is the digit's left edge while the position is its middle. Two digits 20 wide
        // starting at 30 land at 40 and 60.
        rect->SetLocalPosition(startX + width / 2, 0, tipZ);
        startX += width;
    }
}

void SuvexUiPrizeTipItem::MoveX() {
    const float shift = moveWidth / 2;
    auto move = [shift](plat::Object* obj) {
        plat::RectTransform* rect = plat::RectTransform::Of(obj);
        plat::Vec3 p = rect->localPosition();
        rect->SetLocalPosition(p.x - shift, p.y, p.z);
    };
    if (img) move(img->object());
    for (const auto& digit : numberList)
        if (digit) move(digit->object());
}

void SuvexUiPrizeTipItem::Equip(int itemId, int count) {
    img->object()->SetActive(false);
    if (!equipItem) return;
    equipItem->object()->SetActive(true);
    SuvexDataEquipItem item;
    item.ID = itemId;
    item.count = count;
    equipItem->SetData(item);
    const float startOffset = plat::RectTransform::Of(equipItem->object())->localPosition().x + START_OFFSET;
    // With the widget at x 0 and 60 wide, the digits start at 10 + 30 = 40.
    CheckNumber(count, startOffset + equipItem->GetWidth() / 2, startOffset);
    MoveX();
}
