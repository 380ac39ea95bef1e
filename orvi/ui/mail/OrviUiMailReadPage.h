#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "orvi/data/OrviDataMailItem.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class OrviUiBagItem;

// The read page of one mail: its title, its body (asked of the server when
// the page is filled) and its attachments, with the take button while they
// are not taken.
class OrviUiMailReadPage : public plat::Component {
public:
    plat::Ref<plat::Button> closeBtn;
    plat::Ref<plat::Button> getBtn;
    plat::Ref<plat::Text> titleText;
    plat::Ref<plat::Text> descText;
    std::vector<plat::Ref<OrviUiBagItem>> equipList;
    // The mail shown; 0 = none.
    int32_t mailID = 0;

    void Init();
    void Open();
    void Close();
    void Clear();
    // Shows the mail (null shows nothing) and asks for its body.
    void SetData(const OrviDataMailItem* data);
    // The body of mail mailID; only the mail on a showing page takes it.
    void ReadMailComplete(int32_t mailID, const std::string& text);

    void CloseBtnClick();
    void GetBtnClick();
};
