/*
 * Compares three ways of walking the same UTF-8 text: forward, backward with a forward iterator,
 * and with a reverse iterator. The forward walk is first checked against known decoded text and
 * then serves as the reference for the others, in both start positions and code points. A second
 * test uses continuation bytes alone to check that steps backward stop at the first byte.
 */
#include "Root/Source/String/CString.h"

#include "Support/Samples/Utf8StressCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Root::CString;

namespace
{
// The two lists run in parallel: an entry in one belongs to the entry at the same index in the
// other.
struct Walk
{
    std::vector<const char*> starts;
    std::u32string codes;

    // A backward walk meets the last character first; inserting at the front restores text order,
    // so the lists can be compared directly.
    void Prepend(const char* start, char32_t code)
    {
        starts.insert(starts.begin(), start);
        codes.insert(codes.begin(), code);
    }
};
}  // namespace

TEST(Utf8Iterator, BackwardWalksMeetTheCharactersOfTheForwardWalk)
{
    for (const auto& c : MorvaTest::Utf8StressCases())
    {
        SCOPED_TRACE(c.name);
        // Longer than any in-object buffer, so the text lies in a heap block of its own.
        const CString text(c.bytes + std::string(32, '.'));
        const std::u32string decoded = c.decoded + std::u32string(32, U'.');

        Walk forward;
        for (Root::Utf8Iterator it = text.begin(); it != text.end(); ++it)
        {
            forward.starts.push_back(it.GetEfectiveIndex());
            forward.codes += *it;
        }
        EXPECT_EQ(forward.codes, decoded);
        EXPECT_EQ(text.GetLength(), decoded.size());
        EXPECT_EQ(text.end() - text.begin(), int(decoded.size()));

        Walk back;
        for (Root::Utf8Iterator it = text.end(); it != text.begin();)
        {
            --it;
            // Ends the test before the next line can read a position in front of the buffer.
            ASSERT_GE(it.GetEfectiveIndex(), text.GetBuffer());
            back.Prepend(it.GetEfectiveIndex(), *it);
        }
        EXPECT_EQ(back.starts, forward.starts);
        EXPECT_EQ(back.codes, forward.codes);

        Walk reverse;
        for (Root::ReverseUtf8Iterator it = text.rbegin(); it != text.rend(); ++it)
        {
            ASSERT_GE(it.GetEfectiveIndex(), text.GetBuffer());
            reverse.Prepend(it.GetEfectiveIndex(), *it);
        }
        EXPECT_EQ(reverse.starts, forward.starts);
        EXPECT_EQ(reverse.codes, forward.codes);
    }
}

TEST(Utf8Iterator, StepsBackNoFurtherThanTheStartOfItsText)
{
    // Continuation bytes alone: each is a character, and none before the first byte may be read.
    const std::string bytes(42, '\x80');
    Root::Utf8Iterator it(bytes.cend(), bytes.cbegin());
    const Root::Utf8Iterator first(bytes.cbegin(), bytes.cbegin());
    int steps = 0;
    // An iterator that missed the first byte would never equal it, so the count bounds the loop:
    // it would leave with 43 steps and fail the check below.
    for (; it != first && steps <= 42; ++steps)
    {
        --it;
    }
    EXPECT_EQ(steps, 42);
    EXPECT_EQ(it.GetEfectiveIndex(), bytes.data());
    EXPECT_EQ(*it, U'\uFFFD');

    const CString text(bytes);
    // The same limit has to hold when 42 steps are taken in one jump.
    EXPECT_EQ(text.end() - 42, text.begin());
    EXPECT_EQ(text.rbegin() + 42, text.rend());
}
