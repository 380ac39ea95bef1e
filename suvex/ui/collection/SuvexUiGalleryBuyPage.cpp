/*
 * Asks before buying: Show keeps the video's id, and OkBtnClick sends that id with the purchase
 * command.
 */
#include "suvex/ui/collection/SuvexUiGalleryBuyPage.h"

#include "suvex/core/CommandSuvex.h"
#include "suvex/ui/SuvexUiLinks.h"

void SuvexUiGalleryBuyPage::Init() {
    tipText->SetText("");
    okBtn->onClick.Set(SelfRef(), [this] { OkBtnClick(); });
    cancelBtn->onClick.Set(SelfRef(), [this] { CancelBtnClick(); });
    momeryID = 0;
    Hide();
}

void SuvexUiGalleryBuyPage::Show(int id, const std::string& tip) {
    momeryID = id;
    tipText->SetText(tip);
    object()->SetActive(true);
}

void SuvexUiGalleryBuyPage::Hide() { object()->SetActive(false); }

void SuvexUiGalleryBuyPage::OkBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    // The page closes right after the request goes out, without waiting for a result; with no
    // command object it just closes.
    if (CommandSuvex* command = SuvexUiLinks::Command()) command->BuyMomeryVideo(momeryID);
    Hide();
}

void SuvexUiGalleryBuyPage::CancelBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    Hide();
}
