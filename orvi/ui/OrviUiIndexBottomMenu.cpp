/*
 * Sends each button of the row to its page and lays out those the selected game uses. Init sets
 * the click handlers through Wire, hides the labelled buttons and the badges, then hands the
 * game's list to InitBtn, which shows and places them. UpdateUi sets both badges from the player
 * data, separately from the layout.
 */
#include "orvi/ui/OrviUiIndexBottomMenu.h"

#include "orvi/data/OrviData.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiLinks.h"
#include "platform/ui/RectTransform.h"
#include "shell/Kelvaro.h"
#include "shell/SoundMgr.h"

// The page travels as an int because the header does not know OrviUi, and the click casts it back.
// The screen root is looked up at click time: without one a click still plays its sound, and stops
// the music if asked, but opens nothing.
void OrviUiIndexBottomMenu::Wire(plat::Ref<plat::Button>& btn, int page, bool stopMusic) {
    if (!btn) return;
    btn->onClick.Set(SelfRef(), [page, stopMusic] {
        OrviUiLinks::PlayBtnSound();
        if (stopMusic && Kelvaro::sound) Kelvaro::sound->StopBgMusic();
        OrviUi* ui = OrviUiLinks::Ui();
        if (!ui) return;
        ui->OpenUi(static_cast<OrviUi::UI_PAGE>(page));
        ui->CloseUi(OrviUi::UI_PAGE::INDEX);
    });
}

void OrviUiIndexBottomMenu::Init() {
    using P = OrviUi::UI_PAGE;
    auto n = [](P p) { return static_cast<int>(p); };
    Wire(loveBtn, n(P::STROY_LINE), false);
    Wire(galleryBtn, n(P::GALLERY), false);
    Wire(shopBtn, n(P::SHOP), false);
    Wire(bagBtn, n(P::BAG), false);
    Wire(messageBtn, n(P::MESSAGE), true);
    Wire(barrierBtn, n(P::CHAPTER), true);
    Wire(mailBtn, n(P::MAIL), false);
    Wire(luckDrawBtn, n(P::LUCKDRAW), false);
    Wire(companyBtn, n(P::COMPANY), false);
    Wire(dailyBtn, n(P::DAILY), false);
    Wire(wardrobeBtn, n(P::WARDROBE), false);

    struct Labelled {
        plat::Ref<plat::Button>& btn;
        plat::Ref<plat::Text>& text;
        const char* label;
    };
    // loveBtn is not in this table nor in the lists below, so it keeps its own place and active
    // state.
    for (const Labelled& l :
         {Labelled{galleryBtn, galleryBtnText, "畫廊"}, Labelled{shopBtn, shopBtnText, "商城"},
          Labelled{bagBtn, bagBtnText, "背包"}, Labelled{messageBtn, messageBtnText, "通訊"},
          Labelled{barrierBtn, barrierBtnText, "關卡"}, Labelled{mailBtn, mailBtnText, "郵件"},
          Labelled{luckDrawBtn, luckDrawBtnText, "招聘"}, Labelled{companyBtn, companyBtnText, "公司"},
          Labelled{dailyBtn, dailyBtnText, "日常"}, Labelled{wardrobeBtn, wardrobeBtnText, "衣櫥"}}) {
        if (l.btn) l.btn->object()->SetActive(false);
        if (l.text) l.text->SetText(l.label);
    }
    if (messageBtnTip) messageBtnTip->object()->SetActive(false);
    if (mailBtnTip) mailBtnTip->object()->SetActive(false);

    // The order of a list is the order on screen, from left to right. With neither game selected
    // the labelled buttons stay hidden.
    std::vector<plat::Button*> list;
    if (OrviUiLinks::IsOrviGame())
        list = {companyBtn.get(), barrierBtn.get(), luckDrawBtn.get(), messageBtn.get(),
                galleryBtn.get(), bagBtn.get(),     shopBtn.get(),     mailBtn.get()};
    else if (OrviUiLinks::IsSuvexGame())
        list = {dailyBtn.get(), messageBtn.get(),  galleryBtn.get(), bagBtn.get(),
                shopBtn.get(),  wardrobeBtn.get(), mailBtn.get()};
    else
        return;
    InitBtn(list);
}

// With a first button 100 wide, the second lands at x = -362 + 50 + 50 = -262.
void OrviUiIndexBottomMenu::InitBtn(const std::vector<plat::Button*>& list) {
    float x = BTN_START_POS.x;
    for (plat::Button* btn : list) {
        // A button the template lacks takes no place.
        if (!btn) continue;
        btn->object()->SetActive(true);
        auto* rect = plat::RectTransform::Of(btn->object());
        rect->SetLocalPosition({x, BTN_START_POS.y, BTN_START_POS.z});
        x += rect->width() / 2 + BTN_SPACE_X;
    }
}

// Missing data counts as no chat and no mail, so a badge is then hidden instead of keeping its
// last state.
void OrviUiIndexBottomMenu::UpdateUi() {
    OrviData* data = OrviUiLinks::Data();
    const OrviDataMessage* message = data ? data->message.get() : nullptr;
    bool running = message && (message->IsRuningPhone() || message->IsRuningWeiXin());
    if (messageBtnTip) messageBtnTip->object()->SetActive(running);
    bool newMail = data && data->mail && data->mail->IsHaveNewMail();
    if (mailBtnTip) mailBtnTip->object()->SetActive(newMail);
}
