#pragma once

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

// The rename popup, page RENAME of the screen root: a nickname field
// limited to the base config's length, sent to the server.
class OrviUiRename : public plat::Component {
public:
    static constexpr const char* PLACEHOLDER = "請輸入昵稱";
    static constexpr const char* EMPTY_TIP = "昵稱不能為空";
    static constexpr const char* DONE_TIP = "昵稱修改成功";

    plat::Ref<plat::InputField> renameInput;
    plat::Ref<plat::Button> okBtn;
    plat::Ref<plat::Button> cancelBtn;

    void Init();
    void Open();
    void Close();
    void Clear();
    void Run(float time) { (void)time; }
    void UpdateUi();

    void RenameComplete();
    void RenameFail(int result);

    void OkBtnClick();
    void CancelBtnClick();
};
