/*
 * Maps error codes to names through a table indexed by the code and leaves storing, reading and
 * clearing the code to CoreState. The bracket hint needs none of that state and depends on its two
 * counts alone.
 */
#include "engine/errors.h"

#include <array>

namespace zx {

namespace {

// Slot n holds the name of code n; 0..2 are not errors.
constexpr std::array<std::u16string_view, kErrorNameSlots> kErrorNames = {
    u"",
    u"",
    u"",
    u"ErrorZeroLog",
    u"ErrorZeroTang",
    u"ErrorZero",
    u"ErrorInvt",
    u"ErrorAhtang",
    u"ErrorWriteP1",
    u"ErrorNoFileExtention",
    u"ErrorFileExtention",
    u"ErrorDAfop01",
    u"ErrorMoreKlameZuByStepRun",
    u"ErrorKlamaAufWithData 13",
    u"ErrorFunctionMustWithData",
    u"ErrorDiviZero",
    u"ErrorDimension",
    u"ErrorLineOverflow",
    u"ErrorBlockUnterFlow",
    u"ErrorBlockOverFlow",
    u"ErrorDeterminatenZero",
    u"ErrorInputToLong",
    u"ErrorNoDefineFile",
    u"GetDefineFileNameError",
    u"ErrorVorzeichen",
    u"ErrorFileOpen",
    u"ErrorFileEmpty",
    u"MatrixEmpty",
    u"ErrorDaten",
    u"ImSorry",
    u"Calculation is invalide stoped",
    u"Error calculate",
    u"Syntax Error",
};

}  // namespace

std::u16string_view error_name(int code) {
    // Rejects negative codes too, so the index below stays inside the table: 32 is the last name,
    // 33 gives an empty view.
    if (code < 3 || code >= kErrorNameSlots) return {};
    return kErrorNames[code];
}

int set_error(CoreState& core, int code) { return core.set_error(code); }

int error_code(const CoreState& core) { return core.error_code; }

void clear_error(CoreState& core) { core.clear_error(); }

std::u16string bracket_hint(int round, int brace) {
    std::u16string hint;
    // Counters come from drawn code texts of at most a few hundred tokens.
    auto add = [&hint](int count, char16_t open, char16_t close) {
        // A zero count adds nothing. A negative one is widened before its sign is flipped, since
        // negating the lowest int would overflow.
        if (count > 0) hint.append(static_cast<size_t>(count), open);
        else if (count < 0) hint.append(static_cast<size_t>(-static_cast<long long>(count)), close);
    };
    // Round brackets come first: round 2 and brace -1 give "((}".
    add(round, u'(', u')');
    add(brace, u'{', u'}');
    return hint;
}

}  // namespace zx
