#pragma once

#include <string>

#include "platform/io/JsonRecord.h"

// Holder of the language table's row type.
struct ConfigDefLanguage {
    struct LanguageInfo {
        int scene = 0;
        int page = 0;
        int index = 0;
        std::string language;
    };
};

PLAT_JSON_RECORD(ConfigDefLanguage::LanguageInfo, scene, page, index, language)
