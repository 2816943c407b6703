/*
 * Exercises the lists that hold user constants, functions, tables and integrals. Each test resets
 * a list to a kind, adds a sub list and then items, because a new item goes into the current sub
 * list. Items are numbered across the whole list, and the accessors and the code for inserting an
 * item use that number. Refusals show as return values, and full lists also send a message to the
 * sink, which may be null.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lists/definition_list.h"

namespace zx {
namespace {

// Collects messages as "caption|text". The sink captures `this`, so the object has to outlive
// every sink it hands out.
struct Messages {
    std::vector<std::u16string> texts;
    ListMessageSink sink() {
        return [this](const std::u16string& caption, const std::u16string& text) {
            texts.push_back(caption + u"|" + text);
        };
    }
};

TEST(DefinitionList, NewItemsTakeDefaultNamesAndNextSlot) {
    Messages m;
    DefinitionList list;
    reset_list(list, ListKind::Function);
    ASSERT_EQ(new_sub_list(list, m.sink()), 1);
    EXPECT_EQ(list.sub_lists[0].name, u"new list");
    EXPECT_EQ(new_item(list, m.sink()), 0);
    EXPECT_EQ(new_item(list, m.sink()), 1);
    // item_field takes the field before the item number, the reverse of set_item_field: this reads
    // field 0, the name, of item 1.
    EXPECT_EQ(item_field(list, 0, 1), u"new func");
    EXPECT_EQ(sub_list_size(list.sub_lists[0]), 2);
    EXPECT_EQ(item_number_at(list.sub_lists[0], 1), 1);
    // Position 2 is one past the last of two items, and -1 marks it as empty.
    EXPECT_EQ(item_number_at(list.sub_lists[0], 2), -1);
    EXPECT_EQ(list.current_item, 1);
    EXPECT_TRUE(m.texts.empty());

    const std::u16string names[] = {u"new const", u"new func", u"new table", u"new int"};
    for (int k = 0; k < 4; ++k) {
        DefinitionList l;
        // The cast ties the order of the names above to the numeric order of ListKind.
        reset_list(l, static_cast<ListKind>(k));
        new_sub_list(l, m.sink());
        new_item(l, m.sink());
        EXPECT_EQ(item_field(l, 0, 0), names[k]) << k;
    }
}

TEST(DefinitionList, CapacitiesRefuseWithMessages) {
    Messages m;
    DefinitionList list;
    reset_list(list, ListKind::Table);
    for (int i = 0; i < kMaxSubLists; ++i) ASSERT_EQ(new_sub_list(list, m.sink()), 1);
    EXPECT_EQ(new_sub_list(list, m.sink()), 0);
    EXPECT_EQ(list.sub_lists.size(), 49u);
    ASSERT_EQ(m.texts.size(), 1u);
    EXPECT_EQ(m.texts[0], u"Info|This list is full. Please create a new list file.");

    // The sub list created last is the current one, so these items fill that one and leave the
    // earlier ones empty.
    for (int i = 0; i < kMaxSubListItems; ++i) ASSERT_GE(new_item(list, m.sink()), 0);
    EXPECT_EQ(new_item(list, m.sink()), -1);
    EXPECT_EQ(m.texts.back(), u"Info|sub list is full. Please create a new sub list.");

    // 1000 item slots across sub lists, then nothing more.
    int made = kMaxSubListItems;
    // The last sub list is already full, so filling starts at the first and stops before the last.
    // `made` starts with the items created above, since the slot limit applies to the whole list.
    for (int s = 0; s < kMaxSubLists - 1 && made < kMaxItemSlots; ++s) {
        list.current_sub_list = s;
        while (made < kMaxItemSlots && list.sub_lists[static_cast<size_t>(s)].item_count < kMaxSubListItems) {
            ASSERT_GE(new_item(list, m.sink()), 0);
            ++made;
        }
    }
    list.current_sub_list = kMaxSubLists - 1;
    EXPECT_EQ(list.items.size(), 1000u);
    EXPECT_EQ(new_item(list, m.sink()), -1);
}

TEST(DefinitionList, FieldsAreCutToTheirWidth) {
    DefinitionList list;
    reset_list(list, ListKind::Constant);
    new_sub_list(list, nullptr);
    new_item(list, nullptr);
    // The text has 62 characters, the prefix included, and is cut to 34; the call still succeeds.
    ASSERT_TRUE(set_item_field(list, 0, 1, u":D" + std::u16string(60, u'7')));
    EXPECT_EQ(constant_value(list, 0).size(), 34u);
    ASSERT_TRUE(set_item_field(list, 0, 0, std::u16string(100, u'n')));
    EXPECT_EQ(item_field(list, 0, 0).size(), 39u);
    // Item 5 does not exist, so the write must be refused rather than create it.
    EXPECT_FALSE(set_item_field(list, 5, 0, u"x"));

    DefinitionList tables;
    reset_list(tables, ListKind::Table);
    new_sub_list(tables, nullptr);
    new_item(tables, nullptr);
    // A table item has no field 2: writing it fails and reading it gives an empty text.
    EXPECT_FALSE(set_item_field(tables, 0, 2, u"x"));
    EXPECT_EQ(item_field(tables, 2, 0), u"");
    EXPECT_EQ(table_file_name(tables, 0), u"new table");
}

// For constants field 1 is the value and field 2 the short name; for functions field 1 is the
// expression, 2 the short name and 3 the variables. A display name falls back to field 0 when the
// short name is empty.
TEST(DefinitionList, ReadAccessorsByItemNumber) {
    DefinitionList c;
    reset_list(c, ListKind::Constant);
    new_sub_list(c, nullptr);
    new_item(c, nullptr);
    new_item(c, nullptr);
    set_item_field(c, 0, 0, u"speed of light");
    set_item_field(c, 0, 1, u":D299792458");
    set_item_field(c, 0, 2, u"c");
    set_item_field(c, 1, 0, u"answer");
    EXPECT_EQ(constant_value(c, 0), u":D299792458");
    EXPECT_EQ(constant_display_name(c, 0), u"c");
    EXPECT_EQ(constant_display_name(c, 1), u"answer");  // empty short name
    // Numbers the list does not hold, and the wrong kind, read as empty.
    EXPECT_EQ(constant_value(c, 2), u"");
    EXPECT_EQ(constant_value(c, -1), u"");
    EXPECT_EQ(function_expression(c, 0), u"");

    DefinitionList f;
    reset_list(f, ListKind::Function);
    new_sub_list(f, nullptr);
    new_item(f, nullptr);
    new_item(f, nullptr);
    set_item_field(f, 0, 1, u":E0:O1:E1");
    set_item_field(f, 0, 3, u"a,b");
    set_item_field(f, 0, 2, u"sum2");
    EXPECT_EQ(function_expression(f, 0), u":E0:O1:E1");
    EXPECT_EQ(function_variables(f, 0), u"a,b");
    EXPECT_EQ(function_variable_count(f, 0), 2);
    // An empty variable text must count as zero variables, not as one empty name.
    EXPECT_EQ(function_variable_count(f, 1), 0);
    EXPECT_EQ(function_display_name(f, 0), u"sum2");
    EXPECT_EQ(function_display_name(f, 1), u"new func");
}

TEST(DefinitionList, UseModeCode) {
    DefinitionList f;
    reset_list(f, ListKind::Function);
    new_sub_list(f, nullptr);
    for (int i = 0; i < 4; ++i) new_item(f, nullptr);
    set_item_field(f, 3, 3, u"a,b");
    set_item_field(f, 3, 2, u"g");
    std::u16string hint;
    // Two variables give an opening bracket, one separator and a closing bracket, ready for the
    // arguments to be typed in between.
    EXPECT_EQ(use_item_code(f, 3, hint), u":F3:O36:O41:O37");
    EXPECT_EQ(hint, u"g:S(a,b:S)");
    // Cleared so that the next check shows that a function without variables adds neither brackets
    // nor a hint.
    hint.clear();
    EXPECT_EQ(use_item_code(f, 0, hint), u":F0");
    EXPECT_EQ(hint, u"");

    DefinitionList c;
    reset_list(c, ListKind::Constant);
    new_sub_list(c, nullptr);
    for (int i = 0; i < 13; ++i) new_item(c, nullptr);
    EXPECT_EQ(use_item_code(c, 12, hint), u":C12");
    // Thirteen items are numbered 0 to 12, so 13 is the first number not held and gives no code.
    EXPECT_EQ(use_item_code(c, 13, hint), u"");
}

}  // namespace
}  // namespace zx
