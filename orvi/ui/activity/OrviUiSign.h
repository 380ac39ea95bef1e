#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class OrviUiSignItem;

// The daily sign-in pop-up of the home screen: one week of day cells at a
// time, the days received marked, paging between the weeks that have
// rewards. The server counts the days; the pop-up only asks to sign.
class OrviUiSign : public plat::Component {
public:
    static constexpr int WEEK_DAY = 7;

    plat::TexturePtr orviRoleSprite, suvexRoleSprite;
    plat::Ref<plat::Image> roleIcon;
    plat::Ref<plat::Button> closeBtn;
    plat::Ref<plat::Button> leftBtn;
    plat::Ref<plat::Button> rightBtn;
    plat::Ref<plat::Text> weekText;
    std::vector<plat::Ref<OrviUiSignItem>> itemList;
    int32_t currentWeek = 0;

    void Init();
    void Run(float time) { (void)time; }
    // On the player's current week.
    void Open();
    void Close();
    void Clear() { currentWeek = 0; }
    void UpdateUi();
    void LeftBtnClick();
    void RightBtnClick();
    bool IsOpen() const { return object()->activeSelf(); }

    // The week Open shows for d signed days and today's state t, given
    // whether the week after the d-th day's has rows.
    static int ChooseWeek(int signedDays, int signType, bool nextWeekHasRows);

private:
    static bool HasRows(int week);
};
