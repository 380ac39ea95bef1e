/*
 * Plays the click sound, then passes the button's answer and next id to the WeChat chat view.
 */
#include "suvex/ui/chat/SuvexUiWeiXinSelectBtn.h"

#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/chat/SuvexUiWeiXinChat.h"

void SuvexUiWeiXinSelectBtn::BtnClick() {
    SuvexUiLinks::PlayBtnSound();
    if (!hasDialogueData) return;
    if (auto* view = dynamic_cast<SuvexUiWeiXinChat*>(chat.get())) view->SelectBtnClick(dialogueData, nextID);
}
