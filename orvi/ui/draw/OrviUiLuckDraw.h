#pragma once

#include <string>
#include <vector>

#include "net/protocol/QuonGamePexoDLL.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class OrviUiLuckDrawEquipOnePage;
class OrviUiLuckDrawEquipTenPage;
class OrviUiLuckDrawGirlOnePage;
class OrviUiLuckDrawGirlTenPage;
class OrviUiMyInfo;
class OrviUiRulePage;

// The recruitment page: character and equipment draws of one or ten, paid
// in diamonds at the base row's prices. The server picks the results; the
// page shows the reply on one of its four result pages and keeps nothing.
class OrviUiLuckDraw : public plat::Component {
public:
    using Results = std::vector<QuonGamePexoDLL::RewardItem>;

    plat::TexturePtr pieceIconSprite;
    plat::TexturePtr moneyIconSprite;
    plat::TexturePtr frameS, frameA, frameB, frameC;
    plat::TexturePtr pieceIconS, pieceIconA, pieceIconB, pieceIconC;
    plat::Ref<plat::Button> backBtn;
    plat::Ref<plat::Button> helpBtn;
    plat::Ref<plat::Button> girlTenBtn;
    plat::Ref<plat::Button> girlOneBtn;
    plat::Ref<plat::Button> equipTenBtn;
    plat::Ref<plat::Button> equipOneBtn;
    plat::Ref<plat::Text> girlOnePriceText;
    plat::Ref<plat::Text> girlTenPriceText;
    plat::Ref<plat::Text> equipOnePriceText;
    plat::Ref<plat::Text> equipTenPriceText;
    plat::Ref<OrviUiMyInfo> myInfo;
    plat::Ref<OrviUiLuckDrawGirlTenPage> girlTenPage;
    plat::Ref<OrviUiLuckDrawGirlOnePage> girlOnePage;
    plat::Ref<OrviUiLuckDrawEquipTenPage> equipTenPage;
    plat::Ref<OrviUiLuckDrawEquipOnePage> equipOnePage;
    plat::Ref<OrviUiRulePage> rulePage;

    void Init();
    void Open();
    void Close();
    void Clear();
    void Run(float time) { (void)time; }
    void UpdateUi();
    void UpdateRoleInfo() { UpdateUi(); }

    void LuckdrawGirlComplete(int count, const Results& results);
    void LuckdrawEquipComplete(int count, const Results& results);
    void LuckdrawFail(int result);

    void BackBtnClick();
    void HelpBtnClick();
    void GirlOneBtnClick();
    void GirlTenBtnClick();
    void EquipOneBtnClick();
    void EquipTenBtnClick();

    // The draw page above a result cell, or null.
    static OrviUiLuckDraw* Of(const plat::Object* object);
    // A picture of the icon bundle by name; a missing one is logged once.
    static plat::TexturePtr IconTexture(const std::string& name);
    // The frame and piece badge of a character quality (1 S to 4 C); null
    // for any other quality.
    plat::TexturePtr FrameOf(int quality) const;
    plat::TexturePtr PieceIconOf(int quality) const;
    // "x" and the number, as every price and count of the page shows it.
    static std::string Times(int value) {
        std::string out = "x";
        out += std::to_string(value);
        return out;
    }
};
