// The settings dialog and the About and work-flow dialog as the running
// calculator opens them, and what it does with their answers.
//
// Key ideas:
//  - The dialogs themselves know only their controls; here they are filled
//    from the calculator (the five options, the work-flow names) and their
//    answers go to the calculator: each settings change at once, a skin
//    step through the shell with a fresh preview, the work-flow buttons to
//    the work flow.
//  - The flags the message routine reads follow the work flow after every
//    action (sync_work_flow_flags).
#pragma once

#include <memory>

#include "dialogs/about_dialog.h"
#include "dialogs/settings_dialog.h"
#include "screens/screen.h"

namespace zx {

// The five options as the settings dialog shows them, and back.
OutputSettings output_settings(const ScreenContext& s);
void apply_output_settings(ScreenContext& s, const OutputSettings& values);

// Dialog 130 over the whole screen; the skin page shows the composed screen.
std::unique_ptr<SettingsDialog> make_settings_dialog(ScreenContext& s);

// Dialog 103 with the names of "wrkflw.txt"; "save record" saves at once.
std::unique_ptr<AboutDialog> make_about_dialog(ScreenContext& s);
// After dialog 103 closed: starts the recording or the playback it asked for.
void about_dialog_ended(ScreenContext& s, const AboutDialog& dialog);

}  // namespace zx
