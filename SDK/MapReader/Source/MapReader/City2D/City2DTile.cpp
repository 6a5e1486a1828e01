/*
 * Loads a tile's buildings in three asynchronous steps: the 4-byte length, the block of that
 * length, then decoding by BuildingReader. Both continuations run on the reader pool, and the
 * buildings are handed over together once the whole block is decoded.
 */
#include "MapReader/Source/MapReader/City2D/City2DTile.h"

#include "Library/Source/File/IStream.h"
#include "MapReader/Source/MapReader/City2D/BuildingReader.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MapObjects/ReadObjectBytes.h"
#include "MapReader/Source/MapReader/MapReadErrors.h"
#include "Root/Source/Containers/CContainerEnumerator.h"

namespace MapReader
{
namespace
{
using Buildings = Root::Enumerator<std::shared_ptr<I2DCity>>;
}  // namespace

Library::CFuture<Buildings> C2DCityTile::GetData()
{
    const std::shared_ptr<const CMMFMap> map = m_pServices->FindMap(m_iso);
    // An unloaded map and a map without a 2D-city file end in the same no_map error.
    std::shared_ptr<Library::CFile> file = map ? map->GetFileHandle(Mfp2DCityMapsFile) : nullptr;
    if (!file)
        return Library::MakeExceptionalFuture<Buildings>(std::make_exception_ptr(no_map(m_iso)));
    Library::IExecutor& pool = m_pServices->GetReaderPool();
    const auto offset = static_cast<uint32_t>(m_nOffset);
    // The steps capture the file and offset by value, not the tile.
    return ReadObjectBytes(file, offset, 4)
        .Then(
            "2DCityLength",
            [file, offset](Library::CFuture<std::vector<uint8_t>> length)
            {
                // Kept in a named vector because the stream below is given only a pointer to its
                // bytes. A length of 500 at offset 1000 makes the next read 500 bytes from 1004.
                const std::vector<uint8_t> bytes = length.GetValue();
                return ReadObjectBytes(file, offset + 4,
                                       Library::IStream<unsigned char>(bytes.data(), bytes.size()).Read<uint32_t>());
            },
            pool)
        .Then(
            "2DCityBuildings",
            [](Library::CFuture<std::vector<uint8_t>> records) -> Buildings
            {
                return std::make_unique<Root::CContainerEnumerator<std::vector<std::shared_ptr<I2DCity>>>>(
                    BuildingReader::ReadBuildings(records.GetValue()));
            },
            pool);
}
}  // namespace MapReader
