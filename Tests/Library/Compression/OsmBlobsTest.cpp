#include "Support/Samples/OsmBlobs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string_view>

using MorvaTest::Bytes;

namespace
{
bool Contains(const Bytes& bytes, std::string_view part)
{
    return std::search(bytes.begin(), bytes.end(), part.begin(), part.end()) != bytes.end();
}
}  // namespace

// The codec tests and benchmarks take their map-like data from here: every blob of the extract, inflated whole.
TEST(OsmBlobs, TheHeaderBlockThenEveryDataBlob)
{
    const std::vector<Bytes>& blobs = MorvaTest::OsmBlobs();
    ASSERT_EQ(blobs.size(), 4u);
    const size_t total =
        std::accumulate(blobs.begin(), blobs.end(), size_t{0}, [](size_t sum, const Bytes& b) { return sum + b.size(); });
    EXPECT_EQ(total, 4173686u);

    // HeaderBlock field 4 (required_features, length-delimited): "OsmSchema-V0.6".
    EXPECT_TRUE(Contains(blobs[0], "\x22\x0EOsmSchema-V0.6"));
    for (size_t i = 1; i < blobs.size(); ++i)
    {
        SCOPED_TRACE(i);
        // A PrimitiveBlock opens with its string table (field 1, length-delimited).
        EXPECT_EQ(blobs[i].front(), 0x0A);
    }
}
