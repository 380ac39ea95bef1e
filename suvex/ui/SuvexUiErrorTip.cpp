#include "suvex/ui/SuvexUiErrorTip.h"

#include <initializer_list>

#include "shell/SceneTip.h"
#include "suvex/config/LanguageSuvex.h"
#include "suvex/data/SuvexData.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiLinks.h"

namespace {

// A result code and the error text that words it.
struct Reason {
    int code;
    int text;
};

std::string ErrorText(int index) { return LanguageSuvex().Error(index); }

// Heading then the code's reason; a code without a reason adds the code in
// decimal, or nothing when withCode is false.
std::string Word(int heading, int result, std::initializer_list<Reason> reasons, bool withCode = true) {
    std::string text = ErrorText(heading);
    for (const Reason& r : reasons)
        if (r.code == result) return text + ErrorText(r.text);
    if (withCode) text += std::to_string(result);
    return text;
}

void Open(const std::string& text) {
    SceneTip* tip = SuvexUiLinks::Tip();
    if (!tip) return;
    tip->okBtnClickFun = nullptr;
    tip->OpenTip(text, true);
}

}  // namespace

void SuvexUiErrorTip::EventArrangeFail(int8_t result, int eventID) {
    if (result == -12) {
        if (SuvexUi* ui = SuvexUiLinks::Ui()) ui->CalendarTipNotEnoughAttribute(eventID);
        return;
    }
    Open(
        Word(1, result,
             {{-1, 2}, {-2, 3}, {-3, 4}, {-4, 5}, {-5, 6}, {-6, 7}, {-7, 8}, {-8, 9}, {-9, 10}, {-10, 11}, {-11, 12}}));
}

void SuvexUiErrorTip::EventCancelFail(int8_t result) {
    Open(Word(14, result, {{-1, 15}, {-2, 16}, {-3, 17}, {-4, 18}}, false));
}

void SuvexUiErrorTip::EventRunFail(int8_t result) {
    if (result == -5) {
        SuvexData* data = SuvexUiLinks::Data();
        auto* current = data && data->calendar ? data->calendar->GetCurrentEvent() : nullptr;
        if (SuvexUi* ui = SuvexUiLinks::Ui(); ui && current) ui->CalendarTipNotEnoughAttribute(current->eventID);
        return;
    }
    Open(Word(19, result, {{-1, 20}, {-2, 21}, {-3, 9}, {-4, 22}, {-6, 8}}));
}

void SuvexUiErrorTip::ExchangeFail(int8_t result) { Open(Word(23, result, {{-1, 9}, {-2, 24}, {-3, 25}, {-4, 26}})); }

void SuvexUiErrorTip::ReStartFail(int result) { Open(Word(27, result, {{-1, 40}})); }

void SuvexUiErrorTip::LinkPhoneFail(int result) {
    Open(Word(28, result, {{-1, 29}, {-2, 30}, {-3, 31}, {-4, 32}, {-9, 33}, {-11, 34}}));
}

void SuvexUiErrorTip::LinkWeiXinFail(int result) { Open(Word(35, result, {{-1, 36}, {-2, 33}, {-11, 34}})); }

std::string SuvexUiErrorTip::ShopBuyFail(int result, bool isOpenTip) {
    std::string text = Word(37, result, {{-1, 38}, {-2, 39}, {-3, 40}, {-6, 40}, {-7, 41}});
    if (isOpenTip) Open(text);
    return text;
}

std::string SuvexUiErrorTip::DailyStroyLineEventRunFail(int result, bool isOpenTip) {
    std::string text = Word(43, result, {{-1, 44}, {-2, 45}, {-3, 46}, {-4, 47}, {-6, 47}, {-7, 58}});
    if (isOpenTip) Open(text);
    return text;
}

void SuvexUiErrorTip::UnLockHyVideoFail(int result) { Open(Word(42, result, {{-1, 40}})); }

void SuvexUiErrorTip::BuyMomeryFial(int result) {
    Open(Word(42, result, {{-1, 12}, {-2, 12}, {-3, 40}, {-4, 52}, {-5, 53}, {-6, 40}, {-7, 54}, {-8, 53}}));
}

void SuvexUiErrorTip::DailyStroyLineEventFinishFail(int result) {
    std::string text = Word(48, result, {{-1, 44}, {-6, 45}, {-7, 46}, {-8, 49}});
    SceneTip* tip = SuvexUiLinks::Tip();
    if (!tip) return;
    tip->okBtnClickFun.Set(SelfRef(), [this] { DailyStroyLineEventFinishFailOkBtnClick(); });
    tip->OpenTip(text, true);
}

void SuvexUiErrorTip::DailyStroyLineEventFinishFailOkBtnClick() {
    SuvexUi* ui = SuvexUiLinks::Ui();
    if (ui && ui->StroyLineIsShow()) ui->StroyLineSettlementFinish();
}

void SuvexUiErrorTip::BuyDailyFastFail(int result) { Open(Word(50, result, {{-1, 40}})); }

void SuvexUiErrorTip::UnlockWardrobeFail(int result) {
    Open(Word(51, result, {{-1, 12}, {-2, 12}, {-3, 40}, {-4, 52}, {-5, 53}, {-6, 40}, {-7, 54}}));
}

void SuvexUiErrorTip::PowerReceiveFail(int result) { Open(Word(55, result, {{-1, 56}, {-2, 57}})); }
