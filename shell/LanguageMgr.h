#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shell/LanguagePages.h"

// The text front: (scene, page, index) of the selected game's language list,
// with the "<?>" placeholders filled in order from a list of values.
class LanguageMgr {
public:
    using List = std::vector<std::string>;
    static constexpr std::string_view replaceFlag = "<?>";

    std::unique_ptr<LanguagePages> suvex;
    std::unique_ptr<LanguagePages> orvi;

    void Init();

    // Each "<?>" in turn, searched from the start of the text every time, is
    // replaced by the next item; stops when the items are used up.
    static std::string GetString(std::string_view language, const List* stringList);
    static std::string GetString(std::string_view language, const List& stringList) {
        return GetString(language, &stringList);
    }

    std::string Language(int scene, int page, int index, const List* stringList = nullptr) const;
    std::string General(int index, const List* stringList = nullptr) const { return Language(1, 0, index, stringList); }
    std::string Login(int index, const List* stringList = nullptr) const { return Language(2, 0, index, stringList); }
    std::string Loading(int index, const List* stringList = nullptr) const { return Language(3, 0, index, stringList); }
    std::string SDK(int index, const List* stringList = nullptr) const { return Language(5, 0, index, stringList); }
};
