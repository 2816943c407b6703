// The lines the headless driver prints about the table, in UTF-8.
#pragma once

#include <string>

namespace zx {

struct TableState;

// "cell R C: TEXT" (titles are row 0 and column 0; empty outside the grid).
std::string print_cell(const TableState& t, int row, int col);
// "table: rows=R cols=C kind=K mode=M functions=N placements=P selected=ROW,COL"
std::string print_table(const TableState& t);
// "function N: CODETEXT" (N from 1; empty text for a number the table lacks).
std::string print_function(const TableState& t, int n);

}  // namespace zx
