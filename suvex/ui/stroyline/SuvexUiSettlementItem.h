#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// One row of the settlement popup: an attribute's icon and signed amount.
class SuvexUiSettlementItem : public plat::Component {
public:
    plat::Ref<plat::Text> text;
    plat::Ref<plat::Image> img;

    void Init();
    void Show() { object()->SetActive(true); }
    void Hide() { object()->SetActive(false); }
    bool IsShow() const { return object()->activeSelf(); }

    void Money(int value) { Set("金币", value); }
    void Health(int value) { Set("精力", value); }
    void Charm(int value) { Set("魅力", value); }
    void Heart(int value) { Set("心情男", value); }
    void GirlHeart(int value) { Set("心情女", value); }
    void Hot(int value) { Set("活力", value); }
    void Favor(int value) { Set("好感度", value); }
    void Talent(int value) { Set("修养", value); }
    void Power(int value) { Set("体力", value); }

    // "+" before a positive amount, its own sign on a negative one, "" for 0.
    static std::string CheckText(int value);

private:
    void Set(const char* icon, int value);
};
