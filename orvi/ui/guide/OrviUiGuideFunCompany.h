/*
 * Declares the company screen's targets in two groups: methods taking Params put a target on the
 * overlay, and the Click methods run when the player presses it. RunTarget is the single way in
 * from the base class.
 */
#pragma once

#include "orvi/ui/guide/OrviUiGuideFunBase.h"

class OrviUiCard;

// Tutorial targets of the company screen: the heroine panel, her wardrobe,
// the roster, the character page and the character's skins.
class OrviUiGuideFunCompany : public OrviUiGuideFunBase {
protected:
    bool RunTarget(const std::string& key, const Params& params) override;

private:
    void BackBtn(const Params& params);
    void FlowerBtn(const Params& params);
    void AddText(const Params& params);
    void WardrobeBtn(const Params& params);
    void WardrobeBackBtn(const Params& params);
    void GirlBtn(const Params& params);
    // Builds its own card copy instead of using Clickable.
    void FirstCard(const Params& params);
    // Ignores its parameters.
    void CharacterValueText(const Params& params);
    void CharacterLabel(const Params& params);
    void CharacterEquip(const Params& params);
    void CharacterChangeBtn(const Params& params);
    void CharacterWardrobeCloseBtn(const Params& params);
    void CharacterInfoBackBtn(const Params& params);
    void BackBtnClick();
    void WardrobeBtnClick();
    void WardrobeBackBtnClick();
    void GirlBtnClick();
    // Takes the overlay's copy of the card, not the roster's own.
    void FirstCardClick(OrviUiCard* card);
    void CharacterChangeBtnClick();
    void CharacterWardrobeCloseBtnClick();
    void CharacterInfoBackBtnClick();
};
