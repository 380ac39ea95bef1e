/*
 * Turns the result code of a failed action into text and puts it on the shell's shared tip.
 * Constant tables pair a heading index with reason indexes by code; Word joins the two texts and
 * Open shows them with no OK handler. Two results, -12 for arranging and -5 for running, bypass
 * the tables and go to SuvexUi's attribute tip instead. The daily finish failure opens the tip
 * itself, because its OK carries a handler. ErrorRows and RowsOf read the same tables without
 * showing anything.
 */
#include "suvex/ui/SuvexUiErrorTip.h"

#include <iterator>
#include <set>
#include <span>

#include "shell/SceneTip.h"
#include "suvex/config/LanguageSuvex.h"
#include "suvex/data/SuvexData.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiLinks.h"

namespace {

// A result code and the error text that words it.
struct Reason {
    // Matched by value and not used as an index, since the codes of a table can have gaps.
    int code;
    int text;
};

std::string ErrorText(int index) { return LanguageSuvex().Error(index); }

// A failed action's heading and the reasons of its result codes.
struct Wording {
    int heading;
    // A view that owns nothing: the array behind it must outlive the Wording, which the
    // namespace-scope constants below do.
    std::span<const Reason> reasons;
};

// There is no row for -12, because EventArrangeFail handles that code before it reaches Word.
constexpr Reason ARRANGE_REASONS[] = {{-1, 2}, {-2, 3}, {-3, 4},  {-4, 5},   {-5, 6},  {-6, 7},
                                      {-7, 8}, {-8, 9}, {-9, 10}, {-10, 11}, {-11, 12}};
constexpr Wording ARRANGE{1, ARRANGE_REASONS};
constexpr Reason CANCEL_REASONS[] = {{-1, 15}, {-2, 16}, {-3, 17}, {-4, 18}};
constexpr Wording CANCEL{14, CANCEL_REASONS};
// There is no row for -5, because EventRunFail handles that code before it reaches Word.
constexpr Reason RUN_REASONS[] = {{-1, 20}, {-2, 21}, {-3, 9}, {-4, 22}, {-6, 8}};
constexpr Wording RUN{19, RUN_REASONS};
constexpr Reason EXCHANGE_REASONS[] = {{-1, 9}, {-2, 24}, {-3, 25}, {-4, 26}};
constexpr Wording EXCHANGE{23, EXCHANGE_REASONS};
constexpr Reason RESTART_REASONS[] = {{-1, 40}};
constexpr Wording RESTART{27, RESTART_REASONS};
// Codes -5 to -8 and -10 have no row, so -5 shows text 28 followed by "-5".
constexpr Reason LINK_PHONE_REASONS[] = {{-1, 29}, {-2, 30}, {-3, 31}, {-4, 32}, {-9, 33}, {-11, 34}};
constexpr Wording LINK_PHONE{28, LINK_PHONE_REASONS};
constexpr Reason LINK_WEIXIN_REASONS[] = {{-1, 36}, {-2, 33}, {-11, 34}};
constexpr Wording LINK_WEIXIN{35, LINK_WEIXIN_REASONS};
constexpr Reason SHOP_BUY_REASONS[] = {{-1, 38}, {-2, 39}, {-3, 40}, {-6, 40}, {-7, 41}};
constexpr Wording SHOP_BUY{37, SHOP_BUY_REASONS};
constexpr Reason DAILY_RUN_REASONS[] = {{-1, 44}, {-2, 45}, {-3, 46}, {-4, 47}, {-6, 47}, {-7, 58}};
constexpr Wording DAILY_RUN{43, DAILY_RUN_REASONS};
constexpr Reason UNLOCK_VIDEO_REASONS[] = {{-1, 40}};
constexpr Wording UNLOCK_VIDEO{42, UNLOCK_VIDEO_REASONS};
constexpr Reason BUY_MEMORY_REASONS[] = {{-1, 12}, {-2, 12}, {-3, 40}, {-4, 52},
                                         {-5, 53}, {-6, 40}, {-7, 54}, {-8, 53}};
constexpr Wording BUY_MEMORY{42, BUY_MEMORY_REASONS};
constexpr Reason DAILY_FINISH_REASONS[] = {{-1, 44}, {-6, 45}, {-7, 46}, {-8, 49}};
constexpr Wording DAILY_FINISH{48, DAILY_FINISH_REASONS};
constexpr Reason DAILY_FAST_REASONS[] = {{-1, 40}};
constexpr Wording DAILY_FAST{50, DAILY_FAST_REASONS};
constexpr Reason UNLOCK_WARDROBE_REASONS[] = {{-1, 12}, {-2, 12}, {-3, 40}, {-4, 52}, {-5, 53}, {-6, 40}, {-7, 54}};
constexpr Wording UNLOCK_WARDROBE{51, UNLOCK_WARDROBE_REASONS};
constexpr Reason POWER_RECEIVE_REASONS[] = {{-1, 56}, {-2, 57}};
constexpr Wording POWER_RECEIVE{55, POWER_RECEIVE_REASONS};
// RowsOf indexes this by Action, so the entries must stand in the order of that enum.
constexpr const Wording* WORDINGS[] = {&ARRANGE,    &CANCEL,       &RUN,        &EXCHANGE,        &RESTART,
                                       &LINK_PHONE, &LINK_WEIXIN,  &SHOP_BUY,   &DAILY_RUN,       &UNLOCK_VIDEO,
                                       &BUY_MEMORY, &DAILY_FINISH, &DAILY_FAST, &UNLOCK_WARDROBE, &POWER_RECEIVE};

// Heading then the code's reason; a code without a reason adds the code in
// decimal, or nothing when withCode is false.
std::string Word(const Wording& wording, int result, bool withCode = true) {
    // For ARRANGE and -3 this starts with text 1, and the loop then appends text 4.
    std::string text = ErrorText(wording.heading);
    for (const Reason& r : wording.reasons)
        if (r.code == result) return text + ErrorText(r.text);
    if (withCode) text += std::to_string(result);
    return text;
}

void Open(const std::string& text) {
    SceneTip* tip = SuvexUiLinks::Tip();
    if (!tip) return;
    // The tip is shared, so a handler set by DailyStroyLineEventFinishFail is dropped here;
    // otherwise OK on this message could still settle the story line.
    tip->okBtnClickFun = nullptr;
    tip->OpenTip(text, true);
}

}  // namespace

void SuvexUiErrorTip::EventArrangeFail(int8_t result, int eventID) {
    if (result == -12) {
        if (SuvexUi* ui = SuvexUiLinks::Ui()) ui->CalendarTipNotEnoughAttribute(eventID);
        return;
    }
    Open(Word(ARRANGE, result));
}

// An unlisted code shows the heading alone: -5 gives just text 14, without the number.
void SuvexUiErrorTip::EventCancelFail(int8_t result) { Open(Word(CANCEL, result, false)); }

void SuvexUiErrorTip::EventRunFail(int8_t result) {
    // The caller passes no event ID, so it is taken from the calendar's current event. Without a
    // current event or a UI nothing is shown, and the code still does not fall through to Word.
    if (result == -5) {
        SuvexData* data = SuvexUiLinks::Data();
        auto* current = data && data->calendar ? data->calendar->GetCurrentEvent() : nullptr;
        if (SuvexUi* ui = SuvexUiLinks::Ui(); ui && current) ui->CalendarTipNotEnoughAttribute(current->eventID);
        return;
    }
    Open(Word(RUN, result));
}

void SuvexUiErrorTip::ExchangeFail(int8_t result) { Open(Word(EXCHANGE, result)); }

void SuvexUiErrorTip::ReStartFail(int result) { Open(Word(RESTART, result)); }

void SuvexUiErrorTip::LinkPhoneFail(int result) { Open(Word(LINK_PHONE, result)); }

void SuvexUiErrorTip::LinkWeiXinFail(int result) { Open(Word(LINK_WEIXIN, result)); }

std::string SuvexUiErrorTip::ShopBuyFail(int result, bool isOpenTip) {
    // The text is built before the tip is considered, so the caller gets it even when no tip is
    // opened.
    std::string text = Word(SHOP_BUY, result);
    if (isOpenTip) Open(text);
    return text;
}

std::string SuvexUiErrorTip::DailyStroyLineEventRunFail(int result, bool isOpenTip) {
    std::string text = Word(DAILY_RUN, result);
    if (isOpenTip) Open(text);
    return text;
}

void SuvexUiErrorTip::UnLockHyVideoFail(int result) { Open(Word(UNLOCK_VIDEO, result)); }

void SuvexUiErrorTip::BuyMomeryFial(int result) { Open(Word(BUY_MEMORY, result)); }

void SuvexUiErrorTip::DailyStroyLineEventFinishFail(int result) {
    std::string text = Word(DAILY_FINISH, result);
    SceneTip* tip = SuvexUiLinks::Tip();
    if (!tip) return;
    // Set directly and not through Open, which would clear the handler. The lambda captures this,
    // so SelfRef() is handed over with it as the owner.
    tip->okBtnClickFun.Set(SelfRef(), [this] { DailyStroyLineEventFinishFailOkBtnClick(); });
    tip->OpenTip(text, true);
}

void SuvexUiErrorTip::DailyStroyLineEventFinishFailOkBtnClick() {
    // Looked up again when OK is pressed, since the UI or the story line may have gone while the
    // tip was open.
    SuvexUi* ui = SuvexUiLinks::Ui();
    if (ui && ui->StroyLineIsShow()) ui->StroyLineSettlementFinish();
}

void SuvexUiErrorTip::BuyDailyFastFail(int result) { Open(Word(DAILY_FAST, result)); }

void SuvexUiErrorTip::UnlockWardrobeFail(int result) { Open(Word(UNLOCK_WARDROBE, result)); }

void SuvexUiErrorTip::PowerReceiveFail(int result) { Open(Word(POWER_RECEIVE, result)); }

std::vector<int> SuvexUiErrorTip::ErrorRows() {
    // The set removes repeats, such as heading 42 used by two wordings, and leaves the result in
    // ascending order.
    std::set<int> rows;
    for (const Wording* w : WORDINGS) {
        rows.insert(w->heading);
        for (const Reason& r : w->reasons) rows.insert(r.text);
    }
    return {rows.begin(), rows.end()};
}

std::optional<std::vector<int>> SuvexUiErrorTip::RowsOf(Action action, int result) {
    if ((action == Action::ARRANGE && result == -12) || (action == Action::RUN && result == -5))
        return std::vector<int>{};
    // Adding an action before POWER_RECEIVE without a table entry stops the build. Only the count
    // is checked, so the order has to be kept by hand.
    static_assert(std::size(WORDINGS) == static_cast<size_t>(Action::POWER_RECEIVE) + 1);
    const Wording* wording = WORDINGS[static_cast<size_t>(action)];
    // RUN with -4 gives {19, 22}; RUN with -7 finds no row and gives nullopt, although the tip
    // itself would show the heading and the code.
    for (const Reason& r : wording->reasons)
        if (r.code == result) return std::vector<int>{wording->heading, r.text};
    return std::nullopt;
}
