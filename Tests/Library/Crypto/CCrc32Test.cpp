/*
 * Checks CRC-32 against its standard check value, in one call and in pieces.
 */
#include "Library/Source/Crypto/CCrc32.h"

#include <gtest/gtest.h>

#include <cstring>

using Library::CCrc32;

namespace
{
const unsigned char* TextBytes(const char* text)
{
    return reinterpret_cast<const unsigned char*>(text);
}
}  // namespace

TEST(CCrc32, CheckValueAndContinuation)
{
    EXPECT_EQ(CCrc32::Compute(TextBytes("123456789"), 9, 0), 0xCBF43926u);
    // The result of one call is the start value of the next, without any extra inversion by the
    // caller. Empty input returns that value unchanged.
    const unsigned int first = CCrc32::Compute(TextBytes("1234"), 4, 0);
    EXPECT_EQ(CCrc32::Compute(TextBytes("56789"), 5, first), 0xCBF43926u);
}

TEST(CCrc32, EmptyInputKeepsTheRunningValue)
{
    EXPECT_EQ(CCrc32::Compute(TextBytes("x"), 0, 0x12345678u), 0x12345678u);
    EXPECT_EQ(CCrc32::Compute(nullptr, 0, 0x12345678u), 0x12345678u);
    EXPECT_EQ(CCrc32::Compute(nullptr, 0, 0), 0u);
}
