// Tables the pad's labels and actions share (inside the keypad only).
#pragma once

#include <span>
#include <string_view>

namespace zx {

// A key of function page 0 or 1: its label and the operator code it sends.
struct FunctionKey {
    std::u16string_view label;
    int code = 0;
};

// Keys of page 0 or 1 in key order (key 49 + i); empty for the other pages.
std::span<const FunctionKey> function_page_keys(int page);

// Label of function key 49 + i on page `page` ("" past the page's end).
std::u16string_view function_key_label(int page, int i);

}  // namespace zx
