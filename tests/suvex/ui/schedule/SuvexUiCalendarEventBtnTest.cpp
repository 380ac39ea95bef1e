// The calendar's event cards of one, two and four hours, made from their
// templates: every title of the sample event table fits the title label,
// which stays inside the card clear of the marks.
#include <string>

#include "platform/ui/RectTransform.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/schedule/SuvexUiCalendarDay.h"
#include "suvex/ui/schedule/SuvexUiCalendarEventBtn.h"
#include "tests/suvex/ui/SuvexUiSampleText.h"
#include "tests/suvex/ui/SuvexUiWorld.h"

namespace {

class SuvexUiCalendarEventBtnTest : public suvexui::SuvexUiWorld {};

// World rectangles let labels, marks and the card be compared although they may sit under
// different parents.
plat::Rect RectOf(plat::Component* c) { return plat::RectTransform::Of(c->object())->WorldRect(); }

TEST_F(SuvexUiCalendarEventBtnTest, EverySampleTitleFitsItsCard) {
    const auto rows = suvexsample::TableRows("affairInfo");
    // With an empty table the title loop would pass without checking anything.
    ASSERT_FALSE(rows.empty());
    for (std::string_view name :
         {SuvexUiCalendarDay::EVENT_BTN1, SuvexUiCalendarDay::EVENT_BTN2, SuvexUiCalendarDay::EVENT_BTN4}) {
        SCOPED_TRACE(name);
        plat::TemplatePtr tpl = SuvexUiLinks::Assets()->FindTemplate(std::string(name));
        ASSERT_TRUE(tpl);
        plat::Object* obj = tpl->Instantiate(ui->object(), {0, 0, 0}, SuvexUiLinks::Assets());
        auto* card = obj ? obj->GetComponent<SuvexUiCalendarEventBtn>() : nullptr;
        // The marks are left out of this check because a card may lack them; the loop over them
        // skips a null one.
        ASSERT_TRUE(card && card->nameText && card->nameTextWhite && card->btnImg);
        const plat::Rect box = RectOf(card->btnImg.get());
        // Both labels are measured, since a card shows its title in one or the other depending on
        // the event.
        for (plat::Text* label : {card->nameText.get(), card->nameTextWhite.get()}) {
            const plat::Rect at = RectOf(label);
            EXPECT_TRUE(suvexsample::Inside(at, box)) << label->object()->name() << " inside the card";
            // The casts give the list a single element type whatever the image members are.
            for (plat::Component* mark : {static_cast<plat::Component*>(card->typeImg.get()),
                                          static_cast<plat::Component*>(card->videoImg.get())})
                if (mark) {
                    EXPECT_FALSE(suvexsample::Overlap(at, RectOf(mark))) << mark->object()->name();
                }
            plat::RectTransform* rect = plat::RectTransform::Of(label->object());
            for (const auto& row : rows) {
                const std::string title = row.value("tile", "");
                const int lines = suvexsample::Rows(title, rect->width(), label->fontSize());
                // The height needed is the number of wrapped rows times the height of one row, so
                // a title that wraps to two rows needs twice the row height inside the label.
                EXPECT_LE(lines * suvexsample::RowHeight(label->fontSize()), rect->height()) << title;
            }
        }
        // The card is removed before the next template is tried, so the cards do not pile up under
        // the same parent.
        obj->Destroy();
    }
}

}  // namespace
