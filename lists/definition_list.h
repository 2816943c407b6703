// The in-memory definition lists: constants, functions, tables and
// integrations, with the read accessors the expression pipeline and the
// formula display use.
//
// Key ideas:
//  - An item number is the stable identity of an item: code text refers to a
//    constant as ":C<n>" and to a function as ":F<n>". Items and sub lists are
//    never deleted, so a number keeps its meaning while the list is loaded.
//  - Every text field has a fixed width (in wide characters, terminator
//    included). Every store cuts the text to width − 1, so nothing that a
//    file or the editor hands us can outgrow a slot.
//  - Accessors never fail: an item number the list does not hold, or an item
//    of the wrong kind, reads as the empty text.
//  - The lists do not talk to the screen. Refusals ("This list is full ...")
//    are handed to a message sink that the caller supplies.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace zx {

enum class ListKind : int { Constant = 0, Function = 1, Table = 2, Integration = 3 };

constexpr int kMaxSubLists = 49;      // 50 slots, only 49 ever used
constexpr int kMaxSubListItems = 99;  // item numbers per sub list
constexpr int kMaxItemSlots = 1000;   // item records per list
constexpr int kSubListNameWidth = 50;
constexpr int kSubListNameLimit = kSubListNameWidth - 1;  // characters a name keeps
constexpr int kListFileNameWidth = 50;
constexpr int kMaxFunctionVariables = 10;  // E0..E9

struct SubList {
    std::u16string name;
    int item_count = 0;
    int current_position = 0;
    std::array<int, kMaxSubListItems> item_numbers{};
};

// Field numbers are the editor's numbers; they do not follow storage order.
struct ConstantItem {
    std::u16string name;        // field 0, width 40
    std::u16string value;       // field 1, width 35: ":D" and the result text
    std::u16string short_name;  // field 2, width 10
    std::u16string unit;        // field 3, width 15
};

struct FunctionItem {
    std::u16string name;        // field 0, width 50
    std::u16string expression;  // field 1, width 352: code text of E0..E9
    std::u16string short_name;  // field 2, width 10
    std::u16string variables;   // field 3, width 100: names separated by ","
};

struct TableItem {
    std::u16string name;         // field 0, width 40: the table file name
    std::u16string explanation;  // field 1, width 60
};

struct IntegrationItem {
    std::u16string number;       // field 0, width 20
    std::u16string expression;   // field 1, width 200
    std::u16string integration;  // field 2, width 250
};

using ListItem = std::variant<ConstantItem, FunctionItem, TableItem, IntegrationItem>;

struct DefinitionList {
    std::vector<SubList> sub_lists;  // sub-list count = size(), at most 49
    int current_sub_list = 0;
    int current_item = 0;
    std::vector<ListItem> items;     // item-slot count = size(), at most 1000
    bool edit_flag = false;
    ListKind kind = ListKind::Constant;
    int level = 0;
    int field = 0;
    std::u16string file_name;
    bool modified = false;
};

// Receives a refusal message: caption, text.
using ListMessageSink = std::function<void(const std::u16string&, const std::u16string&)>;

// Width of field 0..3 of an item of `kind`, terminator included; 0 for a
// field that cannot hold text.
int item_field_width(ListKind kind, int field);

// A fresh record of the kind with its default name ("new const" ...).
ListItem new_item_record(ListKind kind);

void reset_list(DefinitionList& list, ListKind kind);
void clear_list(DefinitionList& list);
// Appends a sub list named "new list" and makes it current; refused with a
// message when the list already holds 49. Returns 1 when added, 0 when not.
int new_sub_list(DefinitionList& list, const ListMessageSink& message);
// Creates an item of the list's kind in the next slot and appends it to the
// current sub list; refused when the sub list holds 99 or all slots are used.
// Returns the new item number, or -1.
int new_item(DefinitionList& list, const ListMessageSink& message);

// Field 0..3 of item n; empty for a missing item or field.
std::u16string item_field(const DefinitionList& list, int field, int item);
// Stores a field, cut to its width; a function keeps at most ten variable
// names. Returns false for a missing item or a
// field that cannot be stored.
bool set_item_field(DefinitionList& list, int item, int field, const std::u16string& text);
int item_number_at(const SubList& sub_list, int position);
int sub_list_size(const SubList& sub_list);

// Read access by item number, as the pipeline and the display use it.
std::u16string constant_value(const DefinitionList& constants, int item);
std::u16string constant_display_name(const DefinitionList& constants, int item);
std::u16string function_expression(const DefinitionList& functions, int item);
std::u16string function_variables(const DefinitionList& functions, int item);
std::u16string function_display_name(const DefinitionList& functions, int item);
int function_variable_count(const DefinitionList& functions, int item);
std::u16string table_file_name(const DefinitionList& tables, int item);

// The code text that applying item n inserts (constant ":C<n>"; function
// ":F<n>" with its bracket and separators). For a function with variables
// the prototype goes to `hint`. Tables and integrations give no code.
std::u16string use_item_code(const DefinitionList& list, int item, std::u16string& hint);

}  // namespace zx
