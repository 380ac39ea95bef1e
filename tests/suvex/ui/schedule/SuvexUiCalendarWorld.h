/*
 * Gives the calendar tests a drawn calendar page, shorthand for its parts, and ways to feed it and
 * read what it sends. Data enters either through Week, which fills the cache and redraws, or
 * through Reply, which hands a message to the command manager as a server answer. What the page
 * sends is decoded from the login server's frames into short strings by Requests. The accessors go
 * through the page pointer that SetUp stores last, so they are usable only once SetUp has
 * succeeded.
 */
#pragma once

#include <string>
#include <vector>

#include "net/CommandDef.h"
#include "net/CommandMgr.h"
#include "net/OutStream.h"
#include "net/protocol/GameProtocolClient.h"
#include "net/protocol/MessageForm.h"
#include "platform/ui/RectTransform.h"
#include "shell/SceneWaitMask.h"
#include "suvex/data/SuvexDataCalendar.h"
#include "suvex/data/SuvexDataEventList.h"
#include "suvex/data/SuvexDataRole.h"
#include "suvex/ui/schedule/SuvexUiCalendar.h"
#include "suvex/ui/schedule/SuvexUiCalendarDay.h"
#include "suvex/ui/schedule/SuvexUiCalendarEventBtn.h"
#include "suvex/ui/schedule/SuvexUiCalendarSelectWeek.h"
#include "suvex/ui/schedule/SuvexUiCalendarTip.h"
#include "suvex/ui/schedule/SuvexUiCalendarWeek.h"
#include "suvex/ui/schedule/SuvexUiEventPage.h"
#include "suvex/ui/schedule/SuvexUiEventPageDesc.h"
#include "suvex/ui/schedule/SuvexUiEventPageDescItem.h"
#include "suvex/ui/schedule/SuvexUiEventPageFinishDesc.h"
#include "suvex/ui/schedule/SuvexUiEventPageList.h"
#include "suvex/ui/schedule/SuvexUiEventPageListItem.h"
#include "tests/suvex/core/SuvexReplyRoot.h"
#include "tests/suvex/ui/SuvexUiWorld.h"

namespace caltest {

namespace P = GameProtocolClient;
using Event = SuvexDataCalendarWeek::CalendarEvent;

// The calendar page made from its template over the open Suvex scene, with
// the texts it shows ("W<?>" the week label, "C1" the missing-attribute
// prefix, "E-A"/"E-C" the refusals, "h" the length unit), a player in week 0
// and a table of events:
//   101 job (type 2), 102 love (4), 103 life (3), 104 main (1),
//   105 background (type 5, isbg 1), 106 breakfast (type 6, isbg 1),
//   107 job with isremove 1, 108 video life event.
class CalendarWorld : public suvexui::SuvexUiWorld {
protected:
    // The order matters: language rows before the base SetUp, then the event table and the
    // player's week, and the page last, so that it finds all of them in place.
    void SetUp() override {
        extraLanguage.push_back(Row(1, 0, 28, "W<?>"));
        extraLanguage.push_back(Row(1, 0, 26, "h"));
        extraLanguage.push_back(Row(4, 11, 1, "C1"));
        extraLanguage.push_back(Row(4, 14, 1, "E-A"));
        extraLanguage.push_back(Row(4, 14, 2, "E-C"));
        SuvexUiWorld::SetUp();
        if (HasFatalFailure()) return;
        // Fields a row leaves out matter as much as those it has: 101 has no finishdesc, and only
        // 102 gives the finish text a value.
        PutTable("affairInfo", {
                                   {{"id", 101}, {"type", 2}, {"tile", "打工"}, {"desc", "去咖啡店"}, {"money", 30}},
                                   {{"id", 102}, {"type", 4}, {"tile", "约会"}, {"finishdesc", "很开心"}},
                                   {{"id", 103}, {"type", 3}, {"tile", "读书"}},
                                   {{"id", 104}, {"type", 1}, {"tile", "主线"}, {"isremove", 0}},
                                   {{"id", 105}, {"type", 5}, {"isbg", 1}, {"tile", "睡觉"}},
                                   {{"id", 106}, {"type", 6}, {"isbg", 1}, {"tile", "早餐"}},
                                   {{"id", 107}, {"type", 2}, {"isremove", 1}, {"tile", "加班"}},
                                   {{"id", 108}, {"type", 3}, {"isvideo", 1}, {"tile", "看剧"}},
                               });
        role().week = 0;
        // The page is asked for before ui->calendar is read, and a null result stops here because
        // the accessors below dereference cal unchecked.
        ASSERT_NE(ui->CalendarPage(), nullptr);
        cal = ui->calendar.get();
    }

    SuvexDataRole& role() const { return *root->data->role; }
    SuvexDataCalendar& cache() const { return *root->data->calendar; }
    SuvexUiCalendarWeek& week() const { return *cal->week; }
    SuvexUiEventPage& page() const { return *cal->eventPage; }
    // Looks a column up by its day field and not by its place in the list. An unknown day fails
    // the test but still returns the first column, since a reference must be returned.
    SuvexUiCalendarDay& Day(int day) const {
        for (auto& d : week().dayList)
            if (d && d->day == day) return *d;
        ADD_FAILURE() << "no column " << day;
        return *week().dayList.front();
    }

    // The type field of the schedule record carries the event's state, such as 2 for finished. The
    // event's kind comes from the table row found by id.
    static GamePexoDLL::ScheduleInfo Info(int id, int day, int hour, int duration, int state = 0) {
        GamePexoDLL::ScheduleInfo i;
        i.id = id;
        i.indexday = day;
        i.indextime = hour;
        i.continuetime = static_cast<int8_t>(duration);
        i.type = state;
        return i;
    }
    // Caches a week and draws it as a schedule-list reply does.
    void Week(int w, const std::vector<GamePexoDLL::ScheduleInfo>& events) {
        // Drawing reads the cache, and the state check works on the buttons that drawing made, so
        // these three calls keep this order. Drawing does not clear columns first.
        cache().SaveCalendar(w, &events, 0);
        ui->CalendarUpdateCalendarAll();
        ui->CalendarWeekCheckState();
    }
    void Reply(const char* method, const ReplyArgs& args) {
        Kelvaro::commandMgr->Analytical(CommandDef::SUVEX, method, args);
    }
    void Run(double seconds) { shell.app().RunFor(seconds); }

    // The calendar requests the server received from `from` on, as
    // "set 101 1 8", "remove ...", "run ..." and "list 1".
    std::vector<std::string> Requests(size_t from) {
        // This call comes before the frames are fetched, so that a frame exists for every protocol
        // number it returned; entry i belongs to frame from + i.
        std::vector<int> protocols = SentUntilMarker(from);
        auto frames = loginServer.Frames();
        std::vector<std::string> out;
        for (size_t i = 0; i < protocols.size(); ++i) {
            DedudPexoDLL::OutStream s(frames[from + i].bytes);
            // Two shorts stand before the message fields and have to be read past, or every field
            // would be decoded from the wrong place.
            s.ReadShort();
            s.ReadShort();
            // Takes an empty message of the wanted type and fills it from the stream. An id of
            // 101, day 3 and time 12 with the verb "run" become "run 101 3 12".
            auto slot = [&](const char* verb, auto m) {
                netform::ReadFields(s, m);
                out.push_back(std::string(verb) + " " + std::to_string(m.scheduleID) + " " + std::to_string(m.day) +
                              " " + std::to_string(m.time));
            };
            // Frames of other protocols add nothing, so the result holds only calendar requests,
            // in the order they were sent.
            if (protocols[i] == P::CS_PlayerSetSchedule::PROTOCOL) slot("set", P::CS_PlayerSetSchedule{});
            if (protocols[i] == P::CS_PlayerScheduleRemove::PROTOCOL) slot("remove", P::CS_PlayerScheduleRemove{});
            if (protocols[i] == P::CS_PlayerScheduleProceed::PROTOCOL) slot("run", P::CS_PlayerScheduleProceed{});
            if (protocols[i] == P::CS_PlayerScheduleList::PROTOCOL) {
                P::CS_PlayerScheduleList m;
                netform::ReadFields(s, m);
                out.push_back("list " + std::to_string(m.week));
            }
        }
        return out;
    }

    bool MaskShown() const {
        SceneWaitMask* m = shell.scenes().waitMask.get();
        return m && m->mask;
    }
    // A missing component counts as hidden, so a false result does not prove that the component
    // exists.
    static bool Shown(const plat::Component* c) { return c && c->object()->activeSelf(); }
    template <class T>
    static bool Shown(const plat::Ref<T>& r) {
        return r && r->object()->activeSelf();
    }
    // The position is relative to the parent, so compare only objects whose parents match. The
    // component must not be null.
    static plat::Vec3 Pos(const plat::Component* c) { return plat::RectTransform::Of(c->object())->localPosition(); }

    SuvexUiCalendar* cal = nullptr;
};

}  // namespace caltest
