#pragma once

#include <vector>

#include "net/protocol/QuonGamePexoDLL.h"
#include "orvi/core/CommandOrvi.h"
#include "orvi/ui/OrviUiLinks.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

// The ten results of a draw, one per cell in list order; Item is the cell,
// Draw the sender of another draw of ten.
template <class Item, void (CommandOrvi::*Draw)(int)>
class OrviUiLuckDrawTenPage : public plat::Component {
public:
    plat::Ref<plat::Button> closeBtn;
    plat::Ref<plat::Button> tenBtn;
    plat::Ref<plat::Button> okBtn;
    std::vector<plat::Ref<Item>> itemList;

    void Init() {
        auto self = plat::RefOf(this);
        if (closeBtn) closeBtn->onClick.Set(self, [this] { CloseBtnClick(); });
        if (okBtn) okBtn->onClick.Set(self, [this] { CloseBtnClick(); });
        if (tenBtn) tenBtn->onClick.Set(self, [this] { TenBtnClick(); });
        for (auto& item : itemList)
            if (item) item->Init();
        Close();
    }
    void Open() {
        Clear();
        this->object()->SetActive(true);
    }
    void Close() {
        Clear();
        this->object()->SetActive(false);
    }
    // Closes every cell.
    void Clear() {
        for (auto& item : itemList)
            if (item) item->Close();
    }
    // Results past the last cell are not shown; cells past the last result
    // stay closed.
    void SetData(const std::vector<QuonGamePexoDLL::RewardItem>& results) {
        for (size_t i = 0; i < results.size() && i < itemList.size(); ++i) {
            if (!itemList[i]) continue;
            itemList[i]->Open();
            itemList[i]->SetData(results[i]);
        }
    }
    void CloseBtnClick() {
        OrviUiLinks::PlayBtnSound();
        Close();
    }
    void TenBtnClick() {
        OrviUiLinks::PlayBtnSound();
        if (CommandOrvi* command = OrviUiLinks::Command()) (command->*Draw)(10);
    }
};
