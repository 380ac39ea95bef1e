#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/ScrollRect.h"

class SuvexUiRecordBtn;

// The list of finished phone chats, rebuilt from the records at every show;
// a row replays its chat over the list. The WeChat list is built on it.
class SuvexUiPhoneRecord : public plat::Component {
public:
    static constexpr const char* PHONE_RECORD_PAGE = "suvex_ui_phone_record";

    plat::Ref<plat::Button> backBtn;
    plat::Ref<plat::ScrollRect> recordList;
    float listContentWidth = 0, listContentHeight = 0;
    plat::Vec3 listPos{};
    std::vector<plat::Ref<SuvexUiRecordBtn>> recordBtnList;

    void Init();
    void Run(float) {}
    void Show();
    void Hide();
    bool IsShow() const { return object()->activeSelf(); }
    void Clear();
    void CreateList();
    void BackBtnClick();

protected:
    // The records shown, their row filling and the empty-list tip.
    virtual size_t RecordCount() const;
    virtual void FillBtn(SuvexUiRecordBtn& btn, size_t record, int position) const;
    virtual int EmptyTipIndex() const { return 1; }
};
