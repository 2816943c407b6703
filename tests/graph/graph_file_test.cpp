// The graph file under the name the model holds.
#include <gtest/gtest.h>

#include "graph/graph_file.h"
#include "platform/files.h"
#include "tests/platform/test_folder.h"

namespace zx {
namespace {

TEST(GraphFileName, ReadAndWrittenUnderItsNameOnly) {
    testing::TempFolder folder;
    GraphModel m;
    m.state.count = 1;
    m.state.x_upper = 42.0;
    set_function_text(m.state, 0, u":E");

    // No name: nothing is written, and reading gives the cleared record.
    EXPECT_FALSE(write_graph_file(folder.path(), m));
    EXPECT_FALSE(file_exists(folder.file(".gfc")));
    GraphModel unnamed = m;
    EXPECT_FALSE(read_graph_file(folder.path(), unnamed));
    EXPECT_EQ(unnamed.state.count, 0);

    // A name that would leave the folder is never a path.
    m.file_name = u"../escape.gfc";
    EXPECT_FALSE(write_graph_file(folder.path(), m));

    m.file_name = u"mine.gfc";
    ASSERT_TRUE(write_graph_file(folder.path(), m));
    GraphModel back;
    back.file_name = u"mine.gfc";
    back.bode_valid.fill(true);
    ASSERT_TRUE(read_graph_file(folder.path(), back));
    EXPECT_EQ(back.state.count, 1);
    EXPECT_EQ(back.state.x_upper, 42.0);
    EXPECT_EQ(function_text(back.state, 0), u":E");
    // Curves evaluated for the graph before belong to it, not to this one.
    EXPECT_FALSE(back.bode_valid[0]);
}

TEST(GraphFileName, AFunctionStillBeingTypedIsNotKept) {
    testing::TempFolder folder;
    GraphModel m;
    m.file_name = u"typing.gfc";
    m.state.count = 2;
    m.state.selected = 1;
    m.state.new_function = 1;
    m.state.input_active = 1;
    set_function_text(m.state, 0, u":E");
    ASSERT_TRUE(write_graph_file(folder.path(), m));
    EXPECT_EQ(m.state.count, 2);  // the running graph is left as it is
    GraphModel back;
    back.file_name = m.file_name;
    ASSERT_TRUE(read_graph_file(folder.path(), back));
    EXPECT_EQ(back.state.count, 1);
    EXPECT_EQ(back.state.selected, 0);
    EXPECT_EQ(back.state.new_function, 0);
}

}  // namespace
}  // namespace zx
