// Feeds arbitrary bytes to the parsers of a road's side data: as a side-data record of tagged words, which always
// decodes, and as an address record, which gives its ranges or is refused with out_of_range or a read error,
// never read past its bytes.
#include "Library/Source/File/CFile.h"
#include "Library/Source/File/IStream.h"
#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"
#include "MapReader/Source/MapReader/Road/AddressRecord.h"
#include "MapReader/Source/MapReader/Road/RoadOffsetsDecoder.h"

#include <algorithm>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MapReader::RoadReader::DecodeRoadOffsets(data, size);
    if (size < MapReader::RoadAdresses::kAddressHeadLength)
        return 0;
    static const MapReader::CObjectId road =
        MapReader::CRoadIdImpl::Create(Library::CIso("aut"), 1, MapReader::Lod(0));
    try
    {
        const uint16_t length = MapReader::RoadAdresses::ReadAddressEntryLength(data);
        const size_t entries = std::min<size_t>(length, size - MapReader::RoadAdresses::kAddressHeadLength);
        MapReader::RoadAdresses::ReadAddressEntries(road, data + MapReader::RoadAdresses::kAddressHeadLength, entries);
    }
    catch (const Library::IStream<unsigned char>::out_of_range&)
    {
    }
    catch (const Library::CFile::read_error&)
    {
    }
    return 0;
}
