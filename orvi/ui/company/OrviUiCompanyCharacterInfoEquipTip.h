#pragma once

#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

class ConfigOrvi;

// The detail tip of one equipment: name, description, the stat it gives at
// its level, the labels of this level and of the next, and the progress
// toward the next level.
class OrviUiCompanyCharacterInfoEquipTip : public plat::Component {
public:
    plat::Ref<plat::Button> tipBtn;
    plat::Ref<plat::RawImage> icon;
    plat::Ref<plat::Text> nameText;
    plat::Ref<plat::Text> valueText;
    plat::Ref<plat::Text> descText;
    plat::Ref<plat::Text> expText;
    plat::Ref<plat::Image> expBar;
    std::vector<plat::Ref<plat::Image>> currentLabelIconList;
    std::vector<plat::Ref<plat::Image>> nextLabelIconList;
    int ID = 0;

    void Init();
    void Open();
    void Close();
    void Clear();
    bool IsOpen() const;
    int GetID() const { return ID; }
    void SetData(int equipID, int level, int exp, plat::Vec3 pos);
    void TipBtnClick();

    // The progress text of a fill: its whole percent, "100%" when full; a
    // fill outside 0..1 counts as its nearer end.
    static std::string PercentText(float fill);
    // The fill toward the next level of an equipment at `level` with `exp`
    // (0..1); false when the level table cannot tell.
    static bool ExpFill(const ConfigOrvi& config, int level, int exp, float* fill);
};
