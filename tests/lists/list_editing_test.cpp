// Editing a list as the list window does: picking, adding on an empty
// list, and storing inputs with the field limits and the cut message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lists/list_editing.h"
#include "lists/list_print.h"

namespace zx {
namespace {

// Runs the list editing calls on lists held in memory, with no file involved. A test takes an
// empty list from fresh, adds sub lists and items, and then stores inputs. The store calls take no
// item number and act on the current item, so the order of adding and choosing decides which item
// changes. Messages arrive through sink as "caption|text" and pile up in messages, which a test
// clears before a step whose messages it counts.
struct Editing : ::testing::Test {
    std::vector<std::u16string> messages;
    // The returned function keeps a pointer to this fixture, so it must not be used after the test
    // has ended.
    ListMessageSink sink() {
        return [this](const std::u16string& caption, const std::u16string& text) {
            messages.push_back(caption + u"|" + text);
        };
    }
    DefinitionList fresh(ListKind kind) {
        DefinitionList list;
        reset_list(list, kind);
        return list;
    }
};

TEST_F(Editing, AnEmptyListOffersNothingToPickOrStore) {
    DefinitionList list = fresh(ListKind::Constant);
    EXPECT_EQ(current_item_number(list), -1);
    EXPECT_FALSE(choose_sub_list(list, 0));
    EXPECT_FALSE(choose_item(list, 0));
    EXPECT_FALSE(store_item_input(list, 0, u"x", sink()));
    EXPECT_FALSE(store_sub_list_name(list, u"x", sink()));
    EXPECT_FALSE(store_constant_result(list, u"3"));
    // A refused call is not a change, so the list must not ask to be saved.
    EXPECT_FALSE(list.modified);

    // "Add Item" with no sub list makes one first.
    ASSERT_TRUE(add_list_item(list, sink()));
    EXPECT_EQ(list.sub_lists.size(), 1u);
    EXPECT_EQ(list.sub_lists[0].item_count, 1);
    EXPECT_EQ(current_item_number(list), 0);
    EXPECT_TRUE(list.modified);
    EXPECT_TRUE(messages.empty());
}

TEST_F(Editing, AddingAListAlwaysAddsItsFirstItem) {
    DefinitionList list = fresh(ListKind::Function);
    // Slots are numbered across the whole list: this call makes slot 0, the next one slot 1 in the
    // same sub list, and the second sub list starts with slot 2. That is why the current item
    // number ends at 2.
    add_sub_list(list, sink());
    add_list_item(list, sink());
    add_sub_list(list, sink());
    ASSERT_EQ(list.sub_lists.size(), 2u);
    EXPECT_EQ(list.sub_lists[0].item_count, 2);
    EXPECT_EQ(list.sub_lists[1].item_count, 1);
    EXPECT_EQ(list.current_sub_list, 1);
    EXPECT_EQ(current_item_number(list), 2);

    ASSERT_TRUE(choose_sub_list(list, 0));
    // Level 0 means that a sub list was chosen last, level 1 an item.
    EXPECT_EQ(list.level, 0);
    EXPECT_EQ(current_item_number(list), 1);  // its remembered position
    ASSERT_TRUE(choose_item(list, 0));
    EXPECT_EQ(list.level, 1);
    EXPECT_EQ(current_item_number(list), 0);
    // Sub list 0 has the positions 0 and 1 only. A refused choice must leave the earlier one in
    // place.
    EXPECT_FALSE(choose_item(list, 2));
    EXPECT_EQ(current_item_number(list), 0);
}

TEST_F(Editing, InputsLongerThanTheLimitAreCutWithTheMessage) {
    struct Case {
        ListKind kind;
        int field;
        int limit;
    };
    const Case cases[] = {
        {ListKind::Constant, 0, 39}, {ListKind::Constant, 2, 9},   {ListKind::Constant, 3, 14},
        {ListKind::Function, 0, 49}, {ListKind::Function, 1, 249}, {ListKind::Function, 2, 9},
        {ListKind::Table, 0, 39},    {ListKind::Table, 1, 49},     {ListKind::Integration, 0, 19},
        {ListKind::Integration, 1, 199}, {ListKind::Integration, 2, 249},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + " field " + std::to_string(c.field));
        // A new list for each case makes slot 0 the current item, so the field read back is the
        // one just stored.
        DefinitionList list = fresh(c.kind);
        add_sub_list(list, sink());
        messages.clear();
        const std::u16string exact(static_cast<std::size_t>(c.limit), u'x');
        ASSERT_TRUE(store_item_input(list, c.field, exact, sink()));
        EXPECT_EQ(item_field(list, c.field, 0), exact);  // exactly the limit: whole, silently
        EXPECT_TRUE(messages.empty());
        // Two characters too many are dropped: with a limit of 39, an input of 41 is stored as its
        // first 39. A cut input still counts as stored, so the call returns true and the message
        // is the only sign of the loss.
        ASSERT_TRUE(store_item_input(list, c.field, exact + u"yz", sink()));
        EXPECT_EQ(item_field(list, c.field, 0), exact);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], u"Info|Input is too long. It was cut of!");
    }
}

TEST_F(Editing, FunctionVariablesAndFieldsThatCannotBeEdited) {
    DefinitionList list = fresh(ListKind::Function);
    add_sub_list(list, sink());
    // A 60-character variables input keeps 59 characters.
    const std::u16string sixty = u"mass,speed," + std::u16string(49, u'w');
    store_item_input(list, 3, sixty, sink());
    EXPECT_EQ(item_field(list, 3, 0), sixty.substr(0, 59));
    EXPECT_EQ(messages.size(), 1u);
    // "mass,speed," has 11 characters and 49 follow, 60 in all. The cut takes one w from the last
    // name, so there are still three names.
    EXPECT_EQ(function_variable_count(list, 0), 3);

    DefinitionList tables = fresh(ListKind::Table);
    add_sub_list(tables, sink());
    // A table item takes input in fields 0 and 1 and an integration item in fields 0 to 2. Higher
    // field numbers are refused, not stored elsewhere.
    EXPECT_FALSE(store_item_input(tables, 2, u"x", sink()));
    EXPECT_FALSE(store_item_input(tables, 3, u"x", sink()));
    DefinitionList ints = fresh(ListKind::Integration);
    add_sub_list(ints, sink());
    EXPECT_FALSE(store_item_input(ints, 3, u"x", sink()));
}

TEST_F(Editing, ConstantValueAndSubListName) {
    DefinitionList list = fresh(ListKind::Constant);
    add_sub_list(list, sink());
    // Adding the sub list has already set the flag. Clearing it shows that storing the value sets
    // it again.
    list.modified = false;
    ASSERT_TRUE(store_constant_result(list, u"299792458"));
    EXPECT_EQ(constant_value(list, 0), u":D299792458");
    EXPECT_TRUE(list.modified);
    // This call has no message sink, so the cut is silent. The 34 characters include the ":D" in
    // front, which leaves room for 32 of the 40 digits.
    store_constant_result(list, std::u16string(40, u'9'));
    EXPECT_EQ(constant_value(list, 0).size(), 34u);  // cut to fit the field

    messages.clear();
    store_sub_list_name(list, std::u16string(49, u'n'), sink());
    EXPECT_TRUE(messages.empty());
    // One character over the limit of 49, right after the longest name that passes without a
    // message.
    store_sub_list_name(list, std::u16string(50, u'n'), sink());
    EXPECT_EQ(list.sub_lists[0].name.size(), 49u);
    EXPECT_EQ(messages.size(), 1u);
}

TEST(ListLabels, TitlesAndCodeFields) {
    EXPECT_EQ(list_title(ListKind::Constant), u"constant list");
    EXPECT_EQ(field_label(ListKind::Constant, 1), u"constant data");
    EXPECT_EQ(field_label(ListKind::Function, 3), u"name of variable E0..E9");
    EXPECT_EQ(field_label(ListKind::Table, 0), u"name of table file");
    // A field number that the kind does not have gives an empty label.
    EXPECT_EQ(field_label(ListKind::Table, 7), u"");
    EXPECT_TRUE(is_code_field(ListKind::Constant, 1));
    EXPECT_FALSE(is_code_field(ListKind::Constant, 3));
    EXPECT_TRUE(is_code_field(ListKind::Integration, 2));
    EXPECT_FALSE(is_code_field(ListKind::Table, 1));
}

TEST_F(Editing, StatusLinesForTheScriptDriver) {
    DefinitionList list = fresh(ListKind::Function);
    list.file_name = u"my functions.ftn";
    EXPECT_EQ(list_status_line(list), "list 1: subs=0 slots=0 file=my functions.ftn modified=0");
    add_sub_list(list, sink());
    add_list_item(list, sink());
    // The item added last is current, so the names go to slot 1 and slot 0 keeps its default name.
    store_item_input(list, 3, u"\u03b1,\u03b2", sink());
    EXPECT_EQ(list_status_line(list), "list 1: subs=1 slots=2 file=my functions.ftn modified=1");
    // The numbers are kind, slot and field, so "1 1 3" is field 3 of slot 1 in a function list.
    // The text is written as UTF-8, two bytes for each Greek letter.
    EXPECT_EQ(item_status_line(list, 1, 3), "item 1 1 3: \xce\xb1,\xce\xb2");
    EXPECT_EQ(item_status_line(list, 0, 0), "item 1 0 0: new func");
    // Slot 9 does not exist. The line keeps its form and ends with an empty text, so a reader of
    // the output still gets one line per request.
    EXPECT_EQ(item_status_line(list, 9, 0), "item 1 9 0: ");
}

}  // namespace
}  // namespace zx
