/*
 * Registers the daily page and its button under their class names, pairing field names with the
 * members they fill.
 */
#include "orvi/ui/daily/OrviUiDailyComponents.h"

#include "orvi/ui/OrviUiMyInfo.h"
#include "orvi/ui/daily/OrviUiDaily.h"
#include "orvi/ui/daily/OrviUiDailyBtn.h"
#include "platform/template/ComponentRegistry.h"

void RegisterOrviUiDailyComponents(plat::ComponentRegistry& registry) {
    using B = OrviUiDailyBtn;
    using D = OrviUiDaily;
    // A name that is already registered is skipped, so calling this function again adds nothing
    // twice.
    if (!registry.Find("OrviUiDailyBtn"))
        registry.Register<B>("OrviUiDailyBtn")
            .Field("bgSpriteList", &B::bgSpriteList)
            .Field("btn", &B::btn)
            .Field("bgImg", &B::bgImg)
            .Field("icon", &B::icon)
            .Field("valueText", &B::valueText)
            .Field("progressBg", &B::progressBg)
            .Field("progressText", &B::progressText)
            .Field("progressBar", &B::progressBar)
            .Field("selectImg", &B::selectImg);
    // selectBtn and isStart have no entry here, so this registration gives a template no way to
    // set them.
    if (!registry.Find("OrviUiDaily"))
        registry.Register<D>("OrviUiDaily")
            .Field("backBtn", &D::backBtn)
            .Field("myInfo", &D::myInfo)
            .Field("startBtn", &D::startBtn)
            .Field("finishBtn", &D::finishBtn)
            .Field("powerText", &D::powerText)
            .Field("btnList", &D::btnList);
}
