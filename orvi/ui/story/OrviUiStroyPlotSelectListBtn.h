#pragma once

#include "orvi/config/ConfigDefOrvi.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class OrviUiStroy;

// One choice button of a story step (or of a chat's reply bar): shows the
// choice's text, darkens while pressed and, when pressed, runs the choice's
// effect script on the story's scratch values and moves the story on.
class OrviUiStroyPlotSelectListBtn : public plat::Component {
public:
    enum class BtnType : int { NULL_ = 0, STROY = 1, WEIXIN = 2 };

    plat::TexturePtr downSprite;
    plat::Ref<plat::Button> btn;
    plat::Ref<plat::Image> btnImg;
    plat::Ref<plat::Text> contentText;
    plat::TexturePtr upSprite;
    plat::Color contentTextNormalColor = plat::Color::White();
    // Pale pink while pressed.
    plat::Color contentTextDownColor = plat::Color::FromBytes(255, 229, 229);
    BtnType btnType = BtnType::NULL_;
    ConfigDefOrvi::OrviStoryChoose chooseData;
    int nextID = 0;
    int girlID = 0;
    int eventID = 0;
    int stroyID = 0;
    // The story a STROY button moves on; set by the list that made it.
    plat::Ref<OrviUiStroy> stroy;

    void Init();
    void SetStroyData(const ConfigDefOrvi::OrviStoryChoose* choose, int nextID);
    void SetWeiXinData(const ConfigDefOrvi::OrviStoryChoose* choose, int nextID, int girlID, int eventID, int stroyID);
    void OnPointerDown();
    void OnPointerUp();
    float GetWidth() const;
    float GetHeight() const;
    void BtnClick();

    // Runs an effect script on the scratch values; a script the interpreter
    // reports as faulty leaves them as they were. Returns whether it ran clean.
    static bool RunResult(const std::string& script);
};
