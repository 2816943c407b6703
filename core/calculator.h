// The Calculator: one object that owns every piece of state a running
// calculator has below the shell.
//
// Key ideas:
//  - No globals: the engine levels, the display value and last shown result
//    (both in Engine), the memories, settings, error code and hint text (in
//    CoreState), the code input (CodeText), the four definition lists, the
//    input history and the text line (Engine::text_line) all live here. A
//    test makes a fresh Calculator; two can live side by side.
//  - Operations receive the Calculator (or the part of it they work on);
//    everything that leaves the core goes through the Host.
#pragma once

#include <array>
#include <string>

#include "engine/code_text.h"
#include "engine/engine.h"
#include "engine/pipeline.h"
#include "input/input_history.h"
#include "lists/definition_list.h"
#include "numeric/core_state.h"
#include "platform/host.h"
#include "ui/input_owner.h"

namespace zx {

class Calculator {
public:
    explicit Calculator(Host* host = nullptr);

    CoreState core;
    Engine engine;
    CodeText code;
    std::array<DefinitionList, 4> lists;  // by ListKind
    InputHistory history;
    Host* host = nullptr;
    PipelineScratch scratch;  // buffers the equals key reuses

    // Who receives the keys' input now; the equals key remembers only the
    // calculator's own evaluations in the history.
    InputOwner input_owner = InputOwner::CodeInput;

    int data_type_choice = 0;  // the last choice of the data-type popup
    bool last_syntax_failed = false;  // the last equals key stopped at the syntax check

    DefinitionList& list(ListKind kind) { return lists[static_cast<size_t>(kind)]; }
    const DefinitionList& list(ListKind kind) const { return lists[static_cast<size_t>(kind)]; }

    // The pipeline's view of this calculator.
    PipelineContext pipeline();
};

// A message box with an OK button, through the host (nothing without one).
void notify_user(Calculator& calc, const std::u16string& caption, const std::u16string& text);

}  // namespace zx
