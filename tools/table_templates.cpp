#include "tools/table_templates.h"

#include "table/function_notation.h"
#include "table/table_file.h"
#include "table/table_state.h"

namespace zx::paint {

namespace {

void titles(TableState& t, int row, std::initializer_list<const char16_t*> texts) {
    int k = 0;
    for (const char16_t* s : texts) t.set_cell(row, k++, s);
}

void add(TableState& t, const char* notation) { t.functions[static_cast<size_t>(t.function_count++)] = table_code(notation); }

void place(TableState& t, int row, int col, int function) {
    t.placements[static_cast<size_t>(t.placement_count++)] = Placement{row, col, function, 0};
}

// x and y columns and a few empty rows to type the pairs into.
TableState statistic() {
    TableState t;
    set_default_grid(t, 5, 2);
    titles(t, 0, {u"statistic", u"x", u"y"});
    return t;
}

// Item, quantity, price and amount, with the total row last. Function 1 is
// one row's amount, function 2 runs it over every item row (placed on the
// price title, where the calculation starts), functions 3 and 4 total the
// amounts and the quantities on the total row.
TableState buy_list() {
    TableState t;
    set_default_grid(t, 4, 4);
    titles(t, 0, {u"buylist", u"item", u"quantity", u"price", u"amount"});
    titles(t, 1, {u"1", u"bread", u"2", u"2.40", u""});
    titles(t, 2, {u"2", u"milk", u"3", u"0.95", u""});
    titles(t, 3, {u"3", u"apples", u"1.5", u"2.20", u""});
    titles(t, 4, {u"", u"Total", u"", u"", u""});
    add(t, "D(r,3)=(,F(D(r,1)*D(r,2)))");
    add(t, "R(0,rMax-1,1)");
    add(t, "D(rMax,3)=(r(0,rMax-1),c(3,3),F(SD(r,c)))");
    add(t, "D(rMax,1)=(r(0,rMax-1),c(1,1),F(SD(r,c)))");
    place(t, 0, 3, 2);
    place(t, t.rows, 0, 3);
    place(t, t.rows, 0, 4);
    return t;
}

// Three months of income and costs: "All Calculate" fills the profit of
// every month and the sum row.
TableState example() {
    TableState t;
    set_default_grid(t, 4, 3);
    titles(t, 0, {u"table", u"income", u"costs", u"profit"});
    titles(t, 1, {u"Jan", u"1200", u"950", u""});
    titles(t, 2, {u"Feb", u"1350", u"1010", u""});
    titles(t, 3, {u"Mar", u"1100", u"980", u""});
    titles(t, 4, {u"Sum", u"", u"", u""});
    add(t, "D(r,2)=(,F(D(r,0)-D(r,1)))");
    add(t, "R(0,rMax-1,1)");
    add(t, "D(rMax,c)=(r(0,rMax-1),F(SD(r,c)))");
    place(t, 0, 3, 2);
    for (int k = 1; k <= 3; ++k) place(t, 0, k, 3);
    return t;
}

}  // namespace

std::vector<std::pair<std::string, std::u16string>> table_templates() {
    return {{"statistic.tbf", table_file_text(statistic())},
            {"buylist.tbf", table_file_text(buy_list())},
            {"table.tbf", table_file_text(example())}};
}

}  // namespace zx::paint
