#include "MapReader/Source/MapReader/PoiReader/PoiFileReader.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "MapReader/Source/MapReader/Map/ContinueAfterRead.h"
#include "MapReader/Source/MapReader/Map/KdTree.h"
#include "MapReader/Source/MapReader/Map/PoiFileHeader.h"
#include "MapReader/Source/MapReader/Map/ReadExactly.h"
#include "MapReader/Source/MapReader/MapReadErrors.h"
#include "MapReader/Source/MapReader/Poi/PoiTile.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace MapReader::PoiReader
{
namespace
{
using Tiles = std::vector<IPoiTile::Ptr>;

template <class Error> Library::CFuture<Tiles> Failed(const Library::CIso& iso)
{
    return Library::MakeExceptionalFuture<Tiles>(std::make_exception_ptr(Error(iso)));
}

// The tree a level of detail reads: the local one for level 0, the global one for the others.
const TTreeWords& ChooseTree(const CPoiTrees& trees, bool global)
{
    const TTreeWords& tree = trees.Tree(global);
    if (tree.rect.lLeft > tree.rect.lRight || tree.rect.lTop < tree.rect.lBottom)
        throw Library::CFile::read_error();
    return tree;
}

Tiles TilesOf(const MapServicesPtr& services, const TTreeWords& tree, const Library::CIso& iso,
              const Library::LONGRECT& rect, short providerId, bool entryPointAsMainPosition)
{
    const std::vector<uint32_t>& words = tree.words;
    if (words.empty())
        return {};
    const auto node =
        std::make_shared<CKdTreeNodeWrapper>(tree.rect, words.data(), words.data(), static_cast<int32_t>(words.size()));
    std::vector<KdTree::Tile> leaves;
    KdTree::IntersectLeafs(iso, node, rect, leaves);
    Tiles tiles;
    tiles.reserve(leaves.size());
    std::transform(leaves.begin(), leaves.end(), std::back_inserter(tiles),
                   [&](const KdTree::Tile& leaf) -> IPoiTile::Ptr
                   {
                       return std::make_shared<CPoiTile>(services, providerId, leaf.m_iso, leaf.m_rect,
                                                         static_cast<int>(leaf.m_dwData), entryPointAsMainPosition);
                   });
    return tiles;
}
}  // namespace

namespace Helper
{
std::shared_ptr<Library::CFile> GetPoiFileHandle(IMapServices& services, const Library::CIso& iso)
{
    const std::shared_ptr<const CMMFMap> map = services.FindMap(iso);
    if (!map)
    {
        MORVA_LOG(Info) << "POI reader: no map: " << iso;
        return nullptr;
    }
    std::shared_ptr<Library::CFile> file = map->GetFileHandle(MfpPoiTreeFile);
    if (!file)
        MORVA_LOG(Info) << "POI reader: no filehandle for POI file " << iso;
    return file;
}

Library::CFuture<CHUNK_HEADER> ReadPoiChunk(IMapServices& services, const Library::CIso& iso)
{
    const std::shared_ptr<const CMMFMap> map = services.FindMap(iso);
    std::shared_ptr<Library::CFile> file = GetPoiFileHandle(services, iso);
    if (!file)
        return Library::MakeExceptionalFuture<CHUNK_HEADER>(map ? map->NoFileHandle(MfpPoiTreeFile)
                                                                : std::make_exception_ptr(no_file_handle(iso)));
    return ReadExactly(std::move(file), 0, sizeof(CHUNK_HEADER))
        .Then(
            [](Library::CFuture<std::vector<uint8_t>> bytes)
            {
                CHUNK_HEADER header;
                std::memcpy(&header, bytes.GetValue().data(), sizeof(header));
                return header;
            },
            Library::InlineExecutor());
}

Library::CFuture<PoiTreesPtr> GetPoiTrees(const CMMFMap& map, std::shared_ptr<Library::CFile> file)
{
    const std::shared_ptr<CMapFileInfo>& info = map.GetMapFileInfo();
    return info ? info->GetPoiTrees() : LoadPoiTrees(std::move(file));
}
}  // namespace Helper

bool IsCurrentFormat(const CHUNK_HEADER& header)
{
    return std::memcmp(header.m_tag, MapVersion::SDK_POI_1_0::kTag, sizeof(header.m_tag)) == 0 &&
           header.m_nMajorVersion == '1' && header.m_nMinorVersion == '0';
}

bool EntryPointAsMainPosition(const CHUNK_HEADER& header)
{
    return (header.m_nFeatures & 0x02) != 0;
}

Library::CFuture<Tiles> GetPois(const MapServicesPtr& services, MapContentProviderIdType providerId,
                                const Library::CIso& iso, const Library::LONGRECT& rect, const Lod& lod,
                                bool entryPointAsMainPosition)
{
    const bool global = lod.GetValue() > 0;
    const std::shared_ptr<const CMMFMap> map = services->FindMap(iso);
    if (!map || map->IsWCL())
        return Failed<no_map>(iso);
    std::shared_ptr<Library::CFile> file = map->GetFileHandle(MfpPoiTreeFile);
    if (!file)
        return Library::MakeExceptionalFuture<Tiles>(map->NoFileHandle(MfpPoiTreeFile));
    return ContinueAfterRead(
        Helper::GetPoiTrees(*map, std::move(file)),
        [services, global, iso, rect, providerId, entryPointAsMainPosition](Library::CFuture<PoiTreesPtr> read)
        {
            const PoiTreesPtr trees = read.GetValue();
            return TilesOf(services, ChooseTree(*trees, global), iso, rect, providerId, entryPointAsMainPosition);
        },
        services->GetReaderPool());
}
}  // namespace MapReader::PoiReader
