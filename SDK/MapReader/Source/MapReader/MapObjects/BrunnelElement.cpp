/*
 * Reads a brunnel block and keeps the records whose bounds meet a box. ReadElement starts the
 * asynchronous read and passes the bytes to Parse, which walks the records in order. Records have
 * no stored length, so even an unwanted one must be measured by its point count to find the next.
 * Ids come from file positions, which is why Parse needs the block's position as well as its
 * bytes.
 */
#include "MapReader/Source/MapReader/MapObjects/BrunnelElement.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/Map/DeltaPolyline.h"
#include "MapReader/Source/MapReader/Map/StoredLongitude.h"
#include "MapReader/Source/MapReader/Map/WholeBlock.h"

namespace MapReader
{
namespace
{
constexpr size_t kHeaderSize = 20;
constexpr size_t kIdPositionInRecord = 26;
constexpr uint16_t kPointCountMask = 0x3FFF;
constexpr uint16_t kFlagsMask = 0xC000;

// Each read is its own statement because the order in which function arguments are evaluated is
// unspecified, and the four values must be taken in file order.
Library::LONGRECT ReadBounds(Library::IStream<unsigned char>& stream)
{
    const auto left = CheckedLongitude(stream.Read<int32_t>());
    const auto top = stream.Read<int32_t>();
    const auto right = CheckedLongitude(stream.Read<int32_t>());
    const auto bottom = stream.Read<int32_t>();
    return Library::LONGRECT(left, top, right, bottom);
}
}  // namespace

Library::CFuture<std::vector<IBrunnel::Ptr>>
CBrunnelElement::ReadElement(std::shared_ptr<Library::CFile> file, uint32_t length, uint32_t position,
                             const Library::LONGRECT& box, const Library::CIso& iso, Library::IExecutor& pool)
{
    // The box and the code are captured by value, since the caller's references may have ended
    // when the parsing runs.
    return ReadAndParseBlock(std::move(file), position, length, pool,
                             [position, box, iso](const std::vector<uint8_t>& block)
                             { return Parse(block, position, box, iso); });
}

std::vector<IBrunnel::Ptr> CBrunnelElement::Parse(const std::vector<uint8_t>& block, uint32_t position,
                                                  const Library::LONGRECT& box, const Library::CIso& iso)
{
    return ParseWholeBlock(
        block,
        [&](Library::IStream<unsigned char>& stream)
        {
            stream.Skip(4);
            const auto count = stream.Read<uint32_t>();
            stream.SetPosition(kHeaderSize);
            // Nothing is reserved here, as the count has not been checked against the block's
            // size.
            std::vector<IBrunnel::Ptr> brunnels;
            for (uint32_t i = 0; i < count; ++i)
            {
                const size_t start = stream.GetPosition();
                const Library::LONGRECT bounds = ReadBounds(stream);
                const auto descriptor = stream.Read<uint16_t>();
                const uint16_t points = descriptor & kPointCountMask;
                // A record without points has no first point to read, and so no length of its own.
                if (points == 0)
                    throw Library::CFile::read_error();
                if (!bounds.Intersects(box))
                {
                    // Moves past the polyline to the next record: 3 points take 8 bytes for the
                    // first and 4 for each of the other two, 16 in all.
                    stream.Skip(DeltaPolylineSize(points));
                    continue;
                }
                // For a block at 1000, the first record starts at 20 and gets the id 1000 + 20 +
                // 26 = 1046. Skipped records do not shift the ids of later ones.
                const auto id = static_cast<int32_t>(position + start + kIdPositionInRecord);
                brunnels.push_back(std::make_shared<CBrunnel>(ReadDeltaPolyline(stream, points),
                                                              static_cast<uint16_t>(descriptor & kFlagsMask), id, iso));
            }
            return brunnels;
        });
}
}  // namespace MapReader
