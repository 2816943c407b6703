// The playback pointer on the window, with our default skin: the composed
// screen comes back where the pointer was, and the pointer shows its skin
// picture with white left out. Set ZX_WORKFLOW_SHOTS to a folder to get the
// window at a few ticks as PNG files to look at.
#include <gtest/gtest.h>

#include <cstdlib>

#include "input/work_flow.h"
#include "platform/png.h"
#include "tests/support/recording_host.h"
#include "resources/embedded_files.h"
#include "skin/picture.h"
#include "tests/platform/test_folder.h"

namespace zx {
namespace {

TEST(PlaybackPointer, ErasesTheOldPlaceAndDrawsTheSkinPointerTransparent) {
    testing::TempFolder dir;
    ASSERT_GT(seed_program_folder(dir.path()), 0);
    RecordingHost host;
    LoadedPicture face, skin;
    ASSERT_TRUE(load_picture(host, dir.path(), u"face.png", face));
    ASSERT_TRUE(load_picture(host, dir.path(), u"skin_light.png", skin));
    const Bitmap& composed = face.bitmap;
    Bitmap window = composed;

    WorkFlow flow;
    flow.buffer.slots[0] = {20, 20};
    flow.buffer.slots[1] = {200, 250};
    flow.buffer.slots[2] = {60, 280};
    flow.buffer.count = 3;
    flow.show_record(host);
    const char* shots = std::getenv("ZX_WORKFLOW_SHOTS");
    int tick_number = 0;
    int checked = 0;
    while (flow.playing) {
        const PlaybackTick t = flow.playback_step(host);
        paint_playback_tick(window, composed, skin.bitmap, t);
        ++tick_number;
        if (!t.draw_pointer) continue;
        // Everything but the pointer's own cell is the composed screen again.
        const ScreenRect cell{t.pointer.x, t.pointer.y, t.pointer.x + 10, t.pointer.y + 15};
        int drawn = 0;
        for (int y = 0; y < 320; ++y)
            for (int x = 0; x < 240; ++x) {
                if (!cell.contains(x, y)) {
                    ASSERT_EQ(window.pixel(x, y), composed.pixel(x, y)) << x << "," << y << " tick " << tick_number;
                    continue;
                }
                const Rgb source = skin.bitmap.pixel(191 + x - cell.left, 151 + y - cell.top);
                if (source == kWhite) { ASSERT_EQ(window.pixel(x, y), composed.pixel(x, y)); }
                else { ASSERT_EQ(window.pixel(x, y), source); ++drawn; }
            }
        EXPECT_GT(drawn, 10);  // the skin has a pointer there
        ++checked;
        if (shots && (tick_number == 20 || tick_number == 60))
            write_png_file(std::string(shots) + "/pointer_tick" + std::to_string(tick_number) + ".png", window);
    }
    EXPECT_GT(checked, 50);
    // When playback ends the pointer is gone.
    EXPECT_EQ(window, composed);
}

}  // namespace
}  // namespace zx
