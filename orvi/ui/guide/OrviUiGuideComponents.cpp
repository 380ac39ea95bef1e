/*
 * Registers the tutorial's component types by name and binds their named fields to members. The
 * screen target sets and the check set are absent here, because OrviUiGuideFun::Init gets or adds
 * them in code.
 */
#include "orvi/ui/guide/OrviUiGuideComponents.h"

#include "orvi/ui/guide/OrviUiGuide.h"
#include "orvi/ui/guide/OrviUiGuideFun.h"
#include "orvi/ui/guide/OrviUiGuideFunChapter.h"
#include "orvi/ui/guide/OrviUiGuideFunCheck.h"
#include "orvi/ui/guide/OrviUiGuideFunCompany.h"
#include "orvi/ui/guide/OrviUiGuideFunIndex.h"
#include "orvi/ui/guide/OrviUiGuideFunLuckDraw.h"
#include "orvi/ui/guide/OrviUiGuideFunSettlement.h"
#include "orvi/ui/guide/OrviUiGuideFunStroyLine.h"
#include "orvi/ui/guide/OrviUiGuidePage.h"
#include "orvi/ui/guide/OrviUiGuideRes.h"
#include "platform/template/ComponentRegistry.h"

void RegisterOrviUiGuideComponents(plat::ComponentRegistry& registry) {
    // OrviUiGuide is registered last, so finding it means the whole list below has already been
    // added. A new type belongs above it to keep that true.
    if (registry.Find("OrviUiGuide")) return;
    registry.Register<OrviUiGuidePage>("OrviUiGuidePage")
        .Field("bgBtn", &OrviUiGuidePage::bgBtn)
        .Field("tipBgImg", &OrviUiGuidePage::tipBgImg)
        .Field("tipText", &OrviUiGuidePage::tipText)
        .Field("clickTip", &OrviUiGuidePage::clickTip)
        .Field("roleImg", &OrviUiGuidePage::roleImg)
        .Field("roleSpriteList", &OrviUiGuidePage::roleSpriteList)
        .Field("effectList", &OrviUiGuidePage::effectList);
    // Only the page is bound; Init sets the same reference again from its argument.
    registry.Register<OrviUiGuideFun>("OrviUiGuideFun").Field("page", &OrviUiGuideFun::page);
    // Each Optional() applies to the field just before it, so a new button that may be absent
    // needs its own.
    registry.Register<OrviUiGuideRes>("OrviUiGuideRes")
        .Field("indexStroyLintBtn", &OrviUiGuideRes::indexStroyLintBtn)
        .Optional()
        .Field("stroyLineLoveBtn", &OrviUiGuideRes::stroyLineLoveBtn)
        .Optional()
        .Field("settlementOkBtn", &OrviUiGuideRes::settlementOkBtn)
        .Optional();
    registry.Register<OrviUiGuide>("OrviUiGuide").Field("fun", &OrviUiGuide::fun).Field("page", &OrviUiGuide::page);
}
