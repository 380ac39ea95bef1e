/*
 * Takes the click tip down once its display time has run out.
 */
#include "shell/MouseMgr.h"

void MouseMgr::Run(float time) {
    if (mouseTip && time - startTime >= TIP_TIME) Clear();
}

void MouseMgr::Clear() {
    startTime = 0;
    if (mouseTip) mouseTip->Destroy();
    mouseTip.reset();
}
