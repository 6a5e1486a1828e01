#include "Library/Source/File/CReadState.h"

#include <gtest/gtest.h>

namespace
{
using Library::CReadState;
using Library::EReadState;

TEST(CReadState, ErrorBeatsPendingBeatsSuccess)
{
    struct Case
    {
        EReadState left, right, combined;
        bool bothSucceeded;
    };
    const Case cases[] = {
        {EReadState::Error, EReadState::Pending, EReadState::Error, false},
        {EReadState::Success, EReadState::Pending, EReadState::Pending, false},
        {EReadState::Pending, EReadState::Error, EReadState::Error, false},
        {EReadState::Pending, EReadState::Success, EReadState::Pending, false},
        {EReadState::Success, EReadState::Error, EReadState::Error, false},
        {EReadState::Success, EReadState::Success, EReadState::Success, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << int(c.left) << " |= " << int(c.right));
        CReadState state = c.left;
        EXPECT_EQ(state |= c.right, c.bothSucceeded);
        EXPECT_EQ(state.Get(), c.combined);
    }
    EXPECT_TRUE(CReadState(true).AssertSuccess().IsSuccess());
    EXPECT_TRUE(CReadState(false).AssertNotError().IsError());
}
}  // namespace
