// Ten thousand random taps, drags, waits and hardware keys over the
// calculator's screens: nothing may crash, hang or trip the sanitizers, and
// the state must stay inside its ranges.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "core/calculator.h"
#include "input/work_flow.h"
#include "platform/text.h"
#include "resources/default_lists.h"
#include "graph/graph_model.h"
#include "shell/shell.h"
#include "ui/shell_state.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/tap_driver.h"

namespace zx {
namespace {

TEST(RandomTaps, TenThousandEventsOverEveryMode) {
    auto dir = test::scratch_folder("zx_random_taps");
    seed_default_lists(dir.string());
    TapDriver d(dir.string());
    std::mt19937 rng(20071008);
    std::uniform_int_distribution<int> byte(0, 255);
    d.play_dialogs_from([&] { return static_cast<uint8_t>(byte(rng)); });
    int modes_seen[7] = {};
    int lists_seen = 0;
    for (int i = 0; i < 10000; ++i) {
        // Every 500 events the menu screen switches to the next mode, so each
        // mode gets its share whatever the taps do.
        if (i % 500 == 0) {
            // Simple, scientific, base converse, graphic, the constant,
            // function and table lists in edit mode, the save and the open
            // file menus, the settings and the About dialog, the table
            // calculator, the statistic data input, the buy list.
            static constexpr int kCells[14][2] = {{45, 155},  {45, 105},  {195, 155}, {95, 105}, {95, 205},
                                                  {145, 205}, {195, 205}, {45, 205},  {45, 255}, {95, 255},
                                                  {145, 255}, {95, 155},  {145, 105}, {145, 155}};
            const int* cell = kCells[(i / 500) % 14];
            d.shell().pen_down(0, 319);  // a tap in a corner closes popups and menus
            d.shell().pen_up(0, 319);
            d.shell().state().menu_shown = true;  // as the menu key would show it
            d.shell().pen_down(cell[0], cell[1]);
            d.shell().pen_up(cell[0], cell[1]);
        }
        d.event(static_cast<uint8_t>(byte(rng)), static_cast<uint8_t>(byte(rng)),
                static_cast<uint8_t>(byte(rng)));
        const ShellState& st = d.shell().state();
        ++modes_seen[static_cast<int>(st.mode_choice)];
        if (st.list_window_open) ++lists_seen;
        for (const DefinitionList& list : d.shell().calculator().lists) {
            ASSERT_LE(list.sub_lists.size(), 49u);
            ASSERT_LE(list.items.size(), 1000u);
        }
        ASSERT_LE(d.shell().calculator().code.text.size(), 254u);
        ASSERT_GE(st.popup.first, 0);
        ASSERT_LE(st.popup.n, 111);
        const GraphState& g = d.shell().graph().state;
        ASSERT_TRUE(g.count >= 0 && g.count <= kMaxFunctions);
        ASSERT_TRUE(g.count == 0 ? g.selected == 0 : g.selected >= 0 && g.selected < g.count);
        const int pad = d.shell().calculator().core.pad_layout;
        ASSERT_TRUE(pad >= 0 && pad <= 2);
        const WorkFlow& flow = d.shell().work_flow();
        ASSERT_TRUE(flow.buffer.count >= 1 && flow.buffer.count <= kWorkFlowSlots);
        ASSERT_EQ(st.playback, flow.playing);
        ASSERT_EQ(st.recording, flow.recording);
        const int precision = d.shell().calculator().core.precision;
        ASSERT_TRUE(precision >= 0 && precision <= 14);
    }
    EXPECT_GT(modes_seen[0], 0);
    EXPECT_GT(modes_seen[1], 0);
    EXPECT_GT(modes_seen[4], 0);
    EXPECT_GT(modes_seen[2], 0);
    EXPECT_GT(modes_seen[3], 0);
    EXPECT_GT(modes_seen[6], 0);
    EXPECT_GT(lists_seen, 0);
    EXPECT_GT(d.dialogs(), 0);
    EXPECT_GT(modes_seen[5], 0);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zx
