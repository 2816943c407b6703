// The state of the last run: read at the first composition, written at
// shutdown, in a fixed order.
#include "core/calculator.h"
#include "platform/files.h"
#include "screens/common/calc_bridge.h"
#include "shell/shell_impl.h"
#include "skin/settings_file.h"
#include "skin/skin_group.h"
#include "store/start_file.h"
#include "store/state_files.h"
#include "ui/timer_ids.h"

namespace zx {

namespace {

// The mode a calculator starts in when the settings file names none it has.
constexpr ModeChoice kStartMode = ModeChoice::Scientific;

ModeChoice mode_from(int v) { return v >= 0 && v <= 6 ? static_cast<ModeChoice>(v) : kStartMode; }

}  // namespace

void settings_to_state(const SettingsFile& f, ShellState& st, Calculator& calc) {
    using F = SettingsField;
    CoreState& core = calc.core;
    st.group_count = f[F::GroupCount];
    st.current_group = f[F::CurrentGroup];
    core.precision = f[F::Precision];
    core.scientific = f[F::Scientific] != 0;
    st.popup_id = f[F::PopupId];
    st.list_window_open = false;  // the list window opens only on request
    st.popup_open = false;        // a popup is never open before it is drawn
    st.function_page = f[F::FunctionKey];
    st.reserved_flag = f[F::ReservedFlag];
    st.calc_mode = static_cast<CalcMode>(f[F::CalcMode]);
    st.matrix_row_arrows = f[F::MatrixRowArrows] != 0;
    st.mode_choice = mode_from(f[F::ModeChoice]);
    st.popup_help = f[F::PopupHelp] != 0;
    st.record_panel_shown = f[F::RecordPanel] != 0;
    calc.data_type_choice = f[F::DataTypeChoice];
    core.settings[kSetComplexDisplay] = f[F::ComplexDisplay];
    core.settings[kSetAngleUnit] = f[F::AngleUnit];
    core.settings[kSetRunMode] = f[F::RunMode];
    core.settings[kSetWordSize] = f[F::WordSize];
    core.settings[9] = f[F::Setting9];
    core.settings[kSetDiagramType] = f[F::DiagramType];
    core.pad_layout = f[F::PadLayout];
    st.quick_start = f[F::QuickStart] != 0;
    st.blink_on_type_change = f[F::BlinkOnTypeChange] != 0;
}

SettingsFile state_to_settings(const ShellState& st, const Calculator& calc) {
    using F = SettingsField;
    const CoreState& core = calc.core;
    SettingsFile f;
    f[F::GroupCount] = st.group_count;
    f[F::CurrentGroup] = st.current_group;
    f[F::Precision] = core.precision;
    f[F::Scientific] = core.scientific ? 1 : 0;
    f[F::PopupId] = st.popup_open ? st.popup_id : 0;
    f[F::ListWindowOpen] = st.list_window_open ? 1 : 0;
    f[F::PopupListOpen] = st.popup_open ? 1 : 0;
    f[F::FunctionKey] = st.function_page;
    f[F::ReservedFlag] = st.reserved_flag;
    f[F::CalcMode] = static_cast<int>(st.calc_mode);
    f[F::MatrixRowArrows] = st.matrix_row_arrows ? 1 : 0;
    f[F::ModeChoice] = static_cast<int>(st.mode_choice);
    f[F::PopupHelp] = st.popup_help ? 1 : 0;
    f[F::RecordPanel] = st.record_panel_shown ? 1 : 0;
    f[F::DataTypeChoice] = calc.data_type_choice;
    f[F::ComplexDisplay] = core.settings[kSetComplexDisplay];
    f[F::AngleUnit] = core.settings[kSetAngleUnit];
    f[F::RunMode] = core.settings[kSetRunMode];
    f[F::WordSize] = core.settings[kSetWordSize];
    f[F::Setting9] = core.settings[9];
    f[F::DiagramType] = core.settings[kSetDiagramType];
    f[F::PadLayout] = core.pad_layout;
    f[F::QuickStart] = st.quick_start ? 1 : 0;
    f[F::BlinkOnTypeChange] = st.blink_on_type_change ? 1 : 0;
    return f;
}

void load_face_picture(ShellImpl& s, std::u16string_view name) {
    load_face_image(s.host, s.folder, name, scale_for_screen_width(s.width), s.picture);
}

void read_quick_start(ShellImpl& s) {
    SettingsFile f;
    read_settings_file(s.folder, f);  // defaults when it cannot be read
    s.st.quick_start = f[SettingsField::QuickStart] != 0;
}

void ShellImpl::load_skin() {
    SettingsFile& f = settings_file;
    SkinGroup group;
    SkinLoad loaded = zx::load_skin(host, folder, scale_for_screen_width(width), f, group, skin,
                                    background);
    settings_to_state(f, st, *calc);
    // Without a readable settings file the calculator starts scientific, as
    // the file's defaults (CalcMode 1, PadLayout 1) say.
    if (!loaded.settings_read) st.mode_choice = kStartMode;
    for (int i = 0; i < 11; ++i) colours[i] = group.colours[i];
}

void ShellImpl::load_state_at_first_composition() {
    CoreState& core = core_of(*calc);
    // A fresh shell state. "command.cmd" is never written by the
    // calculator and its content, when someone put one there, is not trusted
    // as a picture of our state; like every state file it is made empty when
    // it is missing.
    std::string command = join_path(folder, "command.cmd");
    if (!file_exists(command)) replace_file(command, {});
    Rect status = st.status_rect;
    st = ShellState{};
    st.status_rect = status;
    // Skin and persisted options.
    load_skin();
    // Layout.
    recompute_layout();
    // Memories.
    MemoryBank bank = read_memories(folder);
    for (int i = 0; i < kMemoryCount; ++i) core.memories[i] = bank[i];
    // The graph file's state comes with the graphic calculator's screen.
    // Code input, settings 0..12 and the history. Settings the file does
    // not hold (a fresh folder) keep the defaults the settings file gave.
    CodeRecord rec = read_code_record(folder);
    history_of(*calc) = rec.history;
    for (int i = 0; i < rec.settings_read; ++i) core.settings[i] = rec.settings[i];
    // The angle unit the labels show.
    st.shown_angle_unit = core.settings[kSetAngleUnit];
    // The mode of the last run (the scientific calculator when that mode
    // cannot be entered) and what the mode restores of it, such as the
    // scientific data type. Entering a mode starts a fresh calculation, so the
    // restored code input is put back afterwards: the user finds the
    // expression they left.
    enter_mode(st.mode_choice);
    if (!screens.modes[static_cast<std::size_t>(st.mode_choice)]) enter_mode(kStartMode);
    active->restore(*this);
    st.full_redraw = false;
    host.stop_timer(kTimerTypeBlink);
    if (active->has_input_line(*this)) set_code_input(*calc, rec.code_input);
    // A popup that was open at the end of the last run opens again.
    int popup = settings_file[SettingsField::PopupId];
    if (settings_file[SettingsField::PopupListOpen] && popup > 100) {
        st.popup_id = popup;
        open_popup_by_id();
    }
    // Labels and layout of the mode.
    recompute_layout();
}

void ShellImpl::save_state_at_shutdown() {
    const CoreState& core = core_of(*calc);
    write_start_file(folder, start_names);
    CodeRecord rec;
    rec.history = history_of(*calc);
    rec.code_input = code_input_of(*calc);
    for (int i = 0; i < kStoredSettings; ++i) rec.settings[i] = core.settings[i];
    write_code_record(folder, rec);
    write_settings_file(folder, state_to_settings(st, *calc));
    MemoryBank bank;
    for (int i = 0; i < kMemoryCount; ++i) bank[i] = core.memories[i];
    write_memories(folder, bank);
}

}  // namespace zx
