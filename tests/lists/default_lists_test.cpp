// Our default lists: they load back as built, every constant evaluates to
// its value and every function to the result its name promises.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "lists/list_file.h"
#include "platform/files.h"
#include "resources/default_lists.h"
#include "store/start_file.h"
#include "tests/pipeline/pipeline_fixture.h"
#include "tests/platform/test_folder.h"

namespace zx {
namespace {

using test::CalcFixture;
using test::utf8;

// Seeds a folder with the default lists, reads them back through the start file, and runs the
// constants and functions in a calculator fixture. A test first puts the list into the calculator,
// because code text such as :C3 or :F3 names an item only by its number in the installed list.
// Each result comes from evaluate, which reads the last answer out of the core's memory. A
// constant is compared with the number in its own text, converted by number_of, and a function
// with a result from a case table.
double number_of(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// The value the equals key computed (the last answer), not its rounded text.
double evaluate(CalcFixture& f, const std::string& code) {
    // The mark shows whether eval stored an answer. All expected values in this file are positive,
    // so a run that stores nothing leaves -1 and fails, where the answer of the previous run might
    // have passed.
    f.calc.core.memories[kAnsMemory].data[0] = -1.0;
    f.eval(code);
    return f.calc.core.memories[kAnsMemory].data[0];
}

TEST(DefaultLists, FilesLoadBackAsBuiltAndStartNamesThem) {
    testing::TempFolder folder;
    ASSERT_EQ(seed_default_lists(folder.path()), 5);
    EXPECT_EQ(seed_default_lists(folder.path()), 0);  // nothing is overwritten

    // The array index is also the ListKind value, so the order of the lists and of the enum must
    // agree for the loop below to compare like with like.
    std::array<DefinitionList, 4> lists;
    std::vector<std::u16string> messages;
    read_start_file(folder.path(), lists,
                    [&](const std::u16string&, const std::u16string& t) { messages.push_back(t); });
    EXPECT_TRUE(messages.empty());
    for (int k = 0; k < 4; ++k) {
        const DefinitionList expected = default_list(static_cast<ListKind>(k));
        EXPECT_EQ(lists[static_cast<std::size_t>(k)].file_name, expected.file_name);
        // Comparing the built texts covers sub lists, item order and all fields in one step.
        EXPECT_EQ(build_list_text(lists[static_cast<std::size_t>(k)]), build_list_text(expected)) << k;
    }
    const DefinitionList& c = lists[0];
    ASSERT_EQ(c.sub_lists.size(), 4u);
    EXPECT_EQ(c.sub_lists[0].name, u"Universal");
    EXPECT_EQ(c.sub_lists[1].name, u"Electromagnetic");
    EXPECT_EQ(c.sub_lists[2].name, u"Atomic and nuclear");
    EXPECT_EQ(c.sub_lists[3].name, u"Physico-chemical");
    EXPECT_TRUE(lists[3].items.empty());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(is_plain_file_name(table_file_name(lists[2], i)));
}

TEST(DefaultLists, EveryConstantEvaluatesToItsValueAndFitsItsFields) {
    CalcFixture f;
    f.calc.core.precision = 14;
    const DefinitionList list = default_list(ListKind::Constant);
    f.calc.list(ListKind::Constant) = list;
    // An empty list would let the loop below pass without checking anything.
    ASSERT_GT(list.items.size(), 30u);
    for (int n = 0; n < static_cast<int>(list.items.size()); ++n) {
        const std::u16string value = constant_value(list, n);
        SCOPED_TRACE(utf8(item_field(list, 0, n)));
        // The check must stop the test, since substr(2) throws on a text shorter than the prefix.
        // ":D299792458" gives 299792458, while a bare ":D" gives 0 and fails the check for a
        // positive value.
        ASSERT_EQ(value.substr(0, 2), u":D");
        EXPECT_FALSE(item_field(list, 2, n).empty());  // every constant has its symbol
        const double expected = number_of(utf8(value.substr(2)));
        EXPECT_GT(expected, 0.0);
        const double got = evaluate(f, ":C" + std::to_string(n));
        // The tolerance scales with the value. A fixed one would accept any result for a very
        // small constant.
        EXPECT_NEAR(got, expected, std::abs(expected) * 1e-12);
    }
}

TEST(DefaultLists, FunctionsComputeWhatTheirNamesSay) {
    struct Case {
        const char* short_name;
        const char* arguments;  // code text of the arguments, separated by :O41
        double expected;
    };
    // The expected values are worked out apart from the list's expressions: Kn is 1000 * 1.05^2 =
    // 1102.5, and R||| is 1 / (1/3 + 1/6 + 1/6) = 1.5.
    const Case cases[] = {
        {"hyp", ":D3:O41:D4", 5},
        {"heron", ":D3:O41:D4:O41:D5", 6},
        {"dist", ":D1:O41:D1:O41:D4:O41:D5", 5},
        {"Vcyl", ":D2:O41:D3", 12 * M_PI},
        {"Kn", ":D1000:O41:D5:O41:D2", 1102.5},
        {"rate", ":D10000:O41:D6:O41:D1", 10000 * 0.005 / (1 - std::pow(1.005, -12.0))},
        {"R||", ":D2:O41:D2", 1},
        {"R|||", ":D3:O41:D6:O41:D6", 1.5},
        {"Ekin", ":D2:O41:D3", 9},
        {"f0", ":D1:O41:D1", 1 / (2 * M_PI)},
        {"x1", ":D1:O41:D0:O2:D3:O41:D2", 2},
        {"mean", ":D1:O41:D2:O41:D6", 3},
        {"BMI", ":D80:O41:D2", 20},
        {"\xce\x94%", ":D50:O41:D75", 50},
    };
    CalcFixture f;
    f.calc.core.precision = 12;
    const DefinitionList list = default_list(ListKind::Function);
    f.calc.list(ListKind::Function) = list;
    int checked = 0;
    for (const Case& c : cases) {
        // Functions are found by short name, so reordering the default list does not break the
        // cases. A name that is not found leaves -1 and stops the test.
        int n = -1;
        for (int i = 0; i < static_cast<int>(list.items.size()); ++i)
            if (utf8(item_field(list, 2, i)) == c.short_name) n = i;
        SCOPED_TRACE(c.short_name);
        ASSERT_GE(n, 0);
        // For item 3 and the arguments of hyp this builds ":F3:O36:D3:O41:D4:O37".
        const std::string code = ":F" + std::to_string(n) + ":O36" + c.arguments + ":O37";
        EXPECT_NEAR(evaluate(f, code), c.expected, std::abs(c.expected) * 1e-9);
        ++checked;
    }
    EXPECT_EQ(checked, static_cast<int>(list.items.size()));  // every default function is checked

    // Each function names exactly the variables its expression uses.
    for (int i = 0; i < static_cast<int>(list.items.size()); ++i) {
        const std::u16string expr = function_expression(list, i);
        // Starting at -1 makes an expression without variables count as 0. ":E0:O1:E1" gives 1, so
        // two names are expected. One digit after :E is enough for E0 to E9.
        int highest = -1;
        for (std::size_t p = expr.find(u":E"); p != std::u16string::npos; p = expr.find(u":E", p + 1))
            highest = std::max(highest, expr[p + 2] - u'0');
        EXPECT_EQ(function_variable_count(list, i), highest + 1) << utf8(item_field(list, 0, i));
    }
}

}  // namespace
}  // namespace zx
