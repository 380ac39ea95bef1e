/*
 * Declares plain row structs for the config tables and the dialogue steps, and binds their members
 * to JSON keys with one record line per struct. The binding goes by the member's own spelling, so
 * names such as stroyReset or tile belong to the data format and cannot be tidied up without
 * changing the tables as well. A new column needs both a member with an initializer and an entry
 * in its struct's record line. ConfigSuvex keeps these rows in lists and finds them by fields such
 * as id, name or week.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/io/JsonRecord.h"

// Holder of the row types of the Suvex config tables and of the dialogue
// steps. Every member is read from the JSON key of its name (case matters);
// a key missing from a row leaves the member at zero, false or no text.
// Rows with texts have an empty constructor of their own, so a new row in a
// vector is built from the member initializers alone.
struct ConfigDefSuvex {
    // basicInfo: one row per game id.
    struct SuvexBase {
        // A constructor written out by hand means the struct is no aggregate: a braced list of
        // member values does not compile, so code that builds a row sets its members by name.
        SuvexBase() {}
        // GetSuvexBase picks the row whose storyID equals the selected game's id. Without a game
        // it asks for 0, which is also what a row lacking this key holds.
        int storyID = 0;
        bool isPlayFirstVideo = false;
        int huiYiUnlock = 0;
        int dailyUnlock = 0;
        int dailyRunType = 0;
        std::string dailyUnlockIcon;
        int stroyReset = 0;
        int powerShopID = 0;
        int giftBagShopID = 0;
        std::string stroyLastIcon;
        int refreshPower = 0;
        float stroyContentPrintTime = 0;
        int eventPower = 0;
        bool isOpenActivity = false;
        float wardrobeSelectInterval = 0;
        int isExchange = 0;
        int isCloseGameLoadingBar = 0;
    };

    // affairInfo: one calendar event.
    struct SuvexAffairInfo {
        SuvexAffairInfo() {}
        // The key of GetEventInfo. The first row with an id wins, so a later duplicate cannot be
        // reached through it.
        int id = 0;
        int poolid = 0;
        int type = 0;
        int isbg = 0;
        int isremove = 0;
        int type2 = 0;
        int first = 0;
        int time = 0;
        int timetype = 0;
        int prekey = 0;
        int lastkey = 0;
        int effecttime = 0;
        // The key really is "tile", unlike the "title" of the video, task and shop rows; the two
        // spellings are not interchangeable.
        std::string tile;
        std::string desc;
        std::string finishdesc;
        int power = 0;
        int money = 0;
        int health = 0;
        int heart = 0;
        int talent = 0;
        int charm = 0;
        int theart = 0;
        int hot = 0;
        int favor = 0;
        // From here on the names repeat the group above with "add" in front; power is the one
        // member without such a partner.
        int addhealth = 0;
        int addheart = 0;
        int addmoney = 0;
        int addtalent = 0;
        int addcharm = 0;
        int addtheart = 0;
        int addfavor = 0;
        int addhot = 0;
        int repeat = 0;
        int isvideo = 0;
        std::string icon;
        // Both limits are stored as text, so whoever uses them has to take them apart.
        std::string daylimit;
        std::string timelimit;
    };

    // mainStoryInfo: one main-story step.
    struct SuvexMainStory {
        SuvexMainStory() {}
        int id = 0;
        int type = 0;
        std::string par;
        // A need column missing from a row reads as 0 and cannot be told from a written 0.
        int needTarget = 0;
        int needTalent = 0;
        int needHealth = 0;
        int needHeart = 0;
        int needCharm = 0;
        int needTheart = 0;
        int needMoney = 0;
        int needHot = 0;
        std::string ifTask;
        int phase = 0;
    };

    // itemInfo: one item.
    struct SuvexEquip {
        SuvexEquip() {}
        int id = 0;
        int effect = 0;
        int value = 0;
        int type = 0;
        int video = 0;
        int mode = 0;
        int useType = 0;
        std::string name;
        std::string des;
        std::string icon;
    };

    // videoInfo: one video (also home backgrounds and outfits, by id).
    struct SuvexVideo {
        SuvexVideo() {}
        // Videos are found by id or by name in separate scans, first match first, so both columns
        // have to be unique for the two look-ups to agree.
        int id = 0;
        // GetVideoList filters by this value; a row without the key lands in the list for type 0.
        int videotype = 0;
        std::string name;
        int mode = 0;
        int price = 0;
        int money = 0;
        std::string icon;
        float size = 0;
        int itemnum = 0;
        int itemid = 0;
        std::string desc;
        // Name, version, size and realsize are what ConfigSuvexGame passes on to the shell; the
        // other columns stay on the Suvex side.
        int version = 0;
        std::string title;
        // A whole number beside the float size; neither is computed from the other.
        int realsize = 0;
    };

    // signinInfo: one sign-in day.
    struct SuvexSignin {
        SuvexSignin() {}
        int id = 0;
        // Week and day together identify a sign-in row. Week alone gives a list, and id takes no
        // part in either look-up.
        int week = 0;
        int day = 0;
        int item = 0;
        int num = 0;
        int ifdouble = 0;
        std::string des;
        std::string icon;
    };

    // weekTaskInfo: one memorandum task.
    struct SuvexWeekTask {
        SuvexWeekTask() {}
        int id = 0;
        int type = 0;
        int targettype = 0;
        int targettime = 0;
        std::string targetdesc;
        std::string items;
        std::string nums;
        std::string title;
        std::string desc;
        int eventid = 0;
        std::string eventdesc;
    };

    // shangchengInfo: one shop offer.
    struct SuvexShop {
        SuvexShop() {}
        // RtPaymentDone finds the bought offer by this id and does nothing when no row has it.
        int id = 0;
        std::string payid;
        std::string googlepayid;
        // Groups the offers for GetShopList and steers the end of a payment: a gift bag goes to
        // its own dialog with id and title, another type gets a plain tip.
        int type = 0;
        int diamond = 0;
        int gold = 0;
        int firstblood = 0;
        std::string items;
        int subtype = 0;
        int price = 0;
        int addprice = 0;
        int addmaxnum = 0;
        std::string icon;
        std::string title;
        std::string desc;
        std::string desc2;
        // A decimal price is not exact in a float: 0.99 becomes about 0.99000001, so an equality
        // test against the double 0.99 fails.
        float priceUSD = 0;
        float addpriceUSD = 0;
        std::string iosID;
        std::string androidID;
    };

    // storyResInfo: one story resource; type 7 names a dialogue table.
    struct SuvexStoryRes {
        SuvexStoryRes() {}
        int id = 0;
        // Does double duty for dialogue rows: it is the name of the text in the story bundle and
        // the key in storyInfo, so it has to match the bundle's spelling.
        std::string name;
        float size = 0;
        int version = 0;
        // LoadStories skips rows of another type than 7, so a row without this key, read as 0,
        // loads no dialogue.
        int type = 0;
    };

    // clothesInfo: one heroine outfit.
    struct SuvexWardrobe {
        SuvexWardrobe() {}
        int id = 0;
        std::string name;
        int buytype = 0;
        int price = 0;
        int money = 0;
        std::string icon;
        int itemid = 0;
        int itemnum = 0;
        std::string title;
        std::string playvideo;
        std::string audio1;
        std::string audio2;
        std::string audio3;
        std::string audio4;
    };

    // guideInfo: one tutorial sub-step, keyed by guide and skip.
    struct SuvexGuide {
        SuvexGuide() {}
        // GetGuide needs guide and skip to match together; the same skip may therefore return
        // under another guide.
        int guide = 0;
        int skip = 0;
        int page = 0;
        std::string tip;
        std::string effect;
        std::string target;
        std::string role;
        bool isTargetClick = false;
        bool isSkipToNext = false;
        int startType = 0;
        int isMask = 0;
    };

    // richangInfo: one daily-routine kind, in button order.
    struct SuvexDaily {
        SuvexDaily() {}
        // No look-up goes by this type; the list is handed out whole, so row order is what callers
        // see.
        int type = 0;
        std::string icon;
    };

    // richanglineInfo: one node of the story-line map, in map order.
    struct SuvexStroyLine {
        SuvexStroyLine() {}
        int index = 0;
        // GetStroyLine matches this member, not index. The key is written in capitals here, so
        // "id" as in the other tables would leave it at 0.
        int ID = 0;
        std::string icon;
        std::string tip;
        std::string previousID;
        int stroyType = 0;
        int type = 0;
        int money = 0;
        int health = 0;
        int heart = 0;
        int talent = 0;
        int charm = 0;
        int girlHeart = 0;
        int hot = 0;
        int favor = 0;
        int day = 0;
    };

    // One portrait of a dialogue step.
    struct SuvexStoryPortrait {
        SuvexStoryPortrait() {}
        // Declared ahead of SuvexStory because its face vector names this type; the struct has a
        // record line of its own for reading the nested objects.
        std::string name;
        std::string offset;
        bool mask = false;
    };

    // One choice of a dialogue step.
    struct SuvexStoryChooseAnswer {
        SuvexStoryChooseAnswer() {}
        int id = 0;
        std::string text;
        std::string func;
        std::string result;
    };

    // One row of a dialogue table: one story step.
    struct SuvexStory {
        SuvexStory() {}
        int id = 0;
        std::string bg;
        std::vector<SuvexStoryPortrait> face;
        std::string bgm;
        float bgmdelay = 0;
        std::string voice;
        float voicedelay = 0;
        std::string audio;
        float audiodelay = 0;
        int preid = 0;
        int nextid = 0;
        std::string name;
        std::string namepos;
        std::string namecolor;
        std::string text;
        int textpos = 0;
        std::string textposoffset;
        std::string textoffset;
        int textalignment = 0;
        bool textmask = false;
        bool textoutline = false;
        std::string textoutlinecolor;
        float textduration = 0;
        std::string video;
        int startframe = 0;
        int endframe = 0;
        // Mind the spelling: startTime has a capital T, while startframe and endframe have none.
        double startTime = 0;
        bool pausehide = false;
        std::vector<SuvexStoryChooseAnswer> textselect;
    };
};

// A member left out of its record line is not read and keeps its initializer whatever the table
// says. For example, a row that holds just storyID 1 gives storyID 1, isPlayFirstVideo false,
// stroyContentPrintTime 0 and empty icon names.
PLAT_JSON_RECORD(ConfigDefSuvex::SuvexBase, storyID, isPlayFirstVideo, huiYiUnlock, dailyUnlock, dailyRunType,
                 dailyUnlockIcon, stroyReset, powerShopID, giftBagShopID, stroyLastIcon, refreshPower,
                 stroyContentPrintTime, eventPower, isOpenActivity, wardrobeSelectInterval, isExchange,
                 isCloseGameLoadingBar)
PLAT_JSON_RECORD(ConfigDefSuvex::SuvexAffairInfo, id, poolid, type, isbg, isremove, type2, first, time, timetype,
                 prekey, lastkey, effecttime, tile, desc, finishdesc, power, money, health, heart, talent, charm,
                 theart, hot, favor, addhealth, addheart, addmoney, addtalent, addcharm, addtheart, addfavor, addhot,
                 repeat, isvideo, icon, daylimit, timelimit)
PLAT_JSON_RECORD(ConfigDefSuvex::SuvexMainStory, id, type, par, needTarget, needTalent, needHealth, needHeart,
                 needCharm, needTheart, needMoney, needHot, ifTask, phase)
PLAT_JSON_RECORD(ConfigDefSuvex::SuvexEquip, id, effect, value, type, video, mode, useType, name, des, icon)
PLAT_JSON_RECORD(ConfigDefSuvex::SuvexVideo, id, videotype, name, mode, price, money, icon, size, itemnum, itemid, desc,
                 version, title, realsize)
PLAT_JSON_RECORD(ConfigDefSuvex::SuvexSignin, id, week, day, item, num, ifdouble, des, icon)
PLAT_JSON_RECORD(ConfigDefSuvex::SuvexWeekTask, id, type, targettype, targettime, targetdesc, items, nums, title, desc,
                 eventid, eventdesc)
PLAT_JSON_RECORD(ConfigDefSuvex::SuvexShop, id, payid, googlepayid, type, diamond, gold, firstblood, items, subtype,
                 price, addprice, addmaxnum, icon, title, desc, desc2, priceUSD, addpriceUSD, iosID, androidID)
PLAT_JSON_RECORD(ConfigDefSuvex::SuvexStoryRes, id, name, size, version, type)
PLAT_JSON_RECORD(ConfigDefSuvex::SuvexWardrobe, id, name, buytype, price, money, icon, itemid, itemnum, title,
                 playvideo, audio1, audio2, audio3, audio4)
PLAT_JSON_RECORD(ConfigDefSuvex::SuvexGuide, guide, skip, page, tip, effect, target, role, isTargetClick, isSkipToNext,
                 startType, isMask)
PLAT_JSON_RECORD(ConfigDefSuvex::SuvexDaily, type, icon)
PLAT_JSON_RECORD(ConfigDefSuvex::SuvexStroyLine, index, ID, icon, tip, previousID, stroyType, type, money, health,
                 heart, talent, charm, girlHeart, hot, favor, day)
PLAT_JSON_RECORD(ConfigDefSuvex::SuvexStoryPortrait, name, offset, mask)
PLAT_JSON_RECORD(ConfigDefSuvex::SuvexStoryChooseAnswer, id, text, func, result)
PLAT_JSON_RECORD(ConfigDefSuvex::SuvexStory, id, bg, face, bgm, bgmdelay, voice, voicedelay, audio, audiodelay, preid,
                 nextid, name, namepos, namecolor, text, textpos, textposoffset, textoffset, textalignment, textmask,
                 textoutline, textoutlinecolor, textduration, video, startframe, endframe, startTime, pausehide,
                 textselect)
