#pragma once

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Geometry.h"

// Texts of the sample content (assets/sample/content.json) and a width model
// of the CJK font the window draws with, to check that a label holds them.
namespace suvexsample {

// The description's rows of one table; empty when it has none.
inline nlohmann::json TableRows(const std::string& table) {
    std::ifstream in(std::string(KELVARO_SOURCE_DIR) + "/assets/sample/content.json");
    const nlohmann::json all = nlohmann::json::parse(in, nullptr, false);
    if (all.is_discarded()) return nlohmann::json::array();
    for (const auto& t : all.value("tables", nlohmann::json::array()))
        if (t.value("name", "") == table) return t.value("rows", nlohmann::json::array());
    return nlohmann::json::array();
}

// The steps of one story of the story bundle.
inline nlohmann::json StorySteps(const std::string& story) {
    std::ifstream in(std::string(KELVARO_SOURCE_DIR) + "/assets/sample/content.json");
    const nlohmann::json all = nlohmann::json::parse(in, nullptr, false);
    if (all.is_discarded()) return nlohmann::json::array();
    for (const auto& b : all.value("bundles", nlohmann::json::array()))
        if (b.value("name", "") == "storyconfig")
            for (const auto& s : b.value("stories", nlohmann::json::array()))
                if (s.value("name", "") == story) return s.value("steps", nlohmann::json::array());
    return nlohmann::json::array();
}

// Rows the text takes in a label `width` wide at `fontSize`: characters of
// three or more UTF-8 bytes (CJK, full-width marks) are one em wide, others
// 0.6 em, broken between characters at the width.
inline int Rows(std::string_view text, float width, int fontSize) {
    int rows = text.empty() ? 0 : 1;
    float line = 0;
    for (size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const float w = static_cast<float>(fontSize) * (n >= 3 ? 1.0f : 0.6f);
        if (line > 0 && line + w > width) {
            ++rows;
            line = 0;
        }
        line += w;
        i += n;
    }
    return rows;
}

// The font's line skip: ascent and descent of the CJK face, 1.45 em.
inline float RowHeight(int fontSize) { return static_cast<float>(fontSize) * 1.45f; }

inline bool Inside(const plat::Rect& inner, const plat::Rect& outer) {
    constexpr float e = 0.01f;
    return inner.xMin >= outer.xMin - e && inner.xMax <= outer.xMax + e && inner.yMin >= outer.yMin - e &&
           inner.yMax <= outer.yMax + e;
}
inline bool Overlap(const plat::Rect& a, const plat::Rect& b) {
    return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}

}  // namespace suvexsample
