#include "MapReader/Source/MapReader/PoiReader/MakePoiId.h"

#include "Library/Source/File/CFile.h"
#include "Library/Source/File/IStream.h"
#include "MapReader/Source/MapReader/IMapManager.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/Map/ReadExactly.h"
#include "MapReader/Source/MapReader/MapContent/MapContentManager.h"
#include "MapReader/Source/MapReader/MapManagerImpl/MapManagerImpl.h"
#include "MapReader/Source/MapReader/MapObjects/PoiObjectImpl.h"
#include "MapReader/Source/MapReader/Poi/PoiTileLayout.h"
#include "MapReader/Source/MapReader/PoiReader/PoiFileHeader.h"
#include "MapReader/Source/MapReader/Tree/KdTree.h"
#include "Root/Source/Base/CSingleton.h"
#include "Root/Source/Log/Log.h"

#include <iterator>
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

namespace MapReader::PoiReader
{
namespace
{
using TileOffsets = std::set<uint32_t>;

// Both trees lie back to back; each must be a tree of its own.
struct TTrees
{
    Detail::TTreeExtent local;
    Detail::TTreeExtent global;
    CPoiFileHeaderRaw header;
};

TTrees CheckedTrees(const CPoiFileHeaderRaw& header, uint32_t fileLength)
{
    return {Detail::CheckedSingleTree(header.localTreeOffset, header.globalTreeOffset, fileLength),
            Detail::CheckedSingleTree(header.globalTreeOffset, header.treeEndOffset, fileLength), header};
}

void CollectLeaves(const std::vector<uint32_t>& words, std::size_t first, int32_t count, const Library::LONGRECT& rect,
                   TileOffsets& tiles)
{
    if (count == 0)
        return;
    const uint32_t* begin = words.data() + first;
    KdTree::DFS(std::make_shared<CKdTreeNodeWrapper>(rect, begin, begin, count), 0,
                [&tiles](const IKdTreeNodeWrapper& node, int)
                {
                    if (node.IsLeaf())
                        tiles.insert(node.GetData());
                });
}

uint32_t TileOf(const TTrees& trees, const std::vector<uint32_t>& words, uint32_t offset)
{
    TileOffsets tiles;
    CollectLeaves(words, 0, trees.local.WordCount(), trees.header.localRect, tiles);
    CollectLeaves(words, static_cast<std::size_t>(trees.local.WordCount()), trees.global.WordCount(),
                  trees.header.globalRect, tiles);
    const auto after = tiles.upper_bound(offset);
    if (after == tiles.begin())
        throw std::invalid_argument("POI offset is out of range");
    return *std::prev(after);
}
}  // namespace

Library::CFuture<CObjectId> MakePoiId(const Library::CIso& iso, unsigned int offset)
{
    const std::shared_ptr<MapManagerImpl> manager = MapManagerImpl::SharedPrivateInstance();
    const std::shared_ptr<const CMMFMap> map = manager->GetMMFMap(iso);
    if (!map)
    {
        MORVA_LOG(Info) << "(Poi id creator) No map" << iso;
        return Library::MakeExceptionalFuture<CObjectId>(std::make_exception_ptr(IMapManager::no_map(iso)));
    }
    std::shared_ptr<Library::CFile> file = map->GetFileHandle(MfpPoiTreeFile);
    if (!file)
    {
        MORVA_LOG(Info) << "(Poi id creator) No file handle" << MfpPoiTreeFile;
        return Library::MakeExceptionalFuture<CObjectId>(std::make_exception_ptr(IMapManager::no_file_handle(iso)));
    }
    Library::LFThreadPool& pool = manager->GetThreadPool();
    return ReadExactly(file, CPoiFileHeaderRaw::kOffset, CPoiFileHeaderRaw::kSize)
        .Then(
            nullptr,
            [file, offset, &pool](Library::CFuture<std::vector<uint8_t>> read)
            {
                const TTrees trees = CheckedTrees(Detail::ReadPoiFileHeader(read.GetValue()), file->GetLength());
                return ReadExactly(file, trees.local.start, trees.local.size + trees.global.size)
                    .Then(
                        nullptr,
                        [file, offset, trees](Library::CFuture<std::vector<uint8_t>> bytes)
                        {
                            return ReadExactly(file, TileOf(trees, Detail::TreeWords(bytes.GetValue()), offset),
                                               PoiTileLayout::THeader::kSize);
                        },
                        pool);
            },
            pool)
        .Then(
            [iso, offset](Library::CFuture<std::vector<uint8_t>> tileHeader)
            {
                const PoiTileLayout::THeader header = PoiTileLayout::ReadHeader(tileHeader.GetValue());
                return CPoiIdImpl::Create(Root::CSingleton<CMapContentManager>::ref().GetInternalPoisProvider(), iso,
                                          static_cast<int32_t>(offset),
                                          static_cast<int32_t>(header.multilangTableOffset), /*deprecated=*/false);
            });
}
}  // namespace MapReader::PoiReader
