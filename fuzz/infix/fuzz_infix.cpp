// Any UTF-16 text through the infix reader in every data mode: a refusal
// names a column inside the text (or just after it), and a code text that
// the writer can spell reads back to itself. The first mode's code text is
// also evaluated, which must not crash.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/code_text.h"
#include "infix/calc_line.h"
#include "infix/infix.h"
#include "platform/text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4000) return 0;
    std::u16string text;
    for (std::size_t i = 0; i + 1 < size; i += 2)
        text.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
    const zx::DataMode modes[] = {zx::DataMode::Dec, zx::DataMode::Hex, zx::DataMode::Bin, zx::DataMode::Oct,
                                  zx::DataMode::Cpl, zx::DataMode::Mtx, zx::DataMode::Vct};
    for (zx::DataMode mode : modes) {
        for (bool part : {false, true}) {
            const zx::InfixResult r = part ? zx::read_infix_part(text, mode) : zx::read_infix(text, mode);
            if (!r.ok) {
                if (r.column < 1 || r.column > static_cast<int>(text.size()) + 1 || r.message.empty()) std::abort();
                continue;
            }
            if (const auto infix = zx::write_infix(r.code)) {
                const zx::InfixResult back = zx::read_infix_part(*infix, mode);
                std::u16string a = r.code, b = back.code;
                zx::merge_number_tokens(a);
                zx::merge_number_tokens(b);
                if (!back.ok || a != b) std::abort();
            }
        }
    }
    static zx::CalcSession session(zx::CalcOptions{});
    zx::calc_line(session, zx::utf8_from_utf16(text));
    return 0;
}
