#include "screens/graph/graph_screen.h"

#include <vector>

#include "core/calculator.h"
#include "display/formula_line.h"
#include "graph/graph_file.h"
#include "graph/graph_menus.h"
#include "keypad/keypad.h"
#include "plot/plot_draw.h"
#include "screens/common/calc_bridge.h"
#include "screens/common/popup_items.h"
#include "screens/list_window/list_window_cells.h"
#include "screens/scientific/scientific_screen.h"
#include "screens/screen_dialogs.h"
#include "store/start_file.h"
#include "ui/timer_ids.h"

namespace zx {
namespace {

constexpr Rect kPanelNormal{0, 14, 240, 110};
constexpr Rect kPanelFull{0, 14, 240, 320};
constexpr Rect kInputLine{12, 70, 228, 95};
constexpr Rgb kButtonInk = rgb(66, 70, 168);
// The skin's button frames (raised and pressed), 48 x 14, as the record
// panel's buttons use them.
constexpr int kFrameRaisedX = 120;
constexpr int kFramePressedX = 180;
constexpr int kFrameWidth = 48;
constexpr int kFrameHeight = 14;
// The normal view's popups: their "close" tab starts right below the buttons.
constexpr int kPopupTopNormal = 124;
// The deferred re-entry after a delete or a drawing reset.
constexpr int kSwitchDelayMs = 50;

constexpr const char16_t* kLabels[6] = {u"type", u"func", u"cord", u"move", u"view", u"close"};
constexpr const char16_t* kInputLabels[6] = {u"", u":G63", u":G62", u"del", u":G71", u"close"};

bool entering(const GraphState& g) { return g.input_active != 0 || g.range_input != 0; }

// The skin frame stretched to a button of another size without scaling its
// lines: the left part and the last columns, the top rows and the last rows.
void and_frame(Bitmap& target, const Rect& r, const Bitmap& skin, int sx) {
    const int w = r.width(), h = r.height();
    const int right = std::min(3, w), left = w - right;
    const int top = std::min(kFrameHeight / 2, h), bottom = h - top;
    auto part = [&](int dx, int dy, int pw, int ph, int fx, int fy) {
        if (pw > 0 && ph > 0) copy_block(target, r.left + dx, r.top + dy, pw, ph, skin, fx, fy, RasterOp::And);
    };
    part(0, 0, left, top, sx, 0);
    part(left, 0, right, top, sx + kFrameWidth - right, 0);
    part(0, top, left, bottom, sx, kFrameHeight - bottom);
    part(left, top, right, bottom, sx + kFrameWidth - right, kFrameHeight - bottom);
}

void draw_button(ScreenContext& s, Bitmap& target, const Rect& r, const char16_t* label, bool pressed) {
    fill_rect(target, r, kWhite);
    if (*label) s.draw_label(target, label, r, 5, 10, 700, kTextCentre | kTextVCentre, kButtonInk);
    and_frame(target, r, s.skin, pressed ? kFramePressedX : kFrameRaisedX);
}

const char16_t* button_label(const GraphState& g, int n) {
    return (entering(g) ? kInputLabels : kLabels)[n - 1];
}

// The code input in the input line over the lower part of the diagram.
void draw_input_line(ScreenContext& s) {
    FormulaRenderer& f = formula_renderer(s.pad, s.renderer);
    FormulaLine& line = f.line();
    line.area = kInputLine;
    line.left_mark = Rect{0, kInputLine.top, kInputLine.left, kInputLine.bottom};
    line.right_mark = Rect{kInputLine.right, kInputLine.top, 240, kInputLine.bottom};
    line.font = input_line_font(s.calc->core.pad_layout, false);
    line.marks_allowed = true;
    line.anchor = -1;
    fill_rect(s.screen, kInputLine, kWhite);
    Rect unused;
    f.draw_formula_line(0, s.screen, s.calc->code.text, unused, kWhite, &s.calc->code.cursor);
}

std::vector<std::u16string> entries(const auto& table) { return {table.begin(), table.end()}; }

std::vector<std::u16string> popup_entries(const GraphModel& m, int id) {
    switch (id) {
        case kPopupGraphType: {
            std::vector<std::u16string> types;
            for (int t = 0; t < kDiagramTypes; ++t) types.emplace_back(diagram_name(t));
            return types;
        }
        case kPopupGraphFunction: return entries(kFunctionMenu);
        case kPopupGraphRange: return entries(kRangeMenu);
        case kPopupGraphMove: return entries(kMoveMenu);
        case kPopupGraphView: {
            std::vector<std::u16string> view;
            for (int i = 0; i < static_cast<int>(kViewMenu.size()); ++i)
                view.push_back(view_menu_entry(i, m.state.plot_all != 0));
            return view;
        }
        default: return {};
    }
}

void start_reentry(ScreenContext& s) { s.host.start_timer(kTimerGraphicSwitch, kSwitchDelayMs); }

// A new or edited function starts with its input line at the end of the text.
void open_input_line(ScreenContext& s) {
    FormulaLine& line = formula_renderer(s.pad, s.renderer).line();
    line.scroll_offset = 0;
    line.reset_caret();
}

void function_choice(ScreenContext& s, int i) {
    Calculator& calc = *s.calc;
    GraphModel& m = s.graph;
    switch (i) {
        case 0:
            if (new_function(calc, m) == FunctionRequest::Done) open_input_line(s);
            break;
        case 1:
            if (edit_function(calc, m) == FunctionRequest::Done) open_input_line(s);
            break;
        case 2:
            if (delete_function(m)) start_reentry(s);
            break;
        case 3:
            if (delete_all_functions(m)) start_reentry(s);
            break;
        case 4: sample_all(calc, m); break;
        default: break;
    }
}

void view_choice(GraphModel& m, int i) {
    switch (i) {
        case 0: set_full_screen(m, true); break;
        case 1: set_full_screen(m, false); break;
        case 2: set_plot_all(m, false); break;
        case 3: set_plot_all(m, true); break;
        default: break;
    }
}

class GraphScreen final : public Screen {
public:
    void enter(ScreenContext& s) override {
        s.st.record_panel_shown = false;
        s.st.matrix_row_arrows = false;
        set_pad_layout(s.calc->core, PadLayout::Scientific);
        s.st.calc_mode = CalcMode::Scientific;
        s.calc->core.settings[kSetRunMode] = 0;
        s.calc->input_owner = InputOwner::GraphicFunction;
        enter_graphic_model(*s.calc, s.graph);
    }
    void leave(ScreenContext& s) override {
        // Leaving closes an open input without entering it.
        if (entering(s.graph.state)) cancel_input(*s.calc, s.graph);
        leave_graphic_model(*s.calc, s.graph);
    }

    StatusSet status_items(const ScreenContext& s) const override {
        return scientific_status_items(s.st, s.calc->core);
    }
    // The status line is the scientific calculator's, and so are its items.
    void status_item(ScreenContext& s, int item) override { scientific_->status_item(s, item); }

    Rect display_region() const override { return kPanelNormal; }
    bool has_input_line(const ScreenContext& s) const override { return entering(s.graph.state); }

    void draw_display(ScreenContext& s) override {
        GraphModel& m = s.graph;
        if (draw_graphic(*s.calc, m, s.screen, Point{0, 0}, s.fonts)) start_reentry(s);
        if (entering(m.state)) draw_input_line(s);
        for (int n = 1; n <= 6; ++n)
            draw_button(s, s.screen, graph_button_rect(n, m.full_screen), button_label(m.state, n), false);
    }

    bool pen_down(ScreenContext& s, int x, int y) override {
        GraphModel& m = s.graph;
        GraphState& g = m.state;
        const Rect panel = m.full_screen ? kPanelFull : kPanelNormal;
        if (!panel.contains(x, y)) return false;
        // A list window open over the diagram takes its own taps.
        if (s.st.list_window_open && list_window_rect(s.st.list_window.edit).contains(x, y)) return false;
        g.last_button = 0;
        Rect hit;
        if (int n = legend_entry_at(g, x, y); n >= 0) {
            g.last_button = 20 + n;
            hit = Rect{g.legend[n][0], g.legend[n][1], g.legend[n][2], g.legend[n][3]};
        }
        for (int n = 1; n <= 6 && g.last_button == 0; ++n) {
            if (!graph_button_rect(n, m.full_screen).contains(x, y)) continue;
            g.last_button = n;
            hit = graph_button_rect(n, m.full_screen);
        }
        if (g.last_button == 0) return m.full_screen;  // the keys under the full view stay quiet
        s.st.panel_id = PanelId::Plot;
        s.st.hit_rect = hit;
        if (g.last_button <= 6) {
            draw_button(s, s.window, hit, button_label(g, g.last_button), true);
        } else {
            copy_block(s.window, hit.left, hit.top, hit.width(), hit.height(), s.screen, hit.left, hit.top);
            invert_rect(s.window, hit);
        }
        s.host.invalidate(hit);
        return true;
    }

    bool pen_up(ScreenContext& s, int, int) override {
        Calculator& calc = *s.calc;
        GraphModel& m = s.graph;
        const int b = m.state.last_button;
        m.state.last_button = 0;
        s.st.hit_rect = Rect{};
        if (b >= 20) {
            select_function(m, b - 20);
            return true;
        }
        if (entering(m.state)) {
            switch (b) {
                case 1:
                case 2: s.scroll_input(-1); return false;
                case 3: s.scroll_input(1); return false;
                case 4: calc_delete_back(calc, s.pad); return false;
                case 5:
                    if (m.state.range_input != 0) enter_range(calc, m);
                    else enter_function(calc, m);
                    return true;
                case 6: cancel_input(calc, m); return true;
                default: return false;
            }
        }
        if (b >= 1 && b <= 5) {
            s.toggle_popup(kPopupGraphType + b - 1);
            return true;
        }
        if (b == 6) {
            s.enter_mode(ModeChoice::Scientific);
            core_of(calc).hint_text.clear();
            calc.engine.text_line.clear();
            set_code_input(calc, u"");
            return true;
        }
        return false;
    }

    bool open_popup(ScreenContext& s, int id) override {
        if (id < kPopupGraphType || id > kPopupGraphView) return false;
        const std::vector<std::u16string> items = popup_entries(s.graph, id);
        // Full screen: upwards from above the buttons. Normal view: just below
        // the buttons, with the "close" tab under them, so the diagram stays
        // in sight and the button that opened a list stays free: tapping it
        // again closes the list, where a list over it would take the tap as
        // a choice ("delete all function" under "func").
        const int y = s.graph.full_screen ? 285 - kPopupRowHeight * static_cast<int>(items.size())
                                          : kPopupTopNormal;
        open_plain_popup(s, items, 30, 30, y, 0, 100);
        return true;
    }

    bool popup_choice(ScreenContext& s, int id, int i) override {
        Calculator& calc = *s.calc;
        GraphModel& m = s.graph;
        switch (id) {
            case kPopupDataType:
                // The scientific calculator refuses what the diagram cannot
                // show; what it sets is kept for the next entry.
                scientific_->popup_choice(s, id, i);
                store_graph_data_mode(calc, m);
                return true;
            case kPopupGraphType: choose_diagram_type(calc, m, i); return true;
            case kPopupGraphFunction: function_choice(s, i); return true;
            case kPopupGraphRange:
                if (i < 4) begin_range_input(m, static_cast<RangeInput>(i + 1));
                else auto_y_range(calc, m);
                if (i < 4) open_input_line(s);
                return true;
            case kPopupGraphMove:
                if (i >= 0 && i < static_cast<int>(kMoveMenu.size())) zoom_command(calc, m, static_cast<ZoomCommand>(i));
                return true;
            case kPopupGraphView: view_choice(m, i); return true;
            default: return false;
        }
    }

    bool timer(ScreenContext& s, int id) override {
        if (id != kTimerGraphicSwitch) return false;
        s.host.stop_timer(id);
        // Only a graphic calculator still in front is entered again.
        if (s.st.mode_choice != ModeChoice::Graphic) return true;
        s.enter_mode(ModeChoice::Graphic);
        set_data_type(s, 0);
        store_graph_data_mode(*s.calc, s.graph);
        s.show_screen();
        return true;
    }

    // The file menu's "graphic file": the name chosen in the file-name
    // dialog becomes the graph's file and the next start's graph.
    bool file_command(ScreenContext& s, bool open, int item) override {
        if (item != kGraphicFileItem) return false;
        GraphModel& m = s.graph;
        const std::u16string proposed = m.file_name.substr(0, m.file_name.rfind(u'.'));
        const std::optional<std::u16string> chosen = ask_file_name(s, kGraphExtension, proposed);
        if (!chosen || chosen->empty()) return true;
        const std::u16string name = chosen->substr(0, kGraphStartNameLimit);
        m.file_name = name + u"." + std::u16string(kGraphExtension);
        s.start_names.names[kGraphStartName] = name;
        s.start_names.changed = true;
        if (!open) {
            if (!write_graph_file(s.folder, m)) s.notify_user(m.file_name, u"The graph could not be saved.");
            return true;
        }
        const bool shown = s.st.mode_choice == ModeChoice::Graphic;
        if (shown) cancel_input(*s.calc, m);
        read_graph_file(s.folder, m);
        // A graph opened while it is shown comes up as entering shows it.
        if (shown) enter_graphic_model(*s.calc, m);
        return true;
    }

private:
    static constexpr int kGraphicFileItem = 4;
    static constexpr std::u16string_view kGraphExtension = u"gfc";

    // Stateless like every screen: it lends its status items and data-type
    // choice to the graphic calculator, which shares its status line.
    std::unique_ptr<Screen> scientific_ = make_scientific_screen();
};

}  // namespace

Rect graph_button_rect(int n, bool full_screen) {
    const int top = full_screen ? 306 : 95;
    const int bottom = full_screen ? 320 : 110;
    return Rect{40 * (n - 1), top, 40 * n, bottom};
}

std::unique_ptr<Screen> make_graph_screen() { return std::make_unique<GraphScreen>(); }

}  // namespace zx
