// Loads terrain cells from a height map whose decoded content is the input (after three aiming bytes), as a map's
// ".hmp" file in a "MAPC" container: the map reader's terrain file and cell reads, then the cell loader's borders
// from the neighbours, hole blending and normal map. A cell comes back complete (its heights and normal map of the
// descriptor's size, its range in order) or as a cell without data, or not at all (a read that could not complete);
// nothing reads outside a buffer.
//
//   byte 0: level (mod 6)   bytes 1, 2: the cell's column and row from the file's south-west corner (signed)
#include "Fuzz/Support/FuzzMaps.h"
#include "Fuzz/Support/FuzzRoots.h"

#include "Renderer/Source/Terrain/CHeightmapCellImage.h"
#include "Renderer/Source/Terrain/CHeightmapCellLoader.h"

#include "MapReader/Source/MapReader/MapManagerImpl/Internal/MapManagerImpl.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "MapWriter/Container/MapFileWriter.h"
#include "Support/WriterFixtures/CountryMapFolder.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace
{
const Library::CIso kFuzzed("deu");

int32_t I32At(const uint8_t* data, size_t size, size_t offset)
{
    int32_t value = 0;
    if (offset + 4 <= size)
        std::memcpy(&value, data + offset, 4);
    return value;
}

void Check(const Library::CResource* resource, int samples)
{
    const auto* cell = static_cast<const CHeightmapCellImage*>(resource);
    if (cell == nullptr || !cell->HasData())
        return;
    const std::vector<Library::CImage::CMipMapInfo>& normals = cell->m_Normalmap.GetInfo().m_vecMipMaps;
    if (cell->m_nSize != samples || !(cell->m_fMinZ <= cell->m_fMaxZ) || normals.empty() ||
        normals.front().m_nWidth != static_cast<uint32_t>(samples))
        std::abort();
    // Every sample and border pixel is there to read.
    volatile int16_t sink = 0;
    for (int j = -1; j <= samples; ++j)
        for (int i = -1; i <= samples; ++i)
            sink = cell->GetZ(i, j);
    (void)sink;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    MapReader::MapManagerImpl& manager = MorvaFuzz::MapManagerOver(MorvaTest::CountryMapFolder(kFuzzed.GetText()));
    const MapWriter::Bytes content(data + 3, data + size);
    const MapWriter::Bytes file = MapWriter::MapFileWriter(MapWriter::EMapFileTag::MapC, 4096).SetContent(content).Build();
    const MorvaFuzz::CFuzzRoots& roots = MorvaFuzz::CFuzzRoots::Get();
    MorvaFuzz::WriteFile(roots.Writable("maps/deu.x.2018.06/deu.hmp"), file.data(), file.size());
    if (!manager.LoadOfflineMaps(Root::CFilePath("maps"), {kFuzzed}))
        return 0;

    MapReader::ISDKMapReader& reader = manager.Facade();
    const MapReader::HeightmapDescriptor descriptor = reader.GetHeightmapDescriptor();
    if (descriptor.m_bAvailable)
    {
        const int level = data[0] % 6;
        const int samples = descriptor.m_nCellSamples;
        const int64_t extent = int64_t{samples} * (240 << level);
        // The file's own south-west corner, aligned down to the cell grid.
        const int64_t left = I32At(data + 3, size - 3, 0) / extent * extent;
        const int64_t bottom = I32At(data + 3, size - 3, 4) / extent * extent;
        const int64_t x = left + static_cast<int8_t>(data[1]) * extent;
        const int64_t y = bottom + static_cast<int8_t>(data[2]) * extent;
        if (x > -18000000 && x < 18000000 && y > -9000000 && y < 9000000)
        {
            CHeightmapCellLoader loader(reader, samples, static_cast<int32_t>(x), static_cast<int32_t>(y), level);
            const std::unique_ptr<Library::CResource> cell(loader.Load());
            Check(cell.get(), samples);
        }
    }
    manager.UnloadMaps({kFuzzed});
    return 0;
}
