/*
 * Fills one mailbox row from a copied mail and turns presses into a selection or an opened read
 * page. Init has to run first, as it wires the buttons and hides both icons; SetData then stores
 * the copy and calls UpdateUi, which can also run alone to refresh the mark. The mark does not
 * come from the copy: the shared mail data is asked for the state by ID at each refresh.
 */
#include "orvi/ui/mail/OrviUiMailListItem.h"

#include "orvi/data/OrviData.h"
#include "orvi/data/OrviDataMailDef.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/mail/OrviUiMail.h"
#include "orvi/ui/mail/OrviUiMailReadPage.h"
#include "platform/ui/RectTransform.h"

namespace {

// Without game data or mail data a mail counts as new.
int8_t StateOf(int id) {
    OrviData* data = OrviUiLinks::Data();
    return data && data->mail ? data->mail->GetMailState(id) : OrviDataMailDef::STATE_NEW;
}

}  // namespace

void OrviUiMailListItem::Init() {
    auto self = SelfRef();
    itemBtn->onClick.Set(self, [this] { ItemBtnClick(); });
    selectBtn->onClick.Set(self, [this] { SelectBtnClick(); });
    titleText->SetText("");
    readIcon->object()->SetActive(false);
    selectIcon->object()->SetActive(false);
    isSelect = false;
}

void OrviUiMailListItem::SetData(const OrviDataMailItem& data) {
    mailData = data;
    titleText->SetText(data.title);
    UpdateUi();
}

void OrviUiMailListItem::UpdateUi() {
    if (!mailData) {
        titleText->SetText("");
        readIcon->object()->SetActive(false);
        return;
    }
    const int8_t state = StateOf(mailData->ID);
    // A state outside these three values leaves the icon as it was.
    if (state == OrviDataMailDef::STATE_NEW) {
        readIcon->object()->SetActive(false);
    } else if (state == OrviDataMailDef::STATE_READ || state == OrviDataMailDef::STATE_GET) {
        // The sprite is optional: without it the background stays, but the icon still shows.
        if (bgImg && readSprite) bgImg->SetSprite(readSprite);
        readIcon->object()->SetActive(true);
    }
}

float OrviUiMailListItem::GetWidth() const {
    plat::RectTransform* rect = bgImg ? plat::RectTransform::Of(bgImg->object()) : nullptr;
    return rect ? rect->width() : 0;
}

float OrviUiMailListItem::GetHeight() const {
    plat::RectTransform* rect = bgImg ? plat::RectTransform::Of(bgImg->object()) : nullptr;
    return rect ? rect->height() : 0;
}

void OrviUiMailListItem::SelectBtnClick() {
    isSelect = !isSelect;
    selectIcon->object()->SetActive(isSelect);
}

void OrviUiMailListItem::ItemBtnClick() {
    OrviUiLinks::PlayBtnSound();
    if (!mailData || !mail || !mail->readPage) return;
    // The page must be showing before SetData asks for the body, because ReadMailComplete drops a
    // body that reaches a hidden page.
    mail->readPage->Open();
    mail->readPage->SetData(&*mailData);
}
