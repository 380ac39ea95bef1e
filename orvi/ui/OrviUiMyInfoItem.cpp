/*
 * Shows one amount of the player's and, on '+', leads to where more is got. SetData picks the kind
 * and its picture, then UpdateUi reads the matching value from the player data. itemType ties them
 * together: the value shown and the target of the click both follow from it. Init must run before
 * SetData, as it resets the kind to NULL_.
 */
#include "orvi/ui/OrviUiMyInfoItem.h"

#include <string>

#include "orvi/config/ConfigOrvi.h"
#include "orvi/data/OrviData.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiIcons.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/OrviUiTip.h"

namespace {

// Each name is both the key of the picture and the text shown in its place, so changing one
// affects both. A null result marks a kind that cannot be displayed.
const char* IconName(OrviUiMyInfo::MyInfoItemType kind) {
    using T = OrviUiMyInfo::MyInfoItemType;
    switch (kind) {
        case T::DIAMOND:
            return "钻石";
        case T::MONEY:
            return "金币";
        case T::POWER:
            return "体力";
        case T::EQUIP:
            return "花花";
        case T::PIECE:
            return "万能";
        case T::FAVOR:
            return "好感度";
        default:
            return nullptr;
    }
}

// CloseAll comes first so that the page being opened is not among those it closes.
void JumpTo(OrviUi::UI_PAGE page) {
    if (OrviUi* ui = OrviUiLinks::Ui()) {
        ui->CloseAll();
        ui->OpenUi(page);
    }
}

}  // namespace

void OrviUiMyInfoItem::Init() {
    addBtn->onClick.Set(SelfRef(), [this] { AddBtnClick(); });
    valText->SetText("0");
    itemType = MyInfoItemType::NULL_;
}

// A kind without a name matches neither branch: the counter keeps its earlier kind and only
// refreshes its value.
void OrviUiMyInfoItem::SetData(MyInfoItemType kind) {
    if (kind == MyInfoItemType::NULL_) {
        itemType = kind;
        object()->SetActive(false);
    } else if (const char* name = IconName(kind)) {
        itemType = kind;
        // A picture the content lacks gives its place to the kind's name.
        plat::TexturePtr picture = OrviUiIcons::GetIcon(name);
        if (icon) {
            icon->SetSprite(picture);
            if (picture) icon->SetNativeSize();
            icon->object()->SetActive(picture != nullptr);
        }
        if (nameText) {
            nameText->SetText(picture ? "" : name);
            nameText->object()->SetActive(picture == nullptr);
        }
        // Set both ways, so a counter that changes from EQUIP to another kind gets its '+' back.
        addBtn->object()->SetActive(kind != MyInfoItemType::EQUIP);
        object()->SetActive(true);
    }
    UpdateUi();
}

void OrviUiMyInfoItem::UpdateUi() {
    OrviData* data = OrviUiLinks::Data();
    // Without player data the text keeps its last value, whereas a missing role, bag or base row
    // below gives 0.
    if (!data || !valText) return;
    const ConfigOrvi* config = OrviUiLinks::Config();
    const ConfigOrvi::D::OrviBase* base = config ? config->GetBase() : nullptr;
    const OrviDataRole* role = data->role.get();
    // The flower and piece counters are bag items whose IDs come from the base row, so they need
    // the tables as well as the bag.
    auto bagCount = [&](int id) { return data->bag ? data->bag->GetItemCount(id) : 0; };
    int value = 0;
    switch (itemType) {
        case MyInfoItemType::DIAMOND:
            value = role ? role->diamond : 0;
            break;
        case MyInfoItemType::MONEY:
            value = role ? role->money : 0;
            break;
        case MyInfoItemType::POWER:
            value = role ? role->power : 0;
            break;
        case MyInfoItemType::EQUIP:
            value = base ? bagCount(base->flowerItemID) : 0;
            break;
        case MyInfoItemType::PIECE:
            value = base ? bagCount(base->pieceID) : 0;
            break;
        case MyInfoItemType::FAVOR:
            value = role ? role->favor : 0;
            break;
        default:
            // The NULL_ kind has no value to show, so the text is left as it was.
            return;
    }
    valText->SetText(std::to_string(value));
}

void OrviUiMyInfoItem::AddBtnClick() {
    OrviUiLinks::PlayBtnSound();
    switch (itemType) {
        case MyInfoItemType::DIAMOND:
            JumpTo(OrviUi::UI_PAGE::SHOP_RMB);
            break;
        case MyInfoItemType::MONEY:
            JumpTo(OrviUi::UI_PAGE::SHOP_MONEY);
            break;
        case MyInfoItemType::POWER:
            // Stamina is bought in a pop-up of the tip, so unlike the other kinds this closes no
            // page.
            if (OrviUi* ui = OrviUiLinks::Ui())
                if (ui->tip && ui->tip->buyPower) ui->tip->buyPower->Open();
            break;
        case MyInfoItemType::EQUIP:
            JumpTo(OrviUi::UI_PAGE::SHOP_EQUIP);
            break;
        case MyInfoItemType::PIECE:
            JumpTo(OrviUi::UI_PAGE::LUCKDRAW);
            break;
        default:
            break;
    }
}
