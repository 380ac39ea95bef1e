#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "platform/template/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/ScrollRect.h"
#include "suvex/config/ConfigDefSuvex.h"

class SuvexUiStroyLineGirlInfo;
class SuvexUiStroyLineItem;
class SuvexUiStroyLineLoveUnlockTip;
class SuvexUiStroyLineMyInfo;
class SuvexUiStroyLineUnlockTip;

// The story-line map: one node per event, in columns from the runs of equal
// `index` in table order (the last column merged into one node), joined by
// link segments from the events each follows, scrolled sideways; built once
// by Init. The love button runs the current event.
class SuvexUiStroyLine : public plat::Component {
public:
    using Row = ConfigDefSuvex::SuvexStroyLine;

    // The stat bar and the heroine badge are templates of their own, made
    // on the page by Init unless the page's template holds them.
    static constexpr const char* STROY_LINE_MY_INFO = "suvex_ui_my_info_stroy_line";
    static constexpr const char* STROY_LINE_GIRL_INFO = "suvex_ui_girl_info_stroy_line";
    static constexpr plat::Vec3 MY_INFO_POS{320, 318, 0};
    static constexpr plat::Vec3 GIRL_INFO_POS{-480, -280, 0};

    // Space left of the first column, between columns, between the nodes of
    // a column, and between a node and its links.
    static constexpr float START_X = 20;
    static constexpr float COL_SPACE = 120;
    static constexpr float ITEM_SPACE = 80;
    static constexpr float LINE_SPACE = 10;

    // Horizontal and vertical link segment templates.
    plat::TemplatePtr lineObj1;
    plat::TemplatePtr lineObj2;
    plat::Ref<plat::Button> backBtn;
    plat::Ref<plat::Button> loveBtn;
    plat::Ref<plat::Object> loveBtnEffect;
    plat::Ref<plat::ScrollRect> lineList;
    // Owns the buy-stamina dialog the refused runs open.
    plat::Ref<SuvexUiStroyLineMyInfo> myInfo;
    plat::Ref<SuvexUiStroyLineGirlInfo> girlInfo;
    plat::Ref<SuvexUiStroyLineUnlockTip> unlockTip;
    plat::Ref<SuvexUiStroyLineLoveUnlockTip> loveUnlockTip;
    std::vector<plat::Ref<SuvexUiStroyLineItem>> itemList;
    float lineListWidth = 0;
    float lineListHeight = 0;
    plat::Vec3 lineListPos{0, 0, 0};

    // One column of the map: its rows in table order at x.
    struct Column {
        float x = 0;
        std::vector<const Row*> rows;
        bool isLast = false;
    };
    // The columns of the rows for nodes w wide, and the map's width.
    static std::vector<Column> Columns(const std::vector<Row>& rows, float w, float* width);
    // The top node's y in a column of n nodes h high, content hc high.
    static float ColumnTopY(size_t n, int stroyType, float h, float hc);
    // One segment of a link: where its reference point goes and its length.
    struct Segment {
        bool vertical = false;
        plat::Vec2 at{0, 0};
        float length = 0;
    };
    // The segments from the node at p to the node at n (top-left corners),
    // both w by h, around the middle line m.
    static std::vector<Segment> LinkSegments(plat::Vec2 p, plat::Vec2 n, float w, float h, float m);

    void Init();
    void Show();
    void Hide();
    bool IsShow() const { return object()->activeSelf(); }
    void Run(float time) { (void)time; }
    void UpdateUi();
    void UpdateUi(int eventID);
    void CheckEventState();
    void SettlementFinish() { CheckEventState(); }
    void HideAllEffect();
    void ShowUnlockTip(const Row* row);
    void HideUnlockTip();
    SuvexUiStroyLineItem* GetStroyLineItem(int eventID) const;
    SuvexUiStroyLineItem* GetStroyLineFirstLockItem() const;
    void LoveBtnClick();
    void BackBtnClick();
    void LoveRunFail(int result);
    void RunFailTipOkBtnClick();
    void CreateLine();
    void CreateLineCol(const std::vector<const Row*>& rows, float x, float h, bool isLast);
    void CreateItemLink(SuvexUiStroyLineItem* item);
    void MoveCurrentEvent();

private:
    void MakeBars();
    SuvexUiStroyLineItem* MakeItem(plat::Vec3 at);
    void LoveEffectRule();
    plat::TemplatePtr ItemTemplate() const;
};
