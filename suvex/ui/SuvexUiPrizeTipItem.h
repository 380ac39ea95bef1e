#pragma once

#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "suvex/ui/store/SuvexUiEquipItem.h"

// One reward tip: an attribute icon (or an item picture) and the signed
// amount in digit pictures, centred, rising a fixed step a frame until it
// has risen DISTANCE units.
class SuvexUiPrizeTipItem : public plat::Component {
public:
    static constexpr float START_OFFSET = 10;
    static constexpr float DISTANCE = 100;
    static constexpr float SPEED = 3;

    plat::Ref<plat::Image> img;
    // The item widget of item tips, shown instead of the icon.
    plat::Ref<SuvexUiEquipItem> equipItem;
    bool isDel = false;
    float tipZ = 0;
    float moveWidth = 0;
    std::vector<plat::Ref<plat::Image>> numberList;
    float targetY = 0;

    void Init(float tipZ);
    void Run(float time);
    bool IsDel() const { return isDel; }
    void InitImg(const std::string& iconName, int number);
    // Digit pictures of the signed number from startX on; none for 0.
    void CheckNumber(int number, float startX, float startOffset);
    // Shifts the row left by half its width.
    void MoveX();
    void Equip(int itemId, int count);

    void Money(int amount) { InitImg("金币", amount); }
    void Diamond(int amount) { InitImg("水晶", amount); }
    void Heart(int amount) { InitImg("心情男", amount); }
    void GirlHeart(int amount) { InitImg("心情女", amount); }
    void Power(int amount) { InitImg("体力", amount); }
    void Health(int amount) { InitImg("精力", amount); }
    void Charm(int amount) { InitImg("魅力", amount); }
    void Favor(int amount) { InitImg("好感度", amount); }
    void Hot(int amount) { InitImg("活力", amount); }
    void Talent(int amount) { InitImg("修养", amount); }
};
