#include "display/operator_markup.h"

#include <string_view>

#include "display/code_tokens.h"

namespace zx {

namespace {

// prefix, h, rest: the markups that depend on the font height.
std::u16string raised(std::u16string_view prefix, int h, std::u16string_view rest) {
    std::u16string s(prefix);
    s += decimal_text(h);
    s += rest;
    return s;
}

}  // namespace

std::u16string operator_markup(int code, int font_height) {
    const int h = font_height / 2;
    switch (code) {
        case 6: return raised(u":H", h, u":G70");
        case 7:
        case 142: return raised(u":H", h, u":S-1");
        case 8: return raised(u":H", h, u":S%");
        case 10: return raised(u":H", h, u":G69:S1/2");
        case 11: return raised(u":H", h, u":G69:S1/3");
        case 12: return raised(u":H", h, u":G69:S1/y");
        case 13: return raised(u":H", h, u":G69:S2");
        case 14: return raised(u":H", h, u":G69:S3");
        case 15: return raised(u":H", h, u":G69");
        case 18: return raised(u":S10:H", h, u":G69");
        case 19: return raised(u":Se:H", h, u":G69");
        case 42:
        case 143: return raised(u":H", h, u":G59");
        case 54: return u":G3:H4:S2";
        case 64: return u":G40";
        case 91: return u"R";
        case 101: return u":G13";
        case 139: return raised(u":H", h, u":ST");
        case 140: return u":G57";
        case 141: return u":G58";
        case 144: return u":G33";
        case 145: return u":G32";
        case 146: return u":G41";
        case 147: return u":G4";
        case 149: return u":G29";
        default: return {};
    }
}

}  // namespace zx
