// A fresh calculator with a host that records message boxes, and helpers
// that run the equals key and read the result line as UTF-8.
#pragma once

#include <string>
#include <vector>

#include "core/calculator.h"
#include "core/equals_key.h"
#include "core/result_line.h"
#include "platform/host.h"

namespace zx::test {

inline std::string utf8(std::u16string_view s) {
    std::string out;
    for (char16_t c : s) {
        const unsigned u = c;
        if (u < 0x80) {
            out += static_cast<char>(u);
        } else if (u < 0x800) {
            out += static_cast<char>(0xC0 | (u >> 6));
            out += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (u >> 12));
            out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return out;
}

inline std::u16string u16(std::string_view s) { return std::u16string(s.begin(), s.end()); }

class RecordingHost : public Host {
public:
    std::vector<std::string> boxes;  // "caption | text"
    BoxAnswer message_box(const std::u16string& caption, const std::u16string& text, BoxButtons) override {
        boxes.push_back(utf8(caption) + " | " + utf8(text));
        return BoxAnswer::Ok;
    }
    void start_timer(int, int) override {}
    void stop_timer(int) override {}
    void invalidate(const ScreenRect&) override {}
    void request_close() override {}
};

struct CalcFixture {
    RecordingHost host;
    Calculator calc{&host};

    // The equals key on an ASCII code text, after the error code is cleared
    // as every pen-up clears it; the result line in UTF-8.
    std::string eval(std::string_view code) {
        calc.core.clear_error();
        calc.code.text = u16(code);
        calc.code.cursor = 0;
        equals_key(calc);
        return utf8(result_line(calc));
    }
};

}  // namespace zx::test
