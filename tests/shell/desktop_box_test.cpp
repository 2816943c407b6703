// The desktop's message box: buttons where the pen finds them, the screen
// dimmed behind, the caption bar drawn.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/desktop_box.h"
#include "platform/png.h"

namespace zx {
namespace {

TEST(DesktopBox, ButtonsSitInsideTheBoxAndTheScreenDims) {
    FontSystem fonts;
    struct Case {
        BoxButtons buttons;
        std::vector<BoxAnswer> answers;
    } cases[] = {
        {BoxButtons::Ok, {BoxAnswer::Ok}},
        {BoxButtons::YesNo, {BoxAnswer::Yes, BoxAnswer::No}},
        {BoxButtons::YesNoCancel, {BoxAnswer::Yes, BoxAnswer::No, BoxAnswer::Cancel}},
    };
    for (const auto& c : cases) {
        Bitmap b(240, 320);
        fill_rect(b, b.bounds(), kWhite);
        auto btns = draw_message_box(b, fonts, u"Warning", u"You have changed the Datei. Save it?",
                                     c.buttons, 0);
        ASSERT_EQ(btns.size(), c.answers.size());
        for (std::size_t i = 0; i < btns.size(); ++i) {
            EXPECT_EQ(btns[i].answer, c.answers[i]);
            EXPECT_GE(btns[i].rect.left, 20);
            EXPECT_LE(btns[i].rect.right, 220);
            if (i > 0) {
                EXPECT_GE(btns[i].rect.left, btns[i - 1].rect.right);
            }
        }
        EXPECT_EQ(b.pixel(5, 5), rgb(160, 160, 170));  // white under the dim
        if (const char* out = std::getenv("ZX_SHOT_DIR"))
            write_png_file(std::string(out) + "/box.png", b);
    }
}

TEST(DesktopBox, LongTextsWrapAndStayOnTheScreen) {
    FontSystem fonts;
    Bitmap b(240, 320);
    std::u16string text;
    for (int i = 0; i < 200; ++i) text += u"word ";
    auto btns = draw_message_box(b, fonts, u"Info", text, BoxButtons::Ok, -1);
    ASSERT_EQ(btns.size(), 1u);
    EXPECT_LE(btns[0].rect.bottom, 320);
}

}  // namespace
}  // namespace zx
