/*
 * Builds a scrolling list with one row for each finished chat. Show clears the old rows, clones
 * new ones through CreateList and makes the page visible; RecordCount and FillBtn supply the data
 * and can be overridden, so the layout code does not know the kind of record. Init must come
 * before the first Show, as Clear resets the content to the size measured there.
 */
#include "suvex/ui/chat/SuvexUiPhoneRecord.h"

#include "platform/template/Template.h"
#include "platform/ui/RectTransform.h"
#include "shell/SceneTip.h"
#include "suvex/config/LanguageSuvex.h"
#include "suvex/data/SuvexData.h"
#include "suvex/data/SuvexDataPhone.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/chat/SuvexUiRecordBtn.h"

namespace {

SuvexDataPhone* Records() {
    SuvexData* data = SuvexUiLinks::Data();
    return data && data->phone ? data->phone.get() : nullptr;
}

}  // namespace

size_t SuvexUiPhoneRecord::RecordCount() const {
    SuvexDataPhone* records = Records();
    return records ? records->GetRecordList().size() : 0;
}

// A record index past the end leaves the row as Init made it, with empty texts.
void SuvexUiPhoneRecord::FillBtn(SuvexUiRecordBtn& btn, size_t record, int position) const {
    if (SuvexDataPhone* records = Records(); records && record < records->GetRecordList().size())
        btn.SetPhoneData(records->GetRecordList()[record], position);
}

void SuvexUiPhoneRecord::Init() {
    // Taken while the list is empty, since CreateList enlarges the content.
    if (plat::RectTransform* content = recordList ? recordList->Content() : nullptr) {
        listContentWidth = content->width();
        listContentHeight = content->height();
        listPos = content->localPosition();
    }
    backBtn->onClick.Set(plat::RefOf(this), [this] { BackBtnClick(); });
    Hide();
}

void SuvexUiPhoneRecord::Show() {
    if (SuvexUi* ui = SuvexUiLinks::Ui()) ui->DisarmIndexEffects();
    // Rows from the last visit have to go first; CreateList only appends.
    Clear();
    CreateList();
    object()->SetActive(true);
}

void SuvexUiPhoneRecord::Hide() { object()->SetActive(false); }

void SuvexUiPhoneRecord::Clear() {
    for (auto& btn : recordBtnList)
        if (btn) btn->object()->Destroy();
    recordBtnList.clear();
    if (plat::RectTransform* content = recordList ? recordList->Content() : nullptr) {
        content->SetLocalPosition(listPos);
        content->SetSize(listContentWidth, listContentHeight);
    }
}

void SuvexUiPhoneRecord::CreateList() {
    plat::TemplatePtr tpl = SuvexUiRecordBtn::Template();
    plat::RectTransform* content = recordList ? recordList->Content() : nullptr;
    const size_t count = RecordCount();
    // Without records the page still opens, with a tip in place of rows; a missing template or
    // list content ends the same way.
    if (!tpl || !content || count == 0) {
        if (SceneTip* tip = SuvexUiLinks::Tip()) {
            // Drops a handler left by an earlier user of the shared tip, so OK does not run it.
            tip->okBtnClickFun = nullptr;
            tip->OpenTip(LanguageSuvex().PhoneWeiXinRecord(EmptyTipIndex()), true);
        }
        return;
    }
    const float width = content->width();
    float y = 0, total = 0;
    for (size_t i = 0; i < count; ++i) {
        // Placed at zero for now: the final position needs the row's image size, read further
        // down.
        plat::Object* obj = tpl->Instantiate(content->object(), {0, 0, 0}, SuvexUiLinks::Assets());
        auto* btn = obj ? obj->GetComponent<SuvexUiRecordBtn>() : nullptr;
        if (!btn) {
            if (obj) obj->Destroy();
            continue;
        }
        plat::RectTransform* rect = plat::RectTransform::Of(obj);
        rect->SetLocalScale({1, 1, 1});
        // Before FillBtn, because Init empties the texts that FillBtn writes.
        btn->Init();
        // Records count from 0, the number shown on the row from 1.
        FillBtn(*btn, i, static_cast<int>(i + 1));
        recordBtnList.push_back(plat::RefOf(btn));
        plat::RectTransform* img = btn->btnImg ? plat::RectTransform::Of(btn->btnImg->object()) : rect;
        const float w = img->width(), h = img->height();
        // Centres the row by its left edge: a content 600 wide and a row 500 wide give x = 300 -
        // 250 = 50.
        rect->SetLocalPosition({width * 0.5f - w * 0.5f, y, 0});
        total += h;
        // Grows only when the rows no longer fit: with rows of 100 in a content of 250, the third
        // brings the total to 300 and the height follows.
        if (total > content->height()) content->SetSize(listContentWidth, total);
        y -= h;
    }
}

void SuvexUiPhoneRecord::BackBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    SuvexUi* ui = SuvexUiLinks::Ui();
    if (ui) ui->IndexVideoBgPlay();
    Hide();
    if (ui) ui->BackToIndex();
}
