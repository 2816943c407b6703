// The list files: their exact text, what a damaged file loads as, and
// loading and saving in a folder with the backup and the name checks.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "lists/list_file.h"
#include "platform/files.h"
#include "tests/platform/test_folder.h"

namespace zx {
namespace {

// Turns lists into text and back, first in memory and then through load_list and save_list in a
// temporary folder. The text is one run of fields, each ended by a semicolon: the number of sub
// lists, then for each its name, a count and that many item numbers, then the number of slots and
// the fields of each slot. Nothing marks where a part begins, so one field too many or too few
// shifts all that follows. Many tests therefore check what comes after the damaged or oversized
// part. Messages gathers what the sink reports as "caption|text".
struct Messages {
    std::vector<std::u16string> texts;
    ListMessageSink sink() {
        return [this](const std::u16string& caption, const std::u16string& text) {
            texts.push_back(caption + u"|" + text);
        };
    }
};

// A list of `kind` with one sub list holding one item whose fields 0..3
// are the given texts (empty ones left as they are).
DefinitionList one_item_list(ListKind kind, std::u16string sub, std::vector<std::u16string> fields) {
    DefinitionList list;
    // The kind has to be set first, because the fields of an item and their defaults depend on it.
    reset_list(list, kind);
    new_sub_list(list, nullptr);
    list.sub_lists[0].name = sub;
    // The returned slot number is what set_item_field needs. Fields beyond the given ones keep the
    // defaults of a new item.
    const int n = new_item(list, nullptr);
    for (int f = 0; f < static_cast<int>(fields.size()); ++f) set_item_field(list, n, f, fields[static_cast<std::size_t>(f)]);
    return list;
}

TEST(ListFileText, EachKindWritesItsFieldsInFileOrder) {
    struct Case {
        ListKind kind;
        std::vector<std::u16string> fields;  // editor field numbers 0..3
        std::u16string expected;
    };
    // In the first text, "1;Sub;1;0" is one sub list named Sub with one item number, 0. The next 1
    // is the number of slots. Then come the editor fields in the order 0, 3, 1, 2, which functions
    // share. Tables and integrations keep the editor's order.
    const Case cases[] = {
        // constant: name; unit; value; short name
        {ListKind::Constant, {u"light", u":D299792458", u"c", u"m/s"}, u";1;Sub;1;0;1;light;m/s;:D299792458;c;"},
        // function: name; variables; expression; short name
        {ListKind::Function, {u"sum", u":E0:O1:E1", u"s", u"a,b"}, u";1;Sub;1;0;1;sum;a,b;:E0:O1:E1;s;"},
        {ListKind::Table, {u"table.tbf", u"plain"}, u";1;Sub;1;0;1;table.tbf;plain;"},
        {ListKind::Integration, {u"7", u":E0", u":D1"}, u";1;Sub;1;0;1;7;:E0;:D1;"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(build_list_text(one_item_list(c.kind, u"Sub", c.fields)), c.expected) << static_cast<int>(c.kind);

    DefinitionList empty;
    reset_list(empty, ListKind::Constant);
    // Both counts are written even when they are 0, so an empty list is still a complete file.
    EXPECT_EQ(build_list_text(empty), u";0;0;");
}

TEST(ListFileText, RoundTripKeepsEmptySubListsAndOrder) {
    DefinitionList list;
    reset_list(list, ListKind::Function);
    new_sub_list(list, nullptr);
    list.sub_lists[0].name = u"empty";
    new_sub_list(list, nullptr);
    list.sub_lists[1].name = u"two";
    // New items go to the sub list added last, so the first one stays empty and is written with a
    // count of 0.
    new_item(list, nullptr);
    new_item(list, nullptr);
    set_item_field(list, 1, 3, u"x,y,z");
    set_item_field(list, 1, 1, u":E0:O3:E1:O3:E2");
    list.sub_lists[1].item_numbers[0] = 1;  // display order differs from slot order
    list.sub_lists[1].item_numbers[1] = 0;

    const std::u16string text = build_list_text(list);
    // Only the item numbers change places, "2;1;0". The slots themselves follow in slot order, the
    // unnamed one first, so the display order survives without moving any item.
    EXPECT_EQ(text, u";2;empty;0;two;2;1;0;2;new func;;;;new func;x,y,z;:E0:O3:E1:O3:E2;;");
    DefinitionList back;
    reset_list(back, ListKind::Function);
    parse_list_text(back, text, nullptr);
    ASSERT_EQ(back.sub_lists.size(), 2u);
    EXPECT_EQ(back.sub_lists[0].name, u"empty");
    EXPECT_EQ(back.sub_lists[0].item_count, 0);
    EXPECT_EQ(back.sub_lists[1].item_count, 2);
    EXPECT_EQ(item_number_at(back.sub_lists[1], 0), 1);
    EXPECT_EQ(function_variable_count(back, 1), 3);
    // Building the text again checks every field at once, including those not compared above.
    EXPECT_EQ(build_list_text(back), text);
}

TEST(ListFileText, SemicolonInATextDoesNotShiftTheFields) {
    // A semicolon would end its field early, so it is written as a comma. The change is lasting:
    // "a;b" comes back as "a,b", and the text before saving cannot be recovered from the file.
    DefinitionList list = one_item_list(ListKind::Table, u"a;b", {u"x;y.tbf", u"one;two"});
    const std::u16string text = build_list_text(list);
    DefinitionList back;
    reset_list(back, ListKind::Table);
    parse_list_text(back, text, nullptr);
    ASSERT_EQ(back.sub_lists.size(), 1u);
    EXPECT_EQ(back.sub_lists[0].name, u"a,b");
    EXPECT_EQ(item_field(back, 0, 0), u"x,y.tbf");
    EXPECT_EQ(item_field(back, 1, 0), u"one,two");
}

// One damaged text and what must be left of it. The item numbers are compared only when a sub list
// is expected.
struct DamagedCase {
    const char16_t* text;
    int subs;
    int slots;
    std::vector<int> first_sub_numbers;  // item numbers of sub list 0
};

TEST(ListFileText, DamagedFilesLoadCutToTheCapacities) {
    // In ";1;s;3;0;7;-2;2;" the sub list announces three numbers, 0, 7 and -2, and the last 2 is
    // the number of slots. Only slots 0 and 1 exist, so 7 and -2 go. The slot count comes after
    // the numbers, so they can be judged only once it is known. In the next case 5000 becomes 1000
    // and both 1s stay.
    const DamagedCase cases[] = {
        {u"", 0, 0, {}},
        {u"garbage without separators", 0, 0, {}},
        {u";abc;", 0, 0, {}},                          // a count without digits is 0
        {u";0;2;a;b;c;d;e;f;g;h;", 0, 2, {}},          // no sub lists: the next field is M
        {u";1;s;3;0;7;-2;2;", 1, 2, {0}},              // numbers naming no slot are dropped
        {u";1;s;2;1;1;5000;", 1, 1000, {1, 1}},        // M clamped to 1000
        {u";1;s;1;0;-3;a;b;c;d;", 1, 0, {}},           // negative M is 0
        {u";1;s;-4;2;", 1, 2, {}},                     // negative k reads no numbers
        {u";3;s;1;0;", 1, 0, {}},                      // file ends inside the sub lists
        {u";1;s;1;0;1;n;u;:D1", 1, 1, {0}},            // an unclosed last field is no field
        {u";1;s;2;0;0;1;+2x;", 1, 1, {0, 0}},          // repeated numbers stay, as written
    };
    for (const DamagedCase& c : cases) {
        Messages m;
        DefinitionList list;
        reset_list(list, ListKind::Constant);
        parse_list_text(list, c.text, m.sink());
        // The case texts are plain ASCII, so each character fits into a char here.
        SCOPED_TRACE(std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text)));
        ASSERT_EQ(static_cast<int>(list.sub_lists.size()), c.subs);
        EXPECT_EQ(static_cast<int>(list.items.size()), c.slots);
        if (c.subs > 0) {
            const SubList& s = list.sub_lists[0];
            // The loop below uses the count as an index into both vectors, so a wrong count has to
            // stop the test.
            ASSERT_EQ(s.item_count, static_cast<int>(c.first_sub_numbers.size()));
            for (int i = 0; i < s.item_count; ++i)
                EXPECT_EQ(s.item_numbers[static_cast<std::size_t>(i)], c.first_sub_numbers[static_cast<std::size_t>(i)]);
        }
        // Damage is repaired silently, even where a count was clamped or numbers were dropped.
        EXPECT_TRUE(m.texts.empty());
    }
}

TEST(ListFileText, MissingFieldsKeepDefaultsAndLongTextsAreCut) {
    DefinitionList list;
    reset_list(list, ListKind::Constant);
    const std::u16string long_name(100, u'n');
    // After the 80-character name come one item number, 1, and two slots. Slot 0 has all four
    // fields. The text ends after the name and unit of slot 1, so its value and short name are
    // missing.
    parse_list_text(list, u";1;" + std::u16string(80, u's') + u";1;1;2;a;b;c;d;" + long_name + u";unit;", nullptr);
    ASSERT_EQ(list.sub_lists.size(), 1u);
    EXPECT_EQ(list.sub_lists[0].name.size(), 49u);
    EXPECT_EQ(item_field(list, 0, 1), long_name.substr(0, 39));
    EXPECT_EQ(item_field(list, 3, 1), u"unit");
    EXPECT_EQ(item_field(list, 1, 1), u"");  // value missing
    EXPECT_EQ(item_field(list, 0, 0), u"a");
    EXPECT_EQ(item_field(list, 1, 0), u"c");  // file order: name; unit; value; short name
    EXPECT_EQ(item_field(list, 3, 0), u"b");
}

TEST(ListFileText, TooManySubListsGiveOneMessage) {
    std::u16string text = u";60;";
    // Each sub list takes three fields: a name, a count of 1 and the item number 0.
    for (int i = 0; i < 60; ++i) text += u"s" + std::u16string(1, static_cast<char16_t>(u'0' + i % 10)) + u";1;0;";
    text += u"1;a;b;c;d;";
    Messages m;
    DefinitionList list;
    reset_list(list, ListKind::Constant);
    parse_list_text(list, text, m.sink());
    // Eleven of the 60 do not fit. Their fields must still be consumed, or a refused name would be
    // taken for the number of slots.
    EXPECT_EQ(list.sub_lists.size(), 49u);
    EXPECT_EQ(list.items.size(), 1u);  // the refused sub lists' fields were read over
    EXPECT_EQ(item_field(list, 0, 0), u"a");
    // Eleven refusals give one message, so a large file does not bury the user in repeats.
    ASSERT_EQ(m.texts.size(), 1u);
    EXPECT_EQ(m.texts[0], u"Info|This list is full. Please create a new list file.");
}

TEST(ListFileText, MoreThan99NumbersInASubListAreRead_ButNotKept) {
    std::u16string text = u";2;big;150;";
    // The 51 numbers past the limit of 99 have to be read and thrown away. If reading stopped at
    // 99, the second sub list would be named "0" and everything after it would shift.
    for (int i = 0; i < 150; ++i) text += u"0;";
    text += u"next;1;0;1;x;y;z;w;";
    DefinitionList list;
    reset_list(list, ListKind::Constant);
    parse_list_text(list, text, nullptr);
    ASSERT_EQ(list.sub_lists.size(), 2u);
    EXPECT_EQ(list.sub_lists[0].item_count, 99);
    EXPECT_EQ(list.sub_lists[1].name, u"next");
    EXPECT_EQ(item_field(list, 0, 0), u"x");
}

TEST(ListFileText, FunctionKeepsAtMostTenVariableNames) {
    // The text has only 23 characters, far below the 59 that this field can hold, so it is the
    // number of names that causes the cut.
    const std::u16string twelve = u"a,b,c,d,e,f,g,h,i,j,k,l";
    DefinitionList list;
    reset_list(list, ListKind::Function);
    parse_list_text(list, u";1;s;1;0;1;f;" + twelve + u";:E0;;", nullptr);
    EXPECT_EQ(item_field(list, 3, 0), u"a,b,c,d,e,f,g,h,i,j");
    EXPECT_EQ(function_variable_count(list, 0), 10);

    set_item_field(list, 0, 3, twelve);  // the editor's store, too
    EXPECT_EQ(function_variable_count(list, 0), 10);
    // A later, shorter text replaces the field completely, with nothing left over from the ten
    // names.
    set_item_field(list, 0, 3, u"x,y");
    EXPECT_EQ(item_field(list, 3, 0), u"x,y");
}

// Gives each test its own empty folder and message list, so files and messages from one test
// cannot affect the next.
class ListFolder : public ::testing::Test {
protected:
    testing::TempFolder folder;
    Messages m;

    // A failed read is not reported here. It shows as a mismatch when the caller compares the
    // text.
    std::u16string read(const std::string& name) {
        std::u16string text;
        read_text_file(folder.file(name), text, 100000);
        return text;
    }
};

TEST_F(ListFolder, MissingFileLoadsEmptyAndIsCreated) {
    // The list starts with content and with both flags set, so the checks below prove that loading
    // cleared them.
    DefinitionList list = one_item_list(ListKind::Table, u"old", {u"x"});
    list.modified = true;
    list.edit_flag = true;
    ASSERT_TRUE(load_list(folder.path(), list, u"fresh.tbl", m.sink()));
    EXPECT_TRUE(list.sub_lists.empty());
    EXPECT_TRUE(list.items.empty());
    EXPECT_EQ(list.file_name, u"fresh.tbl");
    EXPECT_FALSE(list.modified);
    EXPECT_FALSE(list.edit_flag);
    EXPECT_TRUE(file_exists(folder.file("fresh.tbl")));
    EXPECT_TRUE(m.texts.empty());
}

TEST_F(ListFolder, AFileThatCannotBeReadIsNotReplaced) {
    write_text_file(folder.file("locked.cst"), u";0;0;");
    std::filesystem::permissions(folder.file("locked.cst"), std::filesystem::perms::none);
    std::u16string probe;
    // File permissions do not stop every account, an administrator for instance. The test means
    // nothing where the file can still be read.
    if (read_text_file(folder.file("locked.cst"), probe, 10)) GTEST_SKIP() << "running with rights that read anything";
    DefinitionList list;
    reset_list(list, ListKind::Constant);
    EXPECT_TRUE(load_list(folder.path(), list, u"locked.cst", m.sink()));
    // Access has to be given back before the content can be compared. The old text shows that
    // load_list did not put a new empty file in place of the one it could not read.
    std::filesystem::permissions(folder.file("locked.cst"), std::filesystem::perms::owner_all);
    EXPECT_EQ(read("locked.cst"), u";0;0;");
}

TEST_F(ListFolder, FirstSaveNeedsNoBackupAndEachSaveKeepsThePreviousVersion) {
    DefinitionList list = one_item_list(ListKind::Constant, u"S", {u"one"});
    list.file_name = u"mine.cst";
    list.modified = true;
    ASSERT_TRUE(save_list(folder.path(), list, m.sink()));
    EXPECT_FALSE(list.modified);
    EXPECT_FALSE(file_exists(folder.file("Back_mine.cst")));
    const std::u16string first = read("mine.cst");
    // One slot whose name is set. The other three fields are empty but still written, so the item
    // keeps its four semicolons.
    EXPECT_EQ(first, u";1;S;1;0;1;one;;;;");

    set_item_field(list, 0, 0, u"two");
    ASSERT_TRUE(save_list(folder.path(), list, m.sink()));
    // The backup is the file as it was before this save, not the text just written.
    EXPECT_EQ(read("Back_mine.cst"), first);
    set_item_field(list, 0, 0, u"three");
    ASSERT_TRUE(save_list(folder.path(), list, m.sink()));
    // There is one backup per file name, so the third save replaces "one" with "two" and the first
    // version is gone.
    EXPECT_EQ(read("Back_mine.cst"), u";1;S;1;0;1;two;;;;");
    EXPECT_EQ(read("mine.cst"), u";1;S;1;0;1;three;;;;");

    DefinitionList back;
    reset_list(back, ListKind::Constant);
    ASSERT_TRUE(load_list(folder.path(), back, u"mine.cst", m.sink()));
    EXPECT_EQ(item_field(back, 0, 0), u"three");
    EXPECT_TRUE(m.texts.empty());
}

TEST_F(ListFolder, FailedBackupLeavesTheOldFileAndSaysSo) {
    DefinitionList list = one_item_list(ListKind::Constant, u"S", {u"one"});
    list.file_name = u"mine.cst";
    ASSERT_TRUE(save_list(folder.path(), list, m.sink()));
    // A folder that is not empty now has the backup's name, so no file can take its place and the
    // backup step fails.
    std::filesystem::create_directories(folder.file("Back_mine.cst") + "/blocked");
    set_item_field(list, 0, 0, u"two");
    list.modified = true;
    EXPECT_FALSE(save_list(folder.path(), list, m.sink()));
    // The flag must stay set, as the change exists only in memory.
    EXPECT_TRUE(list.modified);
    // The old text is intact because a failed backup ends the save before the list file is
    // written.
    EXPECT_EQ(read("mine.cst"), u";1;S;1;0;1;one;;;;");
    ASSERT_EQ(m.texts.size(), 1u);
    EXPECT_EQ(m.texts[0], u"mine.cst|Can't backup file");
}

TEST_F(ListFolder, NamesThatCouldLeaveTheFolderAreRefused) {
    // The names hold a step to the parent folder, a separator of either kind, a drive colon or a
    // control character.
    const std::u16string bad[] = {u"../up.cst", u"a/b.cst", u"a\\b.cst", u"c:x.cst", u"..", u"tab\t.cst"};
    for (const std::u16string& name : bad) {
        m.texts.clear();
        DefinitionList list = one_item_list(ListKind::Constant, u"keep", {u"kept"});
        EXPECT_FALSE(load_list(folder.path(), list, name, m.sink()));
        // The name has to be checked before the list is emptied, or a refused load would cost the
        // user the open list.
        EXPECT_EQ(item_field(list, 0, 0), u"kept");  // left as it was
        // save_list takes the name from the list itself, so the bad name is put there directly.
        list.file_name = name;
        EXPECT_FALSE(save_list(folder.path(), list, m.sink()));
        // One message from loading and one from saving.
        ASSERT_EQ(m.texts.size(), 2u);
        EXPECT_EQ(m.texts[0], u"Info|" + std::u16string(kBadFileNameText));
    }
    // An untitled list is neither read nor written, and nobody is told.
    m.texts.clear();
    // one_item_list sets no file name, which is what makes this list untitled for save_list.
    DefinitionList untitled = one_item_list(ListKind::Constant, u"keep", {u"kept"});
    EXPECT_FALSE(load_list(folder.path(), untitled, u"", m.sink()));
    EXPECT_FALSE(save_list(folder.path(), untitled, m.sink()));
    EXPECT_TRUE(m.texts.empty());
    // None of the refused calls may leave a file behind, not even an empty one.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    // The first bad name would have landed here, one level above the folder.
    EXPECT_FALSE(file_exists(folder.path() + "/../up.cst"));
}

TEST(ListApply, TableItemOpensOnlyAPlainFileName) {
    DefinitionList tables;
    reset_list(tables, ListKind::Table);
    new_sub_list(tables, nullptr);
    set_item_field(tables, new_item(tables, nullptr), 0, u"statistic.tbf");
    set_item_field(tables, new_item(tables, nullptr), 0, u"../../etc/x.tbf");
    Messages m;
    EXPECT_EQ(use_table_item(tables, 0, m.sink()), u"statistic.tbf");
    EXPECT_EQ(use_table_item(tables, 1, m.sink()), u"");
    // Slot 5 does not exist. A refused name and a missing item both give an empty text, so the
    // caller has one result to test for, and the three calls together give a single message.
    EXPECT_EQ(use_table_item(tables, 5, m.sink()), u"");
    EXPECT_EQ(m.texts.size(), 1u);
}

}  // namespace
}  // namespace zx
