/*
 * Builds one street map on first use and swaps a fuzz input into a copy of it. Make encodes the
 * address points before the street records, because each record carries the position of its block.
 * WithInput then replaces one stored file and leaves the rest of the folder as built, so the names
 * and the address points may disagree.
 */
#include "Fuzz/Support/StreetAddressInput.h"

#include "Support/Search/StreetMaps.h"

namespace MorvaFuzz
{
namespace
{
MapWriter::Bytes Stored(MapWriter::Bytes content)
{
    return MorvaTest::StoredMapFile(std::move(content), /*compressed=*/true);
}

CStreetAddressMap Make()
{
    CStreetAddressMap made;
    const MorvaTest::StreetNumbers numbers = MorvaTest::NumbersAlongAStreet({"12", "14", "16", "18", "20"}, 2);
    const MapWriter::WrittenNameFile& writtenNames = numbers.names;
    const MapWriter::AddressPointFile& points = numbers.points;
    const MapWriter::WrittenAddressPointFile writtenPoints = MapWriter::EncodeAddressPointFile(points);
    const MapWriter::WrittenStreetRecords streets = MapWriter::EncodeStreetRecords(
        {{0, {0}, writtenPoints.blockPositions[0]}, {0, {0}, writtenPoints.blockPositions[1]}});
    made.streets = streets.content;
    made.points = writtenPoints.content;
    MorvaTest::StreetMap map = MorvaTest::WriteStreetMap(streets, writtenNames.content, /*compressed=*/true);
    made.streetEntry = map.street;
    made.folder = std::move(map.folder);
    made.folder.files.files[MapWriter::EMapFileKind::Anh] = Stored(made.points);
    return made;
}
}  // namespace

const CStreetAddressMap& StreetAddressMap()
{
    static const CStreetAddressMap map = Make();
    return map;
}

MapWriter::MapFolder WithInput(const uint8_t* data, size_t size)
{
    // A copy, because every call starts from the same shared map.
    MapWriter::MapFolder folder = StreetAddressMap().folder;
    // Without a first byte there is no file to choose.
    if (size == 0)
        return folder;
    const auto kind = (data[0] & 1) == 0 ? MapWriter::EMapFileKind::NHName : MapWriter::EMapFileKind::Anh;
    // A one-byte input stores empty content.
    folder.files.files[kind] = Stored(MapWriter::Bytes(data + 1, data + size));
    return folder;
}
}  // namespace MorvaFuzz
