// Calculating the table: placed functions in the table language, evaluated
// through the calculator's pipeline.
//
// Key ideas:
//  - A function is a code text in which the table operators D (or B), r, c,
//    F, R and C each take a bracketed argument: D the target cell, r and c
//    the row and column ranges, F the expression evaluated for each cell of
//    the ranges, R and C a row or column function (run another function
//    once per row or column). rMax and cMax stand for the last data row and
//    column.
//  - Inside the brackets a value is "r" or "c" (the current row or column),
//    rMax, cMax or a data index n (table index n + 1), optionally followed
//    by + or - and a number m that is added as it stands.
//  - A D reference inside F is replaced by the referenced cell's number (0
//    when the cell holds no number, and for any cell outside the grid), so
//    no cell text ever becomes part of the expression.
//  - A function starting its F expression with the sum sign adds its
//    results up; where the running total goes depends on whether the
//    target is fixed, row- or column-relative and which ranges are given.
//    The running total is kept exactly, so rounding of the shown cell texts
//    never accumulates.
//  - An evaluation stops as a whole at "Overwrite on title line.", at a
//    target the grid cannot grow to ("Stack overflow"), at a target outside
//    the grid and at an expression that would not fit the code input; what
//    was written before stays written.
#pragma once

#include <string_view>

namespace zx {

class Calculator;
struct TableState;

// The number a cell holds: true for a decimal number text (optional sign,
// digits with one point, optional exponent, surrounding blanks allowed).
bool cell_number(std::u16string_view text, double& value);

// The calculation commands. Each returns 1 when it ran to its end, 0 when the
// evaluation was stopped. The selection is kept.
int calculate_cell(Calculator& calc, TableState& t);
int calculate_row(Calculator& calc, TableState& t);
int calculate_col(Calculator& calc, TableState& t);
int calculate_all(Calculator& calc, TableState& t);

// The buy list's "calcul": the third placement moves to the total row, then
// the placements at (0, 3) and at the total row's title cell are calculated.
int buy_list_calculate(Calculator& calc, TableState& t);

}  // namespace zx
