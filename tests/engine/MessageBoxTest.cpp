/*
 * Checks that message boxes are recorded in call order with their texts, whether given as C
 * strings, std::string objects or null pointers, and that the record can be emptied. A null
 * message is recorded as an empty string.
 */
#include "engine/MessageBox.h"
#include "engine/DataTestScope.h"

#include <gtest/gtest.h>

namespace {

TEST(MessageBoxTest, EveryBoxIsRecordedInOrderWithoutBlocking) {
    engine::test::DataTestScope scope;
    engine::MessageBox("You got a TV ticket", "Bonus");
    engine::MessageBox(std::string("second"), std::string(""));
    engine::MessageBox(nullptr, nullptr);
    const auto& boxes = engine::recordedMessageBoxes();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].message, "You got a TV ticket");
    EXPECT_EQ(boxes[0].title, "Bonus");
    EXPECT_EQ(boxes[1].message, "second");
    EXPECT_EQ(boxes[2].message, "");
    engine::clearRecordedMessageBoxes();
    EXPECT_TRUE(engine::recordedMessageBoxes().empty());
}

} // namespace
