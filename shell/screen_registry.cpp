// The screens the calculator has: a mode registers itself here with one line.
#include "screens/base_converse/base_converse_screen.h"
#include "screens/graph/graph_screen.h"
#include "screens/list_window/list_window.h"
#include "screens/memory_panel/memory_panel_screen.h"
#include "screens/menu/menu_screen.h"
#include "screens/record_panel/record_panel_screen.h"
#include "screens/scientific/scientific_screen.h"
#include "screens/simple/simple_screen.h"
#include "screens/table/table_screen.h"
#include "shell/shell_impl.h"

namespace zx {

namespace {

void add_mode(ScreenSet& set, ModeChoice mode, std::unique_ptr<Screen> screen) {
    set.modes[static_cast<std::size_t>(mode)] = std::move(screen);
}

}  // namespace

void register_screens(ScreenSet& set) {
    add_mode(set, ModeChoice::Simple, make_simple_screen());
    add_mode(set, ModeChoice::Scientific, make_scientific_screen());
    add_mode(set, ModeChoice::BaseConverse, make_base_converse_screen());
    add_mode(set, ModeChoice::Graphic, make_graph_screen());
    add_mode(set, ModeChoice::Table, make_table_screen());
    add_mode(set, ModeChoice::Statistic, make_statistic_screen());
    add_mode(set, ModeChoice::Buylist, make_buy_list_screen());
    set.menu = make_menu_screen();
    // Panels, in the order the screen draws them; the pen-down chain tests
    // them the other way round, the one on top first.
    set.panels.push_back(make_record_panel_screen());
    set.panels.push_back(make_memory_panel_screen());
    // The list window covers the screen below the status line: on top.
    set.panels.push_back(make_list_window_screen());
}

}  // namespace zx
