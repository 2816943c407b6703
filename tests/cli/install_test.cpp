// `cmake --install` of this build tree into a fresh prefix: the program, a
// valid desktop entry that names them, the icon in every size and the man
// page made from the --help text.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/png.h"
#include "tests/cli/run_binary.h"

#ifndef ZX_CMAKE_COMMAND
#define ZX_CMAKE_COMMAND "cmake"
#endif

namespace {

using zx::test::BinaryRun;
using zx::test::run_program;

std::string read_all(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(Install, PutsTheProgramItsEntryIconsAndManPageUnderThePrefix) {
    const char* build = std::getenv("ZX_BINARY_DIR");
    ASSERT_NE(build, nullptr);
    char name[] = "/tmp/zx_install_XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    const std::string prefix = std::string(name) + "/local";
    const BinaryRun install = run_program(ZX_CMAKE_COMMAND, {"--install", build, "--prefix", prefix});
    ASSERT_EQ(install.status, 0) << install.out << install.err;

    const std::string bin = prefix + "/bin/zentarix";
    EXPECT_EQ(access(bin.c_str(), X_OK), 0);
    const BinaryRun version = run_program(bin, {"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("zentarix ", 0), 0u) << version.out;

    // The entry names the installed program and icon.
    const std::string entry = prefix + "/share/applications/zentarix.desktop";
    const std::string text = read_all(entry);
    EXPECT_NE(text.find("\nExec=zentarix\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nIcon=zentarix\n"), std::string::npos) << text;
    const char* validator = "/usr/bin/desktop-file-validate";
    if (access(validator, X_OK) == 0) {
        const BinaryRun valid = run_program(validator, {entry});
        EXPECT_EQ(valid.status, 0) << valid.out << valid.err;
        EXPECT_EQ(valid.out + valid.err, "");
    } else {
        ADD_FAILURE() << "desktop-file-validate is missing (scripts/deps.sh installs it)";
    }

    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const std::string s = std::to_string(size);
        zx::DecodedPicture icon;
        ASSERT_TRUE(zx::decode_png_file(prefix + "/share/icons/hicolor/" + s + "x" + s + "/apps/zentarix.png", icon))
            << size;
        EXPECT_EQ(icon.width, size);
        EXPECT_EQ(icon.height, size);
    }

    // Every option the help text lists is an entry of the man page.
    const std::string man = read_all(prefix + "/share/man/man1/zentarix.1");
    EXPECT_EQ(man.rfind(".TH ZENTARIX 1 ", 0), 0u) << man.substr(0, 80);
    EXPECT_NE(man.find(".SH SYNOPSIS"), std::string::npos);
    const BinaryRun help = run_program(bin, {"--help"});
    std::istringstream lines(help.out);
    int options = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("  --", 0) != 0) continue;
        std::string option;  // as roff writes it, every "-" escaped
        for (char c : line.substr(2, line.find(' ', 2) - 2)) option += c == '-' ? std::string("\\-") : std::string(1, c);
        EXPECT_NE(man.find(".TP\n\\fB" + option), std::string::npos) << option;
        ++options;
    }
    EXPECT_GT(options, 10);
    std::filesystem::remove_all(name);
}

}  // namespace
