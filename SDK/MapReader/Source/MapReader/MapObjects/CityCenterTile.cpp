/*
 * Reads one city-centre block from a map file and offers its centres through an enumerator.
 * GetData first settles where the block lies, either from the tile's own offset and size or from
 * what the area file announces, then reads it on the reader pool and passes the bytes to
 * CityCenterDataWrapper for parsing and naming. The steps are chained as futures, so a failure in
 * an earlier one passes through to the caller. Nothing is cached in the tile.
 */
#include "MapReader/Source/MapReader/MapObjects/CityCenterTile.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "MapReader/Source/MapReader/Map/WholeBlock.h"
#include "MapReader/Source/MapReader/MapObjects/CityCenterBlock.h"
#include "MapReader/Source/MapReader/MapReadErrors.h"
#include "Root/Source/Containers/CAliasingEnumerator.h"
#include "Root/Source/Log/Log.h"

#include <cstring>

namespace MapReader
{
namespace
{
using Centers = std::vector<CCityCenter>;

// Where a block lies in its file, in bytes. Unsigned, so a negative int from the tile turns into a
// very large value.
struct TBlockPlace
{
    uint32_t position = 0;
    uint32_t length = 0;
};

uint32_t LittleEndianWord(const uint8_t* bytes)
{
    return uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 | uint32_t{bytes[3]} << 24;
}

// A block that the area file of the level announces: it starts at 4; its length is the word at the position that
// the area header's last word (file bytes 44-47) gives.
Library::CFuture<TBlockPlace> AnnouncedBlock(CMapFileInfo& info, int level, std::shared_ptr<Library::CFile> file)
{
    // Two reads follow one another: the header's word says where the length is stored, and the
    // length is read from there. If the word is 200 and the bytes at 200 are 90 01 00 00, the
    // block is at 4 with length 400.
    return info.GetAreaHeader(level).Then(
        [file = std::move(file)](Library::CFuture<CMapFileInfo::AreaHeaderPtr> header)
        {
            uint8_t word[4];
            // The copy below takes four bytes from the header field, so a change to that field's
            // size stops the build here instead of shifting the word.
            static_assert(sizeof(header.GetValue()->header.m_unused2) == sizeof(word));
            std::memcpy(word, header.GetValue()->header.m_unused2, sizeof(word));
            return ReadWithinFile(file, LittleEndianWord(word), 4)
                .Then(
                    [](Library::CFuture<std::vector<uint8_t>> length) {
                        return TBlockPlace{4, LittleEndianWord(length.GetValue().data())};
                    },
                    Library::InlineExecutor());
        },
        Library::InlineExecutor());
}
}  // namespace

// The id is built from the parameters, with the legacy level converted to a Lod; that conversion
// is what rejects an unsupported level. The area and size are not part of the id, so tiles that
// differ only in these have equal keys.
CCityCenterTile::CCityCenterTile(MapServicesPtr services, const Library::CIso& iso, EMapFileType fileType,
                                 const Library::LONGRECT& area, int level, int offset, int size)
    : m_pServices(std::move(services)), m_area(area), m_iso(iso), m_nLevel(level), m_nOffset(offset), m_nSize(size),
      m_fileType(fileType),
      m_id(CCityCenterTileIdImpl::Create(iso, Lod::FromLegacyCountry(level), static_cast<uint32_t>(offset)))
{
}

Library::CFuture<ICityCenterTile::Enumerator> CCityCenterTile::GetData() const
{
    const std::shared_ptr<const CMMFMap> map = m_pServices->FindMap(m_iso);
    std::shared_ptr<Library::CFile> file = map ? map->GetFileHandle(m_fileType) : nullptr;
    if (!file || !map->GetMapFileInfo())
    {
        MORVA_LOG(Error) << "No map or file for CityCenterTile " << m_id;
        // The conditional tells the two cases apart: a loaded map supplies its own error for the
        // file type, and without a map no_map is made from the code.
        return Library::MakeExceptionalFuture<Enumerator>(map ? map->NoFileHandle(m_fileType)
                                                              : std::make_exception_ptr(no_map(m_iso)));
    }
    // All the conditions must hold. At level 0 with offset 0 and no united rectangles the tile's
    // m_nSize is ignored in favour of the stored length; at level 1, or at any other offset, the
    // tile's own offset and size are used.
    const bool announced =
        !map->GetMapFileInfo()->HasUnitedRectangles() && (m_nLevel == 0 || m_nLevel == 9) && m_nOffset == 0;
    Library::CFuture<TBlockPlace> place =
        announced
            ? AnnouncedBlock(*map->GetMapFileInfo(), m_nLevel, file)
            : Library::MakeReadyFuture(TBlockPlace{static_cast<uint32_t>(m_nOffset), static_cast<uint32_t>(m_nSize)});
    // A negative offset or size reads as a place past the file, refused before a buffer is made.
    Library::IExecutor& pool = m_pServices->GetReaderPool();
    // The lambda takes copies of the members and not this, so the tile may go away while the read
    // is pending. The file is moved only here because AnnouncedBlock above needed it too. The pool
    // is captured by reference and must outlive the chain.
    return place
        .Then(
            [services = m_pServices, file = std::move(file), iso = m_iso, level = m_nLevel,
             &pool](Library::CFuture<TBlockPlace> found)
            {
                const TBlockPlace block = found.GetValue();
                return ReadAndParseBlock(
                    file, block.position, block.length, pool,
                    [services, iso, level, position = block.position](const std::vector<uint8_t>& bytes)
                    { return CityCenterDataWrapper(services, iso, level, bytes, position).GetCityCenters(); });
            },
            Library::InlineExecutor())
        .Then(
            [](Library::CFuture<Centers> centers) -> Enumerator
            {
                // The enumerator gets shared ownership of the whole vector, so the centres outlive
                // this continuation.
                return std::make_unique<Root::CAliasingEnumerator<Centers, ICityCenter>>(
                    std::make_shared<Centers>(centers.GetValue()));
            },
            Library::InlineExecutor());
}
}  // namespace MapReader
