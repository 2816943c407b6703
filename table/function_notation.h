// A readable notation for table functions, turned into code text: for our
// own template files and for tests, where a function such as
// "D(r,c)=(,F(D(r,0)*D(r,1)))" is clearer than its tokens.
//
// Notation: D B F R C and rMax cMax are the table operators; "r(" and "c("
// are the row and column ranges, a lone r or c the current row or column;
// digits and "." form number tokens; "( ) , = + - * /" are the operators of
// those signs, "S" the sum sign and "^" the power. Blanks are ignored and
// any other character is skipped.
#pragma once

#include <string>
#include <string_view>

namespace zx {

std::u16string table_code(std::string_view notation);

}  // namespace zx
