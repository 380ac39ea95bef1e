#pragma once

#include "suvex/ui/chat/SuvexUiPhoneRecord.h"

// The list of finished WeChat chats; its rows replay in the WeChat screen.
class SuvexUiWeiXinRecord : public SuvexUiPhoneRecord {
public:
    static constexpr const char* WEI_XIN_RECORD_PAGE = "suvex_ui_wei_xin_record";

protected:
    size_t RecordCount() const override;
    void FillBtn(SuvexUiRecordBtn& btn, size_t record, int position) const override;
    int EmptyTipIndex() const override { return 2; }
};
