/*
 * Passes each call on to the counters in itemList, skipping empty entries, and shows or hides the
 * bar as a whole.
 */
#include "orvi/ui/OrviUiMyInfo.h"

#include "orvi/ui/OrviUiMyInfoItem.h"

void OrviUiMyInfo::Init() {
    for (auto& item : itemList)
        if (item) item->Init();
}

// The kinds go to the counters in list order, and an empty entry still uses up its kind.
void OrviUiMyInfo::SetData(MyInfoItemType kind1, MyInfoItemType kind2, MyInfoItemType kind3) {
    if (itemList.size() != 3) return;
    const MyInfoItemType kinds[] = {kind1, kind2, kind3};
    for (size_t i = 0; i < 3; ++i)
        if (itemList[i]) itemList[i]->SetData(kinds[i]);
}

void OrviUiMyInfo::UpdateUi() {
    for (auto& item : itemList)
        if (item) item->UpdateUi();
}

void OrviUiMyInfo::Show() { object()->SetActive(true); }

void OrviUiMyInfo::Hide() { object()->SetActive(false); }
