/*
 * Turns a block's head into a record count and a stream placed at the first record, and refuses
 * records without points.
 */
#include "MapReader/Source/MapReader/Road/Internal/BlockHead.h"

#include "Library/Source/File/CFile.h"

namespace MapReader::RoadReader
{
namespace
{
constexpr size_t kCountAt = 4;
constexpr size_t kFirstRecordAt = 16;
}  // namespace

BlockHead ReadBlockHead(ByteStream& stream, size_t headLength, int32_t blockStart, bool signedPosition)
{
    stream.SetPosition(headLength);  // the whole head is there
    BlockHead head;
    stream.SetPosition(kCountAt);
    head.m_nCount = stream.Read<uint32_t>();
    stream.SetPosition(kFirstRecordAt);
    head.m_nFirstRecord = signedPosition ? int64_t{stream.Read<int32_t>()} : int64_t{stream.Read<uint32_t>()};
    // A level-file position becomes a block position here: with blockStart 1000, a stored 1048
    // puts the stream at byte 48. The subtraction is done in 64 bits, so it cannot wrap.
    const int64_t inBlock = head.m_nFirstRecord - blockStart;
    if (inBlock < 0)
    {
        throw ByteStream::out_of_range();
    }
    stream.SetPosition(static_cast<size_t>(inBlock));
    return head;
}

void RequirePoints(uint32_t count)
{
    if (count == 0)
    {
        throw Library::CFile::read_error();
    }
}
}  // namespace MapReader::RoadReader
