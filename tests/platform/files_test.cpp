/*
 * Checks the file layer against a real file system: which names are accepted, how text is stored,
 * how files are replaced, which leftovers are cleaned up, how odd or locked files are reported and
 * how a folder is locked. Each test that touches the disk works in its own TempFolder, with a
 * second one where something outside must stay unchanged. Checks that depend on file modes or on
 * another process run through as_plain_user, which forks a child and brings back only a yes or no.
 * The last test covers the conversions between UTF-8 and UTF-16.
 */
#include "platform/files.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "platform/text.h"
#include "tests/platform/test_folder.h"

namespace zx {
namespace {

using testing::TempFolder;

TEST(Files, OnlyPlainNamesBecomePathsInTheFolder) {
    struct Case { std::u16string name; bool ok; };
    const Case cases[] = {
        {u"record.wf", true}, {u"Back_list.cst", true}, {u"\u00E9t\u00E9.tbl", true}, {u"a b", true},
        {u"", false}, {u".", false}, {u"..", false}, {u"../x", false}, {u"a/b", false},
        {u"a\\b", false}, {u"C:x", false}, {u"/etc/passwd", false}, {std::u16string(u"a\0b", 3), false},
        {u"tab\there", false}, {std::u16string(256, u'a'), false}, {std::u16string(1, u'\xD800'), false},
    };
    // The name with a NUL is built with an explicit length, since a conversion from the bare
    // literal would stop at the NUL and test just "a". The lone surrogate is refused because it
    // has no valid UTF-8 form.
    for (const Case& c : cases) {
        EXPECT_EQ(is_plain_file_name(c.name), c.ok) << utf8_from_utf16(c.name);
        const auto path = path_in_folder("/data/zx", c.name);
        EXPECT_EQ(path.has_value(), c.ok);
        if (path) { EXPECT_EQ(*path, "/data/zx/" + utf8_from_utf16(c.name)); }
    }
    // A folder that already ends in a slash must not get a second one.
    EXPECT_EQ(join_path("/data/zx/", "groupnr.dat"), "/data/zx/groupnr.dat");
}

TEST(Files, TextFilesAreUtf16LittleEndianWithoutMarks) {
    TempFolder dir;
    const std::string path = dir.file("t.txt");
    const std::u16string text = u";1;\u03C0;\U0001F600;";
    ASSERT_TRUE(write_text_file(path, text));
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(read_file_bytes(path, bytes, 1000));
    // The emoji takes two UTF-16 units, so the text has 8 units and the file 16 bytes. A byte
    // order mark would make it 18.
    ASSERT_EQ(bytes.size(), text.size() * 2);
    EXPECT_EQ(bytes[0], ';');
    EXPECT_EQ(bytes[1], 0);
    EXPECT_EQ(bytes[6], 0xC0);  // pi, low byte first
    EXPECT_EQ(bytes[7], 0x03);
    std::u16string back;
    ASSERT_TRUE(read_text_file(path, back, 1000));
    EXPECT_EQ(back, text);
    // Cut to the buffer, and an odd last byte is dropped.
    ASSERT_TRUE(read_text_file(path, back, 3));
    // The limit of read_text_file counts UTF-16 units, not bytes, and a longer file is cut rather
    // than refused.
    EXPECT_EQ(back, u";1;");
    bytes.push_back('x');
    ASSERT_TRUE(replace_file(path, bytes));
    // The file now has 17 bytes, so the last one is half a unit.
    ASSERT_TRUE(read_text_file(path, back, 1000));
    EXPECT_EQ(back, text);
    // A failed read must also clear the text left over from the read before.
    EXPECT_FALSE(read_text_file(dir.file("missing"), back, 10));
    EXPECT_TRUE(back.empty());
}

TEST(Files, ReplaceLeavesOnlyTheNewFile) {
    TempFolder dir;
    const std::string path = dir.file("memory.mem");
    ASSERT_TRUE(replace_file(path, std::vector<std::uint8_t>(100, 1)));
    // The second content is shorter on purpose: writing over the old file without cutting it would
    // leave 98 old bytes at the end.
    ASSERT_TRUE(replace_file(path, std::vector<std::uint8_t>{7, 8}));
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(read_file_bytes(path, bytes, 10));
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{7, 8}));
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++entries;
    EXPECT_EQ(entries, 1) << "a temporary file was left behind";
    // Over the limit: refused, nothing returned.
    EXPECT_FALSE(read_file_bytes(path, bytes, 1));
    EXPECT_TRUE(bytes.empty());
    // A folder that does not exist cannot be written.
    EXPECT_FALSE(replace_file(dir.file("no/such/file"), bytes));
    EXPECT_TRUE(file_exists(path));
    EXPECT_TRUE(remove_file(path));
    EXPECT_FALSE(file_exists(path));
}

std::vector<std::uint8_t> bytes_of(const std::string& path) {
    std::vector<std::uint8_t> b;
    // The result is not checked because a failed read leaves the vector empty, which then shows up
    // in the caller's comparison.
    read_file_bytes(path, b, 1 << 20);
    return b;
}

// Runs fn in a child process without the super-user's right to ignore file
// modes (as nobody when the tests run as root); true when fn returned true.
bool as_plain_user(const std::function<bool()>& fn) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The group has to go first, because after setuid the process no longer has the right to
        // change it. The child leaves through _exit so that it neither runs the parent's exit
        // handlers nor flushes its copy of the parent's output buffers. Expectations failing
        // inside fn would be lost with the child, which is why fn answers with a bool.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
        ::_exit(fn() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child ended by a signal counts as false, as do exit codes 1 and 2.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(Files, ReplaceNeverFollowsALinkUnderATemporaryName) {
    // The linked file lives in a second folder, so a write that follows a link shows up as a
    // change to the victim.
    TempFolder dir, outside;
    const std::string victim = outside.file("victim");
    ASSERT_TRUE(replace_file(victim, {1, 2, 3}));
    // Every name the temporary file of a replace used to get in this process,
    // and a few of the present pattern, point at a file outside the folder.
    const std::string pid = std::to_string(static_cast<long>(::getpid()));
    for (const char* file : {"memory.mem", "CodeRecord.cod", "groupnr.dat"}) {
        const std::string name = file;
        for (const std::string& link : {name + ".tmp" + pid, name + ".tmp", "." + name + ".zxtmp.XXXXXX"})
            ASSERT_EQ(::symlink(victim.c_str(), dir.file(link).c_str()), 0);
        ASSERT_TRUE(replace_file(dir.file(name), std::vector<std::uint8_t>(2552, 7)));
        struct stat st {};
        // lstat looks at the entry itself, so a link left under the final name would not pass for
        // a regular file.
        ASSERT_EQ(::lstat(dir.file(name).c_str(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode)) << name;
        // The replaced file must be readable and writable by its owner alone.
        EXPECT_EQ(st.st_mode & 0777, 0600u) << name;
        EXPECT_EQ(st.st_size, 2552) << name;
    }
    EXPECT_EQ(bytes_of(victim), (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST(Files, OnlyOurOwnTemporaryLeftoversAreRemoved) {
    struct Case { const char* name; bool ours; };
    // The present pattern is a dot, a name that is not empty, ".zxtmp." and exactly six letters or
    // digits. The old one is a known name, ".tmp" and at least one digit, with nothing after the
    // digits.
    const Case cases[] = {
        {".memory.mem.zxtmp.a1B2c3", true}, {".x.zxtmp.ZZZZZZ", true},
        {"memory.mem.zxtmp.a1B2c3", false}, {".memory.mem.zxtmp.a1B2", false},
        {".memory.mem.zxtmp.a1B2c-", false}, {".zxtmp.abcdef", false}, {"memory.mem", false},
        // The old style, only beside the names given.
        {"memory.mem.tmp1234", true}, {"groupnr.dat.tmp7", true}, {"notes.txt.tmp1234", false},
        {"memory.mem.tmp", false}, {"memory.mem.tmp12a", false}, {"xmemory.mem.tmp12", false},
    };
    const std::vector<std::string> old_names = {"memory.mem", "groupnr.dat"};
    TempFolder dir, outside;
    for (const Case& c : cases) {
        EXPECT_EQ(is_temporary_file_name(c.name) || is_old_temporary_file_name(c.name, old_names), c.ours)
            << c.name;
        ASSERT_TRUE(replace_file(dir.file(c.name), {1}));
    }
    // A link and a folder under our pattern are not our leftovers.
    ASSERT_TRUE(replace_file(outside.file("target"), {9}));
    ASSERT_EQ(::symlink(outside.file("target").c_str(), dir.file(".link.zxtmp.abcdef").c_str()), 0);
    ASSERT_TRUE(make_folder(dir.file(".dir.zxtmp.abcdef")));
    // Four cases are marked as ours, two of each style. The link and the folder made above must
    // not be counted.
    EXPECT_EQ(remove_temporary_files(dir.path(), old_names), 4);
    for (const Case& c : cases) EXPECT_EQ(std::filesystem::exists(dir.file(c.name)), !c.ours) << c.name;
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file(".link.zxtmp.abcdef")));
    EXPECT_TRUE(std::filesystem::is_directory(dir.file(".dir.zxtmp.abcdef")));
    EXPECT_EQ(bytes_of(outside.file("target")), std::vector<std::uint8_t>{9});
}

TEST(Files, NonRegularFilesReadAsMissingWithoutBlocking) {
    TempFolder dir;
    ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0600), 0);
    // A writer keeps the FIFO open, so a blocking read would wait for ever.
    const int writer = ::open(dir.file("fifo").c_str(), O_RDWR | O_NONBLOCK);
    // On Linux, O_RDWR opens a FIFO at once, whereas O_WRONLY with O_NONBLOCK fails while there is
    // no reader.
    ASSERT_GE(writer, 0);
    ASSERT_TRUE(make_folder(dir.file("folder")));
    for (const char* file : {"fifo", "folder", "nothing"}) {
        const std::string name = file;
        // Both outputs start with old content, to show that a Missing result clears them.
        std::u16string text = u"old";
        EXPECT_EQ(read_text(dir.file(name), text, 100), FileRead::Missing) << name;
        EXPECT_TRUE(text.empty());
        std::vector<std::uint8_t> bytes{1};
        EXPECT_EQ(read_file_prefix(dir.file(name), bytes, 10), FileRead::Missing) << name;
        EXPECT_TRUE(bytes.empty());
        // Creating it empty touches nothing that is there.
        EXPECT_EQ(create_empty_file(dir.file(name)), name == "nothing") << name;
    }
    ::close(writer);
    struct stat st {};
    ASSERT_EQ(::lstat(dir.file("fifo").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    std::u16string empty;
    EXPECT_EQ(read_text(dir.file("nothing"), empty, 10), FileRead::Read);
}

TEST(Files, AFileThatCannotBeOpenedIsUnreadableAndAFailedReplaceKeepsTheOld) {
    TempFolder dir;
    ASSERT_TRUE(replace_file(dir.file("locked"), {5, 6}));
    ASSERT_TRUE(replace_file(dir.file("kept"), {7, 8}));
    ::chmod(dir.file("locked").c_str(), 0);
    ::chmod(dir.path().c_str(), 0555);  // nobody may read, enter, but not write the folder
    EXPECT_TRUE(as_plain_user([&] {
        std::u16string text;
        std::vector<std::uint8_t> bytes;
        // A file that exists but may not be opened must be told apart from a missing one. These
        // calls run in the child because root would pass the mode checks.
        return read_text(dir.file("locked"), text, 10) == FileRead::Unreadable &&
               read_file_prefix(dir.file("locked"), bytes, 10) == FileRead::Unreadable &&
               !replace_file(dir.file("kept"), {1}) && !create_empty_file(dir.file("new"));
    }));
    ::chmod(dir.path().c_str(), 0700);
    EXPECT_EQ(bytes_of(dir.file("kept")), (std::vector<std::uint8_t>{7, 8}));
    // Only "locked" and "kept" may be there: neither "new" nor a temporary file from the failed
    // replace.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator{}), 2);
}

TEST(Files, AFolderLockIsHeldAgainstEveryOtherTaker) {
    TempFolder dir;
    ::chmod(dir.path().c_str(), 0755);
    // The optional lets the test destroy the lock at a chosen point, by reset, while the other
    // locks are still to be tried.
    std::optional<FolderLock> first;
    first.emplace();
    ASSERT_EQ(first->lock(dir.path()), FolderLock::Result::Locked);
    {
        FolderLock second;
        // A second taker in the same process must be refused too. POSIX record locks from fcntl
        // would not do this, as they do not conflict within one process.
        EXPECT_EQ(second.lock(dir.path()), FolderLock::Result::InUse);
        EXPECT_FALSE(second.held());
    }
    // Another process is refused too; once the holder lets go, the folder is free.
    EXPECT_TRUE(as_plain_user([&] { FolderLock l; return l.lock(dir.path()) == FolderLock::Result::InUse; }));
    first.reset();
    FolderLock third;
    // Destroying the holder is enough to release the folder.
    EXPECT_EQ(third.lock(dir.path()), FolderLock::Result::Locked);
    FolderLock missing;
    EXPECT_EQ(missing.lock(dir.file("no such folder")), FolderLock::Result::Failed);
}

TEST(Text, Utf8AndUtf16ConvertBothWays) {
    const std::u16string wide = u"a\u00E9\u20AC\U0001F600";
    EXPECT_EQ(utf8_from_utf16(wide), "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    EXPECT_EQ(utf16_from_utf8(utf8_from_utf16(wide)), wide);
    // The literal is split because "\xFFa" would be read as one long hex escape. The byte FF is
    // never valid and C3 lacks its second byte, so each becomes U+FFFD.
    EXPECT_EQ(utf16_from_utf8("\xFF" "a\xC3"), u"\uFFFDa\uFFFD");
    EXPECT_EQ(utf8_from_utf16(std::u16string(1, u'\xDC00')), "\xEF\xBF\xBD");
    // Each of the two bytes is replaced on its own, so the result has two marks and no NUL.
    EXPECT_EQ(utf16_from_utf8("\xC0\x80"), u"\uFFFD\uFFFD");  // overlong form
}

}  // namespace
}  // namespace zx
