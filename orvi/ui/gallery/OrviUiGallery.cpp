/*
 * Ties the gallery's parts together and is the point where the rest of the UI opens, refreshes and
 * closes it. Opening a tab goes to the tab bar, whose selected tab tells the video list to build
 * its cards; the cards reach the player panel back through the list's gallery ref. Init must
 * therefore run before a tab is opened, as it sets those refs and lets the list measure its
 * layout.
 */
#include "orvi/ui/gallery/OrviUiGallery.h"

#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiErrorTip.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/OrviUiMyInfo.h"
#include "orvi/ui/gallery/OrviUiGalleryBtnBar.h"
#include "orvi/ui/gallery/OrviUiGalleryVideoList.h"
#include "orvi/ui/gallery/OrviUiGalleryVideoPlay.h"

void OrviUiGallery::Init() {
    backBtn->onClick.Set(SelfRef(), [this] { BackBtnClick(); });
    using K = OrviUiMyInfo::MyInfoItemType;
    myInfo->Init();
    myInfo->SetData(K::EQUIP, K::MONEY, K::DIAMOND);
    videoPlay->Init(object()->parent());
    videoPlay->object()->SetActive(false);
    // The bar and the list get their gallery ref here. Without it a selected tab finds no list to
    // fill and a card finds no player.
    btnBar->gallery = plat::RefOf(this);
    btnBar->Init();
    videoList->gallery = plat::RefOf(this);
    videoList->Init();
    Close();
}

void OrviUiGallery::OpenTab(int btnType) {
    // Clearing first stops the player and drops the old cards; BtnSelect then builds the new ones
    // before the gallery is made active.
    Clear();
    btnBar->BtnSelect(static_cast<OrviUiGalleryBtnBar::BtnType>(btnType));
    object()->SetActive(true);
}

void OrviUiGallery::Open() { OpenTab(static_cast<int>(OrviUiGalleryBtnBar::BtnType::HY)); }

void OrviUiGallery::OpenPhone() { OpenTab(static_cast<int>(OrviUiGalleryBtnBar::BtnType::DH)); }

void OrviUiGallery::Close() {
    Clear();
    object()->SetActive(false);
}

void OrviUiGallery::Clear() {
    videoPlay->Clear();
    videoList->Clear();
}

bool OrviUiGallery::IsOpen() const { return object()->activeSelf(); }

void OrviUiGallery::UpdateUi() {
    UpdateRoleInfo();
    videoList->UpdateUi();
}

void OrviUiGallery::UpdateRoleInfo() { myInfo->UpdateUi(); }

void OrviUiGallery::UnlockHYComplete() {
    // Only the message is shown; the cards are not refreshed here.
    if (OrviUi* ui = OrviUiLinks::Ui()) ui->TipOpen1(UNLOCK_HY_TEXT);
}

void OrviUiGallery::UnlockHYFail(int result) {
    OrviUi* ui = OrviUiLinks::Ui();
    if (ui && ui->errorTip) ui->errorTip->GalleryHYUnlockFail(result);
}

void OrviUiGallery::BuyMomeryFail(int result) {
    OrviUi* ui = OrviUiLinks::Ui();
    if (ui && ui->errorTip) ui->errorTip->GalleryBuyMomeryFail(result);
}

void OrviUiGallery::BackBtnClick() {
    OrviUiLinks::PlayBtnSound();
    if (OrviUi* ui = OrviUiLinks::Ui()) {
        ui->OpenUi(OrviUi::UI_PAGE::INDEX);
        ui->CloseUi(OrviUi::UI_PAGE::GALLERY);
    }
}
