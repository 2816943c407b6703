#include "lists/list_file.h"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "platform/files.h"
#include "platform/text.h"

namespace zx {

namespace {

// Enough for a list filled to every capacity (1000 function records of
// about 520 characters each, 49 full sub lists), with room to spare; a
// longer file is read up to here.
constexpr std::size_t kMaxListFileChars = std::size_t{1} << 20;
// An old file is copied to the backup whole; anything larger than this was
// not written by us.
constexpr std::size_t kMaxBackupBytes = std::size_t{64} << 20;

// The fields in file order for each kind, as the editor's field numbers.
constexpr int kConstantFields[] = {0, 3, 1, 2};   // name, unit, value, short name
constexpr int kFunctionFields[] = {0, 3, 1, 2};   // name, variables, expression, short name
constexpr int kTableFields[] = {0, 1};            // name, explanation
constexpr int kIntegrationFields[] = {0, 1, 2};   // number, expression, integration

std::span<const int> file_fields(ListKind kind) {
    switch (kind) {
    case ListKind::Function: return kFunctionFields;
    case ListKind::Table: return kTableFields;
    case ListKind::Integration: return kIntegrationFields;
    case ListKind::Constant:
    default: return kConstantFields;
    }
}

// Walks the fields of a list file: the text between a ";" and the next one.
class FieldReader {
public:
    explicit FieldReader(std::u16string_view text) : text_(text), pos_(text.find(u';')) {}

    std::optional<std::u16string_view> next() {
        if (pos_ == std::u16string_view::npos) return std::nullopt;
        const std::size_t end = text_.find(u';', pos_ + 1);
        if (end == std::u16string_view::npos) {
            pos_ = end;
            return std::nullopt;
        }
        const std::u16string_view field = text_.substr(pos_ + 1, end - pos_ - 1);
        pos_ = end;
        return field;
    }

private:
    std::u16string_view text_;
    std::size_t pos_;
};

// A decimal number: leading blanks, a sign and digits; whatever follows is
// ignored and a field without digits reads 0. Clamped far beyond every
// capacity, so no count can overflow.
int field_number(std::u16string_view field) {
    std::size_t i = 0;
    while (i < field.size() && (field[i] == u' ' || field[i] == u'\t')) ++i;
    return parse_small_int(field.substr(i));
}

// A ";" inside a text would split its field in two and shift every field
// after it; it is written as "," so the file stays readable.
void append_field(std::u16string& out, std::u16string_view text) {
    out += u';';
    for (char16_t c : text) out += c == u';' ? u',' : c;
}

// Keeps the item numbers that name a slot of the list, in their order.
void drop_foreign_numbers(SubList& sub, int slots) {
    int kept = 0;
    for (int i = 0; i < sub.item_count; ++i) {
        const int n = sub.item_numbers[static_cast<std::size_t>(i)];
        if (n >= 0 && n < slots) sub.item_numbers[static_cast<std::size_t>(kept++)] = n;
    }
    for (int i = kept; i < kMaxSubListItems; ++i) sub.item_numbers[static_cast<std::size_t>(i)] = 0;
    sub.item_count = kept;
    if (sub.current_position < 0 || sub.current_position >= std::max(kept, 1)) sub.current_position = 0;
}

}  // namespace

std::u16string_view list_extension(ListKind kind) {
    switch (kind) {
    case ListKind::Function: return u"ftn";
    case ListKind::Table: return u"tbl";
    case ListKind::Integration: return u"int";
    case ListKind::Constant:
    default: return u"cst";
    }
}

bool check_file_name(std::u16string_view name, const ListMessageSink& message) {
    if (is_plain_file_name(name)) return true;
    if (message) message(std::u16string(kBadFileNameCaption), std::u16string(kBadFileNameText));
    return false;
}

std::u16string build_list_text(const DefinitionList& list) {
    std::u16string out;
    append_field(out, decimal_text(static_cast<int>(list.sub_lists.size())));
    for (const SubList& sub : list.sub_lists) {
        append_field(out, sub.name);
        const int k = std::clamp(sub.item_count, 0, kMaxSubListItems);
        append_field(out, decimal_text(k));
        for (int i = 0; i < k; ++i) append_field(out, decimal_text(sub.item_numbers[static_cast<std::size_t>(i)]));
    }
    append_field(out, decimal_text(static_cast<int>(list.items.size())));
    const std::span<const int> fields = file_fields(list.kind);
    for (std::size_t slot = 0; slot < list.items.size(); ++slot)
        for (int f : fields) append_field(out, item_field(list, f, static_cast<int>(slot)));
    out += u';';
    return out;
}

void parse_list_text(DefinitionList& list, std::u16string_view text, const ListMessageSink& message) {
    clear_list(list);
    list.current_sub_list = 0;
    list.current_item = 0;
    FieldReader reader(text);

    const auto count = reader.next();
    if (!count) return;
    const int sub_count = std::max(field_number(*count), 0);
    bool refused = false;
    bool ended = false;
    for (int s = 0; s < sub_count && !ended; ++s) {
        const auto name = reader.next();
        const auto k_field = name ? reader.next() : std::nullopt;
        if (!k_field) {
            ended = true;
            break;
        }
        SubList* sub = nullptr;
        if (list.sub_lists.size() < static_cast<std::size_t>(kMaxSubLists)) {
            new_sub_list(list, nullptr);
            sub = &list.sub_lists.back();
            sub->name = std::u16string(name->substr(0, kSubListNameLimit));
        } else if (!refused) {
            // The rest of the sub lists are read over; one message says so.
            new_sub_list(list, message);
            refused = true;
        }
        const int k = std::max(field_number(*k_field), 0);
        for (int j = 0; j < k; ++j) {
            const auto number = reader.next();
            if (!number) {
                ended = true;
                break;
            }
            if (sub && j < kMaxSubListItems) sub->item_numbers[static_cast<std::size_t>(sub->item_count++)] = field_number(*number);
        }
    }

    const auto slots_field = ended ? std::nullopt : reader.next();
    const int slots = slots_field ? std::clamp(field_number(*slots_field), 0, kMaxItemSlots) : 0;
    if (slots > 0) {
        list.items.reserve(static_cast<std::size_t>(slots));
        for (int i = 0; i < slots; ++i) list.items.push_back(new_item_record(list.kind));
        const std::span<const int> fields = file_fields(list.kind);
        for (int i = 0; i < slots && !ended; ++i)
            for (int f : fields) {
                const auto value = reader.next();
                if (!value) {
                    ended = true;
                    break;
                }
                set_item_field(list, i, f, std::u16string(*value));
            }
    }
    for (SubList& sub : list.sub_lists) drop_foreign_numbers(sub, slots);
    list.current_sub_list = 0;
    list.current_item = 0;
}

bool load_list(const std::string& folder, DefinitionList& list, std::u16string_view file_name,
               const ListMessageSink& message) {
    if (file_name.empty() || !check_file_name(file_name, message)) return false;
    const auto path = path_in_folder(folder, file_name);
    if (!path) return false;
    std::u16string text;
    // A missing file is created empty; one that exists but cannot be read
    // is left alone, never replaced.
    if (!read_text_file(*path, text, kMaxListFileChars) && !file_exists(*path)) write_text_file(*path, u"");
    parse_list_text(list, text, message);
    list.file_name = std::u16string(file_name.substr(0, kListFileNameWidth - 1));
    list.edit_flag = false;
    list.modified = false;
    return true;
}

bool save_list(const std::string& folder, DefinitionList& list, const ListMessageSink& message) {
    // An untitled list has no file to go to (there is no file called ".cst").
    if (list.file_name.empty() || !check_file_name(list.file_name, message)) return false;
    const std::u16string backup_name = u"Back_" + list.file_name;
    const auto path = path_in_folder(folder, list.file_name);
    const auto backup = path_in_folder(folder, backup_name);
    if (!path || !backup) {
        if (message) message(std::u16string(kBadFileNameCaption), std::u16string(kBadFileNameText));
        return false;
    }
    // A list that has no file yet has nothing to keep.
    if (file_exists(*path)) {
        std::vector<std::uint8_t> old;
        if (!read_file_bytes(*path, old, kMaxBackupBytes) || !replace_file(*backup, old)) {
            if (message) message(list.file_name, u"Can't backup file");
            return false;
        }
    }
    if (!write_text_file(*path, build_list_text(list))) return false;
    list.modified = false;
    return true;
}

std::u16string use_table_item(const DefinitionList& tables, int item, const ListMessageSink& message) {
    const std::u16string name = table_file_name(tables, item);
    if (name.empty() || !check_file_name(name, message)) return {};
    return name;
}

}  // namespace zx
