/*
 * Fills one character slot of the finish panel from the config row of that character. Open clears
 * the slot, so SetData has to come after it; the frame sprites are read from the finish panel
 * through the current chapter screen.
 */
#include "orvi/ui/chapter/OrviUiChapterFinishCharacterIcon.h"

#include "orvi/config/ConfigOrvi.h"
#include "orvi/ui/chapter/OrviUiChapter.h"
#include "orvi/ui/chapter/OrviUiChapterFinish.h"
#include "orvi/ui/chapter/OrviUiChapterParts.h"

using P = OrviUiChapterParts;

void OrviUiChapterFinishCharacterIcon::Clear() {
    P::Show(icon.get(), false);
    iconText->SetText("");
}

void OrviUiChapterFinishCharacterIcon::Open() {
    Clear();
    object()->SetActive(true);
}

void OrviUiChapterFinishCharacterIcon::Close() {
    Clear();
    object()->SetActive(false);
}

void OrviUiChapterFinishCharacterIcon::SetData(int characterID, int exp) {
    // Written before the lookup, so a character without a config row still shows its experience
    // while the picture stays hidden.
    iconText->SetText(std::string("exp+").append(std::to_string(exp)));
    const ConfigOrvi* config = P::Config();
    const auto* row = config ? config->GetCharacter(characterID) : nullptr;
    if (!row) return;
    icon->SetTexture(P::IconResource(row->icon));
    P::Show(icon.get(), true);
    OrviUiChapter* screen = P::Chapter();
    OrviUiChapterFinish* finish = screen ? screen->finish.get() : nullptr;
    // Quality 1, 2 and 3 pick frameS, frameA and frameB; any other value falls to frameC.
    if (frame && finish)
        frame->SetSprite(row->quality == 1   ? finish->frameS
                         : row->quality == 2 ? finish->frameA
                         : row->quality == 3 ? finish->frameB
                                             : finish->frameC);
}
