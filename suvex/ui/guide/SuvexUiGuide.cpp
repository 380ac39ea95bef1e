#include "suvex/ui/guide/SuvexUiGuide.h"

void SuvexUiGuide::EndGuide() {
    if (guidePage) guidePage->Destroy();
    guidePage.reset();
    isStartGuide = false;
    if (isOpenActivity && openActivity) openActivity();
}
