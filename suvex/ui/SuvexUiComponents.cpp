#include "suvex/ui/SuvexUiComponents.h"

#include "platform/template/ComponentRegistry.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiPrizeTipItem.h"
#include "suvex/ui/story/SuvexUiLoadingPage.h"
#include "suvex/ui/story/SuvexUiLoadingWardrobePage.h"
#include "suvex/ui/story/SuvexUiStroy.h"
#include "suvex/ui/story/SuvexUiStroyDialogue.h"
#include "suvex/ui/story/SuvexUiStroyDialogueBtn.h"

void RegisterSuvexUiComponents(plat::ComponentRegistry& registry) {
    if (!registry.Find("SuvexUi")) registry.Register<SuvexUi>("SuvexUi");
    if (!registry.Find("SuvexUiPrizeTipItem"))
        registry.Register<SuvexUiPrizeTipItem>("SuvexUiPrizeTipItem")
            .Field("img", &SuvexUiPrizeTipItem::img)
            .Field("equipItem", &SuvexUiPrizeTipItem::equipItem);

    // The story screen and the download pages.
    if (!registry.Find("SuvexUiStroy"))
        registry.Register<SuvexUiStroy>("SuvexUiStroy")
            .Field("dialogue", &SuvexUiStroy::dialogue)
            .Field("bgImg", &SuvexUiStroy::bgImg);
    if (!registry.Find("SuvexUiStroyDialogue"))
        registry.Register<SuvexUiStroyDialogue>("SuvexUiStroyDialogue")
            .Field("bg", &SuvexUiStroyDialogue::bg)
            .Field("faceBg", &SuvexUiStroyDialogue::faceBg)
            .Field("nameImg", &SuvexUiStroyDialogue::nameImg)
            .Field("nameText", &SuvexUiStroyDialogue::nameText)
            .Field("contentText", &SuvexUiStroyDialogue::contentText)
            .Field("famaleImg", &SuvexUiStroyDialogue::famaleImg)
            .Field("maleImg", &SuvexUiStroyDialogue::maleImg)
            .Field("btnList", &SuvexUiStroyDialogue::btnList)
            .Field("btn", &SuvexUiStroyDialogue::btn)
            .Field("videoFastBtn", &SuvexUiStroyDialogue::videoFastBtn)
            .Field("stroyFastBtn", &SuvexUiStroyDialogue::stroyFastBtn);
    if (!registry.Find("SuvexUiStroyDialogueBtn"))
        registry.Register<SuvexUiStroyDialogueBtn>("SuvexUiStroyDialogueBtn")
            .Field("btnImg", &SuvexUiStroyDialogueBtn::btnImg)
            .Field("contentText", &SuvexUiStroyDialogueBtn::contentText)
            .Field("btn", &SuvexUiStroyDialogueBtn::btn);
    if (!registry.Find("SuvexUiLoadingPage"))
        registry.Register<SuvexUiLoadingPage>("SuvexUiLoadingPage")
            .Field("bgImg", &SuvexUiLoadingPage::bgImg)
            .Field("progressText", &SuvexUiLoadingPage::progressText)
            .Field("progressBarBg", &SuvexUiLoadingPage::progressBarBg)
            .Field("progressBar", &SuvexUiLoadingPage::progressBar);
    if (!registry.Find("SuvexUiLoadingWardrobePage"))
        registry.Register<SuvexUiLoadingWardrobePage>("SuvexUiLoadingWardrobePage")
            .Field("progressBar", &SuvexUiLoadingWardrobePage::progressBar)
            .Field("progressText", &SuvexUiLoadingWardrobePage::progressText);
}
