/*
 * Stands in for the reply screens and the data model's reward tips in tests, turning what they are
 * asked to do into a list of comparable values. A screen action builds a SuvexScreenCall, appends
 * it to the shared `calls` list and then passes the original arguments to the screens Next()
 * gives, if there are any. The nested Tips object appends to the same list, so screens and tips
 * share one timeline. Methods that return a bool take it from those screens or, without them, from
 * `answers`. The suvexscreen functions build the same values by hand for the expected list, so
 * both sides must put their arguments in the same slots.
 */
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "suvex/data/SuvexDataRoleCopy.h"
#include "suvex/ui/SuvexReplyScreens.h"

// The screen calls of the replies and the data model's reward tips, one
// operation each.
enum class SuvexScreenOp {
    // The values start at 0 and rise by one in this order, and NameOf uses them as indexes into
    // its table. A new operation needs its name at the same position there. Otherwise the names
    // after it shift and a failure message shows the wrong call, although comparisons still work.
    UpdateRoleInfo,
    IndexCheckFirstVideo,
    IndexChangeBgVideo,
    IndexGiftBagBuyGiftBagComplete,
    IndexGirlInfoOpenPowerBtnEffect,
    IndexMenuCheckLoveBtnEffect,
    LiveCheckData,
    // This value and the next three belong to actions that also return a bool. They are recorded
    // like other calls, and they can be put in `answers` to make the method return true.
    IndexMyInfoBuyPowerBuyFail,
    CalendarMyInfoBuyPowerBuyFail,
    DailyMyInfoBuyPowerBuyFail,
    StroyLineMyInfoBuyPowerBuyFail,
    IndexMyInfoBuyPowerBuyComplete,
    CalendarMyInfoBuyPowerBuyComplete,
    DailyMyInfoBuyPowerBuyComplete,
    StroyLineMyInfoBuyPowerBuyComplete,
    IndexMyInfoOpenBuyPowerFailTip,
    CalendarMyInfoOpenBuyPowerFailTip,
    DailyMyInfoOpenBuyPowerFailTip,
    StroyLineMyInfoOpenBuyPowerFailTip,
    CalendarUpdateCalendarAll,
    CalendarWeekDelAllEvent,
    CalendarWeekCheckState,
    CalendarWeekDelCurrentWeekEvent,
    CalendarWeekAddCurrentWeekEvent,
    // One of four plain questions, with DailyIsShow, StroyLineIsShow and ShopIsShow. The value
    // serves as a key in `answers`, and the double adds no call for it.
    CalendarSelectWeekIsSelectWeek,
    CalendarSelectWeekOpen,
    CalendarSelectWeekSelectWeekComplete,
    CalendarSelectWeekSelectWeekFail,
    EventPageListUpdateList,
    EventPageListUpdateListData,
    DailyIsShow,
    DailyRunFail,
    DailyRunDailyFastCopmlete,
    DailyBuyFastComplete,
    DailyBuyFastFail,
    DailySettlement,
    StroyLineIsShow,
    StroyLineLoveRunFail,
    StroyLineUpdateUi,
    StroyStartStroy,
    PhoneStartChat,
    WeiXinStartChat,
    SettlementSetRewardData,
    SettlementShow,
    ErrorTipEventArrangeFail,
    ErrorTipEventCancelFail,
    ErrorTipEventRunFail,
    ErrorTipDailyStroyLineEventFinishFail,
    ErrorTipPowerReceiveFail,
    // Shared by two sources: PrizeTipEquip of the screens and Equip of the tips both record this
    // value with an id and a count, so the list does not tell which of them was called.
    PrizeTipEquip,
    PrizeTipUseEquip,
    BagUpdateUi,
    GalleryUpdateUi,
    GalleryBuyMomeryFail,
    GalleryBuyHyComplete,
    GalleryBuyHyFail,
    GalleryMyInfoUpdateUi,
    WardrobeUpdateUi,
    WardrobeUnlockWardrobeFail,
    WardrobeMyInfoUpdateUi,
    ShopIsShow,
    ShopUpdateUi,
    ShopBuyFail,
    SignUpdateUi,
    MemorandumUpdateUi,
    MemorandumGetPrize,
    ActivityUpdateUi,
    GameSetUpdateUi,
    GameSetQuitGameComplete,
    GameSetQuitGameFail,
    GameSetLinkWeiXinComplete,
    GameSetLinkWeiXinFail,
    GameSetStroyReStartComplete,
    GameSetStroyReStartFail,
    GameSetExchangeExchangeComplete,
    GameSetExchangeExchangeFail,
    GameSetPhoneRegisterLinkPhoneComplete,
    GameSetPhoneRegisterLinkPhoneFail,
    GuideEndGuide,
    // From here to the end the values are recorded by Tips alone. The double has no screen method
    // for them, so they are not handed on to `next`.
    PrizeTipTalent,
    PrizeTipMoney,
    PrizeTipPower,
    PrizeTipHealth,
    PrizeTipHeart,
    PrizeTipFavor,
    PrizeTipGirlHeart,
    PrizeTipCharm,
    PrizeTipHot,
};

// Gives the text PrintTo puts in front of the arguments. The lookup goes by position, so it is
// right only while the table and the enum list the same operations in the same order. The pointer
// refers to a string literal and stays valid for the whole run.
inline const char* NameOf(SuvexScreenOp op) {
    // The array takes its length from the list below, so the compiler does not check it against
    // the enum. Being static, it is set up once and not on each call.
    static const char* const NAMES[] = {
        "UpdateRoleInfo",
        "IndexCheckFirstVideo",
        "IndexChangeBgVideo",
        "IndexGiftBagBuyGiftBagComplete",
        "IndexGirlInfoOpenPowerBtnEffect",
        "IndexMenuCheckLoveBtnEffect",
        "LiveCheckData",
        "IndexMyInfoBuyPowerBuyFail",
        "CalendarMyInfoBuyPowerBuyFail",
        "DailyMyInfoBuyPowerBuyFail",
        "StroyLineMyInfoBuyPowerBuyFail",
        "IndexMyInfoBuyPowerBuyComplete",
        "CalendarMyInfoBuyPowerBuyComplete",
        "DailyMyInfoBuyPowerBuyComplete",
        "StroyLineMyInfoBuyPowerBuyComplete",
        "IndexMyInfoOpenBuyPowerFailTip",
        "CalendarMyInfoOpenBuyPowerFailTip",
        "DailyMyInfoOpenBuyPowerFailTip",
        "StroyLineMyInfoOpenBuyPowerFailTip",
        "CalendarUpdateCalendarAll",
        "CalendarWeekDelAllEvent",
        "CalendarWeekCheckState",
        "CalendarWeekDelCurrentWeekEvent",
        "CalendarWeekAddCurrentWeekEvent",
        "CalendarSelectWeekIsSelectWeek",
        "CalendarSelectWeekOpen",
        "CalendarSelectWeekSelectWeekComplete",
        "CalendarSelectWeekSelectWeekFail",
        "EventPageListUpdateList",
        "EventPageListUpdateListData",
        "DailyIsShow",
        "DailyRunFail",
        "DailyRunDailyFastCopmlete",
        "DailyBuyFastComplete",
        "DailyBuyFastFail",
        "DailySettlement",
        "StroyLineIsShow",
        "StroyLineLoveRunFail",
        "StroyLineUpdateUi",
        "StroyStartStroy",
        "PhoneStartChat",
        "WeiXinStartChat",
        "SettlementSetRewardData",
        "SettlementShow",
        "ErrorTipEventArrangeFail",
        "ErrorTipEventCancelFail",
        "ErrorTipEventRunFail",
        "ErrorTipDailyStroyLineEventFinishFail",
        "ErrorTipPowerReceiveFail",
        "PrizeTipEquip",
        "PrizeTipUseEquip",
        "BagUpdateUi",
        "GalleryUpdateUi",
        "GalleryBuyMomeryFail",
        "GalleryBuyHyComplete",
        "GalleryBuyHyFail",
        "GalleryMyInfoUpdateUi",
        "WardrobeUpdateUi",
        "WardrobeUnlockWardrobeFail",
        "WardrobeMyInfoUpdateUi",
        "ShopIsShow",
        "ShopUpdateUi",
        "ShopBuyFail",
        "SignUpdateUi",
        "MemorandumUpdateUi",
        "MemorandumGetPrize",
        "ActivityUpdateUi",
        "GameSetUpdateUi",
        "GameSetQuitGameComplete",
        "GameSetQuitGameFail",
        "GameSetLinkWeiXinComplete",
        "GameSetLinkWeiXinFail",
        "GameSetStroyReStartComplete",
        "GameSetStroyReStartFail",
        "GameSetExchangeExchangeComplete",
        "GameSetExchangeExchangeFail",
        "GameSetPhoneRegisterLinkPhoneComplete",
        "GameSetPhoneRegisterLinkPhoneFail",
        "GuideEndGuide",
        "PrizeTipTalent",
        "PrizeTipMoney",
        "PrizeTipPower",
        "PrizeTipHealth",
        "PrizeTipHeart",
        "PrizeTipFavor",
        "PrizeTipGirlHeart",
        "PrizeTipCharm",
        "PrizeTipHot",
    };
    // There is no range check, so op must be one of the enumerators. UpdateRoleInfo is 0 and reads
    // the first entry, IndexChangeBgVideo is 2 and reads the third.
    return NAMES[static_cast<int>(op)];
}

// One call: its operation, its numbers in order (a flag as 0 or 1, a
// calendar event as its id, week, day and start time), its text, its item
// list as id:count pairs and the non-zero fields of its reward.
struct SuvexScreenCall {
    // Not explicit, so that `{op, {amount}}` turns into a call in push_back and in a return
    // statement. The inner braces make a list of values: {5} is one argument 5, not five zeros.
    // The vector comes in by value and is moved, which spares a copy; text, items and fields start
    // empty.
    SuvexScreenCall(SuvexScreenOp o, std::vector<int> a = {}) : op(o), args(std::move(a)) {}

    SuvexScreenOp op;
    // Position carries the meaning, as no parameter names are kept: DailyRunDailyFastCopmlete(1,
    // 30, 7) is stored as {1, 30, 7}. A true flag and the number 1 look alike here, and the
    // operation tells which it is.
    std::vector<int> args;
    // Filled by IndexGiftBagBuyGiftBagComplete alone, with its title. For the other operations it
    // stays empty on both sides and so has no effect on equality.
    std::string text;
    // Filled by SettlementSetRewardData alone. The pairs keep the order of the incoming list and a
    // repeated id stays as separate pairs, so 7:1 followed by 7:2 is not equal to a single 7:3.
    std::vector<std::pair<int, int>> items;
    // Name and value pairs in the order in which the reward visits its fields. The long long gives
    // them one common type, whatever the types of the fields themselves.
    std::vector<std::pair<std::string, long long>> fields;
    // Compares all five members, including the order inside the vectors. Comparing two whole call
    // lists rests on it, and a member added to the struct joins the comparison by itself.
    bool operator==(const SuvexScreenCall&) const = default;
};

// GoogleTest finds this by argument-dependent lookup when an assertion prints a call, so it must
// stay in the namespace of SuvexScreenCall, here the global one. Without it a failure would show
// the raw bytes of the object. ShopBuyFail with the result 3 prints as ShopBuyFail(3).
inline void PrintTo(const SuvexScreenCall& c, std::ostream* os) {
    *os << NameOf(c.op) << '(';
    // The separator goes before each number but the first, so {3, 540} prints as "3, 540" and an
    // empty list leaves just the brackets.
    for (size_t i = 0; i < c.args.size(); ++i) *os << (i ? ", " : "") << c.args[i];
    *os << ')';
    // Text is printed only when there is some, which keeps the calls that carry none free of a
    // pair of empty quotes.
    if (!c.text.empty()) *os << " \"" << c.text << '"';
    // Items and then fields follow the closing bracket, each after a blank. A settlement with two
    // of item 7 and a field x of 50 prints as SettlementSetRewardData() 7:2 x=50.
    for (const auto& [id, count] : c.items) *os << ' ' << id << ':' << count;
    for (const auto& [name, value] : c.fields) *os << ' ' << name << '=' << value;
}

using SuvexScreenCalls = std::vector<SuvexScreenCall>;

// Records each screen call of the replies as a typed value, then hands it on
// to the screens `next` gives (the real ones), when set. The questions
// (whether a page shows) are not recorded as calls; without screens to ask,
// the questions in `answers` answer true.
class SuvexScreensDouble : public SuvexReplyScreens {
public:
    // Grows in the order the calls arrive and is not trimmed by the double, so a test that cares
    // only about later calls clears it first. Clearing is fine for `tips` too, since it refers to
    // this same vector object.
    SuvexScreenCalls calls;
    // Read only by the methods that return a bool, and only while Next() gives null; other
    // operations in the set have no effect. It starts empty, so each of those methods returns
    // false until its own operation is inserted.
    std::set<SuvexScreenOp> answers;
    // The screens each call goes on to, or null.
    std::function<SuvexReplyScreens*()> next;

    // The reward tips the data model shows, recorded with the screen calls.
    class Tips : public SuvexDataRoleCopy::Tips {
    public:
        // Keeps a reference to the list, which must therefore outlive this object. A Tips built on
        // its own with a separate list works as well, but its entries then do not mix with the
        // screen calls.
        explicit Tips(SuvexScreenCalls& calls) : calls_(calls) {}
        // Records the amount as it comes, zero and negative included, and stops there: unlike a
        // screen action, a tip is not passed on to `next`. The next eight methods work the same
        // way, each with its own operation.
        void Talent(int amount) override { calls_.push_back({SuvexScreenOp::PrizeTipTalent, {amount}}); }
        void Money(int amount) override { calls_.push_back({SuvexScreenOp::PrizeTipMoney, {amount}}); }
        void Power(int amount) override { calls_.push_back({SuvexScreenOp::PrizeTipPower, {amount}}); }
        void Health(int amount) override { calls_.push_back({SuvexScreenOp::PrizeTipHealth, {amount}}); }
        void Heart(int amount) override { calls_.push_back({SuvexScreenOp::PrizeTipHeart, {amount}}); }
        void Favor(int amount) override { calls_.push_back({SuvexScreenOp::PrizeTipFavor, {amount}}); }
        void GirlHeart(int amount) override { calls_.push_back({SuvexScreenOp::PrizeTipGirlHeart, {amount}}); }
        void Charm(int amount) override { calls_.push_back({SuvexScreenOp::PrizeTipCharm, {amount}}); }
        void Hot(int amount) override { calls_.push_back({SuvexScreenOp::PrizeTipHot, {amount}}); }
        // Stores the id before the count, in the same layout as the screens' PrizeTipEquip. If
        // both are called with the same id and count, the list holds two equal entries.
        void Equip(int id, int count) override { calls_.push_back({SuvexScreenOp::PrizeTipEquip, {id, count}}); }

    private:
        // Being a reference, it makes the order between a tip and a screen call visible in one
        // list. It also rules out assignment of a Tips, and with it of the whole double, so a test
        // clears `calls` or makes a new double instead of assigning a fresh one.
        SuvexScreenCalls& calls_;
    };
    // Goes wherever a SuvexDataRoleCopy::Tips is expected. It is declared after `calls`, so the
    // list is built before it and destroyed after it; keep that order.
    Tips tips{calls};

    // Asks `next` afresh each time and caches nothing, so the target screens may appear, change or
    // go away during a test. An unset function must not be called, as std::function would throw,
    // hence the check. The result is null when nothing is set and also when the function itself
    // returns null, and callers treat both alike. The double does not own the screens.
    SuvexReplyScreens* Next() const { return next ? next() : nullptr; }

    // Looks at the operation alone and ignores the arguments: after ShopBuyFail(1),
    // UpdateRoleInfo() and ShopBuyFail(2) it gives 2 for ShopBuyFail. Tips are counted too. For
    // the four plain questions it stays 0, however often they are asked.
    int Count(SuvexScreenOp op) const {
        int n = 0;
        // The comparison yields a bool, which adds as 0 or 1.
        for (const SuvexScreenCall& c : calls) n += c.op == op;
        return n;
    }

    // Shows the pattern of the screen actions below: build the record, append it, then hand the
    // call on. Recording comes first so that, if the real screen calls back into this double, the
    // outer call stands before the inner ones. Handing on first would turn that order round.
    void UpdateRoleInfo() override {
        SuvexScreenCall c{SuvexScreenOp::UpdateRoleInfo};
        calls.push_back(std::move(c));
        // Without screens the method ends here, and the call is already in the list. The same goes
        // if the real screen throws.
        if (SuvexReplyScreens* n = Next()) n->UpdateRoleInfo();
    }

    void IndexCheckFirstVideo() override {
        SuvexScreenCall c{SuvexScreenOp::IndexCheckFirstVideo};
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->IndexCheckFirstVideo();
    }

    void IndexChangeBgVideo() override {
        SuvexScreenCall c{SuvexScreenOp::IndexChangeBgVideo};
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->IndexChangeBgVideo();
    }

    void IndexGiftBagBuyGiftBagComplete(int id, const std::string& title) override {
        SuvexScreenCall c{SuvexScreenOp::IndexGiftBagBuyGiftBagComplete};
        c.args.push_back(id);
        // A copy, because the record must live on after the caller's string is gone.
        c.text = title;
        // The move empties c but leaves `title` alone, so the line below still passes on the full
        // text. For the same reason the actions forward their own parameters and do not read them
        // back from c.
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->IndexGiftBagBuyGiftBagComplete(id, title);
    }

    void IndexGirlInfoOpenPowerBtnEffect(bool open) override {
        SuvexScreenCall c{SuvexScreenOp::IndexGirlInfoOpenPowerBtnEffect};
        // The flag becomes 1 or 0 to fit the list of ints, while the real screen still gets the
        // bool. The builder of the same name converts it the same way, and the two must agree for
        // a comparison to hold.
        c.args.push_back(open ? 1 : 0);
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->IndexGirlInfoOpenPowerBtnEffect(open);
    }

    // Both values of the flag are recorded, so a test can tell a call with true, {1}, from a call
    // with false, {0}, and not just that a call was made.
    void IndexMenuCheckLoveBtnEffect(bool check) override {
        SuvexScreenCall c{SuvexScreenOp::IndexMenuCheckLoveBtnEffect};
        c.args.push_back(check ? 1 : 0);
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->IndexMenuCheckLoveBtnEffect(check);
    }

    void LiveCheckData() override {
        SuvexScreenCall c{SuvexScreenOp::LiveCheckData};
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->LiveCheckData();
    }

    // An action with an answer: the entry is added whatever the answer turns out to be, and only
    // then is the result worked out. The other three pages follow the same steps.
    bool IndexMyInfoBuyPowerBuyFail() override {
        SuvexScreenCall c{SuvexScreenOp::IndexMyInfoBuyPowerBuyFail};
        calls.push_back(std::move(c));
        SuvexReplyScreens* n = Next();
        // When there are screens, their answer counts and `answers` is not looked at. Without
        // them, count on a set gives 0 or 1, so the test is true exactly when this operation was
        // inserted.
        return n ? n->IndexMyInfoBuyPowerBuyFail() : answers.count(SuvexScreenOp::IndexMyInfoBuyPowerBuyFail) > 0;
    }

    // Has its own key, so the pages can answer differently. With only
    // CalendarMyInfoBuyPowerBuyFail inserted and no screens, this method returns true while the
    // index, daily and story line ones return false.
    bool CalendarMyInfoBuyPowerBuyFail() override {
        SuvexScreenCall c{SuvexScreenOp::CalendarMyInfoBuyPowerBuyFail};
        calls.push_back(std::move(c));
        SuvexReplyScreens* n = Next();
        return n ? n->CalendarMyInfoBuyPowerBuyFail() : answers.count(SuvexScreenOp::CalendarMyInfoBuyPowerBuyFail) > 0;
    }

    bool DailyMyInfoBuyPowerBuyFail() override {
        SuvexScreenCall c{SuvexScreenOp::DailyMyInfoBuyPowerBuyFail};
        calls.push_back(std::move(c));
        SuvexReplyScreens* n = Next();
        return n ? n->DailyMyInfoBuyPowerBuyFail() : answers.count(SuvexScreenOp::DailyMyInfoBuyPowerBuyFail) > 0;
    }

    // As each page adds its own entry, a caller that tries the pages in turn until one returns
    // true leaves a trace in `calls` of how far it went.
    bool StroyLineMyInfoBuyPowerBuyFail() override {
        SuvexScreenCall c{SuvexScreenOp::StroyLineMyInfoBuyPowerBuyFail};
        calls.push_back(std::move(c));
        SuvexReplyScreens* n = Next();
        return n ? n->StroyLineMyInfoBuyPowerBuyFail()
                 : answers.count(SuvexScreenOp::StroyLineMyInfoBuyPowerBuyFail) > 0;
    }

    // The four pages record the same single argument and differ only in the operation, so an
    // expected call has to name the right page as well as the right shop id.
    void IndexMyInfoBuyPowerBuyComplete(int shopID) override {
        SuvexScreenCall c{SuvexScreenOp::IndexMyInfoBuyPowerBuyComplete};
        c.args.push_back(shopID);
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->IndexMyInfoBuyPowerBuyComplete(shopID);
    }

    void CalendarMyInfoBuyPowerBuyComplete(int shopID) override {
        SuvexScreenCall c{SuvexScreenOp::CalendarMyInfoBuyPowerBuyComplete};
        c.args.push_back(shopID);
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->CalendarMyInfoBuyPowerBuyComplete(shopID);
    }

    void DailyMyInfoBuyPowerBuyComplete(int shopID) override {
        SuvexScreenCall c{SuvexScreenOp::DailyMyInfoBuyPowerBuyComplete};
        c.args.push_back(shopID);
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->DailyMyInfoBuyPowerBuyComplete(shopID);
    }

    void StroyLineMyInfoBuyPowerBuyComplete(int shopID) override {
        SuvexScreenCall c{SuvexScreenOp::StroyLineMyInfoBuyPowerBuyComplete};
        c.args.push_back(shopID);
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->StroyLineMyInfoBuyPowerBuyComplete(shopID);
    }

    // The result is stored as given and no meaning is attached to it here, so a test can use any
    // number, zero and negative ones included.
    void IndexMyInfoOpenBuyPowerFailTip(int result) override {
        SuvexScreenCall c{SuvexScreenOp::IndexMyInfoOpenBuyPowerFailTip};
        c.args.push_back(result);
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->IndexMyInfoOpenBuyPowerFailTip(result);
    }

    void CalendarMyInfoOpenBuyPowerFailTip(int result) override {
        SuvexScreenCall c{SuvexScreenOp::CalendarMyInfoOpenBuyPowerFailTip};
        c.args.push_back(result);
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->CalendarMyInfoOpenBuyPowerFailTip(result);
    }

    void DailyMyInfoOpenBuyPowerFailTip(int result) override {
        SuvexScreenCall c{SuvexScreenOp::DailyMyInfoOpenBuyPowerFailTip};
        c.args.push_back(result);
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->DailyMyInfoOpenBuyPowerFailTip(result);
    }

    void StroyLineMyInfoOpenBuyPowerFailTip(int result) override {
        SuvexScreenCall c{SuvexScreenOp::StroyLineMyInfoOpenBuyPowerFailTip};
        c.args.push_back(result);
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->StroyLineMyInfoOpenBuyPowerFailTip(result);
    }

    void CalendarUpdateCalendarAll() override {
        SuvexScreenCall c{SuvexScreenOp::CalendarUpdateCalendarAll};
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->CalendarUpdateCalendarAll();
    }

    void CalendarWeekDelAllEvent() override {
        SuvexScreenCall c{SuvexScreenOp::CalendarWeekDelAllEvent};
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->CalendarWeekDelAllEvent();
    }

    void CalendarWeekCheckState() override {
        SuvexScreenCall c{SuvexScreenOp::CalendarWeekCheckState};
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->CalendarWeekCheckState();
    }

    // Day comes before startTime, and both are plain ints, so a swap compiles without complaint.
    // Day 2 at 540 is stored as {2, 540}, which is not equal to {540, 2}.
    void CalendarWeekDelCurrentWeekEvent(int day, int startTime) override {
        SuvexScreenCall c{SuvexScreenOp::CalendarWeekDelCurrentWeekEvent};
        c.args.push_back(day);
        c.args.push_back(startTime);
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->CalendarWeekDelCurrentWeekEvent(day, startTime);
    }

    // The real screens get the caller's event itself, while the record keeps just the numbers
    // picked below. Any other part of the event has no say in the comparison.
    void CalendarWeekAddCurrentWeekEvent(const SuvexDataCalendarWeek::CalendarEvent& event, bool select) override {
        SuvexScreenCall c{SuvexScreenOp::CalendarWeekAddCurrentWeekEvent};
        // This assignment replaces the whole list, so it has to come before the flag is appended.
        // An event with ID 12, week 3, day 5 and startTime 540, with select true, ends as {12, 3,
        // 5, 540, 1}.
        c.args = {event.ID, event.week, event.day, event.startTime};
        c.args.push_back(select ? 1 : 0);
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->CalendarWeekAddCurrentWeekEvent(event, select);
    }

    // Answers without adding an entry, so code may ask as often as it likes without changing the
    // list a test expects.
    bool CalendarSelectWeekIsSelectWeek() override {
        SuvexReplyScreens* n = Next();
        return n ? n->CalendarSelectWeekIsSelectWeek()
                 : answers.count(SuvexScreenOp::CalendarSelectWeekIsSelectWeek) > 0;
    }

    void CalendarSelectWeekOpen() override {
        SuvexScreenCall c{SuvexScreenOp::CalendarSelectWeekOpen};
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->CalendarSelectWeekOpen();
    }

    void CalendarSelectWeekSelectWeekComplete() override {
        SuvexScreenCall c{SuvexScreenOp::CalendarSelectWeekSelectWeekComplete};
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->CalendarSelectWeekSelectWeekComplete();
    }

    void CalendarSelectWeekSelectWeekFail() override {
        SuvexScreenCall c{SuvexScreenOp::CalendarSelectWeekSelectWeekFail};
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->CalendarSelectWeekSelectWeekFail();
    }

    // Kept apart from EventPageListUpdateListData as a separate operation. Neither takes
    // arguments, so the operation is the only thing that tells the two records apart.
    void EventPageListUpdateList() override {
        SuvexScreenCall c{SuvexScreenOp::EventPageListUpdateList};
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->EventPageListUpdateList();
    }

    void EventPageListUpdateListData() override {
        SuvexScreenCall c{SuvexScreenOp::EventPageListUpdateListData};
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->EventPageListUpdateListData();
    }

    // Follows the silent form of CalendarSelectWeekIsSelectWeek. A test without screens uses
    // `answers` to steer the code that asks. DailyIsShow and StroyLineIsShow are separate keys,
    // and nothing here stops both from being true at once.
    bool DailyIsShow() override {
        SuvexReplyScreens* n = Next();
        return n ? n->DailyIsShow() : answers.count(SuvexScreenOp::DailyIsShow) > 0;
    }

    void DailyRunFail(int result) override {
        SuvexScreenCall c{SuvexScreenOp::DailyRunFail};
        c.args.push_back(result);
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->DailyRunFail(result);
    }

    // Three ints in a row, which the compiler cannot tell apart. The order type, seconds, stroyID
    // must be the same here, in the forwarded call and in the builder.
    void DailyRunDailyFastCopmlete(int type, int seconds, int stroyID) override {
        SuvexScreenCall c{SuvexScreenOp::DailyRunDailyFastCopmlete};
        c.args.push_back(type);
        c.args.push_back(seconds);
        c.args.push_back(stroyID);
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->DailyRunDailyFastCopmlete(type, seconds, stroyID);
    }

    void DailyBuyFastComplete() override {
        SuvexScreenCall c{SuvexScreenOp::DailyBuyFastComplete};
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->DailyBuyFastComplete();
    }

    void DailyBuyFastFail(int result) override {
        SuvexScreenCall c{SuvexScreenOp::DailyBuyFastFail};
        c.args.push_back(result);
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->DailyBuyFastFail(result);
    }

    void DailySettlement() override {
        SuvexScreenCall c{SuvexScreenOp::DailySettlement};
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->DailySettlement();
    }

    bool StroyLineIsShow() override {
        SuvexReplyScreens* n = Next();
        return n ? n->StroyLineIsShow() : answers.count(SuvexScreenOp::StroyLineIsShow) > 0;
    }

    void StroyLineLoveRunFail(int result) override {
        SuvexScreenCall c{SuvexScreenOp::StroyLineLoveRunFail};
        c.args.push_back(result);
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->StroyLineLoveRunFail(result);
    }

    void StroyLineUpdateUi() override {
        SuvexScreenCall c{SuvexScreenOp::StroyLineUpdateUi};
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->StroyLineUpdateUi();
    }

    // StroyStartStroy, PhoneStartChat and WeiXinStartChat take the same pair, stroyID and then
    // commandType. With equal numbers, only the operation shows which of them was called.
    void StroyStartStroy(int stroyID, int commandType) override {
        SuvexScreenCall c{SuvexScreenOp::StroyStartStroy};
        c.args.push_back(stroyID);
        c.args.push_back(commandType);
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->StroyStartStroy(stroyID, commandType);
    }

    void PhoneStartChat(int stroyID, int commandType) override {
        SuvexScreenCall c{SuvexScreenOp::PhoneStartChat};
        c.args.push_back(stroyID);
        c.args.push_back(commandType);
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->PhoneStartChat(stroyID, commandType);
    }

    void WeiXinStartChat(int stroyID, int commandType) override {
        SuvexScreenCall c{SuvexScreenOp::WeiXinStartChat};
        c.args.push_back(stroyID);
        c.args.push_back(commandType);
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->WeiXinStartChat(stroyID, commandType);
    }

    // Flattens both inputs into plain pairs, so the record stays usable after the reward and the
    // item list are gone. The screens still receive the original pointer, null included, and the
    // original list.
    void SettlementSetRewardData(const GamePexoDLL::Reward* reward,
                                 const std::vector<GamePexoDLL::ItemInfo>& items) override {
        SuvexScreenCall c{SuvexScreenOp::SettlementSetRewardData};
        // The reward may be null. No fields are recorded then, which gives the same record as a
        // reward whose fields are all zero.
        if (reward)
            reward->VisitNamedFields([&c](const char* name, const auto& value) {
                // Leaving out zeros lets an expectation name just the fields that carry something.
                // Negative values are kept: fields a=0, b=50 and d=-2, visited in that order, are
                // recorded as b=50 and d=-2.
                if (value != 0) c.fields.emplace_back(name, static_cast<long long>(value));
            });
        // Items are not filtered the way fields are: an entry with a count of 0 stays in the
        // record.
        for (const auto& e : items) c.items.emplace_back(e.itemid, e.itemcount);
        // Has to wait until the fields and items are in, since the lambda above writes into c
        // through a reference.
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->SettlementSetRewardData(reward, items);
    }

    // Recorded apart from SettlementSetRewardData, so the list shows whether the data was set
    // before or after this call.
    void SettlementShow() override {
        SuvexScreenCall c{SuvexScreenOp::SettlementShow};
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->SettlementShow();
    }

    // Stores the result first and the event id second. The four error tips after it carry a result
    // only.
    void ErrorTipEventArrangeFail(int result, int eventID) override {
        SuvexScreenCall c{SuvexScreenOp::ErrorTipEventArrangeFail};
        c.args.push_back(result);
        c.args.push_back(eventID);
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->ErrorTipEventArrangeFail(result, eventID);
    }

    void ErrorTipEventCancelFail(int result) override {
        SuvexScreenCall c{SuvexScreenOp::ErrorTipEventCancelFail};
        c.args.push_back(result);
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->ErrorTipEventCancelFail(result);
    }

    void ErrorTipEventRunFail(int result) override {
        SuvexScreenCall c{SuvexScreenOp::ErrorTipEventRunFail};
        c.args.push_back(result);
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->ErrorTipEventRunFail(result);
    }

    void ErrorTipDailyStroyLineEventFinishFail(int result) override {
        SuvexScreenCall c{SuvexScreenOp::ErrorTipDailyStroyLineEventFinishFail};
        c.args.push_back(result);
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->ErrorTipDailyStroyLineEventFinishFail(result);
    }

    void ErrorTipPowerReceiveFail(int result) override {
        SuvexScreenCall c{SuvexScreenOp::ErrorTipPowerReceiveFail};
        c.args.push_back(result);
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->ErrorTipPowerReceiveFail(result);
    }

    // Unlike Equip of the tips, which records the same operation, this one also goes on to the
    // screens. Only the real screens' side effects can show the difference.
    void PrizeTipEquip(int id, int count) override {
        SuvexScreenCall c{SuvexScreenOp::PrizeTipEquip};
        c.args.push_back(id);
        c.args.push_back(count);
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->PrizeTipEquip(id, count);
    }

    // Has its own operation, so an entry with the same id and count is still not equal to one from
    // PrizeTipEquip.
    void PrizeTipUseEquip(int id, int count) override {
        SuvexScreenCall c{SuvexScreenOp::PrizeTipUseEquip};
        c.args.push_back(id);
        c.args.push_back(count);
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->PrizeTipUseEquip(id, count);
    }

    void BagUpdateUi() override {
        SuvexScreenCall c{SuvexScreenOp::BagUpdateUi};
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->BagUpdateUi();
    }

    void GalleryUpdateUi() override {
        SuvexScreenCall c{SuvexScreenOp::GalleryUpdateUi};
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->GalleryUpdateUi();
    }

    // The result is the only argument, so a record does not say what the purchase was for.
    void GalleryBuyMomeryFail(int result) override {
        SuvexScreenCall c{SuvexScreenOp::GalleryBuyMomeryFail};
        c.args.push_back(result);
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->GalleryBuyMomeryFail(result);
    }

    void GalleryBuyHyComplete() override {
        SuvexScreenCall c{SuvexScreenOp::GalleryBuyHyComplete};
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->GalleryBuyHyComplete();
    }

    void GalleryBuyHyFail(int result) override {
        SuvexScreenCall c{SuvexScreenOp::GalleryBuyHyFail};
        c.args.push_back(result);
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->GalleryBuyHyFail(result);
    }

    void GalleryMyInfoUpdateUi() override {
        SuvexScreenCall c{SuvexScreenOp::GalleryMyInfoUpdateUi};
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->GalleryMyInfoUpdateUi();
    }

    void WardrobeUpdateUi() override {
        SuvexScreenCall c{SuvexScreenOp::WardrobeUpdateUi};
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->WardrobeUpdateUi();
    }

    void WardrobeUnlockWardrobeFail(int result) override {
        SuvexScreenCall c{SuvexScreenOp::WardrobeUnlockWardrobeFail};
        c.args.push_back(result);
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->WardrobeUnlockWardrobeFail(result);
    }

    void WardrobeMyInfoUpdateUi() override {
        SuvexScreenCall c{SuvexScreenOp::WardrobeMyInfoUpdateUi};
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->WardrobeMyInfoUpdateUi();
    }

    // The screens or `answers` are consulted on each call, so a test may change the answer between
    // two steps.
    bool ShopIsShow() override {
        SuvexReplyScreens* n = Next();
        return n ? n->ShopIsShow() : answers.count(SuvexScreenOp::ShopIsShow) > 0;
    }

    void ShopUpdateUi() override {
        SuvexScreenCall c{SuvexScreenOp::ShopUpdateUi};
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->ShopUpdateUi();
    }

    void ShopBuyFail(int result) override {
        SuvexScreenCall c{SuvexScreenOp::ShopBuyFail};
        c.args.push_back(result);
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->ShopBuyFail(result);
    }

    void SignUpdateUi() override {
        SuvexScreenCall c{SuvexScreenOp::SignUpdateUi};
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->SignUpdateUi();
    }

    void MemorandumUpdateUi() override {
        SuvexScreenCall c{SuvexScreenOp::MemorandumUpdateUi};
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->MemorandumUpdateUi();
    }

    void MemorandumGetPrize() override {
        SuvexScreenCall c{SuvexScreenOp::MemorandumGetPrize};
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->MemorandumGetPrize();
    }

    void ActivityUpdateUi() override {
        SuvexScreenCall c{SuvexScreenOp::ActivityUpdateUi};
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->ActivityUpdateUi();
    }

    void GameSetUpdateUi() override {
        SuvexScreenCall c{SuvexScreenOp::GameSetUpdateUi};
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->GameSetUpdateUi();
    }

    void GameSetQuitGameComplete() override {
        SuvexScreenCall c{SuvexScreenOp::GameSetQuitGameComplete};
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->GameSetQuitGameComplete();
    }

    // Takes no result, unlike the other GameSet calls whose names end in Fail, so its record has
    // an empty argument list.
    void GameSetQuitGameFail() override {
        SuvexScreenCall c{SuvexScreenOp::GameSetQuitGameFail};
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->GameSetQuitGameFail();
    }

    void GameSetLinkWeiXinComplete() override {
        SuvexScreenCall c{SuvexScreenOp::GameSetLinkWeiXinComplete};
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->GameSetLinkWeiXinComplete();
    }

    void GameSetLinkWeiXinFail(int result) override {
        SuvexScreenCall c{SuvexScreenOp::GameSetLinkWeiXinFail};
        c.args.push_back(result);
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->GameSetLinkWeiXinFail(result);
    }

    void GameSetStroyReStartComplete() override {
        SuvexScreenCall c{SuvexScreenOp::GameSetStroyReStartComplete};
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->GameSetStroyReStartComplete();
    }

    void GameSetStroyReStartFail(int result) override {
        SuvexScreenCall c{SuvexScreenOp::GameSetStroyReStartFail};
        c.args.push_back(result);
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->GameSetStroyReStartFail(result);
    }

    void GameSetExchangeExchangeComplete() override {
        SuvexScreenCall c{SuvexScreenOp::GameSetExchangeExchangeComplete};
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->GameSetExchangeExchangeComplete();
    }

    void GameSetExchangeExchangeFail(int result) override {
        SuvexScreenCall c{SuvexScreenOp::GameSetExchangeExchangeFail};
        c.args.push_back(result);
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->GameSetExchangeExchangeFail(result);
    }

    // Success and failure are separate operations. An expected list with the one does not match a
    // run that gave the other, even though this one has no arguments to compare.
    void GameSetPhoneRegisterLinkPhoneComplete() override {
        SuvexScreenCall c{SuvexScreenOp::GameSetPhoneRegisterLinkPhoneComplete};
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->GameSetPhoneRegisterLinkPhoneComplete();
    }

    void GameSetPhoneRegisterLinkPhoneFail(int result) override {
        SuvexScreenCall c{SuvexScreenOp::GameSetPhoneRegisterLinkPhoneFail};
        c.args.push_back(result);
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->GameSetPhoneRegisterLinkPhoneFail(result);
    }

    // The last of the screen methods. A method added to SuvexReplyScreens needs an override in
    // this class, an enum value, a name at the same position in NameOf and a builder below.
    void GuideEndGuide() override {
        SuvexScreenCall c{SuvexScreenOp::GuideEndGuide};
        calls.push_back(std::move(c));
        if (SuvexReplyScreens* n = Next()) n->GuideEndGuide();
    }
};

// The expected calls, built with the arguments the screens receive.
namespace suvexscreen {

using Items = std::vector<std::pair<int, int>>;
using Fields = std::vector<std::pair<std::string, long long>>;

// The builders repeat the recording half of the method with the same name and touch neither a list
// nor a screen. A test can compare `calls` with SuvexScreenCalls{suvexscreen::UpdateRoleInfo(),
// suvexscreen::ShopBuyFail(3)}, which holds only if exactly these two calls came, in this order.
inline SuvexScreenCall UpdateRoleInfo() {
    SuvexScreenCall c{SuvexScreenOp::UpdateRoleInfo};
    return c;
}

inline SuvexScreenCall IndexCheckFirstVideo() {
    SuvexScreenCall c{SuvexScreenOp::IndexCheckFirstVideo};
    return c;
}

inline SuvexScreenCall IndexChangeBgVideo() {
    SuvexScreenCall c{SuvexScreenOp::IndexChangeBgVideo};
    return c;
}

// The title comes in by value and is moved into the record, so a string literal makes one string
// and no second copy. The id goes into args and the title into text: 4 and "Pack" give args {4}
// and the text Pack.
inline SuvexScreenCall IndexGiftBagBuyGiftBagComplete(int id, std::string title) {
    SuvexScreenCall c{SuvexScreenOp::IndexGiftBagBuyGiftBagComplete};
    c.args.push_back(id);
    c.text = std::move(title);
    return c;
}

// Takes the bool the screen takes, so a test writes true or false and does not need to know that
// it is stored as 1 or 0.
inline SuvexScreenCall IndexGirlInfoOpenPowerBtnEffect(bool open) {
    SuvexScreenCall c{SuvexScreenOp::IndexGirlInfoOpenPowerBtnEffect};
    c.args.push_back(open ? 1 : 0);
    return c;
}

inline SuvexScreenCall IndexMenuCheckLoveBtnEffect(bool check) {
    SuvexScreenCall c{SuvexScreenOp::IndexMenuCheckLoveBtnEffect};
    c.args.push_back(check ? 1 : 0);
    return c;
}

inline SuvexScreenCall LiveCheckData() {
    SuvexScreenCall c{SuvexScreenOp::LiveCheckData};
    return c;
}

// Describes the call alone. The bool the method returned is not part of a record, so the
// expectation is the same for either answer. This holds for the next three builders as well.
inline SuvexScreenCall IndexMyInfoBuyPowerBuyFail() {
    SuvexScreenCall c{SuvexScreenOp::IndexMyInfoBuyPowerBuyFail};
    return c;
}

inline SuvexScreenCall CalendarMyInfoBuyPowerBuyFail() {
    SuvexScreenCall c{SuvexScreenOp::CalendarMyInfoBuyPowerBuyFail};
    return c;
}

inline SuvexScreenCall DailyMyInfoBuyPowerBuyFail() {
    SuvexScreenCall c{SuvexScreenOp::DailyMyInfoBuyPowerBuyFail};
    return c;
}

inline SuvexScreenCall StroyLineMyInfoBuyPowerBuyFail() {
    SuvexScreenCall c{SuvexScreenOp::StroyLineMyInfoBuyPowerBuyFail};
    return c;
}

// The shop id must equal the one the screen received. When a test cares only that the page was
// told, SuvexScreensDouble::Count on the operation avoids naming the id.
inline SuvexScreenCall IndexMyInfoBuyPowerBuyComplete(int shopID) {
    SuvexScreenCall c{SuvexScreenOp::IndexMyInfoBuyPowerBuyComplete};
    c.args.push_back(shopID);
    return c;
}

inline SuvexScreenCall CalendarMyInfoBuyPowerBuyComplete(int shopID) {
    SuvexScreenCall c{SuvexScreenOp::CalendarMyInfoBuyPowerBuyComplete};
    c.args.push_back(shopID);
    return c;
}

inline SuvexScreenCall DailyMyInfoBuyPowerBuyComplete(int shopID) {
    SuvexScreenCall c{SuvexScreenOp::DailyMyInfoBuyPowerBuyComplete};
    c.args.push_back(shopID);
    return c;
}

inline SuvexScreenCall StroyLineMyInfoBuyPowerBuyComplete(int shopID) {
    SuvexScreenCall c{SuvexScreenOp::StroyLineMyInfoBuyPowerBuyComplete};
    c.args.push_back(shopID);
    return c;
}

// The result takes part in the comparison: an expected 1 does not match a recorded 2.
inline SuvexScreenCall IndexMyInfoOpenBuyPowerFailTip(int result) {
    SuvexScreenCall c{SuvexScreenOp::IndexMyInfoOpenBuyPowerFailTip};
    c.args.push_back(result);
    return c;
}

inline SuvexScreenCall CalendarMyInfoOpenBuyPowerFailTip(int result) {
    SuvexScreenCall c{SuvexScreenOp::CalendarMyInfoOpenBuyPowerFailTip};
    c.args.push_back(result);
    return c;
}

inline SuvexScreenCall DailyMyInfoOpenBuyPowerFailTip(int result) {
    SuvexScreenCall c{SuvexScreenOp::DailyMyInfoOpenBuyPowerFailTip};
    c.args.push_back(result);
    return c;
}

inline SuvexScreenCall StroyLineMyInfoOpenBuyPowerFailTip(int result) {
    SuvexScreenCall c{SuvexScreenOp::StroyLineMyInfoOpenBuyPowerFailTip};
    c.args.push_back(result);
    return c;
}

inline SuvexScreenCall CalendarUpdateCalendarAll() {
    SuvexScreenCall c{SuvexScreenOp::CalendarUpdateCalendarAll};
    return c;
}

inline SuvexScreenCall CalendarWeekDelAllEvent() {
    SuvexScreenCall c{SuvexScreenOp::CalendarWeekDelAllEvent};
    return c;
}

inline SuvexScreenCall CalendarWeekCheckState() {
    SuvexScreenCall c{SuvexScreenOp::CalendarWeekCheckState};
    return c;
}

// Day first, then startTime, to match the order in which the double stores them.
inline SuvexScreenCall CalendarWeekDelCurrentWeekEvent(int day, int startTime) {
    SuvexScreenCall c{SuvexScreenOp::CalendarWeekDelCurrentWeekEvent};
    c.args.push_back(day);
    c.args.push_back(startTime);
    return c;
}

// Takes the event as four ints, so a test need not build a CalendarEvent. They stand for ID, week,
// day and startTime in that order, and numbers left out at the end of the braces become 0.
inline SuvexScreenCall CalendarWeekAddCurrentWeekEvent(std::array<int, 4> event, bool select) {
    SuvexScreenCall c{SuvexScreenOp::CalendarWeekAddCurrentWeekEvent};
    // Copies the array into the still empty list with its order kept. The flag is appended
    // afterwards and so lands in fifth place, as in the double.
    c.args.assign(event.begin(), event.end());
    c.args.push_back(select ? 1 : 0);
    return c;
}

// The double answers this question without recording it, so its methods do not put this value in
// `calls`, and an expected list for them leaves it out. The same goes for the builders
// DailyIsShow, StroyLineIsShow and ShopIsShow.
inline SuvexScreenCall CalendarSelectWeekIsSelectWeek() {
    SuvexScreenCall c{SuvexScreenOp::CalendarSelectWeekIsSelectWeek};
    return c;
}

inline SuvexScreenCall CalendarSelectWeekOpen() {
    SuvexScreenCall c{SuvexScreenOp::CalendarSelectWeekOpen};
    return c;
}

inline SuvexScreenCall CalendarSelectWeekSelectWeekComplete() {
    SuvexScreenCall c{SuvexScreenOp::CalendarSelectWeekSelectWeekComplete};
    return c;
}

inline SuvexScreenCall CalendarSelectWeekSelectWeekFail() {
    SuvexScreenCall c{SuvexScreenOp::CalendarSelectWeekSelectWeekFail};
    return c;
}

inline SuvexScreenCall EventPageListUpdateList() {
    SuvexScreenCall c{SuvexScreenOp::EventPageListUpdateList};
    return c;
}

inline SuvexScreenCall EventPageListUpdateListData() {
    SuvexScreenCall c{SuvexScreenOp::EventPageListUpdateListData};
    return c;
}

inline SuvexScreenCall DailyIsShow() {
    SuvexScreenCall c{SuvexScreenOp::DailyIsShow};
    return c;
}

inline SuvexScreenCall DailyRunFail(int result) {
    SuvexScreenCall c{SuvexScreenOp::DailyRunFail};
    c.args.push_back(result);
    return c;
}

// The arguments go in as type, seconds, stroyID. Because all are ints, a test that swaps two of
// them still compiles and fails only when the lists are compared.
inline SuvexScreenCall DailyRunDailyFastCopmlete(int type, int seconds, int stroyID) {
    SuvexScreenCall c{SuvexScreenOp::DailyRunDailyFastCopmlete};
    c.args.push_back(type);
    c.args.push_back(seconds);
    c.args.push_back(stroyID);
    return c;
}

inline SuvexScreenCall DailyBuyFastComplete() {
    SuvexScreenCall c{SuvexScreenOp::DailyBuyFastComplete};
    return c;
}

inline SuvexScreenCall DailyBuyFastFail(int result) {
    SuvexScreenCall c{SuvexScreenOp::DailyBuyFastFail};
    c.args.push_back(result);
    return c;
}

inline SuvexScreenCall DailySettlement() {
    SuvexScreenCall c{SuvexScreenOp::DailySettlement};
    return c;
}

inline SuvexScreenCall StroyLineIsShow() {
    SuvexScreenCall c{SuvexScreenOp::StroyLineIsShow};
    return c;
}

inline SuvexScreenCall StroyLineLoveRunFail(int result) {
    SuvexScreenCall c{SuvexScreenOp::StroyLineLoveRunFail};
    c.args.push_back(result);
    return c;
}

inline SuvexScreenCall StroyLineUpdateUi() {
    SuvexScreenCall c{SuvexScreenOp::StroyLineUpdateUi};
    return c;
}

// The pair has to match in full. The same two numbers given to PhoneStartChat or WeiXinStartChat
// build a different value.
inline SuvexScreenCall StroyStartStroy(int stroyID, int commandType) {
    SuvexScreenCall c{SuvexScreenOp::StroyStartStroy};
    c.args.push_back(stroyID);
    c.args.push_back(commandType);
    return c;
}

inline SuvexScreenCall PhoneStartChat(int stroyID, int commandType) {
    SuvexScreenCall c{SuvexScreenOp::PhoneStartChat};
    c.args.push_back(stroyID);
    c.args.push_back(commandType);
    return c;
}

inline SuvexScreenCall WeiXinStartChat(int stroyID, int commandType) {
    SuvexScreenCall c{SuvexScreenOp::WeiXinStartChat};
    c.args.push_back(stroyID);
    c.args.push_back(commandType);
    return c;
}

// Takes the reward as name and value pairs, so a test builds no Reward. List only the non-zero
// fields, in the order in which the reward visits them, since a zero field or another order makes
// the values unequal. For a null reward pass an empty list.
inline SuvexScreenCall SettlementSetRewardData(Fields reward, Items items) {
    SuvexScreenCall c{SuvexScreenOp::SettlementSetRewardData};
    c.fields = std::move(reward);
    // Items must be listed just as they were passed to the screen, with the same order, repeats
    // and zero counts.
    c.items = std::move(items);
    return c;
}

inline SuvexScreenCall SettlementShow() {
    SuvexScreenCall c{SuvexScreenOp::SettlementShow};
    return c;
}

// Result first, event id second; the builders for the next four error tips take the result alone.
inline SuvexScreenCall ErrorTipEventArrangeFail(int result, int eventID) {
    SuvexScreenCall c{SuvexScreenOp::ErrorTipEventArrangeFail};
    c.args.push_back(result);
    c.args.push_back(eventID);
    return c;
}

inline SuvexScreenCall ErrorTipEventCancelFail(int result) {
    SuvexScreenCall c{SuvexScreenOp::ErrorTipEventCancelFail};
    c.args.push_back(result);
    return c;
}

inline SuvexScreenCall ErrorTipEventRunFail(int result) {
    SuvexScreenCall c{SuvexScreenOp::ErrorTipEventRunFail};
    c.args.push_back(result);
    return c;
}

inline SuvexScreenCall ErrorTipDailyStroyLineEventFinishFail(int result) {
    SuvexScreenCall c{SuvexScreenOp::ErrorTipDailyStroyLineEventFinishFail};
    c.args.push_back(result);
    return c;
}

inline SuvexScreenCall ErrorTipPowerReceiveFail(int result) {
    SuvexScreenCall c{SuvexScreenOp::ErrorTipPowerReceiveFail};
    c.args.push_back(result);
    return c;
}

// Matches an entry from the screens as well as one from Equip of the tips, as both record this
// operation with the id and then the count.
inline SuvexScreenCall PrizeTipEquip(int id, int count) {
    SuvexScreenCall c{SuvexScreenOp::PrizeTipEquip};
    c.args.push_back(id);
    c.args.push_back(count);
    return c;
}

inline SuvexScreenCall PrizeTipUseEquip(int id, int count) {
    SuvexScreenCall c{SuvexScreenOp::PrizeTipUseEquip};
    c.args.push_back(id);
    c.args.push_back(count);
    return c;
}

inline SuvexScreenCall BagUpdateUi() {
    SuvexScreenCall c{SuvexScreenOp::BagUpdateUi};
    return c;
}

inline SuvexScreenCall GalleryUpdateUi() {
    SuvexScreenCall c{SuvexScreenOp::GalleryUpdateUi};
    return c;
}

inline SuvexScreenCall GalleryBuyMomeryFail(int result) {
    SuvexScreenCall c{SuvexScreenOp::GalleryBuyMomeryFail};
    c.args.push_back(result);
    return c;
}

inline SuvexScreenCall GalleryBuyHyComplete() {
    SuvexScreenCall c{SuvexScreenOp::GalleryBuyHyComplete};
    return c;
}

inline SuvexScreenCall GalleryBuyHyFail(int result) {
    SuvexScreenCall c{SuvexScreenOp::GalleryBuyHyFail};
    c.args.push_back(result);
    return c;
}

inline SuvexScreenCall GalleryMyInfoUpdateUi() {
    SuvexScreenCall c{SuvexScreenOp::GalleryMyInfoUpdateUi};
    return c;
}

inline SuvexScreenCall WardrobeUpdateUi() {
    SuvexScreenCall c{SuvexScreenOp::WardrobeUpdateUi};
    return c;
}

inline SuvexScreenCall WardrobeUnlockWardrobeFail(int result) {
    SuvexScreenCall c{SuvexScreenOp::WardrobeUnlockWardrobeFail};
    c.args.push_back(result);
    return c;
}

inline SuvexScreenCall WardrobeMyInfoUpdateUi() {
    SuvexScreenCall c{SuvexScreenOp::WardrobeMyInfoUpdateUi};
    return c;
}

inline SuvexScreenCall ShopIsShow() {
    SuvexScreenCall c{SuvexScreenOp::ShopIsShow};
    return c;
}

inline SuvexScreenCall ShopUpdateUi() {
    SuvexScreenCall c{SuvexScreenOp::ShopUpdateUi};
    return c;
}

inline SuvexScreenCall ShopBuyFail(int result) {
    SuvexScreenCall c{SuvexScreenOp::ShopBuyFail};
    c.args.push_back(result);
    return c;
}

inline SuvexScreenCall SignUpdateUi() {
    SuvexScreenCall c{SuvexScreenOp::SignUpdateUi};
    return c;
}

inline SuvexScreenCall MemorandumUpdateUi() {
    SuvexScreenCall c{SuvexScreenOp::MemorandumUpdateUi};
    return c;
}

inline SuvexScreenCall MemorandumGetPrize() {
    SuvexScreenCall c{SuvexScreenOp::MemorandumGetPrize};
    return c;
}

inline SuvexScreenCall ActivityUpdateUi() {
    SuvexScreenCall c{SuvexScreenOp::ActivityUpdateUi};
    return c;
}

inline SuvexScreenCall GameSetUpdateUi() {
    SuvexScreenCall c{SuvexScreenOp::GameSetUpdateUi};
    return c;
}

inline SuvexScreenCall GameSetQuitGameComplete() {
    SuvexScreenCall c{SuvexScreenOp::GameSetQuitGameComplete};
    return c;
}

// Takes no argument because the screen call has none, so there is no result to match.
inline SuvexScreenCall GameSetQuitGameFail() {
    SuvexScreenCall c{SuvexScreenOp::GameSetQuitGameFail};
    return c;
}

inline SuvexScreenCall GameSetLinkWeiXinComplete() {
    SuvexScreenCall c{SuvexScreenOp::GameSetLinkWeiXinComplete};
    return c;
}

inline SuvexScreenCall GameSetLinkWeiXinFail(int result) {
    SuvexScreenCall c{SuvexScreenOp::GameSetLinkWeiXinFail};
    c.args.push_back(result);
    return c;
}

inline SuvexScreenCall GameSetStroyReStartComplete() {
    SuvexScreenCall c{SuvexScreenOp::GameSetStroyReStartComplete};
    return c;
}

inline SuvexScreenCall GameSetStroyReStartFail(int result) {
    SuvexScreenCall c{SuvexScreenOp::GameSetStroyReStartFail};
    c.args.push_back(result);
    return c;
}

inline SuvexScreenCall GameSetExchangeExchangeComplete() {
    SuvexScreenCall c{SuvexScreenOp::GameSetExchangeExchangeComplete};
    return c;
}

inline SuvexScreenCall GameSetExchangeExchangeFail(int result) {
    SuvexScreenCall c{SuvexScreenOp::GameSetExchangeExchangeFail};
    c.args.push_back(result);
    return c;
}

inline SuvexScreenCall GameSetPhoneRegisterLinkPhoneComplete() {
    SuvexScreenCall c{SuvexScreenOp::GameSetPhoneRegisterLinkPhoneComplete};
    return c;
}

// Built like the other failures with a result. The number must be the one the screen was given, as
// the double stores it unchanged.
inline SuvexScreenCall GameSetPhoneRegisterLinkPhoneFail(int result) {
    SuvexScreenCall c{SuvexScreenOp::GameSetPhoneRegisterLinkPhoneFail};
    c.args.push_back(result);
    return c;
}

inline SuvexScreenCall GuideEndGuide() {
    SuvexScreenCall c{SuvexScreenOp::GuideEndGuide};
    return c;
}

// The nine builders from here on match what Tips records, with the amount as the only argument.
// The returned braces go through the non-explicit constructor, just as in the tips themselves:
// PrizeTipTalent(5) has the argument list {5}. Their place among the screen calls matters too,
// because both kinds end up in one list.
inline SuvexScreenCall PrizeTipTalent(int amount) { return {SuvexScreenOp::PrizeTipTalent, {amount}}; }
inline SuvexScreenCall PrizeTipMoney(int amount) { return {SuvexScreenOp::PrizeTipMoney, {amount}}; }
inline SuvexScreenCall PrizeTipPower(int amount) { return {SuvexScreenOp::PrizeTipPower, {amount}}; }
inline SuvexScreenCall PrizeTipHealth(int amount) { return {SuvexScreenOp::PrizeTipHealth, {amount}}; }
inline SuvexScreenCall PrizeTipHeart(int amount) { return {SuvexScreenOp::PrizeTipHeart, {amount}}; }
inline SuvexScreenCall PrizeTipFavor(int amount) { return {SuvexScreenOp::PrizeTipFavor, {amount}}; }
inline SuvexScreenCall PrizeTipGirlHeart(int amount) { return {SuvexScreenOp::PrizeTipGirlHeart, {amount}}; }
inline SuvexScreenCall PrizeTipCharm(int amount) { return {SuvexScreenOp::PrizeTipCharm, {amount}}; }
inline SuvexScreenCall PrizeTipHot(int amount) { return {SuvexScreenOp::PrizeTipHot, {amount}}; }

}  // namespace suvexscreen
