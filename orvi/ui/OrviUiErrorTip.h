#pragma once

#include "platform/core/Object.h"

// Turns a refused request's result code into the tip the player sees: the
// action's prefix followed by the code's reason, or by the code itself. A
// shortage opens a jump tip to where the missing thing is got.
class OrviUiErrorTip : public plat::Component {
public:
    void Init() {}
    void Clear() {}
    void Run(float time) { (void)time; }
    void UpdateUi() {}
    void Close() {}

    void StartStroyFail(int result);
    void ChapterFinishFail(int result);
    void CompanyWardrobeBuyFail(int result);
    void StartDailyFail(int result);
    void EndDailyFail(int result);
    void ShopBuyFail(int result);
    void EquipUseFail(int result);
    void CharacterLevelUpFail(int result);
    void LuckDrawFail(int result);
    void GalleryHYUnlockFail(int result);
    void GalleryBuyMomeryFail(int result);
    void RenameFail(int result);
    void RankFavorFail(int result);
    void InvitationFail(int result);
    void InvitationUnlockChotherFail(int result);
    void InvitationLabelFail(int result);
    void MoonCardGetEquipFail(int result);
};
