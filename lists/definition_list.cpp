/*
 * Builds, edits and reads the definition lists, and turns a chosen item into code text for an
 * expression. Records of a list sit in one vector, and an item's number is its index there; sub
 * lists hold only such numbers, so going from a row to its text takes item_number_at first and
 * then an accessor. Writing goes through set_item_field, which finds the string by the record's
 * actual type and cuts it to that type's width. The accessors share one bounds-checked lookup, so
 * a bad number ends as empty text. A sub list must be current before new_item can succeed.
 */
#include "lists/definition_list.h"

#include <string>

#include "platform/text.h"

namespace zx {

namespace {

// Field widths by kind and field number, terminator included.
constexpr int kFieldWidths[4][4] = {
    {40, 35, 10, 15},   // constant: name, value, short name, unit
    {50, 352, 10, 100}, // function: name, expression, short name, variables
    {40, 60, 0, 0},     // table: name, explanation
    {20, 200, 250, 0},  // integration: number, expression, integration ("no use" is never stored)
};

// The width counts the terminator, so width 40 keeps 39 characters. A width of 0 gives empty text;
// without that test, width - 1 would become a huge size_t and nothing would be cut.
std::u16string cut(const std::u16string& text, int width) {
    if (width <= 0) return {};
    const size_t limit = static_cast<size_t>(width - 1);
    return text.size() > limit ? text.substr(0, limit) : text;
}

}  // namespace

// The kind decides which variant alternative is returned, and that alternative later steers field
// access. A value outside the enum yields a constant.
ListItem new_item_record(ListKind kind) {
    switch (kind) {
    case ListKind::Function: {
        FunctionItem f;
        f.name = u"new func";
        return f;
    }
    case ListKind::Table: {
        TableItem t;
        t.name = u"new table";
        return t;
    }
    case ListKind::Integration: {
        IntegrationItem i;
        i.number = u"new int";
        return i;
    }
    case ListKind::Constant:
    default: {
        ConstantItem c;
        c.name = u"new const";
        return c;
    }
    }
}

namespace {

// The field's string inside the record, or nullptr when the record has none.
// Written once for both constness: Item is ListItem or const ListItem.
template <typename Item>
auto field_ref(Item& item, int field) -> decltype(&std::get<ConstantItem>(item).name) {
    if (auto* c = std::get_if<ConstantItem>(&item)) {
        switch (field) {
        case 0: return &c->name;
        case 1: return &c->value;
        case 2: return &c->short_name;
        case 3: return &c->unit;
        }
    } else if (auto* f = std::get_if<FunctionItem>(&item)) {
        switch (field) {
        case 0: return &f->name;
        case 1: return &f->expression;
        case 2: return &f->short_name;
        case 3: return &f->variables;
        }
    } else if (auto* t = std::get_if<TableItem>(&item)) {
        switch (field) {
        case 0: return &t->name;
        case 1: return &t->explanation;
        }
    } else if (auto* i = std::get_if<IntegrationItem>(&item)) {
        switch (field) {
        case 0: return &i->number;
        case 1: return &i->expression;
        case 2: return &i->integration;
        }
    }
    // Reached for a field number the record's type lacks, such as field 2 of a table.
    return nullptr;
}

// The negative test comes first because a negative int cast to size_t would turn into a very large
// number.
const ListItem* find_item(const DefinitionList& list, int item) {
    if (item < 0 || static_cast<size_t>(item) >= list.items.size()) return nullptr;
    return &list.items[static_cast<size_t>(item)];
}

// Gives nullptr both for a number out of range and for a record of another type, so callers need a
// single test.
template <typename T>
const T* find_as(const DefinitionList& list, int item) {
    const ListItem* it = find_item(list, item);
    return it ? std::get_if<T>(it) : nullptr;
}

std::u16string display_name(const std::u16string& short_name, const std::u16string& name) {
    return short_name.empty() ? name : short_name;
}

// The expansion of a call has room for E0..E9 only: names beyond the tenth
// are dropped together with the "," before them.
void limit_variable_names(std::u16string& variables) {
    // Ten names need nine commas, so the tenth comma is where the surplus starts. With
    // "a,b,c,d,e,f,g,h,i,j,k" the text is cut at the comma after j.
    int commas = 0;
    for (std::size_t i = 0; i < variables.size(); ++i)
        if (variables[i] == u',' && ++commas == kMaxFunctionVariables) {
            variables.resize(i);
            return;
        }
}

}  // namespace

// The bounds 3 and 3 match the 4 by 4 width table and must change along with it.
int item_field_width(ListKind kind, int field) {
    const int k = static_cast<int>(kind);
    if (k < 0 || k > 3 || field < 0 || field > 3) return 0;
    return kFieldWidths[k][field];
}

// The file name, edit flag and modified flag keep their values.
void reset_list(DefinitionList& list, ListKind kind) {
    list.sub_lists.clear();
    list.items.clear();
    list.current_sub_list = 0;
    list.current_item = 0;
    list.level = 0;
    list.field = 0;
    list.kind = kind;
}

// Unlike reset_list, this keeps the kind and the current positions. new_item then returns -1 until
// a sub list is added, because its range check finds none.
void clear_list(DefinitionList& list) {
    list.sub_lists.clear();
    list.items.clear();
}

int new_sub_list(DefinitionList& list, const ListMessageSink& message) {
    if (list.sub_lists.size() >= static_cast<size_t>(kMaxSubLists)) {
        if (message) message(u"Info", u"This list is full. Please create a new list file.");
        return 0;
    }
    SubList s;
    s.name = u"new list";
    list.sub_lists.push_back(s);
    list.current_sub_list = static_cast<int>(list.sub_lists.size()) - 1;
    return 1;
}

// Each refusal returns before anything is stored, so a failed call leaves the list unchanged.
int new_item(DefinitionList& list, const ListMessageSink& message) {
    const int cur = list.current_sub_list;
    if (cur < 0 || static_cast<size_t>(cur) >= list.sub_lists.size()) return -1;
    SubList& sub = list.sub_lists[static_cast<size_t>(cur)];
    if (sub.item_count >= kMaxSubListItems) {
        if (message) message(u"Info", u"sub list is full. Please create a new sub list.");
        return -1;
    }
    // All slots in use: nothing more can be created, and there is nothing
    // useful to tell the user beyond the refusal itself.
    if (list.items.size() >= static_cast<size_t>(kMaxItemSlots)) return -1;
    // Numbers run on across sub lists: if the first holds items 0 to 2, the first item of the
    // second gets number 3 at position 0.
    const int number = static_cast<int>(list.items.size());
    list.items.push_back(new_item_record(list.kind));
    sub.item_numbers[static_cast<size_t>(sub.item_count)] = number;
    sub.current_position = sub.item_count;
    // This is the position within the sub list, not the item number.
    list.current_item = sub.item_count;
    ++sub.item_count;
    return number;
}

// Takes the field before the item, the reverse of set_item_field. Both are int, so the compiler
// does not notice a swap.
std::u16string item_field(const DefinitionList& list, int field, int item) {
    const ListItem* it = find_item(list, item);
    if (!it) return {};
    const std::u16string* s = field_ref(*it, field);
    return s ? *s : std::u16string();
}

bool set_item_field(DefinitionList& list, int item, int field, const std::u16string& text) {
    if (item < 0 || static_cast<size_t>(item) >= list.items.size()) return false;
    ListItem& rec = list.items[static_cast<size_t>(item)];
    std::u16string* s = field_ref(rec, field);
    if (!s) return false;
    // The kind comes from the record, not from list.kind. This relies on the alternatives of
    // ListItem standing in the same order as the ListKind values; reordering either one would pick
    // the wrong widths.
    ListKind kind = static_cast<ListKind>(rec.index());
    *s = cut(text, item_field_width(kind, field));
    if (kind == ListKind::Function && field == 3) limit_variable_names(*s);
    return true;
}

// Maps a row of the sub list to an item number. Slots past item_count hold 0, which is also a real
// item number, so they must not be read.
int item_number_at(const SubList& sub_list, int position) {
    if (position < 0 || position >= sub_list.item_count || position >= kMaxSubListItems) return -1;
    return sub_list.item_numbers[static_cast<size_t>(position)];
}

int sub_list_size(const SubList& sub_list) { return sub_list.item_count; }

std::u16string constant_value(const DefinitionList& constants, int item) {
    const ConstantItem* c = find_as<ConstantItem>(constants, item);
    return c ? c->value : std::u16string();
}

std::u16string constant_display_name(const DefinitionList& constants, int item) {
    const ConstantItem* c = find_as<ConstantItem>(constants, item);
    return c ? display_name(c->short_name, c->name) : std::u16string();
}

std::u16string function_expression(const DefinitionList& functions, int item) {
    const FunctionItem* f = find_as<FunctionItem>(functions, item);
    return f ? f->expression : std::u16string();
}

std::u16string function_variables(const DefinitionList& functions, int item) {
    const FunctionItem* f = find_as<FunctionItem>(functions, item);
    return f ? f->variables : std::u16string();
}

std::u16string function_display_name(const DefinitionList& functions, int item) {
    const FunctionItem* f = find_as<FunctionItem>(functions, item);
    return f ? display_name(f->short_name, f->name) : std::u16string();
}

// Counts separators plus one, so "x,y" gives 2. Empty text needs its own case, or it would count
// as one variable.
int function_variable_count(const DefinitionList& functions, int item) {
    const std::u16string vars = function_variables(functions, item);
    if (vars.empty()) return 0;
    int n = 1;
    for (char16_t c : vars)
        if (c == u',') ++n;
    return n;
}

std::u16string table_file_name(const DefinitionList& tables, int item) {
    const TableItem* t = find_as<TableItem>(tables, item);
    return t ? t->name : std::u16string();
}

// For function 3 with variables "x,y" the code is ":F3:O36:O41:O37", one ":O41" fewer than there
// are variables. The hint is written only in that case; otherwise the caller's text stays as it
// was.
std::u16string use_item_code(const DefinitionList& list, int item, std::u16string& hint) {
    const ListItem* it = find_item(list, item);
    if (!it) return {};
    if (std::holds_alternative<ConstantItem>(*it)) return u":C" + decimal_text(item);
    if (std::holds_alternative<FunctionItem>(*it)) {
        std::u16string code = u":F" + decimal_text(item);
        const int n = function_variable_count(list, item);
        if (n >= 1) {
            code += u":O36";
            for (int i = 1; i < n; ++i) code += u":O41";
            code += u":O37";
            hint = function_display_name(list, item) + u":S(" + function_variables(list, item) + u":S)";
        }
        return code;
    }
    return {};
}

}  // namespace zx
