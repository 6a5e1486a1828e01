#include "MapReader/Source/MapReader/Poi/QuadTreePoiReader.h"

#include "Library/Source/Async/WhenAll.h"
#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "MapReader/Source/MapReader/Map/ReadExactly.h"
#include "MapReader/Source/MapReader/MapContent/MapContentManager.h"
#include "MapReader/Source/MapReader/MapObjects/PoiObjectImpl.h"
#include "MapReader/Source/MapReader/MapReadErrors.h"
#include "MapReader/Source/MapReader/Poi/PoiQuadTree.h"
#include "Root/Source/Base/CSingleton.h"
#include "Root/Source/Log/Log.h"

namespace MapReader::PoiReader::Deprecated
{
namespace
{
using MapReader::Deprecated::CPoiRootRectangle;
using Tiles = std::vector<IPoiTile::Ptr>;

template <class T, class Error> Library::CFuture<T> Fail(const Library::CIso& iso)
{
    return Library::MakeExceptionalFuture<T>(std::make_exception_ptr(Error(iso)));
}
}  // namespace

namespace Detail
{
Library::CFuture<TPoiFileHeader> ReadPoiHeader(IMapServices& services, const Library::CIso& iso)
{
    const std::shared_ptr<const CMMFMap> map = services.FindMap(iso);
    std::shared_ptr<Library::CFile> file = map ? map->GetFileHandle(MfpPoiTreeFile) : nullptr;
    if (!file)
    {
        MORVA_LOG(Info) << "Deprecated POI reader: no POI tree file " << iso;
        return map ? Library::MakeExceptionalFuture<TPoiFileHeader>(map->NoFileHandle(MfpPoiTreeFile))
                   : Fail<TPoiFileHeader, no_file_handle>(iso);
    }
    const uint32_t length = file->GetLength();
    return ReadExactly(std::move(file), kPoiHeaderPosition, kPoiHeaderSize)
        .Then(
            "ParsePoiHeader",
            [length](Library::CFuture<std::vector<uint8_t>> bytes) {
                return TPoiFileHeader{ParsePoiHeader(bytes.GetValue(), length), length};
            },
            services.GetReaderPool());
}

Library::CFuture<Tiles> ReadPoiQTree(const MapServicesPtr& services, short providerId, const CPoiRootRectangle& root,
                                     bool useGlobal, std::shared_ptr<CQuadTreeBudget> budget)
{
    const Library::CIso& iso = root.GetIso();
    const std::shared_ptr<const CMMFMap> map = services->FindMap(iso);
    if (!map)
    {
        MORVA_LOG(Warn) << "Deprecated POI reader: no map " << iso;
        return Fail<Tiles, no_map>(iso);
    }
    if (map->GetMapFileInfo() && map->GetMapFileInfo()->IsStreamed())
    {
        MORVA_LOG(Warn) << "Deprecated POI reader: unsupported online map " << iso;
        return Fail<Tiles, no_map>(iso);
    }
    std::shared_ptr<Library::CFile> file = map->GetFileHandle(MfpPoiTreeFile);
    if (!file)
    {
        MORVA_LOG(Warn) << "Deprecated POI reader: no file handle " << MfpPoiTreeFile;
        return Library::MakeExceptionalFuture<Tiles>(map->NoFileHandle(MfpPoiTreeFile));
    }
    // The header was validated against this file: the table lies inside it.
    const int64_t table = useGlobal ? root.GetGlobalOffset() : root.GetOffset();
    const int64_t word = int64_t{root.GetIndexX()} * root.GetYCount() + root.GetIndexY();
    return ReadExactly(file, static_cast<uint32_t>(table + 4 * word), 4)
        .Then(
            "ReadPoiQuadTree",
            [services, file, providerId, root, budget](Library::CFuture<std::vector<uint8_t>> bytes)
            {
                const std::vector<uint8_t> read = bytes.GetValue();
                const uint32_t rootWord =
                    uint32_t(read[0]) | uint32_t(read[1]) << 8 | uint32_t(read[2]) << 16 | uint32_t(read[3]) << 24;
                return ReadQuadTreeLeaves(services, providerId, root, rootWord, *file, *budget);
            },
            services->GetReaderPool());
}
}  // namespace Detail

Library::CFuture<Tiles> GetPois(const MapServicesPtr& services, short providerId, const Library::CIso& iso,
                                const Library::LONGRECT& rect, const Lod& lod)
{
    const bool useGlobal = lod.GetValue() > 0;
    return Detail::ReadPoiHeader(*services, iso)
        .Then(
            "ReadPoiRootCells",
            [services, providerId, iso, rect, useGlobal](Library::CFuture<Detail::TPoiFileHeader> read)
            {
                const Detail::TPoiFileHeader file = read.GetValue();
                const auto budget = std::make_shared<Detail::CQuadTreeBudget>(file.fileLength);
                std::vector<Library::CFuture<Tiles>> cells;
                for (const CPoiRootRectangle& root : Detail::GetRootRects(file.header, iso, rect))
                    cells.push_back(Detail::ReadPoiQTree(services, providerId, root, useGlobal, budget));
                return Library::WhenAll(cells.begin(), cells.end())
                    .Then(
                        "JoinPoiRootCells",
                        [](Library::CFuture<std::vector<Library::CFuture<Tiles>>> all)
                        {
                            Tiles tiles;
                            // In cell order, so that the first failed cell is the one reported.
                            for (Library::CFuture<Tiles>& cell : all.GetValue())
                            {
                                const Tiles leaves = cell.GetValue();
                                tiles.insert(tiles.end(), leaves.begin(), leaves.end());
                            }
                            return tiles;
                        },
                        services->GetReaderPool());
            },
            services->GetReaderPool());
}

Library::CFuture<CObjectId> MakePoiId(const Library::CIso& iso, unsigned int offset)
{
    const short provider = Root::CSingleton<CMapContentManager>::ref().GetInternalPoisProvider();
    return Library::MakeReadyFuture(CPoiIdImpl::Create(provider, iso, static_cast<int32_t>(offset), -1, true));
}
}  // namespace MapReader::PoiReader::Deprecated
