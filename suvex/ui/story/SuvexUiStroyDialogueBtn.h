#pragma once

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "suvex/config/ConfigDefSuvex.h"

class SuvexUiStroyDialogue;

// One choice button of a story line: shows the answer; pressed, it runs the
// answer's effect on the role copy and moves the story on.
class SuvexUiStroyDialogueBtn : public plat::Component {
public:
    plat::Ref<plat::Image> btnImg;
    plat::Ref<plat::Text> contentText;
    plat::Ref<plat::Button> btn;
    bool hasDialogueData = false;
    ConfigDefSuvex::SuvexStoryChooseAnswer dialogueData;
    int nextID = 0;
    // The view that made the button.
    plat::Ref<SuvexUiStroyDialogue> dialogue;

    void Init();
    void SetData(const ConfigDefSuvex::SuvexStoryChooseAnswer* choice, int nextID);
    void BtnClick();
    float GetHeight() const;
};
