#pragma once

#include "Library/Source/Async/AsyncTaskStatus.h"

#include <gtest/gtest.h>

#include <string>

namespace MorvaTest
{
// The status of the kind, with the message; an expected message ending in ": " stands for one that begins with it
// and goes on with the platform's own words (a socket's or TLS library's text, which differs between versions).
//
//   MorvaTest::ExpectTaskStatus(status, {AsyncTaskStatus::HttpConnectionError, "no HTTP answer: "});
inline void ExpectTaskStatus(const Library::AsyncTaskStatus& actual, const Library::AsyncTaskStatus& expected)
{
    const std::string message = actual.GetMessage().GetBuffer();
    const std::string wanted = expected.GetMessage().GetBuffer();
    EXPECT_EQ(actual.GetStatus(), expected.GetStatus()) << message;
    if (wanted.size() >= 2 && wanted.compare(wanted.size() - 2, 2, ": ") == 0)
        EXPECT_TRUE(message.rfind(wanted, 0) == 0 && message.size() > wanted.size()) << message;
    else
        EXPECT_EQ(message, wanted);
}
}  // namespace MorvaTest
