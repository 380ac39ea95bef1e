/*
 * Defines the plain data rows that the Orvi config tables and story steps are parsed into, and
 * registers which of their members come from JSON. Values travel in two stages: the record lists
 * at the end name the members read under their own names, then ConfigOrvi turns some of the packed
 * text members into typed lists for the other code. The small structs without a record list are
 * the elements of those derived lists. The structs have no behaviour beyond their initializers, so
 * nothing here keeps a text and its derived list in step after loading.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/io/JsonRecord.h"

// Holder of the row types of the Orvi config tables and of the story steps.
// Every member named after a JSON key is read from the row (case matters);
// the members marked derived are filled by ConfigOrvi after loading and are
// never read from the JSON. Rows carry the game id in `gid` (`storyID` in
// OrviBase): 1 Suvex, 2 Orvi. Rows with texts have an empty constructor of
// their own: a new row in a vector is then built from the member
// initializers alone instead of being zeroed whole first.
struct ConfigDefOrvi {
    // orvi_basic: one row per game.
    struct OrviBase {
        // Being user-provided, this constructor also stops the struct from being an aggregate, so
        // a row cannot be built with a braced list of values; create it empty and assign the
        // members.
        OrviBase() {}
        int storyID = 0;
        bool isPlayFirstVideo = false;
        int bgvideo = 0;
        int huiYiUnlock = 0;
        int dailyUnlock = 0;
        int dailyRunType = 0;
        std::string dailyUnlockIcon;
        // The spelling is part of the data format: the member name is also the JSON key, so
        // correcting it here alone would stop the value from being read.
        int stroyReset = 0;
        std::string stroyLastIcon;
        int refreshPower = 0;
        float stroyContentPrintTime = 0;
        int eventPower = 0;
        bool isOpenActivity = false;
        float wardrobeSelectInterval = 0;
        int isExchange = 0;
        int powerShopID = 0;
        int heroineID = 0;
        int flowerItemID = 0;
        int expItemID = 0;
        int pieceID = 0;
        int luckdrawGirlOne = 0;
        int luckdrawGirlTen = 0;
        int luckdrawEquipOne = 0;
        int luckdrawEquipTen = 0;
        int renameLen = 0;
        int rankFavorItemID = 0;
    };

    // orvi_storyres: downloadable story resources; type 7 is a story-step text.
    struct OrviStoryRes {
        OrviStoryRes() {}
        int gid = 0;
        int id = 0;
        std::string name;
        // Kept as a float, so fractional sizes survive; a whole-number type here would cut 1.5 to
        // 1.
        float size = 0;
        int version = 0;
        int type = 0;
    };

    // One element of the face array of a story step. It has a record list of its own because it is
    // parsed as a nested JSON object, not cut out of a text.
    struct OrviStoryFace {
        std::string name;
        std::string offset;
        bool mask = false;
    };

    // One element of the textselect array of a story step, parsed as a nested object in the same
    // way as a face entry.
    struct OrviStoryChoose {
        int id = 0;
        std::string text;
        std::string func;
        std::string result;
    };

    // One step of a story, read from the story bundle.
    struct OrviStory {
        // Unlike the table rows, a step has no gid, so a step taken on its own does not tell which
        // game it belongs to.
        OrviStory() {}
        int id = 0;
        std::string bg;
        // Filled straight from a JSON array of objects. The config tables instead pack their lists
        // into text members, which need a second pass after parsing.
        std::vector<OrviStoryFace> face;
        std::string bgm;
        float bgmdelay = 0;
        std::string voice;
        float voicedelay = 0;
        std::string audio;
        float audiodelay = 0;
        int preid = 0;
        // Steps refer to one another by number, not by pointer, so copying or moving the vector
        // that holds them does not break the links.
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
        // A double, while the delays and textduration are floats. Passing it through a float would
        // leave about seven significant digits.
        double startTime = 0;
        bool pausehide = false;
        // Empty by default, so code that walks the choices needs no null check, but it must not
        // assume that a first element exists.
        std::vector<OrviStoryChoose> textselect;
        int wechatwait = 0;
    };

    // orvi_video.
    struct OrviVideo {
        OrviVideo() {}
        int gid = 0;
        int id = 0;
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
        int version = 0;
        std::string title;
        int realsize = 0;
        int local = 0;
    };

    // orvi_lianai: story-line events in timeline order.
    struct OrviStroyLine {
        OrviStroyLine() {}
        int gid = 0;
        int index = 0;
        // Upper case here, while most rows use id. Key matching is case sensitive, so the two
        // spellings are not interchangeable.
        int ID = 0;
        std::string icon;
        std::string tip;
        // Text, unlike the integer preid and nextid of OrviStory, and no derived member holds a
        // parsed form. Code that needs a number has to convert it and handle an empty text.
        std::string previousID;
        std::string nextID;
        int stroyType = 0;
        int type = 0;
        int day = 0;
        // The seven members from here to gCharm appear under the same names and in the same order
        // in OrviDaily; a change to one set usually has to be weighed against the other.
        int favor = 0;
        int heart = 0;
        int talent = 0;
        int health = 0;
        int gHeart = 0;
        int gHot = 0;
        int gCharm = 0;
    };

    // orvi_affair.
    struct OrviEventInfo {
        OrviEventInfo() {}
        int gid = 0;
        int id = 0;
        int type = 0;
        int scene = 0;
        std::string tile;
        std::string desc;
        std::string icon;
    };

    // orvi_tip.
    struct OrviTipInfo {
        OrviTipInfo() {}
        int gid = 0;
        std::string rankrule;
        std::string luckdrawrule;
        std::string invitationrule;
    };

    // orvi_guide: tutorial sub-steps, keyed by (id, skip).
    struct OrviGuide {
        OrviGuide() {}
        int gid = 0;
        int id = 0;
        // Second half of the key: rows with id 3, skip 1 and id 3, skip 2 are different sub-steps,
        // so a lookup by id alone is ambiguous.
        int skip = 0;
        int scene = 0;
        int isback = 0;
        int isnext = 0;
        std::string nextbackcheck;
        int isbgclick = 0;
        std::string tip;
        std::string role;
        std::string target;
        std::string sound;
        std::string starttarget;
        int startscene = 0;
    };

    // orvi_daily.
    struct OrviDaily {
        OrviDaily() {}
        int gid = 0;
        int type = 0;
        int favor = 0;
        int heart = 0;
        int talent = 0;
        int health = 0;
        int gHeart = 0;
        int gHot = 0;
        int gCharm = 0;
        int time = 0;
        int power = 0;
    };

    // orvi_signin.
    struct OrviSign {
        OrviSign() {}
        int gid = 0;
        int id = 0;
        int week = 0;
        int day = 0;
        int item = 0;
        int num = 0;
        int ifdouble = 0;
        std::string des;
        std::string icon;
    };

    // orvi_shangcheng: goods of every shop.
    struct OrviShop {
        OrviShop() {}
        int gid = 0;
        int id = 0;
        std::string payid;
        std::string googlepayid;
        int type = 0;
        int diamond = 0;
        int gold = 0;
        int firstblood = 0;
        // Stays as raw text after loading, since this row has no derived list for it, unlike items
        // in OrviMoonCard.
        std::string shopitems;
        int subtype = 0;
        int price = 0;
        int addprice = 0;
        int addmaxnum = 0;
        std::string icon;
        std::string title;
        std::string desc;
        std::string desc2;
        // A float cannot hold most decimal prices exactly: 0.99 is stored as a close neighbour.
        // Compare with a tolerance, and round when formatting.
        float priceUSD = 0;
        float addpriceUSD = 0;
        std::string iosID;
        std::string androidID;
        int buycount = 0;
    };

    // orvi_item: every item the player can hold.
    struct OrviEquip {
        OrviEquip() {}
        int gid = 0;
        int id = 0;
        int effect = 0;
        int value = 0;
        int type = 0;
        int typevalue = 0;
        int mode = 0;
        int useType = 0;
        std::string name;
        std::string des;
        std::string icon;
    };

    // orvi_gift.
    struct OrviGift {
        OrviGift() {}
        int gid = 0;
        int shopid = 0;
        std::string icon;
        int type = 0;
        std::string video;
        std::string name;
    };

    // An aggregate, so the member order matters to positional initialization: {101, 5} gives
    // equipID 101 and count 5. Both are int, so swapping the members would still compile and
    // silently exchange the values.
    struct OrviMoonCardItem {
        int equipID = 0;
        int count = 0;
    };

    // orvi_vip.
    struct OrviMoonCard {
        OrviMoonCard() {}
        int gid = 0;
        int current = 0;
        // Source text of itemList. Changing it after loading does not touch the list, which is a
        // separate copy of the data.
        std::string items;
        std::string desc;
        // A float, whereas price in OrviShop, OrviVideo and OrviWardrobe is an int; assigning it
        // to an int drops the fraction.
        float price = 0;
        int shopid = 0;
        std::vector<OrviMoonCardItem> itemList;  // derived from items
    };

    // Element of clotheList. Its price belongs to the single outfit and is separate from the price
    // of the OrviInvitation row that holds it.
    struct OrviInvitationClothe {
        int id = 0;
        std::string icon;
        int price = 0;
    };

    // Element of labelList in OrviInvitation, pairing a number with its text. The character rows
    // use bare integers for their list of the same name.
    struct OrviInvitationLabel {
        int id = 0;
        std::string label;
    };

    // orvi_invitation.
    struct OrviInvitation {
        OrviInvitation() {}
        int gid = 0;
        int current = 0;
        int cid = 0;
        std::string cicon;
        std::string video;
        std::string desc;
        std::string clothe;
        int everytime = 0;
        int maxtime = 0;
        int price = 0;
        std::string label;
        std::vector<OrviInvitationClothe> clotheList;  // derived from clothe
        std::vector<OrviInvitationLabel> labelList;    // derived from label
    };

    // orvi_cloth: the heroine's outfits.
    struct OrviWardrobe {
        OrviWardrobe() {}
        int gid = 0;
        int id = 0;
        std::string name;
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
        int unlocklevel = 0;
    };

    // One level step of a character, the eight fields of a levelup item.
    struct OrviCharacterLevelUp {
        int level = 0;
        std::string icon;
        std::string videoIcon;
        int acting = 0;
        int talent = 0;
        int exert = 0;
        // Divide by 10 for percent or by 1000 for a factor: 125 means 12.5 percent, or 0.125. Use
        // floating-point division, because 125 / 1000 in integers gives 0.
        int minTotal = 0;  // tenths of a percent
        int maxTotal = 0;  // tenths of a percent
    };

    // Shared by weiXinEventList and phoneEventList. An entry does not say which of the two it came
    // from, so that is lost if the lists are merged.
    struct OrviCharacterWeiXinPhoneEvent {
        int level = 0;
        int eventID = 0;
    };

    // orvi_character: sorted by quality at load.
    struct OrviCharacter {
        // Because the rows are sorted by quality, a position in the table is neither the id nor
        // the order in the JSON. Find a character by id rather than by index.
        OrviCharacter() {}
        int gid = 0;
        int id = 0;
        int top = 0;
        std::string name;
        std::string desc;
        int level = 0;
        int quality = 0;
        std::string icon;
        std::string sound;
        std::string levelupsound;
        std::string selectsound;
        std::string finishsound;
        std::string equip;
        std::string levelup;
        std::string label;
        std::string weixin;
        std::string phone;
        int composs = 0;
        int broke = 0;
        int number = 0;
        std::string messagebgimage;
        // Derived; a maxlevel in the JSON is ignored.
        int maxlevel = 0;
        // Starts as nullopt, which differs from an optional holding an empty vector. Test it
        // before dereferencing, since reading an empty optional through * or -> is undefined
        // behaviour; equipList needs the same test.
        std::optional<std::vector<int>> labelList;
        std::optional<std::vector<int>> equipList;
        // This list and the two event lists are plain vectors, so here an absent list and an empty
        // one look the same.
        std::vector<OrviCharacterLevelUp> levelUplist;
        std::vector<OrviCharacterWeiXinPhoneEvent> weiXinEventList;
        std::vector<OrviCharacterWeiXinPhoneEvent> phoneEventList;
    };

    // Carries the same acting, talent and exert trio as OrviCharacterLevelUp, but without icons or
    // total bounds, so the two types cannot stand in for each other.
    struct OrviGirlEquipLevelUp {
        int level = 0;
        int acting = 0;
        int talent = 0;
        int exert = 0;
    };

    // Ties one level to several labels: level 5 with labelIDList {11, 12} is a single entry, not
    // two.
    struct OrviGirlEquipLabel {
        int level = 0;
        std::vector<int> labelIDList;
    };

    // orvi_equipment: what a character wears.
    struct OrviGirlEquip {
        OrviGirlEquip() {}
        int gid = 0;
        int ID = 0;
        std::string icon;
        std::string name;
        std::string des;
        std::string levelup;
        std::string label;
        std::vector<OrviGirlEquipLevelUp> levelUpList;  // derived from levelup
        std::vector<OrviGirlEquipLabel> labelList;      // derived from label
    };

    // orvi_label.
    struct OrviLabel {
        OrviLabel() {}
        int gid = 0;
        int id = 0;
        int type = 0;
        std::string name;
        std::string icon;
        std::string addition;
    };

    // orvi_level.
    struct OrviLevel {
        // A row of numbers only, so it has no constructor of its own and remains an aggregate; its
        // members can be set by position, which makes their order significant.
        int gid = 0;
        int lv = 0;
        int experience = 0;
        // Read from the row just like experience. Nothing here sums one from the other, so
        // changing experience in memory leaves this value as it was.
        int allExperience = 0;
        int gold = 0;
    };

    // orvi_mainlevel.
    struct OrviMainLevel {
        int gid = 0;
        int lv = 0;
        int mainExp = 0;
        // Also taken from the row as it stands, not computed from mainExp.
        int totalExp = 0;
        int mainGold = 0;
    };

    // orvi_equiplevel.
    struct OrviEquipLevel {
        int gid = 0;
        int lv = 0;
        int number = 0;
        int totalNumber = 0;
    };

    // orvi_compose.
    struct OrviCompose {
        OrviCompose() {}
        int gid = 0;
        int ID = 0;
        std::string name;
        // This and num are both kept as text with no parsed counterpart in the row, so splitting
        // and converting them is left to the code that uses them.
        std::string composeID;
        std::string num;
        int composeCost = 0;
    };

    // orvi_ccloth: skins of character cards.
    struct OrviCharacterWardrobe {
        OrviCharacterWardrobe() {}
        int gid = 0;
        int id = 0;
        std::string resname;
        std::string name;
        int type = 0;
        std::string icon;
    };

    // orvi_instance: the nodes of the chapter map.
    struct OrviChapter {
        OrviChapter() {}
        int gid = 0;
        int id = 0;
        std::string name;
        int chapter = 0;
        // An integer here, while the member of the same name in OrviChapterMain is a text from
        // which nodeList is derived.
        int order = 0;
        std::string des;
        std::string mapicon;
        std::string chaptericon;
        std::string labeltype;
        std::string star;
        int exp = 0;
        // Unset until the pass after loading fills it, as is scoreList. Check each one separately:
        // one having a value says nothing about the other.
        std::optional<std::vector<int>> labelTypeList;  // derived from labeltype
        std::optional<std::vector<int>> scoreList;      // derived from star
    };

    // orvi_instanceall: the chapters.
    struct OrviChapterMain {
        OrviChapterMain() {}
        int gid = 0;
        int chapter = 0;
        std::string order;
        std::string chaptertitleicon;
        // Holds integers, not pointers to OrviChapter rows, so reloading or re-sorting the node
        // table cannot leave it dangling.
        std::optional<std::vector<int>> nodeList;  // derived from order
    };
};

// These lists must be kept in step with the structs. A member added to a struct but not to its
// list still compiles and keeps its initializer in every parsed row, for example 0 for an int.
// Derived members are left out on purpose: listing itemList, say, would make the parser look for a
// key of that name. The lists stand after the closing brace of ConfigDefOrvi, where the nested
// types are complete, and name them with the outer struct as qualifier.
PLAT_JSON_RECORD(ConfigDefOrvi::OrviBase, storyID, isPlayFirstVideo, bgvideo, huiYiUnlock, dailyUnlock, dailyRunType,
                 dailyUnlockIcon, stroyReset, stroyLastIcon, refreshPower, stroyContentPrintTime, eventPower,
                 isOpenActivity, wardrobeSelectInterval, isExchange, powerShopID, heroineID, flowerItemID, expItemID,
                 pieceID, luckdrawGirlOne, luckdrawGirlTen, luckdrawEquipOne, luckdrawEquipTen, renameLen,
                 rankFavorItemID)
PLAT_JSON_RECORD(ConfigDefOrvi::OrviStoryRes, gid, id, name, size, version, type)
PLAT_JSON_RECORD(ConfigDefOrvi::OrviStoryFace, name, offset, mask)
PLAT_JSON_RECORD(ConfigDefOrvi::OrviStoryChoose, id, text, func, result)
PLAT_JSON_RECORD(ConfigDefOrvi::OrviStory, id, bg, face, bgm, bgmdelay, voice, voicedelay, audio, audiodelay, preid,
                 nextid, name, namepos, namecolor, text, textpos, textposoffset, textoffset, textalignment, textmask,
                 textoutline, textoutlinecolor, textduration, video, startframe, endframe, startTime, pausehide,
                 textselect, wechatwait)
PLAT_JSON_RECORD(ConfigDefOrvi::OrviVideo, gid, id, videotype, name, mode, price, money, icon, size, itemnum, itemid,
                 desc, version, title, realsize, local)
PLAT_JSON_RECORD(ConfigDefOrvi::OrviStroyLine, gid, index, ID, icon, tip, previousID, nextID, stroyType, type, day,
                 favor, heart, talent, health, gHeart, gHot, gCharm)
PLAT_JSON_RECORD(ConfigDefOrvi::OrviEventInfo, gid, id, type, scene, tile, desc, icon)
PLAT_JSON_RECORD(ConfigDefOrvi::OrviTipInfo, gid, rankrule, luckdrawrule, invitationrule)
PLAT_JSON_RECORD(ConfigDefOrvi::OrviGuide, gid, id, skip, scene, isback, isnext, nextbackcheck, isbgclick, tip, role,
                 target, sound, starttarget, startscene)
PLAT_JSON_RECORD(ConfigDefOrvi::OrviDaily, gid, type, favor, heart, talent, health, gHeart, gHot, gCharm, time, power)
PLAT_JSON_RECORD(ConfigDefOrvi::OrviSign, gid, id, week, day, item, num, ifdouble, des, icon)
PLAT_JSON_RECORD(ConfigDefOrvi::OrviShop, gid, id, payid, googlepayid, type, diamond, gold, firstblood, shopitems,
                 subtype, price, addprice, addmaxnum, icon, title, desc, desc2, priceUSD, addpriceUSD, iosID, androidID,
                 buycount)
PLAT_JSON_RECORD(ConfigDefOrvi::OrviEquip, gid, id, effect, value, type, typevalue, mode, useType, name, des, icon)
PLAT_JSON_RECORD(ConfigDefOrvi::OrviGift, gid, shopid, icon, type, video, name)
PLAT_JSON_RECORD(ConfigDefOrvi::OrviMoonCard, gid, current, items, desc, price, shopid)
PLAT_JSON_RECORD(ConfigDefOrvi::OrviInvitation, gid, current, cid, cicon, video, desc, clothe, everytime, maxtime,
                 price, label)
PLAT_JSON_RECORD(ConfigDefOrvi::OrviWardrobe, gid, id, name, price, money, icon, itemid, itemnum, title, playvideo,
                 audio1, audio2, audio3, audio4, unlocklevel)
PLAT_JSON_RECORD(ConfigDefOrvi::OrviCharacter, gid, id, top, name, desc, level, quality, icon, sound, levelupsound,
                 selectsound, finishsound, equip, levelup, label, weixin, phone, composs, broke, number, messagebgimage)
PLAT_JSON_RECORD(ConfigDefOrvi::OrviGirlEquip, gid, ID, icon, name, des, levelup, label)
PLAT_JSON_RECORD(ConfigDefOrvi::OrviLabel, gid, id, type, name, icon, addition)
PLAT_JSON_RECORD(ConfigDefOrvi::OrviLevel, gid, lv, experience, allExperience, gold)
PLAT_JSON_RECORD(ConfigDefOrvi::OrviMainLevel, gid, lv, mainExp, totalExp, mainGold)
PLAT_JSON_RECORD(ConfigDefOrvi::OrviEquipLevel, gid, lv, number, totalNumber)
PLAT_JSON_RECORD(ConfigDefOrvi::OrviCompose, gid, ID, name, composeID, num, composeCost)
PLAT_JSON_RECORD(ConfigDefOrvi::OrviCharacterWardrobe, gid, id, resname, name, type, icon)
PLAT_JSON_RECORD(ConfigDefOrvi::OrviChapter, gid, id, name, chapter, order, des, mapicon, chaptericon, labeltype, star,
                 exp)
PLAT_JSON_RECORD(ConfigDefOrvi::OrviChapterMain, gid, chapter, order, chaptertitleicon)
