/*
 * Applies list-window actions to a DefinitionList. Two tables indexed by kind and field supply
 * limits and labels, and the editing functions find their target through the list's current sub
 * list and current position. Choosing a sub list or item sets that state, and the store functions
 * then write there. Text passes through one cutting step, except a constant's result, which goes
 * straight to set_item_field.
 */
#include "lists/list_editing.h"

namespace zx {

namespace {

constexpr std::u16string_view kTooLongCaption = u"Info";
constexpr std::u16string_view kTooLongText = u"Input is too long. It was cut of!";

// By kind and field number: name, field 1, field 2, field 3.
constexpr int kInputLimits[4][4] = {
    {39, 32, 9, 14},    // constant: the value is ":D" + 32 characters
    {49, 249, 9, 59},   // function
    {39, 49, 0, 0},     // table
    {19, 199, 249, 0},  // integration
};

constexpr std::u16string_view kLabels[4][4] = {
    {u"name of constant", u"constant data", u"short name or symbol", u"unit"},
    {u"name of function", u"function of E0..E9", u"short name or symbol", u"name of variable E0..E9"},
    {u"name of table file", u"table explain", u"", u""},
    {u"nr", u"expression", u"integration", u"no use"},
};

// Guards both table lookups. The kind is checked as a number too, since an enum can hold a value
// outside its enumerators.
bool valid(ListKind kind, int field) {
    const int k = static_cast<int>(kind);
    return k >= 0 && k < 4 && field >= 0 && field < 4;
}

// The pointer refers into the sub_lists vector, so it must not be kept across an addition that can
// reallocate it.
SubList* current_sub(DefinitionList& list) {
    const int s = list.current_sub_list;
    if (s < 0 || s >= static_cast<int>(list.sub_lists.size())) return nullptr;
    return &list.sub_lists[static_cast<std::size_t>(s)];
}

// Lengths count UTF-16 units. With limit 9, nine units pass silently, while ten give the message
// and keep the first nine. Without a message sink the text is still cut.
std::u16string cut_with_message(std::u16string_view input, int limit, const ListMessageSink& message) {
    if (static_cast<int>(input.size()) <= limit) return std::u16string(input);
    if (message) message(std::u16string(kTooLongCaption), std::u16string(kTooLongText));
    return std::u16string(input.substr(0, static_cast<std::size_t>(limit)));
}

}  // namespace

int item_input_limit(ListKind kind, int field) {
    return valid(kind, field) ? kInputLimits[static_cast<int>(kind)][field] : 0;
}

bool is_code_field(ListKind kind, int field) {
    switch (kind) {
    case ListKind::Constant:
    case ListKind::Function: return field == 1;
    case ListKind::Integration: return field == 1 || field == 2;
    case ListKind::Table: return false;
    }
    return false;
}

std::u16string_view field_label(ListKind kind, int field) {
    return valid(kind, field) ? kLabels[static_cast<int>(kind)][field] : std::u16string_view();
}

std::u16string_view list_title(ListKind kind) {
    switch (kind) {
    case ListKind::Constant: return u"constant list";
    case ListKind::Function: return u"function list";
    case ListKind::Table: return u"table list";
    case ListKind::Integration: return u"integration list";
    }
    return {};
}

int current_item_number(const DefinitionList& list) {
    const int s = list.current_sub_list;
    if (s < 0 || s >= static_cast<int>(list.sub_lists.size())) return -1;
    // A position leads to an item number, which must also name an existing slot: if the entry is 7
    // and the list holds 5 items, the result is -1.
    const int n = item_number_at(list.sub_lists[static_cast<std::size_t>(s)], list.current_item);
    return n >= 0 && n < static_cast<int>(list.items.size()) ? n : -1;
}

bool choose_sub_list(DefinitionList& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.sub_lists.size())) return false;
    list.current_sub_list = index;
    // The remembered position is taken unchecked; current_item_number checks it when it is used.
    list.current_item = list.sub_lists[static_cast<std::size_t>(index)].current_position;
    list.level = 0;
    return true;
}

bool choose_item(DefinitionList& list, int position) {
    SubList* sub = current_sub(list);
    if (!sub || position < 0 || position >= sub->item_count) return false;
    list.current_item = position;
    // Remembered in the sub list as well, so that choose_sub_list can return to this position
    // later.
    sub->current_position = position;
    list.level = 1;
    list.field = 0;
    return true;
}

bool add_sub_list(DefinitionList& list, const ListMessageSink& message) {
    if (!new_sub_list(list, message)) return false;
    list.modified = true;
    list.current_item = 0;
    new_item(list, message);
    return true;
}

bool add_list_item(DefinitionList& list, const ListMessageSink& message) {
    // add_sub_list already creates the first item, so returning here avoids adding a second one.
    if (!current_sub(list)) return add_sub_list(list, message);
    if (new_item(list, message) < 0) return false;
    list.modified = true;
    return true;
}

bool store_item_input(DefinitionList& list, int field, std::u16string_view input, const ListMessageSink& message) {
    const int item = current_item_number(list);
    const int limit = item_input_limit(list.kind, field);
    // Tested before cutting, so a refused field gives no "too long" message.
    if (item < 0 || limit == 0) return false;
    if (!set_item_field(list, item, field, cut_with_message(input, limit, message))) return false;
    list.modified = true;
    return true;
}

bool store_constant_result(DefinitionList& list, std::u16string_view result_text) {
    const int item = current_item_number(list);
    if (item < 0 || list.kind != ListKind::Constant) return false;
    // Field 1 is the constant's value; a result "2.5" is passed on as ":D2.5".
    if (!set_item_field(list, item, 1, u":D" + std::u16string(result_text))) return false;
    list.modified = true;
    return true;
}

bool store_sub_list_name(DefinitionList& list, std::u16string_view input, const ListMessageSink& message) {
    SubList* sub = current_sub(list);
    if (!sub) return false;
    // Needs only a sub list, not an item, so an empty sub list can be renamed.
    sub->name = cut_with_message(input, kSubListNameLimit, message);
    list.modified = true;
    return true;
}

}  // namespace zx
