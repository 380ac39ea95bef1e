/*
 * Declares the settings panel, whose widgets are handles and whose two volumes mirror the sliders.
 */
#pragma once

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

// The home screen's settings panel: nickname and player id, the music and
// sound volumes kept in the preference store, logout and the rename popup.
class OrviUiGameSet : public plat::Component {
public:
    static constexpr const char* LOGOUT_TIP = "登出中";

    plat::Ref<plat::Text> titleText;
    plat::Ref<plat::Text> musicTitleText;
    plat::Ref<plat::Text> soundTitleText;
    plat::Ref<plat::Text> nameText;
    plat::Ref<plat::Text> IDText;
    plat::Ref<plat::Button> closeBtn;
    plat::Ref<plat::Button> logoutBtn;
    plat::Ref<plat::Button> renameBtn;
    // Init wires these three and then hides them.
    plat::Ref<plat::Button> stroyBtn;
    plat::Ref<plat::Button> downloadBtn;
    plat::Ref<plat::Button> exchangeBtn;
    plat::Ref<plat::Slider> musicSlider;
    plat::Ref<plat::Slider> soundSlider;
    plat::Ref<plat::Text> linkedWeiXinText;
    plat::Ref<plat::Text> linkedPhoneText;
    // Both volumes run up to 1 for full; Init replaces them with the stored values, and the slider
    // handlers keep them current.
    float musicVol = 1;
    float soundVol = 1;

    void Init();
    void Open();
    void Close();
    // Does nothing, so the texts and slider positions survive a close.
    void Clear() {}
    void Run(float time) { (void)time; }
    // Refreshes only the nickname and the id; the volumes are read once, in Init.
    void UpdateUi();

    void CloseBtnClick();
    void StroyBtnClick();
    void DownloadBtnClick();
    void ExchangeBtnClick();
    void LogoutBtnClick();
    void RenameBtnClick();
    void MusicChange(float value);
    void SoundChange(float value);
};
