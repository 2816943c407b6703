// start.stt: its text, the names it gives the lists, and the names it may
// not give.
#include <gtest/gtest.h>

#include <filesystem>

#include "lists/list_file.h"
#include "platform/files.h"
#include "store/start_file.h"
#include "tests/platform/test_folder.h"

namespace zx {
namespace {

// The position of a name decides its extension, so an unused place has to stay in the text as an
// empty field: without the bare semicolon plot would move up and become plot.int. An empty name
// gives an empty file name, not a bare extension.
TEST(StartFileText, FiveNamesEachClosedBySemicolon) {
    StartNames names;
    names.names = {u"phys", u"fun", u"tab", u"", u"plot"};
    EXPECT_EQ(build_start_text(names), u";phys;fun;tab;;plot;");
    EXPECT_EQ(parse_start_text(build_start_text(names)), names);
    EXPECT_EQ(start_file_name(names, 0), u"phys.cst");
    EXPECT_EQ(start_file_name(names, 1), u"fun.ftn");
    EXPECT_EQ(start_file_name(names, 2), u"tab.tbl");
    EXPECT_EQ(start_file_name(names, 3), u"");
    EXPECT_EQ(start_file_name(names, 4), u"plot.gfc");
}

TEST(StartFileText, DamagedTextsGiveWhatTheyHold) {
    struct Case {
        const char16_t* text;
        std::array<std::u16string, 5> names;
    };
    const std::u16string long_name(40, u'x');
    const Case cases[] = {
        {u"", {}},
        {u"a;b;", {u"b"}},                       // text before the first ";" is no field
        {u";a;b;c;", {u"a", u"b", u"c"}},        // three fields: the rest stays unnamed
        {u";a;b;c;d;e;f;g;", {u"a", u"b", u"c", u"d", u"e"}},
        {u";a;b", {u"a"}},                       // an unclosed field does not count
    };
    for (const Case& c : cases) EXPECT_EQ(parse_start_text(c.text).names, c.names);
    // The two slots differ in length: 40 characters are cut to 29 in the first and to 24 in the
    // fifth. The cut drops characters, not fields, so the names behind it keep their places.
    const StartNames cut = parse_start_text(u";" + long_name + u";;;;" + long_name + u";");
    EXPECT_EQ(cut.names[0].size(), 29u);
    EXPECT_EQ(cut.names[4].size(), 24u);
}

// Gives each test an empty folder, the four lists that the first four names fill, and a record of
// the messages. The fifth name has no list here; the tests just read and write it.
class StartFolder : public ::testing::Test {
protected:
    testing::TempFolder folder;
    std::array<DefinitionList, 4> lists;
    std::vector<std::u16string> messages;
    // The returned function keeps a pointer to the fixture, so it must not outlive the test. Each
    // message is stored as caption, bar, text.
    ListMessageSink sink() {
        return [this](const std::u16string& caption, const std::u16string& text) {
            messages.push_back(caption + u"|" + text);
        };
    }
};

TEST_F(StartFolder, ThreeNamesLoadThreeListsAndLeaveTheRestUnnamed) {
    write_text_file(folder.file("start.stt"), u";c;f;t;");
    write_text_file(folder.file("c.cst"), u";1;S;2;0;1;2;a;;:D1;;b;;:D2;;");
    // Set beforehand so that the checks below show that reading clears the flag, also for the
    // fourth list, which has no name.
    for (DefinitionList& l : lists) l.modified = true;
    const StartNames names = read_start_file(folder.path(), lists, sink());
    EXPECT_EQ(names.names[0], u"c");
    EXPECT_EQ(names.names[3], u"");
    EXPECT_FALSE(names.changed);
    EXPECT_EQ(lists[0].file_name, u"c.cst");
    EXPECT_EQ(lists[1].file_name, u"f.ftn");
    EXPECT_EQ(lists[2].file_name, u"t.tbl");
    EXPECT_EQ(lists[3].file_name, u"");
    for (int k = 0; k < 4; ++k) {
        const DefinitionList& l = lists[static_cast<std::size_t>(k)];
        // The kind follows from the place in the array, even for the unnamed list.
        EXPECT_EQ(static_cast<int>(l.kind), k);
        EXPECT_EQ(l.level, 1);
        EXPECT_EQ(l.current_sub_list, 0);
        EXPECT_EQ(l.current_item, 0);
        EXPECT_FALSE(l.modified);
    }
    EXPECT_EQ(constant_value(lists[0], 1), u":D2");
    EXPECT_TRUE(file_exists(folder.file("f.ftn")));  // a missing list file is created
    EXPECT_FALSE(file_exists(folder.file(".int")));
    EXPECT_TRUE(messages.empty());
}

TEST_F(StartFolder, MissingStartFileGivesEmptyListsAndIsCreated) {
    // With no start file the names stay at their defaults and the four lists end up empty; the
    // start file itself is created, and nothing else.
    const StartNames names = read_start_file(folder.path(), lists, sink());
    EXPECT_EQ(names, StartNames{});
    EXPECT_TRUE(file_exists(folder.file("start.stt")));
    for (const DefinitionList& l : lists) EXPECT_TRUE(l.items.empty());
    // Only start.stt: no list file without a name.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST_F(StartFolder, NamesThatCouldLeaveTheFolderAreRefusedOnce) {
    const std::string outside = folder.path() + "/../zx_start_escape.cst";
    // A file left by an earlier run would make the check for its absence fail; remove does nothing
    // if there is none.
    std::filesystem::remove(outside);
    write_text_file(folder.file("start.stt"), u";../zx_start_escape;a/b;c:d;x\u0001;ok;");
    // The first four names hold a slash, a slash, a colon and a control character. Each is emptied
    // without shifting the others, so ok remains the fifth.
    const StartNames names = read_start_file(folder.path(), lists, sink());
    EXPECT_EQ(names.names[0], u"");
    EXPECT_EQ(names.names[1], u"");
    EXPECT_EQ(names.names[2], u"");
    EXPECT_EQ(names.names[3], u"");
    EXPECT_EQ(names.names[4], u"ok");
    for (const DefinitionList& l : lists) EXPECT_EQ(l.file_name, u"");
    EXPECT_FALSE(file_exists(outside));
    // Four names were refused, but the user is told once per read.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], u"Info|" + std::u16string(kBadFileNameText));
}

TEST_F(StartFolder, WrittenOnlyWhenChanged) {
    StartNames names;
    names.names = {u"a", u"b", u"c", u"d", u"g"};
    // The flag is still false, so the call succeeds without creating the file.
    EXPECT_TRUE(write_start_file(folder.path(), names));
    EXPECT_FALSE(file_exists(folder.file("start.stt")));
    names.changed = true;
    EXPECT_TRUE(write_start_file(folder.path(), names));
    // A successful write clears the flag, so another call would have nothing to save.
    EXPECT_FALSE(names.changed);
    std::u16string text;
    read_text_file(folder.file("start.stt"), text, 1000);
    EXPECT_EQ(text, u";a;b;c;d;g;");
    read_start_file(folder.path(), lists, sink());
    EXPECT_EQ(lists[3].file_name, u"d.int");
}

TEST_F(StartFolder, ARestartBringsBackTheListsItNames) {
    // A session: each list gets a file name and an item, is saved, and the
    // names go into start.stt.
    StartNames names;
    names.names = {u"phys", u"fun", u"tab", u"int", u"plot"};
    names.changed = true;
    for (int k = 0; k < 4; ++k) {
        DefinitionList& l = lists[static_cast<std::size_t>(k)];
        reset_list(l, static_cast<ListKind>(k));
        new_sub_list(l, nullptr);
        set_item_field(l, new_item(l, nullptr), 0, u"item of " + names.names[static_cast<std::size_t>(k)]);
        l.file_name = start_file_name(names, k);
        ASSERT_TRUE(save_list(folder.path(), l, sink()));
    }
    ASSERT_TRUE(write_start_file(folder.path(), names));

    // Fresh objects stand for a new start of the program, so the names and items they hold
    // afterwards came from the files.
    std::array<DefinitionList, 4> restarted;
    const StartNames read = read_start_file(folder.path(), restarted, sink());
    EXPECT_EQ(read.names, names.names);
    for (int k = 0; k < 4; ++k) {
        const DefinitionList& l = restarted[static_cast<std::size_t>(k)];
        EXPECT_EQ(l.file_name, lists[static_cast<std::size_t>(k)].file_name);
        EXPECT_EQ(build_list_text(l), build_list_text(lists[static_cast<std::size_t>(k)]));
    }
    EXPECT_EQ(item_field(restarted[1], 0, 0), u"item of fun");
    EXPECT_TRUE(messages.empty());
}

TEST(ProgramFolder, ArgumentIsUsedAndMade) {
    testing::TempFolder folder;
    const std::string inner = folder.path() + "/deep/er";
    EXPECT_EQ(program_folder(inner), inner);
    EXPECT_TRUE(std::filesystem::is_directory(inner));
    std::filesystem::path file = folder.path() + "/plain";
    write_text_file(file.string(), u"x");
    // plain is a regular file, so no folder can be made under it; the empty string reports the
    // failure.
    EXPECT_EQ(program_folder(file.string() + "/sub"), "");
}

}  // namespace
}  // namespace zx
