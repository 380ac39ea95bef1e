#pragma once

#include <string>
#include <string_view>

#include "platform/ui/Graphic.h"

namespace plat {

enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// A text label. The string is kept exactly as set, rich-colour tags
// ("<color=#ff0000>hot</color>") included; PlainText() is what is drawn when
// rich text is on.
class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    int fontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }

    TextAlign alignment() const { return align_; }
    void SetAlignment(TextAlign a) { align_ = a; }

    // An outline drawn around the glyphs, switchable, with its own colour.
    bool outline() const { return outline_; }
    void SetOutline(bool on) { outline_ = on; }
    Color outlineColor() const { return outlineColor_; }
    void SetOutlineColor(Color c) { outlineColor_ = c; }

    bool richText() const { return richText_; }
    void SetRichText(bool on) { richText_ = on; }

    // The string without its markup tags (color, b, i, size) when rich text is on.
    std::string PlainText() const;
    static std::string StripTags(std::string_view text);

private:
    std::string text_;
    int fontSize_ = 14;
    TextAlign align_ = TextAlign::UpperLeft;
    bool outline_ = false;
    Color outlineColor_ = Color::Black();
    bool richText_ = true;
};

// Name of an alignment ("MiddleCenter") and back; false for an unknown name.
const char* TextAlignName(TextAlign a);
bool ParseTextAlign(std::string_view name, TextAlign* out);

}  // namespace plat
