#include "MapWriter/Header/MapHeader.h"

#include <algorithm>
#include <stdexcept>

namespace MapWriter
{
namespace
{
using Layout = MapHeaderLayout;

void PutText(Bytes& record, size_t at, size_t room, const std::string& text, const char* what)
{
    if (text.size() >= room)
        throw std::length_error(std::string("map header: the ") + what + " text does not fit its " +
                                std::to_string(room) + " bytes with its NUL");
    std::copy(text.begin(), text.end(), record.begin() + static_cast<std::ptrdiff_t>(at));
}

Bytes EncodeRecord(const MapHeader& header)
{
    Bytes record(Layout::kRecordSize, 0);
    std::copy_n(Layout::kMagic, 4, record.begin());
    PutLittleEndian<uint32_t>(record, Layout::kMapVersionAt, header.mapVersion);
    PutText(record, Layout::kTextAt, Layout::kTextRoom, header.rawText.value_or(JoinHeaderText(header.text)), "header");
    PutText(record, Layout::kDaylightAt, Layout::kDaylightRoom, header.daylightText, "daylight");
    PutLittleEndian<int32_t>(record, Layout::kBoxAt, header.x);
    PutLittleEndian<int32_t>(record, Layout::kBoxAt + 4, header.y);
    PutLittleEndian<int32_t>(record, Layout::kBoxAt + 8, header.width);
    PutLittleEndian<int32_t>(record, Layout::kBoxAt + 12, header.height);
    PutLittleEndian<uint32_t>(record, Layout::kLevelHeaderOffsetAt, header.levelHeaderOffset);
    PutLittleEndian<int32_t>(record, Layout::kPositionAt, header.positionX);
    PutLittleEndian<int32_t>(record, Layout::kPositionAt + 4, header.positionY);
    return record;
}

Bytes RoadAttributeMask(const MapHeader& header)
{
    if (header.roadAttributeMask)
        return *header.roadAttributeMask;
    return Bytes(header.maskFormat == EAttributeMaskFormat::New ? Layout::kNewMaskSize : Layout::kOldMaskSize, 0);
}

void Scramble(Bytes& bytes, const MapHeaderScrambling& scrambling)
{
    for (size_t i = 0; i < Layout::kRecordSize; ++i)
        bytes[i] ^= scrambling.recordStep;
    for (size_t i = 0; i < Layout::kScrambledTailSize && Layout::kLevelChunkAt + i < bytes.size(); ++i)
        bytes[Layout::kLevelChunkAt + i] ^= scrambling.chunkSteps[i];
}
}  // namespace

Bytes EncodeMapHeader(const MapHeader& header)
{
    Bytes bytes = EncodeRecord(header);

    ChunkHeader chunk = header.levelChunk;
    if (header.maskFormat == EAttributeMaskFormat::New)
        chunk.features |= Layout::kNewMaskBit;
    if (header.unitedRectangles)
        chunk.features |= Layout::kUnitedRectanglesBit;
    AppendBytes(bytes, EncodeChunkHeader(chunk));

    const bool maskAfterGap = header.unitedRectangles || header.form == EMapHeaderForm::Online;
    bytes.resize(maskAfterGap ? Layout::kUnitedMaskAt : Layout::kMaskAt, 0);
    AppendBytes(bytes, RoadAttributeMask(header));

    if (header.form == EMapHeaderForm::Scrambled)
        Scramble(bytes, header.scrambling);
    if (header.truncateTo && *header.truncateTo < bytes.size())
        bytes.resize(*header.truncateTo);
    return bytes;
}
}  // namespace MapWriter
