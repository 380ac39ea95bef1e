#pragma once

#include <string>
#include <vector>

#include "orvi/config/ConfigDefOrvi.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Texture.h"
#include "platform/media/AudioSource.h"
#include "platform/template/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The tutorial's full-screen overlay: it takes every click and shows one
// step: a tip box, a role picture, a voice and copies of the widgets the
// step points at, with markers on them. It owns what it made for the step.
class OrviUiGuidePage : public plat::Component {
public:
    plat::Ref<plat::Button> bgBtn;
    plat::Ref<plat::Image> tipBgImg;
    plat::Ref<plat::Text> tipText;
    plat::Ref<plat::Text> clickTip;
    plat::Ref<plat::Image> roleImg;
    std::vector<plat::TexturePtr> roleSpriteList;
    std::vector<plat::TemplatePtr> effectList;
    plat::Ref<plat::AudioSource> sound;
    bool isBgClick = false;
    std::vector<plat::Ref<plat::Object>> objList;

    void Init();
    void Open();
    void Close();
    bool IsOpen() const { return object()->activeSelf(); }
    void Clear();
    // False when the step could not be shown as the table has it (a target
    // it names does not exist and nothing else moves it on).
    bool SetData(const ConfigDefOrvi::OrviGuide* row);
    void CreateTip(const std::string& tip);
    void CreateRole(const std::string& role);
    // False when entries name targets but none of them exists on that scene.
    bool CreateTarget(const std::string& target, int scene);
    void CreateSound(const std::string& name);
    // A marker from effectList at pos under parent, turned rotationY about
    // the vertical axis; kept in objList.
    void CreateEffect(const std::string& name, plat::Vec3 pos, plat::Object* parent, float rotationY);
    void BgBtnClick();
};
