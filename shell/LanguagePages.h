/*
 * Turns a named getter into a page number and passes it to Page, which picks the game's list and
 * fills the row's text. The game is given once, at construction, and LanguageMgr keeps one object
 * for each. No text is stored here, so a result follows the configuration loaded at the time of
 * the call.
 */
#pragma once

#include <string>
#include <vector>

// A game's named access to scene 4 of its language list: one getter per page
// (1 Bag to 17 Wardrobe), each filling the row's placeholders from the list.
class LanguagePages {
public:
    // The values equal the story ids that LanguageMgr::Language switches on.
    enum class Game { Suvex = 1, Orvi = 2 };
    using List = std::vector<std::string>;

    explicit LanguagePages(Game game) : game_(game) {}
    void Init() {}

    // Scene 4, page `page`, index `index` of this game's list; "" without a row.
    std::string Page(int page, int index, const List* stringList = nullptr) const;

    // The page number must match the language table: Bag(3) reads scene 4, page 1, index 3. With a
    // null list the placeholders stay in the text.
    std::string Bag(int index, const List* l = nullptr) const { return Page(1, index, l); }
    std::string Equip(int index, const List* l = nullptr) const { return Page(2, index, l); }
    std::string Error(int index, const List* l = nullptr) const { return Page(3, index, l); }
    std::string Gallery(int index, const List* l = nullptr) const { return Page(4, index, l); }
    std::string GameSet(int index, const List* l = nullptr) const { return Page(5, index, l); }
    std::string Index(int index, const List* l = nullptr) const { return Page(6, index, l); }
    std::string Loading(int index, const List* l = nullptr) const { return Page(7, index, l); }
    std::string Memorandum(int index, const List* l = nullptr) const { return Page(8, index, l); }
    std::string PhoneWeiXinRecord(int index, const List* l = nullptr) const { return Page(9, index, l); }
    std::string Settlement(int index, const List* l = nullptr) const { return Page(10, index, l); }
    std::string Calendar(int index, const List* l = nullptr) const { return Page(11, index, l); }
    std::string StroyLine(int index, const List* l = nullptr) const { return Page(12, index, l); }
    std::string BuyPower(int index, const List* l = nullptr) const { return Page(13, index, l); }
    std::string Event(int index, const List* l = nullptr) const { return Page(14, index, l); }
    std::string Activity(int index, const List* l = nullptr) const { return Page(15, index, l); }
    std::string Shop(int index, const List* l = nullptr) const { return Page(16, index, l); }
    std::string Wardrobe(int index, const List* l = nullptr) const { return Page(17, index, l); }

private:
    // Set only by the constructor, so the object keeps its game when another story is selected.
    Game game_;
};
