#pragma once

#include <string>
#include <string_view>
#include <vector>

// The packed columns of a guide row. Blanks, line feeds and tabs are
// removed first; items are cut at ";" and fields at ",". An item whose
// numbers do not parse, or that lacks fields, is left out (and logged).
class SuvexUiGuideText {
public:
    struct Tip {
        float x = 0, y = 0, width = 0, height = 0;
        std::string text;
    };
    struct Role {
        std::string name;
        float x = 0, y = 0;
    };
    struct Target {
        std::string name;
        std::string param;
    };

    // "x,y,width,height,text;..." (fields after the fifth are ignored).
    static std::vector<Tip> Tips(std::string_view column);
    // "picture,x,y;...".
    static std::vector<Role> Roles(std::string_view column);
    // "Name(param,param);...": the name is the text before the first "(",
    // the parameters what lies between it and a closing ")" at the end. An
    // item without "(" keeps its whole text as the name and no parameters;
    // empty items are left out.
    static std::vector<Target> Targets(std::string_view column);
    // A decimal number taking the whole text; false otherwise.
    static bool ToFloat(std::string_view text, float& out);
    static bool ToInt(std::string_view text, int& out);
};
