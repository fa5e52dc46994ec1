// The class registry's readable ids: one id per class and one class per id,
// kept when a class is added again, and the nearest ids for one that names nothing.
#include <gtest/gtest.h>

#include "runtime/classes.h"

namespace lk {
namespace {

TEST(ClassRegistry, ReadableIds) {
    ClassRegistry r;
    r.add("Symbol37_435", {}, {});
    r.add("Symbol57_733", {}, {});
    EXPECT_TRUE(r.setId("Symbol37_435", "safe_three_dials"));
    EXPECT_FALSE(r.setId("Symbol57_733", "safe_three_dials")) << "an id names one class";
    EXPECT_FALSE(r.setId("Symbol999", "nothing")) << "no such class";
    EXPECT_TRUE(r.setId("Symbol57_733", "drawers_lock"));

    // Registered again (a test changing a contract): the id stays with it.
    r.add("Symbol37_435", {{}, 3, {}}, {});
    EXPECT_EQ(r.idOf("Symbol37_435"), "safe_three_dials");
    ASSERT_NE(r.findById("safe_three_dials"), nullptr);
    EXPECT_EQ(r.findById("safe_three_dials")->contract.minFrames, 3);

    EXPECT_EQ(r.idOf("Symbol1_1"), "Symbol1_1") << "a class with no id is named by its class name";
    EXPECT_EQ(r.nearestIds("safe_tree_dials", 1), std::vector<std::string>{"safe_three_dials"});
}

}  // namespace
}  // namespace lk
