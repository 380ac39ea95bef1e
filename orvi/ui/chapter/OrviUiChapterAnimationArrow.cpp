/*
 * Shows or hides one threshold marker; both Open and Close blank the text, so SetData has to
 * follow Open.
 */
#include "orvi/ui/chapter/OrviUiChapterAnimationArrow.h"

void OrviUiChapterAnimationArrow::SetData(int score) { scoreText->SetText(std::to_string(score)); }

void OrviUiChapterAnimationArrow::Clear() { scoreText->SetText(""); }

void OrviUiChapterAnimationArrow::Open() {
    Clear();
    object()->SetActive(true);
}

void OrviUiChapterAnimationArrow::Close() {
    Clear();
    object()->SetActive(false);
}
