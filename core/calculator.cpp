/*
 * Sets up a calculator with its four lists and engine reset, and lends those parts to the
 * evaluation pipeline.
 */
#include "core/calculator.h"

namespace zx {

Calculator::Calculator(Host* h) : host(h) {
    reset_list(lists[0], ListKind::Constant);
    reset_list(lists[1], ListKind::Function);
    reset_list(lists[2], ListKind::Table);
    reset_list(lists[3], ListKind::Integration);
    reset_engine(core, engine);
}

PipelineContext Calculator::pipeline() {
    // The context points into this calculator and must not outlive it.
    PipelineContext ctx{core, engine, &list(ListKind::Constant), &list(ListKind::Function)};
    ctx.scratch = &scratch;
    return ctx;
}

void notify_user(Calculator& calc, const std::u16string& caption, const std::u16string& text) {
    // Without a host the message is silently dropped.
    if (calc.host) calc.host->message_box(caption, text, BoxButtons::Ok);
}

}  // namespace zx
