/*
 * Turns the screen calls made while replies are handled into plain values that a test can compare,
 * print and count. OrviScreensDouble takes the place of the screens: an override packs its
 * arguments into an OrviScreenCall, appends it to `calls`, and then passes the original arguments
 * to the object `next` yields, if there is one. The builders in orviscreen make the same values
 * from a test's own numbers, so an expected list can be checked against `calls` with plain
 * equality. Recorder and builder of an operation must therefore fill the fields in the same way.
 * Operation, printed name, override and builder go together and have to be changed together.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "orvi/ui/OrviReplyScreens.h"

// The screen calls of the replies, one operation each.
enum class OrviScreenOp {
    // The enumerators take no explicit values, so they count up from 0 and their position doubles
    // as the index into the table in NameOf: UpdateRoleInfo is 0, TipOpen1 is 8. A new operation
    // has to be put at the same place in both lists, since one inserted here alone shifts the
    // printed name of every operation after it.
    UpdateRoleInfo,
    IndexChangeBgVideo,
    IndexBottomMenuUpdateUi,
    CompanyWardrobeUpdateUi,
    WardrobeUpdateUi,
    IndexTopMenuUpdateUi,
    IndexLeftMenuUpdateUi,
    MyInfoUpdateUi,
    TipOpen1,
    TipBuyPowerBuyComplete,
    TipBuyPowerBuyFail,
    ErrorTipCharacterLevelUpFail,
    ErrorTipRankFavorFail,
    ErrorTipInvitationUnlockChotherFail,
    BagUpdateUi,
    EquipUseUseComplete,
    EquipUseUseFail,
    EquipWeiXinUseUseComplete,
    EquipWeiXinUseUseFail,
    EquipBuyBuyComplete,
    EquipBuyBuyFail,
    EquipNumInfoSetData,
    ShopUpdateUi,
    GiftUpdateUi,
    GiftBagBuyGiftBagComplete,
    GiftVideoBagBuyGiftBagComplete,
    GiftCardBagBuyGiftBagComplete,
    GiftDailyBagBuyGiftBagComplete,
    MoonCardUpdateUi,
    MoonCardBuyComplete,
    MoonCardGetEquipComplete,
    MoonCardGetEquipFail,
    SignUpdateUi,
    ActivityUpdateList,
    ActivityUpdateUi,
    DailyStartDailyComplete,
    DailyStartDailyFail,
    DailyEndDailyComplete,
    DailyEndDailyFail,
    RenameRenameComplete,
    RenameRenameFail,
    BindInfoBindOK,
    StroyLineUpdateUi,
    StroyStartStroy,
    StroyStartStroyFail,
    StroySettlementOpen,
    StroySettlementSetData,
    MessageGirlListAddWeiXinGirl,
    MessageGirlListAddPhoneGirl,
    MessageGirlListUpdateUi,
    MessageChatPageDrawSplitLine,
    MessageChatPageAddChat,
    MessagePhonePageAddPhone,
    MessagePhonePageSetState,
    MailUpdateUi,
    MailUpdateState,
    MailReadPageReadMailComplete,
    CompanyIndexUpdateUi,
    // One operation stands for both overloads of CompanyCharacterUpdateUi. The refresh without an
    // argument and the one for a single character differ only in whether `args` is empty or holds
    // the id.
    CompanyCharacterUpdateUi,
    CompanyCharacterInfoUpdateUi,
    CompanyCharacterWardrobeUpdateUi,
    CompanyWardrobeWardrobeBuyFail,
    WardrobeWardrobeBuyFail,
    ChapterUpdateUi,
    ChapterSelectHide,
    ChapterSelectChapterFinishFail,
    ChapterAnimationOpen,
    ChapterAnimationSetData,
    ChapterAnimationStartAni,
    GalleryUpdateUi,
    GalleryUnlockHYComplete,
    GalleryUnlockHYFail,
    GalleryBuyMomeryFail,
    LuckDrawLuckdrawGirlComplete,
    LuckDrawLuckdrawEquipComplete,
    LuckDrawLuckdrawFail,
    RankUpdateUi,
    RankUpdateCurrentItem,
    RankGetCurrentRankComplete,
    RankGetCurrentRankFail,
    RankGetLastRankComplete,
    RankGetLastRankFail,
    InvitationUpdateUi,
    InvitationGetInfoComplete,
    InvitationGetInfoFail,
    InvitationInvitationComplete,
    InvitationInvitationFail,
    // The last position, 87, which is also the last valid index into the name table. There is no
    // end marker or count entry after it.
    InvitationAddLabelFail,
};

// Gives the printed name of an operation for test output. The pointer refers to a string literal,
// so it stays valid for the whole run and the caller must not free it.
inline const char* NameOf(OrviScreenOp op) {
    // The array takes its size from its initialisers, so the compiler does not compare it with the
    // enum: a missing or swapped name still builds. Equality of calls never looks at these
    // strings, so a wrong order here would leave the test results as they are and only mislabel
    // the failure messages.
    static const char* const NAMES[] = {
        "UpdateRoleInfo",
        "IndexChangeBgVideo",
        "IndexBottomMenuUpdateUi",
        "CompanyWardrobeUpdateUi",
        "WardrobeUpdateUi",
        "IndexTopMenuUpdateUi",
        "IndexLeftMenuUpdateUi",
        "MyInfoUpdateUi",
        "TipOpen1",
        "TipBuyPowerBuyComplete",
        "TipBuyPowerBuyFail",
        "ErrorTipCharacterLevelUpFail",
        "ErrorTipRankFavorFail",
        "ErrorTipInvitationUnlockChotherFail",
        "BagUpdateUi",
        "EquipUseUseComplete",
        "EquipUseUseFail",
        "EquipWeiXinUseUseComplete",
        "EquipWeiXinUseUseFail",
        "EquipBuyBuyComplete",
        "EquipBuyBuyFail",
        "EquipNumInfoSetData",
        "ShopUpdateUi",
        "GiftUpdateUi",
        "GiftBagBuyGiftBagComplete",
        "GiftVideoBagBuyGiftBagComplete",
        "GiftCardBagBuyGiftBagComplete",
        "GiftDailyBagBuyGiftBagComplete",
        "MoonCardUpdateUi",
        "MoonCardBuyComplete",
        "MoonCardGetEquipComplete",
        "MoonCardGetEquipFail",
        "SignUpdateUi",
        "ActivityUpdateList",
        "ActivityUpdateUi",
        "DailyStartDailyComplete",
        "DailyStartDailyFail",
        "DailyEndDailyComplete",
        "DailyEndDailyFail",
        "RenameRenameComplete",
        "RenameRenameFail",
        "BindInfoBindOK",
        "StroyLineUpdateUi",
        "StroyStartStroy",
        "StroyStartStroyFail",
        "StroySettlementOpen",
        "StroySettlementSetData",
        "MessageGirlListAddWeiXinGirl",
        "MessageGirlListAddPhoneGirl",
        "MessageGirlListUpdateUi",
        "MessageChatPageDrawSplitLine",
        "MessageChatPageAddChat",
        "MessagePhonePageAddPhone",
        "MessagePhonePageSetState",
        "MailUpdateUi",
        "MailUpdateState",
        "MailReadPageReadMailComplete",
        "CompanyIndexUpdateUi",
        "CompanyCharacterUpdateUi",
        "CompanyCharacterInfoUpdateUi",
        "CompanyCharacterWardrobeUpdateUi",
        "CompanyWardrobeWardrobeBuyFail",
        "WardrobeWardrobeBuyFail",
        "ChapterUpdateUi",
        "ChapterSelectHide",
        "ChapterSelectChapterFinishFail",
        "ChapterAnimationOpen",
        "ChapterAnimationSetData",
        "ChapterAnimationStartAni",
        "GalleryUpdateUi",
        "GalleryUnlockHYComplete",
        "GalleryUnlockHYFail",
        "GalleryBuyMomeryFail",
        "LuckDrawLuckdrawGirlComplete",
        "LuckDrawLuckdrawEquipComplete",
        "LuckDrawLuckdrawFail",
        "RankUpdateUi",
        "RankUpdateCurrentItem",
        "RankGetCurrentRankComplete",
        "RankGetCurrentRankFail",
        "RankGetLastRankComplete",
        "RankGetLastRankFail",
        "InvitationUpdateUi",
        "InvitationGetInfoComplete",
        "InvitationGetInfoFail",
        "InvitationInvitationComplete",
        "InvitationInvitationFail",
        "InvitationAddLabelFail",
    };
    // A scoped enum does not convert to an integer by itself, hence the cast. There is no range
    // check, so `op` must be one of the declared enumerators; TipOpen1, for example, becomes 8 and
    // picks the ninth string.
    return NAMES[static_cast<int>(op)];
}

// One call: its operation, its numbers in order (a flag as 0 or 1, an
// object argument as its id, absent when null), its text and its item list
// as id:count pairs.
struct OrviScreenCall {
    // Not explicit, so a bare operation converts to a call without arguments. Text and items have
    // no parameter here and are filled in afterwards by the code that builds the call. The vector
    // is taken by value and moved, so a temporary list is not copied.
    OrviScreenCall(OrviScreenOp o, std::vector<int> a = {}) : op(o), args(std::move(a)) {}

    // Has no default value, but the constructor above sets it and the struct has no default
    // constructor, so a call without an operation cannot be made.
    OrviScreenOp op;
    // Holds bare integers without their parameter names, so the position alone says what a number
    // means. Recorder and builder must push in the same order; {3, 7} and {7, 3} are different
    // calls.
    std::vector<int> args;
    // Stays empty for an operation that carries no text, and is equally empty when a screen
    // receives an empty string. Only the operation tells these two cases apart.
    std::string text;
    // Keeps the order and the duplicates of the list the screen received. Nothing is merged or
    // sorted, so the entries 5:1 and 5:2 do not equal a single 5:3, and the same items in another
    // order count as a different call.
    std::vector<std::pair<int, int>> items;
    // The defaulted comparison goes through the fields in order of declaration: operation,
    // numbers, text, items. A field added to the struct joins the comparison without further work,
    // and then both the recorder and the builders have to fill it. `!=` follows from this operator
    // as well.
    bool operator==(const OrviScreenCall&) const = default;
};

// GoogleTest finds this overload through argument-dependent lookup and uses it when an assertion
// prints a call, alone or as an element of a vector. It has to stay in the namespace of
// OrviScreenCall; elsewhere the failure messages would fall back to a generic form.
inline void PrintTo(const OrviScreenCall& c, std::ostream* os) {
    *os << NameOf(c.op) << '(';
    // The separator goes before each number but the first, so {1, 0} prints as "1, 0" and an empty
    // list leaves just the brackets.
    for (size_t i = 0; i < c.args.size(); ++i) *os << (i ? ", " : "") << c.args[i];
    *os << ')';
    // Text is printed in quotes and only when there is some, so an empty text leaves no trace in
    // the message. A tip with the text abc and the flags 1 and 0 prints as TipOpen1(1, 0) "abc".
    if (!c.text.empty()) *os << " \"" << c.text << '"';
    // Each pair follows as id:count after a space, so the items 5:2 and 6:1 end the line as " 5:2
    // 6:1".
    for (const auto& [id, count] : c.items) *os << ' ' << id << ':' << count;
}

using OrviScreenCalls = std::vector<OrviScreenCall>;

// Records each screen call of the replies as a typed value, then hands it on
// to the screens `next` gives (the real ones), when set.
class OrviScreensDouble : public OrviReplyScreens {
public:
    // Grows by one entry per call in the order of arrival, and nothing in this class empties it. A
    // test that wants to look at a single step clears it first.
    OrviScreenCalls calls;
    // The screens each call goes on to, or null.
    std::function<OrviReplyScreens*()> next;

    // Asks the function anew for every call and keeps no pointer, so the target may change between
    // two calls, for instance when a scene is built again. The test of `next` comes first because
    // calling an empty std::function throws. A null result, from either branch, means the call is
    // recorded and goes no further.
    OrviReplyScreens* Next() const { return next ? next() : nullptr; }

    // Counts by operation alone and ignores numbers, text and items. Both overloads of
    // CompanyCharacterUpdateUi therefore fall into one count; to tell them apart, compare the
    // entries of `calls`.
    int Count(OrviScreenOp op) const {
        int n = 0;
        // The comparison yields a bool, which adds 1 for a match and 0 otherwise.
        for (const OrviScreenCall& c : calls) n += c.op == op;
        return n;
    }

    // The overrides below share this pattern of build, store and pass on. `override` ties each one
    // to the interface: if a signature changes there, the build fails here, instead of the call
    // silently slipping past the recorder.
    void UpdateRoleInfo() override {
        OrviScreenCall c{OrviScreenOp::UpdateRoleInfo};
        // The call is stored before it is passed on. If the next screen triggers further calls on
        // this recorder, they land after this one, so the list shows the order in which the calls
        // began. `c` is moved from here and must not be read below.
        calls.push_back(std::move(c));
        // The pointer is fetched after the recording and lives only for this statement. With no
        // next screen the method ends here, which lets a test run without any real screens.
        if (OrviReplyScreens* n = Next()) n->UpdateRoleInfo();
    }

    void IndexChangeBgVideo(int bgID) override {
        OrviScreenCall c{OrviScreenOp::IndexChangeBgVideo};
        // The id is stored as it came, with no check of its range, so a test also sees an id the
        // real screen might not accept.
        c.args.push_back(bgID);
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->IndexChangeBgVideo(bgID);
    }

    void IndexBottomMenuUpdateUi() override {
        OrviScreenCall c{OrviScreenOp::IndexBottomMenuUpdateUi};
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->IndexBottomMenuUpdateUi();
    }

    void CompanyWardrobeUpdateUi() override {
        OrviScreenCall c{OrviScreenOp::CompanyWardrobeUpdateUi};
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->CompanyWardrobeUpdateUi();
    }

    void WardrobeUpdateUi() override {
        OrviScreenCall c{OrviScreenOp::WardrobeUpdateUi};
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->WardrobeUpdateUi();
    }

    void IndexTopMenuUpdateUi() override {
        OrviScreenCall c{OrviScreenOp::IndexTopMenuUpdateUi};
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->IndexTopMenuUpdateUi();
    }

    void IndexLeftMenuUpdateUi() override {
        OrviScreenCall c{OrviScreenOp::IndexLeftMenuUpdateUi};
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->IndexLeftMenuUpdateUi();
    }

    void MyInfoUpdateUi() override {
        OrviScreenCall c{OrviScreenOp::MyInfoUpdateUi};
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->MyInfoUpdateUi();
    }

    void TipOpen1(const std::string& text, bool isOkBtnClickDelPage, bool isCancelBtnClickDelPage) override {
        OrviScreenCall c{OrviScreenOp::TipOpen1};
        // Copies the text, because the caller's string is still needed for the call to the next
        // screen further down. Moving `c` into the list leaves that string untouched.
        c.text = text;
        // The flags are written as 1 or 0, the OK button first and the cancel button second.
        // Closing on OK only is thus recorded as {1, 0}.
        c.args.push_back(isOkBtnClickDelPage ? 1 : 0);
        c.args.push_back(isCancelBtnClickDelPage ? 1 : 0);
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->TipOpen1(text, isOkBtnClickDelPage, isCancelBtnClickDelPage);
    }

    void TipBuyPowerBuyComplete(int shopID) override {
        OrviScreenCall c{OrviScreenOp::TipBuyPowerBuyComplete};
        c.args.push_back(shopID);
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->TipBuyPowerBuyComplete(shopID);
    }

    // Carries the shop id and no error code, unlike the other failure calls here. The number
    // recorded must not be read as a reason for the failure.
    void TipBuyPowerBuyFail(int shopID) override {
        OrviScreenCall c{OrviScreenOp::TipBuyPowerBuyFail};
        c.args.push_back(shopID);
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->TipBuyPowerBuyFail(shopID);
    }

    void ErrorTipCharacterLevelUpFail(int code) override {
        OrviScreenCall c{OrviScreenOp::ErrorTipCharacterLevelUpFail};
        c.args.push_back(code);
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->ErrorTipCharacterLevelUpFail(code);
    }

    // The three error tip calls each hold one code and differ in nothing but the operation, so a
    // code sent to the wrong tip shows up as a different operation with the same number.
    void ErrorTipRankFavorFail(int code) override {
        OrviScreenCall c{OrviScreenOp::ErrorTipRankFavorFail};
        c.args.push_back(code);
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->ErrorTipRankFavorFail(code);
    }

    void ErrorTipInvitationUnlockChotherFail(int code) override {
        OrviScreenCall c{OrviScreenOp::ErrorTipInvitationUnlockChotherFail};
        c.args.push_back(code);
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->ErrorTipInvitationUnlockChotherFail(code);
    }

    void BagUpdateUi() override {
        OrviScreenCall c{OrviScreenOp::BagUpdateUi};
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->BagUpdateUi();
    }

    // Records {equipID, count}. Using 2 pieces of item 5 gives {5, 2}, which is a different call
    // from {2, 5}; a test should pick two different numbers, or a swap of the arguments goes
    // unseen.
    void EquipUseUseComplete(int equipID, int count) override {
        OrviScreenCall c{OrviScreenOp::EquipUseUseComplete};
        c.args.push_back(equipID);
        c.args.push_back(count);
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->EquipUseUseComplete(equipID, count);
    }

    void EquipUseUseFail(int code) override {
        OrviScreenCall c{OrviScreenOp::EquipUseUseFail};
        c.args.push_back(code);
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->EquipUseUseFail(code);
    }

    // Has the same arguments as EquipUseUseComplete but its own operation, so a test can tell
    // which of the two screens was told about the use.
    void EquipWeiXinUseUseComplete(int equipID, int count) override {
        OrviScreenCall c{OrviScreenOp::EquipWeiXinUseUseComplete};
        c.args.push_back(equipID);
        c.args.push_back(count);
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->EquipWeiXinUseUseComplete(equipID, count);
    }

    void EquipWeiXinUseUseFail(int code) override {
        OrviScreenCall c{OrviScreenOp::EquipWeiXinUseUseFail};
        c.args.push_back(code);
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->EquipWeiXinUseUseFail(code);
    }

    void EquipBuyBuyComplete(int shopID) override {
        OrviScreenCall c{OrviScreenOp::EquipBuyBuyComplete};
        c.args.push_back(shopID);
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->EquipBuyBuyComplete(shopID);
    }

    // The code comes first and the shop id second, while the matching success call holds the shop
    // id alone at position 0. The same index therefore means different things in the two calls.
    void EquipBuyBuyFail(int code, int shopID) override {
        OrviScreenCall c{OrviScreenOp::EquipBuyBuyFail};
        c.args.push_back(code);
        c.args.push_back(shopID);
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->EquipBuyBuyFail(code, shopID);
    }

    void EquipNumInfoSetData(const std::vector<OrviDataBagItem>& list) override {
        OrviScreenCall c{OrviScreenOp::EquipNumInfoSetData};
        // Only the id and the count of each entry are kept, so a difference in anything else an
        // entry may hold does not make two recorded calls unequal. An empty list leaves `items`
        // empty, and the call is still recorded.
        for (const auto& e : list) c.items.emplace_back(e.equipID, e.count);
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->EquipNumInfoSetData(list);
    }

    void ShopUpdateUi() override {
        OrviScreenCall c{OrviScreenOp::ShopUpdateUi};
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->ShopUpdateUi();
    }

    void GiftUpdateUi() override {
        OrviScreenCall c{OrviScreenOp::GiftUpdateUi};
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->GiftUpdateUi();
    }

    // The title goes into `text` and the shop id into `args`. The gift completions that follow and
    // MoonCardBuyComplete have exactly this shape, so the operation is what shows which page was
    // told of the purchase.
    void GiftBagBuyGiftBagComplete(int shopID, const std::string& title) override {
        OrviScreenCall c{OrviScreenOp::GiftBagBuyGiftBagComplete};
        c.args.push_back(shopID);
        c.text = title;
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->GiftBagBuyGiftBagComplete(shopID, title);
    }

    void GiftVideoBagBuyGiftBagComplete(int shopID, const std::string& title) override {
        OrviScreenCall c{OrviScreenOp::GiftVideoBagBuyGiftBagComplete};
        c.args.push_back(shopID);
        c.text = title;
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->GiftVideoBagBuyGiftBagComplete(shopID, title);
    }

    void GiftCardBagBuyGiftBagComplete(int shopID, const std::string& title) override {
        OrviScreenCall c{OrviScreenOp::GiftCardBagBuyGiftBagComplete};
        c.args.push_back(shopID);
        c.text = title;
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->GiftCardBagBuyGiftBagComplete(shopID, title);
    }

    void GiftDailyBagBuyGiftBagComplete(int shopID, const std::string& title) override {
        OrviScreenCall c{OrviScreenOp::GiftDailyBagBuyGiftBagComplete};
        c.args.push_back(shopID);
        c.text = title;
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->GiftDailyBagBuyGiftBagComplete(shopID, title);
    }

    void MoonCardUpdateUi() override {
        OrviScreenCall c{OrviScreenOp::MoonCardUpdateUi};
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->MoonCardUpdateUi();
    }

    // Laid out like the gift purchases: shop id as the only number, title as the text. The next
    // screen receives the original title, since the recorder works on a copy.
    void MoonCardBuyComplete(int shopID, const std::string& title) override {
        OrviScreenCall c{OrviScreenOp::MoonCardBuyComplete};
        c.args.push_back(shopID);
        c.text = title;
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->MoonCardBuyComplete(shopID, title);
    }

    void MoonCardGetEquipComplete() override {
        OrviScreenCall c{OrviScreenOp::MoonCardGetEquipComplete};
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->MoonCardGetEquipComplete();
    }

    void MoonCardGetEquipFail(int code) override {
        OrviScreenCall c{OrviScreenOp::MoonCardGetEquipFail};
        c.args.push_back(code);
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->MoonCardGetEquipFail(code);
    }

    void SignUpdateUi() override {
        OrviScreenCall c{OrviScreenOp::SignUpdateUi};
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->SignUpdateUi();
    }

    void ActivityUpdateList() override {
        OrviScreenCall c{OrviScreenOp::ActivityUpdateList};
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->ActivityUpdateList();
    }

    void ActivityUpdateUi() override {
        OrviScreenCall c{OrviScreenOp::ActivityUpdateUi};
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->ActivityUpdateUi();
    }

    // Four integers in a row, recorded as {type, second, value, fast}. The compiler cannot notice
    // two of them being swapped by a caller; the position in `args` is what brings such a swap to
    // light, provided the test uses distinct values. `fast` is an int and is stored as it is, not
    // reduced to 0 or 1.
    void DailyStartDailyComplete(int type, int second, int value, int fast) override {
        OrviScreenCall c{OrviScreenOp::DailyStartDailyComplete};
        c.args.push_back(type);
        c.args.push_back(second);
        c.args.push_back(value);
        c.args.push_back(fast);
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->DailyStartDailyComplete(type, second, value, fast);
    }

    void DailyStartDailyFail(int code) override {
        OrviScreenCall c{OrviScreenOp::DailyStartDailyFail};
        c.args.push_back(code);
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->DailyStartDailyFail(code);
    }

    // Stores only {type, value}, two numbers against the four of the start call, so `value` sits
    // at index 1 here and at index 2 there.
    void DailyEndDailyComplete(int type, int value) override {
        OrviScreenCall c{OrviScreenOp::DailyEndDailyComplete};
        c.args.push_back(type);
        c.args.push_back(value);
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->DailyEndDailyComplete(type, value);
    }

    void DailyEndDailyFail(int code) override {
        OrviScreenCall c{OrviScreenOp::DailyEndDailyFail};
        c.args.push_back(code);
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->DailyEndDailyFail(code);
    }

    void RenameRenameComplete() override {
        OrviScreenCall c{OrviScreenOp::RenameRenameComplete};
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->RenameRenameComplete();
    }

    void RenameRenameFail(int code) override {
        OrviScreenCall c{OrviScreenOp::RenameRenameFail};
        c.args.push_back(code);
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->RenameRenameFail(code);
    }

    void BindInfoBindOK() override {
        OrviScreenCall c{OrviScreenOp::BindInfoBindOK};
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->BindInfoBindOK();
    }

    void StroyLineUpdateUi() override {
        OrviScreenCall c{OrviScreenOp::StroyLineUpdateUi};
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->StroyLineUpdateUi();
    }

    // The event id comes before the story id. StroySettlementSetData takes the two in the opposite
    // order, so numbers copied from one expectation to the other have to be swapped.
    void StroyStartStroy(int eventID, int stroyID) override {
        OrviScreenCall c{OrviScreenOp::StroyStartStroy};
        c.args.push_back(eventID);
        c.args.push_back(stroyID);
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->StroyStartStroy(eventID, stroyID);
    }

    void StroyStartStroyFail(int code) override {
        OrviScreenCall c{OrviScreenOp::StroyStartStroyFail};
        c.args.push_back(code);
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->StroyStartStroyFail(code);
    }

    // Opening the settlement and filling it are separate calls with separate entries. Comparing
    // the whole list therefore also checks which of the two came first.
    void StroySettlementOpen() override {
        OrviScreenCall c{OrviScreenOp::StroySettlementOpen};
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->StroySettlementOpen();
    }

    void StroySettlementSetData(const QuonGamePexoDLL::Reward* reward,
                                const std::vector<QuonGamePexoDLL::ItemInfo>& itemList, int stroyID,
                                int eventID) override {
        OrviScreenCall c{OrviScreenOp::StroySettlementSetData};
        // The reward is recorded only as present or absent, because the call keeps no pointer and
        // no copy of it. Two different rewards give equal calls, so a test interested in the
        // contents of the reward has to look elsewhere. This is a flag, not an id as in
        // ChapterAnimationSetData.
        c.args.push_back(reward ? 1 : 0);
        for (const auto& e : itemList) c.items.emplace_back(e.itemid, e.itemcount);
        // The story id precedes the event id, following the parameter order. A reward that is set,
        // one item 7 with count 2, story 30 and event 4 give the numbers {1, 30, 4} and the item
        // 7:2. The items have their own field, so their place between the arguments does not
        // matter.
        c.args.push_back(stroyID);
        c.args.push_back(eventID);
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->StroySettlementSetData(reward, itemList, stroyID, eventID);
    }

    void MessageGirlListAddWeiXinGirl(int girlID) override {
        OrviScreenCall c{OrviScreenOp::MessageGirlListAddWeiXinGirl};
        c.args.push_back(girlID);
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->MessageGirlListAddWeiXinGirl(girlID);
    }

    void MessageGirlListAddPhoneGirl(int girlID) override {
        OrviScreenCall c{OrviScreenOp::MessageGirlListAddPhoneGirl};
        c.args.push_back(girlID);
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->MessageGirlListAddPhoneGirl(girlID);
    }

    void MessageGirlListUpdateUi() override {
        OrviScreenCall c{OrviScreenOp::MessageGirlListUpdateUi};
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->MessageGirlListUpdateUi();
    }

    void MessageChatPageDrawSplitLine() override {
        OrviScreenCall c{OrviScreenOp::MessageChatPageDrawSplitLine};
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->MessageChatPageDrawSplitLine();
    }

    // The order is girl, event, story, step. The phone page calls below share the first three
    // positions but end in a state, so the fourth number depends on the operation.
    void MessageChatPageAddChat(int girlID, int eventID, int stroyID, int step) override {
        OrviScreenCall c{OrviScreenOp::MessageChatPageAddChat};
        c.args.push_back(girlID);
        c.args.push_back(eventID);
        c.args.push_back(stroyID);
        c.args.push_back(step);
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->MessageChatPageAddChat(girlID, eventID, stroyID, step);
    }

    void MessagePhonePageAddPhone(int girlID, int eventID, int stroyID, int state) override {
        OrviScreenCall c{OrviScreenOp::MessagePhonePageAddPhone};
        c.args.push_back(girlID);
        c.args.push_back(eventID);
        c.args.push_back(stroyID);
        c.args.push_back(state);
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->MessagePhonePageAddPhone(girlID, eventID, stroyID, state);
    }

    // Takes the same four numbers as MessagePhonePageAddPhone. Only the operation shows whether an
    // entry was added or its state set.
    void MessagePhonePageSetState(int girlID, int eventID, int stroyID, int state) override {
        OrviScreenCall c{OrviScreenOp::MessagePhonePageSetState};
        c.args.push_back(girlID);
        c.args.push_back(eventID);
        c.args.push_back(stroyID);
        c.args.push_back(state);
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->MessagePhonePageSetState(girlID, eventID, stroyID, state);
    }

    void MailUpdateUi() override {
        OrviScreenCall c{OrviScreenOp::MailUpdateUi};
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->MailUpdateUi();
    }

    void MailUpdateState() override {
        OrviScreenCall c{OrviScreenOp::MailUpdateState};
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->MailUpdateState();
    }

    // The content of the mail is stored whole in `text`, so comparing two calls compares the
    // complete content and not just the mail id.
    void MailReadPageReadMailComplete(int mailID, const std::string& content) override {
        OrviScreenCall c{OrviScreenOp::MailReadPageReadMailComplete};
        c.args.push_back(mailID);
        c.text = content;
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->MailReadPageReadMailComplete(mailID, content);
    }

    void CompanyIndexUpdateUi() override {
        OrviScreenCall c{OrviScreenOp::CompanyIndexUpdateUi};
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->CompanyIndexUpdateUi();
    }

    // Leaves `args` empty, which is how this refresh differs from the overload below. Both are
    // overridden here; overriding just one would hide the other for callers that hold an
    // OrviScreensDouble.
    void CompanyCharacterUpdateUi() override {
        OrviScreenCall c{OrviScreenOp::CompanyCharacterUpdateUi};
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->CompanyCharacterUpdateUi();
    }

    // Records under the same operation as the overload without a parameter, with the id as its one
    // number. A character id of 0 gives {0} and so still differs from the empty list of the other
    // overload.
    void CompanyCharacterUpdateUi(int characterID) override {
        OrviScreenCall c{OrviScreenOp::CompanyCharacterUpdateUi};
        c.args.push_back(characterID);
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->CompanyCharacterUpdateUi(characterID);
    }

    void CompanyCharacterInfoUpdateUi() override {
        OrviScreenCall c{OrviScreenOp::CompanyCharacterInfoUpdateUi};
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->CompanyCharacterInfoUpdateUi();
    }

    void CompanyCharacterWardrobeUpdateUi() override {
        OrviScreenCall c{OrviScreenOp::CompanyCharacterWardrobeUpdateUi};
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->CompanyCharacterWardrobeUpdateUi();
    }

    void CompanyWardrobeWardrobeBuyFail(int code) override {
        OrviScreenCall c{OrviScreenOp::CompanyWardrobeWardrobeBuyFail};
        c.args.push_back(code);
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->CompanyWardrobeWardrobeBuyFail(code);
    }

    void WardrobeWardrobeBuyFail(int code) override {
        OrviScreenCall c{OrviScreenOp::WardrobeWardrobeBuyFail};
        c.args.push_back(code);
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->WardrobeWardrobeBuyFail(code);
    }

    void ChapterUpdateUi() override {
        OrviScreenCall c{OrviScreenOp::ChapterUpdateUi};
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->ChapterUpdateUi();
    }

    void ChapterSelectHide() override {
        OrviScreenCall c{OrviScreenOp::ChapterSelectHide};
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->ChapterSelectHide();
    }

    void ChapterSelectChapterFinishFail(int code) override {
        OrviScreenCall c{OrviScreenOp::ChapterSelectChapterFinishFail};
        c.args.push_back(code);
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->ChapterSelectChapterFinishFail(code);
    }

    void ChapterAnimationOpen() override {
        OrviScreenCall c{OrviScreenOp::ChapterAnimationOpen};
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->ChapterAnimationOpen();
    }

    void ChapterAnimationSetData(const QuonGamePexoDLL::PlayerInstanceResult* result,
                                 const std::vector<QuonGamePexoDLL::ItemInfo>& rewardList) override {
        OrviScreenCall c{OrviScreenOp::ChapterAnimationSetData};
        // A null result adds no number at all, which keeps it apart from a result whose id is 0:
        // the first gives {}, the second {0}. Only the id is read, so the other contents of the
        // result take no part in the comparison.
        if (result) c.args.push_back(result->id);
        for (const auto& e : rewardList) c.items.emplace_back(e.itemid, e.itemcount);
        calls.push_back(std::move(c));
        // Passes on the pointer as it came, null included; the check above protects only the
        // reading of the id.
        if (OrviReplyScreens* n = Next()) n->ChapterAnimationSetData(result, rewardList);
    }

    void ChapterAnimationStartAni() override {
        OrviScreenCall c{OrviScreenOp::ChapterAnimationStartAni};
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->ChapterAnimationStartAni();
    }

    void GalleryUpdateUi() override {
        OrviScreenCall c{OrviScreenOp::GalleryUpdateUi};
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->GalleryUpdateUi();
    }

    void GalleryUnlockHYComplete() override {
        OrviScreenCall c{OrviScreenOp::GalleryUnlockHYComplete};
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->GalleryUnlockHYComplete();
    }

    void GalleryUnlockHYFail(int code) override {
        OrviScreenCall c{OrviScreenOp::GalleryUnlockHYFail};
        c.args.push_back(code);
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->GalleryUnlockHYFail(code);
    }

    void GalleryBuyMomeryFail(int code) override {
        OrviScreenCall c{OrviScreenOp::GalleryBuyMomeryFail};
        c.args.push_back(code);
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->GalleryBuyMomeryFail(code);
    }

    void LuckDrawLuckdrawGirlComplete(int count, const std::vector<QuonGamePexoDLL::RewardItem>& itemList) override {
        OrviScreenCall c{OrviScreenOp::LuckDrawLuckdrawGirlComplete};
        // The count is the argument as received, not the length of the item list. The two are
        // recorded independently, so a count of 10 with a single item in the list stays visible as
        // such.
        c.args.push_back(count);
        for (const auto& e : itemList) c.items.emplace_back(e.itemid, e.itemcount);
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->LuckDrawLuckdrawGirlComplete(count, itemList);
    }

    // Recorded like the girl draw, with the count in `args` and the items as pairs, so a result
    // handed to the wrong one of the two completions shows only in the operation.
    void LuckDrawLuckdrawEquipComplete(int count, const std::vector<QuonGamePexoDLL::RewardItem>& itemList) override {
        OrviScreenCall c{OrviScreenOp::LuckDrawLuckdrawEquipComplete};
        c.args.push_back(count);
        for (const auto& e : itemList) c.items.emplace_back(e.itemid, e.itemcount);
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->LuckDrawLuckdrawEquipComplete(count, itemList);
    }

    void LuckDrawLuckdrawFail(int code) override {
        OrviScreenCall c{OrviScreenOp::LuckDrawLuckdrawFail};
        c.args.push_back(code);
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->LuckDrawLuckdrawFail(code);
    }

    void RankUpdateUi() override {
        OrviScreenCall c{OrviScreenOp::RankUpdateUi};
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->RankUpdateUi();
    }

    void RankUpdateCurrentItem(int characterID) override {
        OrviScreenCall c{OrviScreenOp::RankUpdateCurrentItem};
        c.args.push_back(characterID);
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->RankUpdateCurrentItem(characterID);
    }

    // The completions of the current and the last rank carry no data. Their entry says that the
    // screen was told and at which point in the order, but not what the rank data held at that
    // time.
    void RankGetCurrentRankComplete() override {
        OrviScreenCall c{OrviScreenOp::RankGetCurrentRankComplete};
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->RankGetCurrentRankComplete();
    }

    void RankGetCurrentRankFail(int code) override {
        OrviScreenCall c{OrviScreenOp::RankGetCurrentRankFail};
        c.args.push_back(code);
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->RankGetCurrentRankFail(code);
    }

    void RankGetLastRankComplete() override {
        OrviScreenCall c{OrviScreenOp::RankGetLastRankComplete};
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->RankGetLastRankComplete();
    }

    void RankGetLastRankFail(int code) override {
        OrviScreenCall c{OrviScreenOp::RankGetLastRankFail};
        c.args.push_back(code);
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->RankGetLastRankFail(code);
    }

    void InvitationUpdateUi() override {
        OrviScreenCall c{OrviScreenOp::InvitationUpdateUi};
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->InvitationUpdateUi();
    }

    void InvitationGetInfoComplete() override {
        OrviScreenCall c{OrviScreenOp::InvitationGetInfoComplete};
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->InvitationGetInfoComplete();
    }

    void InvitationGetInfoFail(int code) override {
        OrviScreenCall c{OrviScreenOp::InvitationGetInfoFail};
        c.args.push_back(code);
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->InvitationGetInfoFail(code);
    }

    void InvitationInvitationComplete() override {
        OrviScreenCall c{OrviScreenOp::InvitationInvitationComplete};
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->InvitationInvitationComplete();
    }

    void InvitationInvitationFail(int code) override {
        OrviScreenCall c{OrviScreenOp::InvitationInvitationFail};
        c.args.push_back(code);
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->InvitationInvitationFail(code);
    }

    // The only call recorded for adding a label is its failure. A test for the success case can
    // check that the count of this operation is 0.
    void InvitationAddLabelFail(int code) override {
        OrviScreenCall c{OrviScreenOp::InvitationAddLabelFail};
        c.args.push_back(code);
        calls.push_back(std::move(c));
        if (OrviReplyScreens* n = Next()) n->InvitationAddLabelFail(code);
    }
};

// The expected calls, built with the arguments the screens receive.
namespace orviscreen {

using Items = std::vector<std::pair<int, int>>;

// The builders are inline so that several test sources can include this header without clashing
// definitions. They share their names with the enumerators, which causes no conflict because those
// belong to a scoped enum. With no arguments, the result has only its operation set and equals any
// recorded call of that operation.
inline OrviScreenCall UpdateRoleInfo() {
    OrviScreenCall c{OrviScreenOp::UpdateRoleInfo};
    return c;
}

inline OrviScreenCall IndexChangeBgVideo(int bgID) {
    OrviScreenCall c{OrviScreenOp::IndexChangeBgVideo};
    c.args.push_back(bgID);
    return c;
}

inline OrviScreenCall IndexBottomMenuUpdateUi() {
    OrviScreenCall c{OrviScreenOp::IndexBottomMenuUpdateUi};
    return c;
}

inline OrviScreenCall CompanyWardrobeUpdateUi() {
    OrviScreenCall c{OrviScreenOp::CompanyWardrobeUpdateUi};
    return c;
}

inline OrviScreenCall WardrobeUpdateUi() {
    OrviScreenCall c{OrviScreenOp::WardrobeUpdateUi};
    return c;
}

inline OrviScreenCall IndexTopMenuUpdateUi() {
    OrviScreenCall c{OrviScreenOp::IndexTopMenuUpdateUi};
    return c;
}

inline OrviScreenCall IndexLeftMenuUpdateUi() {
    OrviScreenCall c{OrviScreenOp::IndexLeftMenuUpdateUi};
    return c;
}

inline OrviScreenCall MyInfoUpdateUi() {
    OrviScreenCall c{OrviScreenOp::MyInfoUpdateUi};
    return c;
}

// The defaults stand for a tip that closes on either button, so passing just the text expects the
// numbers {1, 1}. A test has to spell out the flags only when one of them is false. These defaults
// belong to the builder; the recorder stores what it was really given.
inline OrviScreenCall TipOpen1(std::string text, bool isOkBtnClickDelPage = true, bool isCancelBtnClickDelPage = true) {
    OrviScreenCall c{OrviScreenOp::TipOpen1};
    c.text = std::move(text);
    c.args.push_back(isOkBtnClickDelPage ? 1 : 0);
    c.args.push_back(isCancelBtnClickDelPage ? 1 : 0);
    return c;
}

inline OrviScreenCall TipBuyPowerBuyComplete(int shopID) {
    OrviScreenCall c{OrviScreenOp::TipBuyPowerBuyComplete};
    c.args.push_back(shopID);
    return c;
}

// Expects the shop id, in keeping with the recorder, so a test passes no error code here.
inline OrviScreenCall TipBuyPowerBuyFail(int shopID) {
    OrviScreenCall c{OrviScreenOp::TipBuyPowerBuyFail};
    c.args.push_back(shopID);
    return c;
}

inline OrviScreenCall ErrorTipCharacterLevelUpFail(int code) {
    OrviScreenCall c{OrviScreenOp::ErrorTipCharacterLevelUpFail};
    c.args.push_back(code);
    return c;
}

inline OrviScreenCall ErrorTipRankFavorFail(int code) {
    OrviScreenCall c{OrviScreenOp::ErrorTipRankFavorFail};
    c.args.push_back(code);
    return c;
}

inline OrviScreenCall ErrorTipInvitationUnlockChotherFail(int code) {
    OrviScreenCall c{OrviScreenOp::ErrorTipInvitationUnlockChotherFail};
    c.args.push_back(code);
    return c;
}

inline OrviScreenCall BagUpdateUi() {
    OrviScreenCall c{OrviScreenOp::BagUpdateUi};
    return c;
}

inline OrviScreenCall EquipUseUseComplete(int equipID, int count) {
    OrviScreenCall c{OrviScreenOp::EquipUseUseComplete};
    c.args.push_back(equipID);
    c.args.push_back(count);
    return c;
}

inline OrviScreenCall EquipUseUseFail(int code) {
    OrviScreenCall c{OrviScreenOp::EquipUseUseFail};
    c.args.push_back(code);
    return c;
}

inline OrviScreenCall EquipWeiXinUseUseComplete(int equipID, int count) {
    OrviScreenCall c{OrviScreenOp::EquipWeiXinUseUseComplete};
    c.args.push_back(equipID);
    c.args.push_back(count);
    return c;
}

inline OrviScreenCall EquipWeiXinUseUseFail(int code) {
    OrviScreenCall c{OrviScreenOp::EquipWeiXinUseUseFail};
    c.args.push_back(code);
    return c;
}

inline OrviScreenCall EquipBuyBuyComplete(int shopID) {
    OrviScreenCall c{OrviScreenOp::EquipBuyBuyComplete};
    c.args.push_back(shopID);
    return c;
}

// Keeps the order of the screen method: code first, then shop id. For code 3 and shop 12 the
// expected numbers are {3, 12}.
inline OrviScreenCall EquipBuyBuyFail(int code, int shopID) {
    OrviScreenCall c{OrviScreenOp::EquipBuyBuyFail};
    c.args.push_back(code);
    c.args.push_back(shopID);
    return c;
}

// Takes plain id and count pairs, so a test can write {{5, 2}, {6, 1}} without building bag items.
// The order must be the one in which the screen gets them, as the comparison is not sorted.
inline OrviScreenCall EquipNumInfoSetData(Items list) {
    OrviScreenCall c{OrviScreenOp::EquipNumInfoSetData};
    c.items = std::move(list);
    return c;
}

inline OrviScreenCall ShopUpdateUi() {
    OrviScreenCall c{OrviScreenOp::ShopUpdateUi};
    return c;
}

inline OrviScreenCall GiftUpdateUi() {
    OrviScreenCall c{OrviScreenOp::GiftUpdateUi};
    return c;
}

inline OrviScreenCall GiftBagBuyGiftBagComplete(int shopID, std::string title) {
    OrviScreenCall c{OrviScreenOp::GiftBagBuyGiftBagComplete};
    c.args.push_back(shopID);
    // The title is the function's own copy and is not used again, so it can be moved. The recorder
    // has to copy at this point because it works on a reference to the caller's string.
    c.text = std::move(title);
    return c;
}

inline OrviScreenCall GiftVideoBagBuyGiftBagComplete(int shopID, std::string title) {
    OrviScreenCall c{OrviScreenOp::GiftVideoBagBuyGiftBagComplete};
    c.args.push_back(shopID);
    c.text = std::move(title);
    return c;
}

inline OrviScreenCall GiftCardBagBuyGiftBagComplete(int shopID, std::string title) {
    OrviScreenCall c{OrviScreenOp::GiftCardBagBuyGiftBagComplete};
    c.args.push_back(shopID);
    c.text = std::move(title);
    return c;
}

inline OrviScreenCall GiftDailyBagBuyGiftBagComplete(int shopID, std::string title) {
    OrviScreenCall c{OrviScreenOp::GiftDailyBagBuyGiftBagComplete};
    c.args.push_back(shopID);
    c.text = std::move(title);
    return c;
}

inline OrviScreenCall MoonCardUpdateUi() {
    OrviScreenCall c{OrviScreenOp::MoonCardUpdateUi};
    return c;
}

inline OrviScreenCall MoonCardBuyComplete(int shopID, std::string title) {
    OrviScreenCall c{OrviScreenOp::MoonCardBuyComplete};
    c.args.push_back(shopID);
    c.text = std::move(title);
    return c;
}

inline OrviScreenCall MoonCardGetEquipComplete() {
    OrviScreenCall c{OrviScreenOp::MoonCardGetEquipComplete};
    return c;
}

inline OrviScreenCall MoonCardGetEquipFail(int code) {
    OrviScreenCall c{OrviScreenOp::MoonCardGetEquipFail};
    c.args.push_back(code);
    return c;
}

inline OrviScreenCall SignUpdateUi() {
    OrviScreenCall c{OrviScreenOp::SignUpdateUi};
    return c;
}

inline OrviScreenCall ActivityUpdateList() {
    OrviScreenCall c{OrviScreenOp::ActivityUpdateList};
    return c;
}

inline OrviScreenCall ActivityUpdateUi() {
    OrviScreenCall c{OrviScreenOp::ActivityUpdateUi};
    return c;
}

// Must push in the order used by the recorder: type, second, value, fast. The arguments are plain
// integers, so a wrong order here still builds and shows only as a failing comparison.
inline OrviScreenCall DailyStartDailyComplete(int type, int second, int value, int fast) {
    OrviScreenCall c{OrviScreenOp::DailyStartDailyComplete};
    c.args.push_back(type);
    c.args.push_back(second);
    c.args.push_back(value);
    c.args.push_back(fast);
    return c;
}

inline OrviScreenCall DailyStartDailyFail(int code) {
    OrviScreenCall c{OrviScreenOp::DailyStartDailyFail};
    c.args.push_back(code);
    return c;
}

inline OrviScreenCall DailyEndDailyComplete(int type, int value) {
    OrviScreenCall c{OrviScreenOp::DailyEndDailyComplete};
    c.args.push_back(type);
    c.args.push_back(value);
    return c;
}

inline OrviScreenCall DailyEndDailyFail(int code) {
    OrviScreenCall c{OrviScreenOp::DailyEndDailyFail};
    c.args.push_back(code);
    return c;
}

inline OrviScreenCall RenameRenameComplete() {
    OrviScreenCall c{OrviScreenOp::RenameRenameComplete};
    return c;
}

inline OrviScreenCall RenameRenameFail(int code) {
    OrviScreenCall c{OrviScreenOp::RenameRenameFail};
    c.args.push_back(code);
    return c;
}

inline OrviScreenCall BindInfoBindOK() {
    OrviScreenCall c{OrviScreenOp::BindInfoBindOK};
    return c;
}

inline OrviScreenCall StroyLineUpdateUi() {
    OrviScreenCall c{OrviScreenOp::StroyLineUpdateUi};
    return c;
}

inline OrviScreenCall StroyStartStroy(int eventID, int stroyID) {
    OrviScreenCall c{OrviScreenOp::StroyStartStroy};
    c.args.push_back(eventID);
    c.args.push_back(stroyID);
    return c;
}

inline OrviScreenCall StroyStartStroyFail(int code) {
    OrviScreenCall c{OrviScreenOp::StroyStartStroyFail};
    c.args.push_back(code);
    return c;
}

inline OrviScreenCall StroySettlementOpen() {
    OrviScreenCall c{OrviScreenOp::StroySettlementOpen};
    return c;
}

// A bool replaces the reward pointer, since the recorder notes no more than whether a reward was
// given. The test therefore needs no reward object, and `true` matches any reward that is not
// null.
inline OrviScreenCall StroySettlementSetData(bool reward, Items itemList, int stroyID, int eventID) {
    OrviScreenCall c{OrviScreenOp::StroySettlementSetData};
    c.args.push_back(reward ? 1 : 0);
    c.items = std::move(itemList);
    // Story before event, after the reward flag, to match the recorder. In StroyStartStroy just
    // above, the event comes first.
    c.args.push_back(stroyID);
    c.args.push_back(eventID);
    return c;
}

inline OrviScreenCall MessageGirlListAddWeiXinGirl(int girlID) {
    OrviScreenCall c{OrviScreenOp::MessageGirlListAddWeiXinGirl};
    c.args.push_back(girlID);
    return c;
}

inline OrviScreenCall MessageGirlListAddPhoneGirl(int girlID) {
    OrviScreenCall c{OrviScreenOp::MessageGirlListAddPhoneGirl};
    c.args.push_back(girlID);
    return c;
}

inline OrviScreenCall MessageGirlListUpdateUi() {
    OrviScreenCall c{OrviScreenOp::MessageGirlListUpdateUi};
    return c;
}

inline OrviScreenCall MessageChatPageDrawSplitLine() {
    OrviScreenCall c{OrviScreenOp::MessageChatPageDrawSplitLine};
    return c;
}

inline OrviScreenCall MessageChatPageAddChat(int girlID, int eventID, int stroyID, int step) {
    OrviScreenCall c{OrviScreenOp::MessageChatPageAddChat};
    c.args.push_back(girlID);
    c.args.push_back(eventID);
    c.args.push_back(stroyID);
    c.args.push_back(step);
    return c;
}

// The state is the fourth number, after girl, event and story. MessagePhonePageSetState builds the
// same list under another operation, so an expectation using the wrong one of the two fails even
// when all the numbers agree.
inline OrviScreenCall MessagePhonePageAddPhone(int girlID, int eventID, int stroyID, int state) {
    OrviScreenCall c{OrviScreenOp::MessagePhonePageAddPhone};
    c.args.push_back(girlID);
    c.args.push_back(eventID);
    c.args.push_back(stroyID);
    c.args.push_back(state);
    return c;
}

inline OrviScreenCall MessagePhonePageSetState(int girlID, int eventID, int stroyID, int state) {
    OrviScreenCall c{OrviScreenOp::MessagePhonePageSetState};
    c.args.push_back(girlID);
    c.args.push_back(eventID);
    c.args.push_back(stroyID);
    c.args.push_back(state);
    return c;
}

inline OrviScreenCall MailUpdateUi() {
    OrviScreenCall c{OrviScreenOp::MailUpdateUi};
    return c;
}

inline OrviScreenCall MailUpdateState() {
    OrviScreenCall c{OrviScreenOp::MailUpdateState};
    return c;
}

inline OrviScreenCall MailReadPageReadMailComplete(int mailID, std::string content) {
    OrviScreenCall c{OrviScreenOp::MailReadPageReadMailComplete};
    c.args.push_back(mailID);
    c.text = std::move(content);
    return c;
}

inline OrviScreenCall CompanyIndexUpdateUi() {
    OrviScreenCall c{OrviScreenOp::CompanyIndexUpdateUi};
    return c;
}

inline OrviScreenCall CompanyCharacterUpdateUi() {
    OrviScreenCall c{OrviScreenOp::CompanyCharacterUpdateUi};
    return c;
}

// Chosen when an id is passed. An expectation built without an argument does not match a recorded
// refresh for one character, even if that id is 0, because {} and {0} differ.
inline OrviScreenCall CompanyCharacterUpdateUi(int characterID) {
    OrviScreenCall c{OrviScreenOp::CompanyCharacterUpdateUi};
    c.args.push_back(characterID);
    return c;
}

inline OrviScreenCall CompanyCharacterInfoUpdateUi() {
    OrviScreenCall c{OrviScreenOp::CompanyCharacterInfoUpdateUi};
    return c;
}

inline OrviScreenCall CompanyCharacterWardrobeUpdateUi() {
    OrviScreenCall c{OrviScreenOp::CompanyCharacterWardrobeUpdateUi};
    return c;
}

inline OrviScreenCall CompanyWardrobeWardrobeBuyFail(int code) {
    OrviScreenCall c{OrviScreenOp::CompanyWardrobeWardrobeBuyFail};
    c.args.push_back(code);
    return c;
}

inline OrviScreenCall WardrobeWardrobeBuyFail(int code) {
    OrviScreenCall c{OrviScreenOp::WardrobeWardrobeBuyFail};
    c.args.push_back(code);
    return c;
}

inline OrviScreenCall ChapterUpdateUi() {
    OrviScreenCall c{OrviScreenOp::ChapterUpdateUi};
    return c;
}

inline OrviScreenCall ChapterSelectHide() {
    OrviScreenCall c{OrviScreenOp::ChapterSelectHide};
    return c;
}

inline OrviScreenCall ChapterSelectChapterFinishFail(int code) {
    OrviScreenCall c{OrviScreenOp::ChapterSelectChapterFinishFail};
    c.args.push_back(code);
    return c;
}

inline OrviScreenCall ChapterAnimationOpen() {
    OrviScreenCall c{OrviScreenOp::ChapterAnimationOpen};
    return c;
}

// The optional stands in for the result pointer: std::nullopt expects a null result, and a number
// expects a result with that id.
inline OrviScreenCall ChapterAnimationSetData(std::optional<int> result, Items rewardList) {
    OrviScreenCall c{OrviScreenOp::ChapterAnimationSetData};
    // Tests whether a value is present, not whether it is zero. An id of 0 is therefore still
    // pushed and gives {0}, while std::nullopt leaves the list empty, just as the recorder does
    // for a null pointer.
    if (result) c.args.push_back(*result);
    c.items = std::move(rewardList);
    return c;
}

inline OrviScreenCall ChapterAnimationStartAni() {
    OrviScreenCall c{OrviScreenOp::ChapterAnimationStartAni};
    return c;
}

inline OrviScreenCall GalleryUpdateUi() {
    OrviScreenCall c{OrviScreenOp::GalleryUpdateUi};
    return c;
}

inline OrviScreenCall GalleryUnlockHYComplete() {
    OrviScreenCall c{OrviScreenOp::GalleryUnlockHYComplete};
    return c;
}

inline OrviScreenCall GalleryUnlockHYFail(int code) {
    OrviScreenCall c{OrviScreenOp::GalleryUnlockHYFail};
    c.args.push_back(code);
    return c;
}

inline OrviScreenCall GalleryBuyMomeryFail(int code) {
    OrviScreenCall c{OrviScreenOp::GalleryBuyMomeryFail};
    c.args.push_back(code);
    return c;
}

// The count has to be given apart from the items, since it is not derived from the length of the
// list. One item 9 with count 1 drawn once is written as (1, {{9, 1}}).
inline OrviScreenCall LuckDrawLuckdrawGirlComplete(int count, Items itemList) {
    OrviScreenCall c{OrviScreenOp::LuckDrawLuckdrawGirlComplete};
    c.args.push_back(count);
    c.items = std::move(itemList);
    return c;
}

inline OrviScreenCall LuckDrawLuckdrawEquipComplete(int count, Items itemList) {
    OrviScreenCall c{OrviScreenOp::LuckDrawLuckdrawEquipComplete};
    c.args.push_back(count);
    c.items = std::move(itemList);
    return c;
}

inline OrviScreenCall LuckDrawLuckdrawFail(int code) {
    OrviScreenCall c{OrviScreenOp::LuckDrawLuckdrawFail};
    c.args.push_back(code);
    return c;
}

inline OrviScreenCall RankUpdateUi() {
    OrviScreenCall c{OrviScreenOp::RankUpdateUi};
    return c;
}

inline OrviScreenCall RankUpdateCurrentItem(int characterID) {
    OrviScreenCall c{OrviScreenOp::RankUpdateCurrentItem};
    c.args.push_back(characterID);
    return c;
}

inline OrviScreenCall RankGetCurrentRankComplete() {
    OrviScreenCall c{OrviScreenOp::RankGetCurrentRankComplete};
    return c;
}

inline OrviScreenCall RankGetCurrentRankFail(int code) {
    OrviScreenCall c{OrviScreenOp::RankGetCurrentRankFail};
    c.args.push_back(code);
    return c;
}

inline OrviScreenCall RankGetLastRankComplete() {
    OrviScreenCall c{OrviScreenOp::RankGetLastRankComplete};
    return c;
}

// Differs from RankGetCurrentRankFail in the operation alone, so equal codes from the two requests
// are not mistaken for each other.
inline OrviScreenCall RankGetLastRankFail(int code) {
    OrviScreenCall c{OrviScreenOp::RankGetLastRankFail};
    c.args.push_back(code);
    return c;
}

inline OrviScreenCall InvitationUpdateUi() {
    OrviScreenCall c{OrviScreenOp::InvitationUpdateUi};
    return c;
}

inline OrviScreenCall InvitationGetInfoComplete() {
    OrviScreenCall c{OrviScreenOp::InvitationGetInfoComplete};
    return c;
}

inline OrviScreenCall InvitationGetInfoFail(int code) {
    OrviScreenCall c{OrviScreenOp::InvitationGetInfoFail};
    c.args.push_back(code);
    return c;
}

inline OrviScreenCall InvitationInvitationComplete() {
    OrviScreenCall c{OrviScreenOp::InvitationInvitationComplete};
    return c;
}

inline OrviScreenCall InvitationInvitationFail(int code) {
    OrviScreenCall c{OrviScreenOp::InvitationInvitationFail};
    c.args.push_back(code);
    return c;
}

// Pairs with the recorder's failure entry and holds the code as its only number. The code is
// compared exactly, so a failure reported with another code does not match.
inline OrviScreenCall InvitationAddLabelFail(int code) {
    OrviScreenCall c{OrviScreenOp::InvitationAddLabelFail};
    c.args.push_back(code);
    return c;
}

}  // namespace orviscreen
