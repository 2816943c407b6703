// What the list window does to a list, without the window: picking a sub
// list or item, adding them, and storing an input into a field with the
// editor's limits and messages.
//
// Key ideas:
//  - Every operation works on the list's current sub list and current
//    position and never assumes one exists: on an empty list picking and
//    storing do nothing, and adding an item first creates a sub list.
//  - An input longer than its field's limit is cut with "Input is too long.
//    It was cut of!" (caption "Info"); an input of exactly the limit is
//    stored whole and silently. The sub-list name has the limit 49.
//  - Every store and every addition marks the list modified.
#pragma once

#include <string>
#include <string_view>

#include "lists/definition_list.h"

namespace zx {

// Characters the editor takes for a field (a constant's value: the result
// text after ":D"); 0 for a field that cannot be edited.
int item_input_limit(ListKind kind, int field);
// True for the fields that hold code text (entered in the code input).
bool is_code_field(ListKind kind, int field);
// The title a field shows while it is edited, and the list's title.
std::u16string_view field_label(ListKind kind, int field);
std::u16string_view list_title(ListKind kind);

// The item number at the current position, or -1 when there is none.
int current_item_number(const DefinitionList& list);

// Makes sub list `index` current at its remembered position (level 0), or
// position `position` of the current sub list current (level 1, field 0).
// False, changing nothing, when there is no such sub list or position.
bool choose_sub_list(DefinitionList& list, int index);
bool choose_item(DefinitionList& list, int position);

// "Add List": a new sub list with a first item. "Add Item": a new item in
// the current sub list, made first when the list has none. The capacity
// messages come from new_sub_list / new_item. True when added.
bool add_sub_list(DefinitionList& list, const ListMessageSink& message);
bool add_list_item(DefinitionList& list, const ListMessageSink& message);

// Stores input into field `field` of the current item, cut to the field's
// limit (with the message when something is cut). False when there is no
// current item or the field cannot be edited.
bool store_item_input(DefinitionList& list, int field, std::u16string_view input, const ListMessageSink& message);
// A constant's value: ":D" and the result text the equals key showed, cut
// to fit the field.
bool store_constant_result(DefinitionList& list, std::u16string_view result_text);
bool store_sub_list_name(DefinitionList& list, std::u16string_view input, const ListMessageSink& message);

}  // namespace zx
