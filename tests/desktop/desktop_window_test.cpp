// The window's own keys: Ctrl+C and Ctrl+V through SDL's clipboard, Ctrl+S
// writing the screen picture, the zoom that fits the screen, and the start
// without a display. The window runs on SDL's offscreen driver; where that
// driver is missing the window tests skip.
#include <gtest/gtest.h>

#include <SDL.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "app/desktop_actions.h"
#include "app/desktop_window.h"
#include "app/headless_folder.h"
#include "core/calculator.h"
#include "platform/files.h"
#include "platform/png.h"
#include "shell/shell.h"
#include "shell/shell_report.h"
#include "tests/cli/run_binary.h"

namespace {

using zx::DesktopWindow;

std::string temp_folder() {
    char name[] = "/tmp/zx_desktop_XXXXXX";
    const char* made = mkdtemp(name);
    return made ? made : "";
}

std::string report(zx::Shell& shell, const char* what) {
    std::string line;
    zx::report_line(shell, what, line);
    return line;
}

class Window : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        folder_ = temp_folder();
        ASSERT_FALSE(folder_.empty());
        setenv("XDG_PICTURES_DIR", zx::join_path(folder_, "pictures").c_str(), 1);
        zx::seed_folder(folder_);
    }
    void TearDown() override {
        window_.reset();
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("XDG_PICTURES_DIR");
        if (!folder_.empty()) std::filesystem::remove_all(folder_);
    }

    // Opens the window and lets the splash run out.
    void open(int zoom = 2) {
        std::string error;
        int status = 0;
        window_ = DesktopWindow::open(zx::DesktopOptions{folder_, zoom}, error, status);
        if (!window_) GTEST_SKIP() << "no offscreen video driver: " << error;
        window_->advance(5000);
        window_->pump(0);
    }

    void key(SDL_Keycode k, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = k;
        e.key.keysym.mod = mod;
        SDL_PushEvent(&e);
        e.type = SDL_KEYUP;
        e.key.state = SDL_RELEASED;
        SDL_PushEvent(&e);
    }
    void ctrl(SDL_Keycode k) { key(k, KMOD_LCTRL); }
    void pump() { window_->pump(0); }
    zx::Shell& shell() { return window_->shell(); }

    std::string folder_;
    std::unique_ptr<DesktopWindow> window_;
};

TEST_F(Window, CtrlVTypesInfixAtTheCursorAndCtrlCCopiesTheResultLine) {
    open();
    if (!window_) return;
    SDL_SetClipboardText("2+3*sin(30)");
    ctrl(SDLK_v);
    pump();
    EXPECT_EQ(report(shell(), "code"), "code: :D2:O1:D3:O3:O24:O36:D30:O37");
    key(SDLK_RETURN);
    ctrl(SDLK_c);
    pump();
    char* copied = SDL_GetClipboardText();
    EXPECT_STREQ(copied, "3.5");
    SDL_free(copied);

    // At the cursor: after the first token of 2*4.
    zx::Calculator& calc = shell().calculator();
    calc.code.text = u":D2:O3:D4";
    calc.code.cursor = 2;
    SDL_SetClipboardText("+1");
    ctrl(SDLK_v);
    key(SDLK_RETURN);
    ctrl(SDLK_c);
    pump();
    copied = SDL_GetClipboardText();
    EXPECT_STREQ(copied, "6");
    SDL_free(copied);
}

TEST_F(Window, AnUnreadablePasteShowsItsMessageAndChangesNothing) {
    open();
    if (!window_) return;
    zx::Calculator& calc = shell().calculator();
    calc.code.text = u":D7:O1:D1";
    calc.code.cursor = 0;
    const std::string shown = report(shell(), "textline");
    // The box takes the Return, so no equals key runs; Ctrl+S while it
    // waits pictures it.
    SDL_SetClipboardText("2@");
    ctrl(SDLK_v);
    ctrl(SDLK_s);
    key(SDLK_RETURN);
    pump();
    EXPECT_EQ(report(shell(), "code"), "code: :D7:O1:D1");
    EXPECT_EQ(report(shell(), "textline"), shown);
    ASSERT_FALSE(window_->last_picture().empty());
    zx::DecodedPicture box;
    ASSERT_TRUE(zx::decode_png_file(window_->last_picture(), box));
    zx::DecodedPicture screen;
    ctrl(SDLK_s);
    pump();
    ASSERT_TRUE(zx::decode_png_file(window_->last_picture(), screen));
    EXPECT_NE(box.rows, screen.rows);  // the box was on the screen

    // Too long for the code input: refused whole, as the keys refuse a token.
    std::string many = "1";
    for (int i = 0; i < 100; ++i) many += "+1";
    SDL_SetClipboardText(many.c_str());
    ctrl(SDLK_v);
    pump();
    EXPECT_EQ(report(shell(), "code"), "code: :D7:O1:D1");
    EXPECT_EQ(report(shell(), "error"), "error: 21 ErrorInputToLong");

    // The step run types on no code text: a box says so and takes the Return.
    calc.core.settings[zx::kSetRunMode] = 1;
    calc.core.clear_error();
    SDL_SetClipboardText("2+3");
    ctrl(SDLK_v);
    key(SDLK_RETURN);
    pump();
    EXPECT_EQ(report(shell(), "code"), "code: :D7:O1:D1");
    EXPECT_EQ(report(shell(), "textline"), shown);
    calc.core.settings[zx::kSetRunMode] = 0;
}

TEST_F(Window, CtrlSWritesTheWindowScaledByTheZoom) {
    open(2);
    if (!window_) return;
    const int z = window_->zoom();
    ASSERT_EQ(z, 2);
    ctrl(SDLK_s);
    pump();
    const std::string first = window_->last_picture();
    ctrl(SDLK_s);
    pump();
    const std::string second = window_->last_picture();
    const std::regex name(".*/pictures/zentarix-\\d{4}-\\d\\d-\\d\\d-\\d{6}(-\\d+)?\\.png");
    EXPECT_TRUE(std::regex_match(first, name)) << first;
    EXPECT_TRUE(std::regex_match(second, name)) << second;
    EXPECT_NE(first, second);  // a second picture in the same second gets a name of its own
    EXPECT_TRUE(zx::file_exists(first));

    zx::DecodedPicture p;
    ASSERT_TRUE(zx::decode_png_file(second, p));
    ASSERT_EQ(p.width, 240 * z);
    ASSERT_EQ(p.height, 320 * z);
    const zx::Bitmap& w = shell().window();
    int wrong = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const std::uint8_t* px = &p.rows[static_cast<size_t>(y) * p.rowbytes + static_cast<size_t>(x) * p.channels];
            const zx::Rgb c = w.pixel(x / z, y / z);
            if (px[0] != zx::red_of(c) || px[1] != zx::green_of(c) || px[2] != zx::blue_of(c)) ++wrong;
        }
    EXPECT_EQ(wrong, 0);
}

TEST_F(Window, AZoomTooBigForTheScreenBecomesTheLargestThatFits) {
    open(8);  // the offscreen screen is 1024 x 768
    if (!window_) return;
    SDL_Rect usable{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
    EXPECT_EQ(window_->zoom(), zx::fitting_zoom(8, 240, 320, usable.w, usable.h));
    EXPECT_LT(window_->zoom(), 8);
    EXPECT_LE(320 * window_->zoom(), usable.h);
}

TEST(FittingZoom, TheLargestUpToTheWantedOne) {
    struct Case { int wanted, w, h, result; };
    const Case cases[] = {
        {2, 1920, 1080, 2}, {8, 1920, 1050, 3}, {3, 1920, 960, 3}, {4, 1920, 960, 3},
        {2, 400, 500, 1},   {1, 100, 100, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zx::fitting_zoom(c.wanted, 240, 320, c.w, c.h), c.result) << c.wanted << " " << c.w << "x" << c.h;
}

TEST(PicturesFolder, XdgThenTheDesktopsNameThenPicturesInHomeThenTheProgramFolder) {
    const std::string root = temp_folder();
    ASSERT_FALSE(root.empty());
    const char* old_home = std::getenv("HOME");
    const std::string saved_home = old_home ? old_home : "";
    const std::string home = zx::join_path(root, "home");
    ASSERT_TRUE(zx::make_folder(home));
    setenv("HOME", home.c_str(), 1);
    unsetenv("XDG_PICTURES_DIR");
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(zx::pictures_folder("/prog"), "/prog");  // no ~/Pictures: not made uninvited
    ASSERT_TRUE(zx::make_folder(zx::join_path(home, "Pictures")));
    EXPECT_EQ(zx::pictures_folder("/prog"), zx::join_path(home, "Pictures"));
    // The desktop's own name for the folder, where it exists.
    ASSERT_TRUE(zx::make_folder(zx::join_path(home, ".config")));
    const std::string dirs = zx::join_path(home, ".config/user-dirs.dirs");
    const std::string named = "# written by the desktop\nXDG_DESKTOP_DIR=\"$HOME/Desk\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    ASSERT_TRUE(zx::replace_file(dirs, std::vector<std::uint8_t>(named.begin(), named.end())));
    EXPECT_EQ(zx::pictures_folder("/prog"), zx::join_path(home, "Pictures"));  // Bilder is missing
    ASSERT_TRUE(zx::make_folder(zx::join_path(home, "Bilder")));
    EXPECT_EQ(zx::pictures_folder("/prog"), home + "/Bilder");
    const std::string at_home = "XDG_PICTURES_DIR=\"$HOME/\"\n";  // "none" in that file
    ASSERT_TRUE(zx::replace_file(dirs, std::vector<std::uint8_t>(at_home.begin(), at_home.end())));
    EXPECT_EQ(zx::pictures_folder("/prog"), zx::join_path(home, "Pictures"));
    const std::string xdg = zx::join_path(root, "shots/new");
    setenv("XDG_PICTURES_DIR", xdg.c_str(), 1);
    EXPECT_EQ(zx::pictures_folder("/prog"), xdg);
    struct stat st {};
    EXPECT_EQ(stat(xdg.c_str(), &st), 0);
    setenv("XDG_PICTURES_DIR", "/proc/no/such/place", 1);  // cannot be made
    EXPECT_EQ(zx::pictures_folder("/prog"), zx::join_path(home, "Pictures"));
    unsetenv("XDG_PICTURES_DIR");
    if (old_home) setenv("HOME", saved_home.c_str(), 1);
    std::filesystem::remove_all(root);
}

// A display that does not answer ends the start at once with the
// no-display message, instead of running without a visible window.
TEST(DesktopStart, WithoutADisplayThatAnswersExitsWithStatus2) {
    const std::string folder = temp_folder();
    for (const char* display : {":97", ""}) {
        zx::test::BinaryEnv env;
        env.unset = {"WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
        if (*display) env.set = {{"DISPLAY", display}};
        else env.unset.push_back("DISPLAY");
        const auto r = zx::test::run_binary({"--folder", folder}, "", env);
        EXPECT_EQ(r.status, 2) << display;
        EXPECT_NE(r.err.find("no display for the window"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("XDG"), std::string::npos) << r.err;
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
