/*
 * Feeds the record list from the WeChat records in the game data; without that data the count is 0
 * and rows stay unfilled.
 */
#include "suvex/ui/chat/SuvexUiWeiXinRecord.h"

#include "suvex/data/SuvexData.h"
#include "suvex/data/SuvexDataWeiXin.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/chat/SuvexUiRecordBtn.h"

namespace {

SuvexDataWeiXin* Records() {
    SuvexData* data = SuvexUiLinks::Data();
    return data && data->weiXin ? data->weiXin.get() : nullptr;
}

}  // namespace

size_t SuvexUiWeiXinRecord::RecordCount() const {
    SuvexDataWeiXin* records = Records();
    return records ? records->GetRecordList().size() : 0;
}

void SuvexUiWeiXinRecord::FillBtn(SuvexUiRecordBtn& btn, size_t record, int position) const {
    // The list is fetched anew on each call, so the index is checked here again rather than
    // trusting an earlier RecordCount.
    if (SuvexDataWeiXin* records = Records(); records && record < records->GetRecordList().size())
        btn.SetWeiXinData(records->GetRecordList()[record], position);
}
