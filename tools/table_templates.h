// Our own table files: the statistic and buy-list templates and a small
// ready example of the plain table, written in the table file format.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace zx::paint {

// (file name, file text) for "statistic.tbf", "buylist.tbf" and "table.tbf".
std::vector<std::pair<std::string, std::u16string>> table_templates();

}  // namespace zx::paint
