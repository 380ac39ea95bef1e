/*
 * Shows the details of one equipment beside the slot that was pressed. The page calls Open, which
 * clears and activates the tip, and then SetData, which fills in whatever the config tables
 * provide; fields without data keep their cleared state. ID doubles as the record of what is
 * shown, which the page compares to decide whether a press closes the tip. ExpFill and PercentText
 * turn level and experience into the bar and its text.
 */
#include "orvi/ui/company/OrviUiCompanyCharacterInfoEquipTip.h"

#include <cmath>

#include "orvi/config/ConfigOrvi.h"
#include "orvi/ui/OrviUiIcons.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/draw/OrviUiLuckDraw.h"
#include "platform/ui/RectTransform.h"

namespace {

void SetText(const plat::Ref<plat::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void HideAll(const std::vector<plat::Ref<plat::Image>>& list) {
    for (const auto& img : list)
        if (img) img->object()->SetActive(false);
}

// Fills icons from the front. Surplus labels are dropped, and icons without a label stay as they
// are, hidden if Clear ran before.
void FillLabels(const std::vector<plat::Ref<plat::Image>>& list, const std::vector<int>& labels) {
    for (size_t k = 0; k < list.size() && k < labels.size(); ++k) {
        if (!list[k]) continue;
        list[k]->SetSprite(OrviUiIcons::GetLabel(labels[k]));
        list[k]->object()->SetActive(true);
    }
}

}  // namespace

void OrviUiCompanyCharacterInfoEquipTip::Init() {
    tipBtn->onClick.Set(SelfRef(), [this] { TipBtnClick(); });
    Close();
}

void OrviUiCompanyCharacterInfoEquipTip::Open() {
    Clear();
    object()->SetActive(true);
}

void OrviUiCompanyCharacterInfoEquipTip::Close() {
    Clear();
    object()->SetActive(false);
}

bool OrviUiCompanyCharacterInfoEquipTip::IsOpen() const { return object()->activeSelf(); }

// The texts may be unset, but expBar and icon are used directly and must be assigned before Init,
// which gets here through Close.
void OrviUiCompanyCharacterInfoEquipTip::Clear() {
    ID = 0;
    SetText(nameText, "");
    SetText(valueText, "");
    SetText(descText, "");
    SetText(expText, "");
    expBar->SetFillAmount(0);
    icon->object()->SetActive(false);
    HideAll(currentLabelIconList);
    HideAll(nextLabelIconList);
}

std::string OrviUiCompanyCharacterInfoEquipTip::PercentText(float fill) {
    // Written as a negated comparison so that NaN also becomes 0.
    if (!(fill > 0)) fill = 0;
    if (fill >= 1) return "100%";
    // Rounds down, so 0.756 gives "75%" and 0.999 gives "99%"; "100%" is kept for a full bar.
    return std::to_string(static_cast<int>(std::floor(fill * 100))) + "%";
}

// On false, fill is not written. At level 1 with exp 30 and a totalNumber of 40 the fill is 0.75,
// which PercentText shows as "75%".
bool OrviUiCompanyCharacterInfoEquipTip::ExpFill(const ConfigOrvi& config, int level, int exp, float* fill) {
    if (level <= 0) return false;
    const auto* row = config.GetEquipLevel(level);
    if (!row) return false;
    float ratio = 0;
    if (level == 1) {
        // A totalNumber of 0 or less reads as a full bar and avoids the division.
        ratio = row->totalNumber > 0 ? static_cast<float>(exp) / static_cast<float>(row->totalNumber) : 1.0f;
    } else {
        // Without the row below the progress cannot be told: none is shown.
        const auto* below = config.GetEquipLevel(level - 1);
        if (!below) return false;
        ratio = row->totalNumber > 0
                    ? static_cast<float>(exp - below->totalNumber) / static_cast<float>(row->totalNumber)
                    : 1.0f;
    }
    if (!(ratio > 0)) ratio = 0;
    *fill = ratio < 1 ? ratio : 1;
    return true;
}

void OrviUiCompanyCharacterInfoEquipTip::SetData(int equipID, int level, int exp, plat::Vec3 pos) {
    ID = equipID;
    // The slot's local position is taken over unconverted, so both objects need parents with
    // matching coordinates.
    if (auto* rect = plat::RectTransform::Of(object())) rect->SetLocalPosition(pos);
    const ConfigOrvi* config = OrviUiLinks::Config();
    if (!config) return;
    if (const auto* row = config->GetGirlEquip(equipID)) {
        SetText(nameText, row->name);
        SetText(descText, row->des);
        icon->SetTexture(OrviUiLuckDraw::IconTexture(row->icon));
        icon->SetNativeSize();
        icon->object()->SetActive(true);
        for (const auto& step : row->levelUpList) {
            if (step.level != level) continue;
            // One stat is shown: the first positive one in the order acting, talent, exert. With
            // none positive the text is left alone.
            if (step.acting > 0)
                SetText(valueText, "才艺值:" + std::to_string(step.acting));
            else if (step.talent > 0)
                SetText(valueText, "演艺值:" + std::to_string(step.talent));
            else if (step.exert > 0)
                SetText(valueText, "临场发挥:" + std::to_string(step.exert));
            break;
        }
        for (const auto& label : row->labelList) {
            // Two separate tests, as each list row belongs to one level: at level 2, rows of level
            // 2 fill the current icons and rows of level 3 the next ones.
            if (label.level == level) FillLabels(currentLabelIconList, label.labelIDList);
            if (label.level == level + 1) FillLabels(nextLabelIconList, label.labelIDList);
        }
    }
    float fill = 0;
    // Without a usable level row the bar and percentage stay as Open left them, empty.
    if (!ExpFill(*config, level, exp, &fill)) return;
    expBar->SetFillAmount(fill);
    SetText(expText, PercentText(fill));
}

void OrviUiCompanyCharacterInfoEquipTip::TipBtnClick() { Close(); }
