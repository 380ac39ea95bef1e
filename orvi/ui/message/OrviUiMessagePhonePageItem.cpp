/*
 * Shows one recorded call and starts its video when tapped. SetData stores the ids and state and
 * looks up the title and video name in the config; ItemBtnClick works from those stored values.
 */
#include "orvi/ui/message/OrviUiMessagePhonePageItem.h"

#include "orvi/config/ConfigOrvi.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/message/OrviUiMessage.h"
#include "orvi/ui/message/OrviUiMessageVideo.h"
#include "platform/ui/RectTransform.h"

void OrviUiMessagePhonePageItem::Init() {
    itemBtn->onClick.Set(SelfRef(), [this] { ItemBtnClick(); });
    if (titleText) titleText->SetText("");
    tipImg->object()->SetActive(false);
}

void OrviUiMessagePhonePageItem::SetData(int girl, int event, int stroy, int callState) {
    girlID = girl;
    eventID = event;
    stroyID = stroy;
    // Done before the config test, so the dot is right even when no title or video can be looked
    // up.
    SetState(callState);
    const ConfigOrvi* config = OrviUiLinks::Config();
    if (!config) return;
    if (const auto* row = config->GetEvent(eventID); row && titleText) titleText->SetText(row->tile);
    const auto steps = config->GetStroyInfo(std::to_string(stroyID));
    // The first step's video stands for the whole call; without steps videoName keeps its value.
    if (steps && !steps->empty()) videoName = steps->front().video;
}

void OrviUiMessagePhonePageItem::SetState(int callState) {
    state = callState;
    // Only state 0 shows the dot, so a later SetState with another value removes it.
    tipImg->object()->SetActive(state == 0);
}

void OrviUiMessagePhonePageItem::ItemBtnClick() {
    const ConfigOrvi* config = OrviUiLinks::Config();
    const auto* base = config ? config->GetBase() : nullptr;
    // Without a config the heroine cannot be recognised, and her call goes to the video player
    // like the others.
    if (base && base->heroineID == girlID) {
        // The heroine's calls are watched in the gallery.
        if (OrviUi* ui = OrviUiLinks::Ui()) {
            ui->OpenUi(OrviUi::UI_PAGE::GALLERY_PHONE);
            ui->CloseUi(OrviUi::UI_PAGE::MESSAGE);
        }
        return;
    }
    OrviUiMessage* message = OrviUiMessage::Current();
    if (message && message->video) message->video->PlayVideo(videoName, girlID, eventID, stroyID, state);
}

float OrviUiMessagePhonePageItem::GetWidth() const {
    return itemImg ? plat::RectTransform::Of(itemImg->object())->width() : 0;
}

float OrviUiMessagePhonePageItem::GetHeight() const {
    return itemImg ? plat::RectTransform::Of(itemImg->object())->height() : 0;
}
