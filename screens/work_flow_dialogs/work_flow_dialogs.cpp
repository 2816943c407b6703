/*
 * Connects the settings and about dialogs to the running calculator: each is built with copies of
 * the current values and with callbacks that write the user's choices back. The callbacks keep a
 * reference to the ScreenContext, which must therefore outlive the dialogs. What the about dialog
 * was closed with is carried out afterwards by about_dialog_ended.
 */
#include "screens/work_flow_dialogs/work_flow_dialogs.h"

#include "core/calculator.h"
#include "dialogs/file_name_dialog.h"

namespace zx {

// Gathers values from the calculator core and the shell state into one copy the dialog can edit.
// apply_output_settings is its mirror, so a new setting has to be added to both.
OutputSettings output_settings(const ScreenContext& s) {
    OutputSettings v;
    v.precision = s.calc->core.precision;
    v.scientific = s.calc->core.scientific;
    v.blink_on_type_change = s.st.blink_on_type_change;
    v.popup_help = s.st.popup_help;
    v.quick_start = s.st.quick_start;
    return v;
}

void apply_output_settings(ScreenContext& s, const OutputSettings& v) {
    s.calc->core.precision = v.precision;
    s.calc->core.scientific = v.scientific;
    s.st.blink_on_type_change = v.blink_on_type_change;
    s.st.popup_help = v.popup_help;
    s.st.quick_start = v.quick_start;
}

std::unique_ptr<SettingsDialog> make_settings_dialog(ScreenContext& s) {
    // The skin step hands the dialog the screen it composed; the dialog is
    // made before it can be named in its own callback.
    auto self = std::make_shared<SettingsDialog*>(nullptr);
    auto dialog = std::make_unique<SettingsDialog>(
        s.screen_rect, output_settings(s), [&s](const OutputSettings& v) { apply_output_settings(s, v); },
        [&s, self](bool forward) {
            s.step_skin(forward);
            // The pointer is null until the dialog has been built, so a step before then changes
            // the skin without a preview.
            if (*self) (*self)->set_preview(s.screen);
        });
    *self = dialog.get();
    dialog->set_preview(s.screen);
    return dialog;
}

std::unique_ptr<AboutDialog> make_about_dialog(ScreenContext& s) {
    return std::make_unique<AboutDialog>(dialog_area(s.width, s.height), about_text(),
                                         read_name_list(s.folder), [&s](const std::u16string& name) {
                                             // A failed save returns false at once and leaves the
                                             // recording running, so nothing recorded is lost.
                                             if (!s.work_flow.save_record(s.host, s.folder, name)) return false;
                                             // A saved recording is done: later taps are not its.
                                             if (s.work_flow.recording) {
                                                 s.work_flow.recording = false;
                                                 s.host.stop_timer(kTimerWorkFlowRecordStop);
                                             }
                                             sync_work_flow_flags(s);
                                             return true;
                                         },
                                         [&s](const std::u16string& name) {
                                             // The check returns a reason when the name is
                                             // refused; the user is told it, and the callback then
                                             // reports false.
                                             const auto why = check_work_flow_name(name);
                                             if (why) s.notify_user(u"Message", *why);
                                             return !why;
                                         });
}

void about_dialog_ended(ScreenContext& s, const AboutDialog& dialog) {
    switch (dialog.action()) {
    case AboutAction::StartRecording: s.work_flow.start_recording(); break;
    case AboutAction::ShowRecord: s.work_flow.show_record(s.host); break;
    case AboutAction::ShowSelected: s.work_flow.show_selected(s.host, s.folder, dialog.name()); break;
    case AboutAction::Exit:
    case AboutAction::None: break;
    }
    // Runs for Exit and None too, so the flags match the work flow however the dialog ended.
    sync_work_flow_flags(s);
}

}  // namespace zx
