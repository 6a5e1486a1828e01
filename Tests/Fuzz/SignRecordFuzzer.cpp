// Feeds arbitrary bytes to the sign record's piece decoders in the order the signpost reader takes the pieces, the
// first input byte choosing the layout (united or with a palette): every piece decodes within its bytes or is
// refused with out_of_range, and a decoded piece holds what its counts announce.
#include "MapReader/Source/MapReader/Road/SignRecord.h"

#include "Library/Source/File/IStream.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace
{
namespace SignRecord = MapReader::SignRecord;

// The next size bytes, fewer where the input ends, as a read at the end of a file gives them.
struct SPieces
{
    const uint8_t* data;
    size_t size;
    size_t position = 0;

    const uint8_t* Take(size_t wanted, size_t& got)
    {
        const size_t start = std::min(position, size);
        got = std::min(wanted, size - start);
        position += wanted;
        return data + start;
    }
};

void ReadRecord(SPieces& pieces, bool united)
{
    size_t got = 0;
    const uint8_t* count = pieces.Take(1, got);
    if (got == 0)
        throw Library::IStream<unsigned char>::out_of_range();
    for (uint8_t sign = 0; sign < count[0]; ++sign)
    {
        const uint8_t* headByte = pieces.Take(1, got);
        if (got == 0)
            throw Library::IStream<unsigned char>::out_of_range();
        const SignRecord::SignHead head = SignRecord::DecodeSignHead(headByte[0]);
        const uint8_t* roadBytes = pieces.Take(SignRecord::SignRoadsSize(head), got);
        const SignRecord::SignRoads roads = SignRecord::DecodeSignRoads(roadBytes, got, head);
        if (roads.roadOffsets.size() != head.roadCount)
            std::abort();
        const uint32_t bodySize = SignRecord::SignBodySize(roads.lineCount, united, head.junctionView);
        const uint8_t* bodyBytes = pieces.Take(bodySize, got);
        const SignRecord::SignBody body =
            SignRecord::DecodeSignBody(bodyBytes, got, roads.lineCount, united, head.junctionView);
        if (body.lines.size() != roads.lineCount || body.junctionView.has_value() != head.junctionView ||
            SignRecord::LineChanges(body.lines).size() != body.lines.size())
            std::abort();
        if (body.junctionView)
            pieces.position += SignRecord::SkippedAfterJunctionView(*body.junctionView);
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    SPieces pieces{data + 1, size - 1};
    try
    {
        ReadRecord(pieces, (data[0] & 1) != 0);
    }
    catch (const Library::IStream<unsigned char>::out_of_range&)
    {
    }
    return 0;
}
