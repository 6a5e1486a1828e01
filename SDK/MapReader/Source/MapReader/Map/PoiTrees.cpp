/*
 * Loads the two kd-trees of a POI tree file one after the other and gathers the tile offsets in
 * their leaves into one sorted list. A bad extent travels as a stored exception inside the tree's
 * words and is thrown only when that tree is asked for, while a failed read fails the whole load.
 * Once built, the object is not changed.
 */
#include "MapReader/Source/MapReader/Map/PoiTrees.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/Map/KdTree.h"
#include "MapReader/Source/MapReader/Map/ReadExactly.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace MapReader::PoiReader
{
namespace
{
using Bytes = std::vector<uint8_t>;

// The extent of a tree, or why it is refused.
struct TExtentCheck
{
    Detail::TTreeExtent extent;
    std::exception_ptr refused;
};

// Turns the throw of the check into a value, so that one refused tree does not end the load of the
// other.
TExtentCheck CheckExtent(uint32_t start, uint32_t end, uint32_t fileLength)
{
    try
    {
        return {Detail::CheckedSingleTree(start, end, fileLength), nullptr};
    }
    catch (...)
    {
        return {{}, std::current_exception()};
    }
}

// The tree's words; nothing is read for a refused tree.
Library::CFuture<TTreeWords> ReadTree(const std::shared_ptr<Library::CFile>& file, const Library::LONGRECT& rect,
                                      uint32_t start, uint32_t end)
{
    const TExtentCheck check = CheckExtent(start, end, file->GetLength());
    if (check.refused)
        return Library::MakeReadyFuture(TTreeWords{rect, {}, check.refused});
    return ReadExactly(file, check.extent.start, check.extent.size)
        .Then(
            [rect](Library::CFuture<Bytes> bytes) {
                // GetValue rethrows a failed read, which thus fails the future instead of landing
                // in refused.
                return TTreeWords{rect, Detail::TreeWords(bytes.GetValue()), nullptr};
            },
            Library::InlineExecutor());
}

void CollectLeaves(const TTreeWords& tree, std::vector<uint32_t>& tiles)
{
    if (tree.words.empty())
        return;
    const uint32_t* begin = tree.words.data();
    // The nodes point into tree.words without owning it, so the words must stay in place during
    // the walk.
    KdTree::DFS(std::make_shared<CKdTreeNodeWrapper>(tree.rect, begin, begin, static_cast<int32_t>(tree.words.size())),
                0,
                [&tiles](const IKdTreeNodeWrapper& node, int)
                {
                    if (node.IsLeaf())
                        tiles.push_back(node.GetData());
                });
}
}  // namespace

CPoiTrees::CPoiTrees(TTreeWords local, TTreeWords global) : m_local(std::move(local)), m_global(std::move(global))
{
    // One refused tree leaves m_tiles empty even if the other is good. TileAt throws the refusal
    // before it would search that list.
    if (m_local.refused || m_global.refused)
        return;
    CollectLeaves(m_local, m_tiles);
    CollectLeaves(m_global, m_tiles);
    std::sort(m_tiles.begin(), m_tiles.end());
}

const TTreeWords& CPoiTrees::Tree(bool global) const
{
    const TTreeWords& tree = global ? m_global : m_local;
    if (tree.refused)
        std::rethrow_exception(tree.refused);
    return tree;
}

uint32_t CPoiTrees::TileAt(uint32_t offset) const
{
    // Called only for their throw: the nearest tile could lie in the refused tree, so an answer
    // from the other alone might be wrong.
    Tree(false);
    Tree(true);
    // With tiles at 100, 200 and 300, offset 250 finds 300 and steps back to 200, and offset 200
    // gives 200 itself. Offset 50 finds the first tile, with nothing before it, and throws, as
    // does an empty list.
    const auto after = std::upper_bound(m_tiles.begin(), m_tiles.end(), offset);
    if (after == m_tiles.begin())
        throw std::invalid_argument("POI offset is out of range");
    return *std::prev(after);
}

Library::CFuture<PoiTreesPtr> LoadPoiTrees(std::shared_ptr<Library::CFile> file)
{
    return ReadExactly(file, CPoiFileHeaderRaw::kOffset, CPoiFileHeaderRaw::kSize)
        .Then(
            [file](Library::CFuture<Bytes> read)
            {
                const CPoiFileHeaderRaw header = Detail::ReadPoiFileHeader(read.GetValue());
                // The header stores no end for the local tree: it ends where the global one
                // starts, so a wrong global offset can get both refused.
                return ReadTree(file, header.localRect, header.localTreeOffset, header.globalTreeOffset)
                    .Then(
                        [file, header](Library::CFuture<TTreeWords> local)
                        {
                            return ReadTree(file, header.globalRect, header.globalTreeOffset, header.treeEndOffset)
                                .Then([local = local.GetValue()](Library::CFuture<TTreeWords> global) -> PoiTreesPtr
                                      { return std::make_shared<const CPoiTrees>(local, global.GetValue()); },
                                      Library::InlineExecutor());
                        },
                        Library::InlineExecutor());
            },
            Library::InlineExecutor());
}
}  // namespace MapReader::PoiReader
