#pragma once

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

class SuvexUiGameSetExchange;
class SuvexUiGameSetLoading;
class SuvexUiGameSetPhoneRegister;
class SuvexUiGameSetStroy;

// The settings pop-up: music and sound volume (stored at every move), the
// gift code, the story restart, the download of what is left, linking the
// account to WeChat or a phone number, and logging out.
class SuvexUiGameSet : public plat::Component {
public:
    static constexpr const char* GAME_SET_PAGE = "suvex_ui_game_set";

    plat::Ref<plat::Slider> musicSlider;
    plat::Ref<plat::Slider> soundSlider;
    plat::Ref<plat::Button> closeBtn;
    plat::Ref<plat::Button> exchangeBtn;
    plat::Ref<plat::Button> stroyBtn;
    plat::Ref<plat::Button> loadingBtn;
    plat::Ref<plat::Button> weiXinBtn;
    plat::Ref<plat::Button> phoneBtn;
    plat::Ref<plat::Button> backBtn;
    plat::Ref<plat::Text> weiXinLinkText;
    plat::Ref<plat::Text> phoneLinkText;
    plat::Ref<plat::Text> titelMusicText;
    plat::Ref<plat::Text> titelSoundText;
    plat::Ref<SuvexUiGameSetStroy> stroy;
    plat::Ref<SuvexUiGameSetExchange> exchange;
    plat::Ref<SuvexUiGameSetLoading> loading;
    plat::Ref<SuvexUiGameSetPhoneRegister> phoneRegister;
    float musicVol = 1;
    float soundVol = 1;

    void Init();
    void Show();
    void Hide();
    bool IsShow() const { return object()->activeSelf(); }
    // The link buttons and texts by channel and the role's link flags.
    void UpdateUi();

    void CloseBtnClick();
    void ExchangeBtnClick();
    void StroyBtnClick();
    void LoadingBtnClick();
    void WeiXinBtnClick();
    void PhoneBtnClick();
    void BackBtnClick();
    void MusicChange(float value);
    void SoundChange(float value);
    void QuitGameComplete();
    void QuitGameFail();
    void LinkWeiXinComplete();
    void LinkWeiXinFail(int result);
    // After the publisher's logout: the game leaves its server.
    void SDKLogoutComplete();

private:
    void QuitGame();
};
