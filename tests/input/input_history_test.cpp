/*
 * Checks that the input history lists entries from newest to oldest before and after its ring
 * wraps, cuts an entry to 254 characters and recovers from an index out of range.
 */
#include <gtest/gtest.h>

#include <string>

#include "input/input_history.h"

namespace zx {
namespace {

std::u16string entry(int n) {
    const std::string s = ":D" + std::to_string(n);
    return std::u16string(s.begin(), s.end());
}

TEST(InputHistory, NewestFirstBeforeAndAfterTheRingWraps) {
    InputHistory h;
    for (int i = 1; i <= 3; ++i) remember_input(h, entry(i));
    auto e = history_entries(h);
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0], entry(3));
    EXPECT_EQ(e[2], entry(1));

    // After 25 evaluations the popup offers the 19 newest.
    for (int i = 4; i <= 25; ++i) remember_input(h, entry(i));
    EXPECT_TRUE(h.wrapped);
    EXPECT_EQ(h.count, 19);
    e = history_entries(h);
    ASSERT_EQ(e.size(), 19u);
    // Entries 1 to 6 are overwritten: k = 0 expects entry 25 and k = 18 expects entry 7.
    for (int k = 0; k < 19; ++k) EXPECT_EQ(e[static_cast<size_t>(k)], entry(25 - k)) << k;
}

TEST(InputHistory, SlotsHold254CharactersAndDamagedIndexesRestart) {
    InputHistory h;
    remember_input(h, std::u16string(300, u'1'));
    EXPECT_EQ(h.slots[0].size(), 254u);
    h.next = 77;  // as a damaged state file could leave it
    remember_input(h, entry(5));
    // An index of 77 restarts at slot 0, so the write leaves next at 1.
    EXPECT_EQ(h.slots[0], entry(5));
    EXPECT_EQ(h.next, 1);
}

}  // namespace
}  // namespace zx
