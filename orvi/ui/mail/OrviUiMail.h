#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "orvi/data/OrviDataMailItem.h"
#include "platform/core/Object.h"
#include "platform/template/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/ScrollRect.h"

class OrviUiMailListItem;
class OrviUiMailReadPage;

// The mailbox (page MAIL): one row per mail, the read page, take all and
// delete all or the selected mails. Every change comes from the server's
// replies: the list, a pushed mail and a delete rebuild the rows, a take
// refreshes their marks.
class OrviUiMail : public plat::Component {
public:
    // The row every mail row is copied from.
    plat::TemplatePtr itemObj;
    plat::Ref<plat::Button> closeBtn;
    plat::Ref<plat::Button> delAllBtn;
    plat::Ref<plat::Button> getAllBtn;
    plat::Ref<plat::Button> delBtn;
    plat::Ref<plat::ScrollRect> itemScroll;
    plat::Ref<OrviUiMailReadPage> readPage;
    plat::Vec3 scrollPos{0, 0, 0};
    float scrollWidth = 0;
    float scrollHeight = 0;
    std::vector<plat::Ref<OrviUiMailListItem>> itemList;

    void Init();
    void Open();
    void Close();
    void Clear();
    void Run(float time) { (void)time; }
    // Rebuilds the rows while the mailbox shows.
    void UpdateUi();
    // The rows' marks, in place.
    void UpdateState();

    void CloseBtnClick();
    void DelAllBtnClick();
    void GetAllBtnClick();
    void DelBtnClick();

    // The ids the bulk buttons send, in list order: every mail; the mails
    // whose attachments are not taken.
    static std::vector<int> AllIDs(const std::vector<OrviDataMailItem>& mails);
    static std::vector<int> NotTakenIDs(const std::vector<OrviDataMailItem>& mails);
    // The ids of the selected rows, in row order.
    std::vector<int> SelectedIDs() const;
    // Where row `index` of rows w x h goes in content `width` wide, and the
    // height `count` rows need.
    static plat::Vec3 RowPosition(size_t index, float w, float h, float width);
    static float NeededHeight(size_t count, float h);

private:
    void CreateMail();
};
