/*
 * Runs the base setup, then hides the shop buttons that are set.
 */
#include "suvex/ui/info/SuvexUiShopMyInfo.h"

void SuvexUiShopMyInfo::Init() {
    SuvexUiMyInfo::Init();
    if (moneyBtn) moneyBtn->object()->SetActive(false);
    if (diamondBtn) diamondBtn->object()->SetActive(false);
}
