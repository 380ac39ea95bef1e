#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Texture.h"
#include "platform/ui/Image.h"

// The home's day counter: "第" and the day number in digit pictures, edge to
// edge, right-aligned against the fixed day picture `tianImg`.
class SuvexUiIndexWeek : public plat::Component {
public:
    // Packed pictures are named this prefix and the piece ("5"), a piece
    // outside ASCII as "u" and its code point in hex ("u7b2c" for "第").
    static constexpr const char* PACKED_PREFIX = "suvex_ui_index_day_";

    plat::Ref<plat::Image> tianImg;
    std::vector<plat::Ref<plat::Image>> imgList;

    void Init();
    // "第" and the role's day + 1 (the day counts from 0).
    void UpdateUi();
    void Show();
    void Hide();
    void CreateDayImg(const std::string& text);

    // The day picture of one piece: the resources' picture of that name,
    // else the packed one.
    static plat::TexturePtr DaySprite(std::string_view piece);
    // The text cut into its UTF-8 characters.
    static std::vector<std::string> Pieces(std::string_view text);
};
