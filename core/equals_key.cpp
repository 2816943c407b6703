#include "core/equals_key.h"

#include "core/calculator.h"
#include "display/bracket_count.h"
#include "engine/number_text.h"
#include "engine/pipeline_text.h"
#include "input/syntax_check.h"
#include "numeric/error_codes.h"

namespace zx {

int equals_key(Calculator& calc) {
    calc.last_syntax_failed = false;
    if (calc.code.text.empty()) return 0;
    calc.engine.text_line.clear();
    // The evaluation rewrites a copy: the code input itself is never touched,
    // so the user keeps seeing the expression as entered.
    const std::u16string& entered = calc.code.text;
    std::u16string& text = calc.scratch.code;
    text = entered;
    // One split of the text, which joins its number tokens on the way,
    // serves the prefixes, the bracket count, the syntax check and the
    // calculation.
    std::vector<pipe::PipeToken>& split = calc.scratch.code_tokens;
    pipe::SplitFacts facts;
    pipe::split_joining_numbers(text, split, facts);
    if ((!facts.covers || facts.si_prefixes) && apply_si_prefixes(text, split)) {
        pipe::split_tokens(text, split, facts);
    }

    PipelineContext ctx = calc.pipeline();
    // A covering split has counted its brackets as count_brackets(split)
    // would; the number join and the prefixes change no bracket.
    const BracketCounters counters = facts.covers ? BracketCounters{facts.round_brackets, facts.braces}
                                                  : count_brackets(std::u16string_view(text));
    SyntaxCheckInput input{text, counters.round, counters.brace,
                            calc.input_owner == InputOwner::GraphicFunction, &split};
    const SyntaxCheckResult check =
        syntax_check(ctx, input, [&calc](const std::u16string& caption, const std::u16string& message) {
            notify_user(calc, caption, message);
        });
    if (!check.passed) {
        calc.engine.text_line = u"Syntax Error";
        calc.last_syntax_failed = true;
        return 0;
    }

    reset_engine(calc.core, calc.engine);
    const int rc = pipe::calculate_split(ctx, text, split, facts, true);
    // A failed calculation leaves the last result, "Ans" and the history as
    // they were; the error box shows the code.
    if (rc != kSuccess || calc.core.error_code > 2) return calc.core.error_code > 2 ? calc.core.error_code : rc;

    format_result(calc.core, calc.engine);
    calc.core.memories[kAnsMemory] = calc.engine.display;
    if (calc.input_owner == InputOwner::ListValue) {
        calc.code.text = u":D" + calc.engine.text_line;
        count_tokens(calc.code);
        return kSuccess;
    }
    if (keeps_history(calc.input_owner)) remember_input(calc.history, entered);
    return kSuccess;
}

}  // namespace zx
