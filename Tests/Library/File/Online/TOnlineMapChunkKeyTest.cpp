#include "Library/Source/File/Online/TOnlineMapChunkKey.h"

#include <gtest/gtest.h>

namespace
{
using Library::TOnlineMapChunkKey;
using Library::TOnlineMapFileKey;

TOnlineMapChunkKey Chunk(const char* file, int32_t index)
{
    return TOnlineMapChunkKey(TOnlineMapFileKey(file), index);
}

TEST(TOnlineMapChunkKeyTest, OrderedByTheNameBytesAsOneNumberThenTheIndex)
{
    // The bytes read as a little-endian number: the last differing character decides first.
    EXPECT_LT(Chunk("b.a", 9), Chunk("a.b", 0));
    EXPECT_LT(Chunk("a.b", -1), Chunk("a.b", 0));
    EXPECT_FALSE(Chunk("a.b", 0) < Chunk("a.b", 0));
    EXPECT_EQ(TOnlineMapFileKey("cze.lv1").GetText(), "cze.lv1");
    EXPECT_EQ(TOnlineMapFileKey("12345678").GetText(), "");
}
}  // namespace
