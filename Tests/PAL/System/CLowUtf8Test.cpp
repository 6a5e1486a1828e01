/*
 * Checks that UTF-8 text splits into the same characters whether it is read forwards or backwards,
 * ill-formed bytes included. Forward advances by the length Decode reports, Backward asks
 * StartOfPrevious for each start from the end, and both fill a Walk that can be compared directly.
 * The inputs are a shared set of stress cases and a full enumeration of short texts over chosen
 * bytes.
 */
#include "PAL/System/CLowUtf8.h"

#include "Support/Samples/Utf8StressCases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using MorvaTest::Utf8StressCases;

namespace
{
// The text in a heap block of its exact size, so that a read before or after it is caught.
std::unique_ptr<char[]> ExactCopy(const std::string& bytes)
{
    // There is no terminator, so callers must pass the size along with the pointer.
    auto copy = std::make_unique<char[]>(bytes.size());
    std::copy(bytes.begin(), bytes.end(), copy.get());
    return copy;
}

// Entry i of both members describes the same character: its byte offset and its decoded code.
struct Walk
{
    std::vector<size_t> starts;
    std::u32string codes;
};

Walk Forward(const char* text, size_t size)
{
    Walk walk;
    // Ends only because Decode takes at least one byte even from ill-formed input. The size passed
    // on shrinks with each step, so Decode knows where the text stops.
    for (size_t i = 0; i < size;)
    {
        const CLowUtf8::CCharacter c = CLowUtf8::Decode(text + i, size - i);
        walk.starts.push_back(i);
        walk.codes += c.m_code;
        i += c.m_nLength;
    }
    return walk;
}

// Listed in forward order, to compare with Forward.
Walk Backward(const char* text, size_t size)
{
    Walk walk;
    for (const char* end = text + size; end > text;)
    {
        const char* start = CLowUtf8::StartOfPrevious(end, text);
        walk.starts.insert(walk.starts.begin(), size_t(start - text));
        // Decodes just the bytes between the two boundaries, so a start that lies too early or too
        // late shows up as a different code.
        walk.codes.insert(walk.codes.begin(), CLowUtf8::Decode(start, size_t(end - start)).m_code);
        end = start;
    }
    return walk;
}
}  // namespace

TEST(CLowUtf8, DecodesTheStressCases)
{
    for (const auto& c : Utf8StressCases())
    {
        SCOPED_TRACE(c.name);
        const auto text = ExactCopy(c.bytes);
        EXPECT_EQ(Forward(text.get(), c.bytes.size()).codes, c.decoded);

        // A second walk is needed because validity cannot be told from the codes: well-formed text
        // may itself contain the replacement character.
        bool allValid = true;
        for (size_t i = 0; i < c.bytes.size();)
        {
            const CLowUtf8::CCharacter character = CLowUtf8::Decode(text.get() + i, c.bytes.size() - i);
            allValid = allValid && character.m_bValid;
            i += character.m_nLength;
        }
        EXPECT_EQ(allValid, c.wellFormed);
    }
}

TEST(CLowUtf8, StopsAtTheTerminatorAndAtTheEndGiven)
{
    // A four-byte lead with two of its three continuation bytes, then the literal's terminator.
    // The three bytes form one invalid character, and the terminator is not taken into it.
    const char cut[] = "\xF0\x9F\x98";
    const CLowUtf8::CCharacter atTerminator = CLowUtf8::Decode(cut, CLowUtf8::kMaxLength);
    EXPECT_EQ(atTerminator.m_nLength, 3u);
    EXPECT_FALSE(atTerminator.m_bValid);

    const char euro[] = "\xE2\x82\xAC";
    // The third byte is there but outside the size given, so it must not be used: two bytes are
    // consumed and the replacement comes back.
    const CLowUtf8::CCharacter shortened = CLowUtf8::Decode(euro, 2);
    EXPECT_EQ(shortened.m_nLength, 2u);
    EXPECT_EQ(shortened.m_code, CLowUtf8::kReplacement);
    EXPECT_EQ(CLowUtf8::Decode(euro, 3).m_code, U'\u20AC');
}

TEST(CLowUtf8, StepsBackOverTheCharactersAForwardWalkMeets)
{
    for (const auto& c : Utf8StressCases())
    {
        SCOPED_TRACE(c.name);
        const auto text = ExactCopy(c.bytes);
        const Walk forward = Forward(text.get(), c.bytes.size());
        const Walk backward = Backward(text.get(), c.bytes.size());
        EXPECT_EQ(backward.starts, forward.starts);
        EXPECT_EQ(backward.codes, forward.codes);
    }
}

TEST(CLowUtf8, EveryShortTextWalksAlikeBothWays)
{
    // Bytes on every boundary of the rule: ASCII, continuation ranges, each kind of lead and the impossible bytes.
    const unsigned char alphabet[] = {0x41, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC2,
                                      0xDF, 0xE0, 0xED, 0xEF, 0xF0, 0xF4, 0xF5, 0xF8, 0xFF};
    // Each element is one byte, so the size is also the count, 18.
    constexpr size_t kSize = sizeof(alphabet);
    // The number of texts grows by a factor of 18 per byte: 18, 324, 5832 and so on.
    for (size_t length = 1, combinations = kSize; length <= CLowUtf8::kMaxLength; ++length, combinations *= kSize)
    {
        for (size_t n = 0; n < combinations; ++n)
        {
            std::string bytes;
            // Reads n as a base-18 number, lowest digit first. For length 2 and n = 20, the digits
            // are 2 and 1, giving the bytes 8F 80.
            for (size_t k = 0, rest = n; k < length; ++k, rest /= kSize)
            {
                bytes += char(alphabet[rest % kSize]);
            }
            const auto text = ExactCopy(bytes);
            const Walk forward = Forward(text.get(), length);
            const Walk backward = Backward(text.get(), length);
            // Stops at the first mismatch instead of reporting thousands, and prints the bytes in
            // escaped form.
            ASSERT_EQ(backward.starts, forward.starts) << ::testing::PrintToString(bytes);
            ASSERT_EQ(backward.codes, forward.codes) << ::testing::PrintToString(bytes);
        }
    }
}
