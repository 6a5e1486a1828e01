/*
 * Turns the bytes of a border block into border objects in a single forward pass. The signature
 * and the range field are checked first, then the record count is weighed against the bytes left,
 * and only then are the records read. A record's length follows from its vertex count, so one
 * wrong count would misplace every record after it.
 */
#include "MapReader/Source/MapReader/MapObjects/BorderBlock.h"

#include "MapReader/Source/MapReader/Map/DeltaPolyline.h"
#include "MapReader/Source/MapReader/Map/WholeBlock.h"
#include "Root/Source/Log/Log.h"

#include <stdexcept>
#include <string>

namespace MapReader::BorderBlock
{
namespace
{
constexpr uint32_t kSignature = 0x424F4E44;
constexpr size_t kSmallestRecord = 13;

[[noreturn]] void Fail(const char* reason, int32_t offset)
{
    const std::string message = std::string(reason) + std::to_string(offset);
    MORVA_LOG(Error) << message.c_str();
    throw std::runtime_error(message);
}
}  // namespace

std::vector<IBorder::Ptr> Parse(const std::vector<uint8_t>& block, int32_t offset)
{
    return ParseWholeBlock(
        block,
        [&](Library::IStream<unsigned char>& stream)
        {
            if (stream.Read<uint32_t>() != kSignature)
                Fail("Invalid border signature from offset ", offset);
            const auto count = stream.Read<uint32_t>();
            stream.Skip(4);
            const auto rangeEnd = stream.Read<uint32_t>();
            // A block of 216 bytes at offset 1000 must store 1216. The sum is taken in unsigned 32
            // bits to match the stored field.
            if (rangeEnd != static_cast<uint32_t>(offset) + static_cast<uint32_t>(block.size()))
                Fail("Invalid border tile data range from offset ", offset);
            // Bounds the count before reserve, so that a corrupt count cannot ask for a huge
            // allocation: with 200 bytes left, 15 records (195 bytes) pass and 16 do not. The
            // product is 64-bit because it can exceed 32 bits.
            if (uint64_t{count} * kSmallestRecord > stream.GetRemaining())
                throw Library::CFile::read_error();
            std::vector<IBorder::Ptr> borders;
            borders.reserve(count);
            for (uint32_t i = 0; i < count; ++i)
            {
                const auto type = stream.Read<uint8_t>();
                const auto vertices = stream.Read<uint32_t>();
                if (vertices == 0)
                    throw Library::CFile::read_error();
                borders.push_back(std::make_shared<BorderData>(type, ReadDeltaPolyline(stream, vertices)));
            }
            return borders;
        });
}
}  // namespace MapReader::BorderBlock
