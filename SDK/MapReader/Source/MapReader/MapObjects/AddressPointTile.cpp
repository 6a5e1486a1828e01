/*
 * Reads one section of a map's ".ar2" file into address points and, on request, their labels, both
 * through futures. GetData checks the map and its files first, then chains the section read, the
 * parsing of the blocks it names and the wrapping into an enumerator. GetNameData walks such an
 * enumerator to collect name offsets and reads the labels together.
 */
#include "MapReader/Source/MapReader/MapObjects/AddressPointTile.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/Map/WholeBlock.h"
#include "MapReader/Source/MapReader/MapObjects/AddressPointObjectImpl.h"
#include "MapReader/Source/MapReader/MapObjects/AddressPointsReader.h"
#include "MapReader/Source/MapReader/MapObjects/NameReaders.h"
#include "MapReader/Source/MapReader/MapReadErrors.h"
#include "Root/Source/Containers/CContainerEnumerator.h"
#include "Root/Source/Log/Log.h"

#include <stdexcept>

namespace MapReader
{
// The id is made from the map code and the section offset; the rectangle and the size take no part
// in it.
CAddressPointTile::CAddressPointTile(MapServicesPtr services, const Library::LONGRECT& area, const Library::CIso& iso,
                                     int32_t sectionOffset, int32_t sectionSize)
    : m_pServices(std::move(services)), m_id(CAddressPointTileIdImpl::Create(iso, sectionOffset)), m_area(area),
      m_iso(iso), m_nOffset(sectionOffset), m_nSize(sectionSize)
{
}

Library::CFuture<IAddressPointTile::Enumerator> CAddressPointTile::GetData()
{
    const std::shared_ptr<const CMMFMap> map = m_pServices->FindMap(m_iso);
    std::shared_ptr<Library::CFile> area = map ? map->GetFileHandle(MfpArea2File) : nullptr;
    if (!area)
        return Library::MakeReadyFuture(Enumerator());
    std::shared_ptr<Library::CFile> anh = map->GetFileHandle(MfpANHFile);
    if (!anh)
    {
        MORVA_LOG(Warn) << "no ANH File";
        return Library::MakeExceptionalFuture<Enumerator>(map->NoFileHandle(MfpANHFile));
    }
    // Both values are signed, and the casts below would turn -1 into 4294967295, so negative ones
    // are refused before the read.
    if (m_nOffset < 0 || m_nSize < 0)
        return Library::MakeExceptionalFuture<Enumerator>(std::make_exception_ptr(Library::CFile::read_error()));
    Library::IExecutor& pool = m_pServices->GetReaderPool();
    // The continuations capture copies of the members and not the tile itself, so the tile may be
    // destroyed while the read is under way. The offset goes along because the section's table
    // position counts from the start of the file.
    return ReadWithinFile(std::move(area), static_cast<uint32_t>(m_nOffset), static_cast<uint32_t>(m_nSize))
        .Then(
            nullptr,
            [services = m_pServices, offset = m_nOffset, anh = std::move(anh),
             iso = m_iso](Library::CFuture<std::vector<uint8_t>> section)
            { return AddressPointsReader::ReadAddressPoints(services, section.GetValue(), offset, anh, iso); },
            pool)
        .Then(
            [](Library::CFuture<std::vector<IAddressPoint::Ptr>> points) -> Enumerator {
                // Wrapping the points is cheap enough to run inline; a failure of an earlier step
                // comes out of GetValue and passes on to the caller.
                return std::make_unique<Root::CContainerEnumerator<std::vector<IAddressPoint::Ptr>>>(points.GetValue());
            },
            Library::InlineExecutor());
}

Library::CFuture<std::unique_ptr<Root::IEnumerator<IName::Ptr>>> CAddressPointTile::GetNameData(Enumerator& points)
{
    using Names = std::vector<IName::Ptr>;
    if (!points)
    {
        return Library::MakeExceptionalFuture<std::unique_ptr<Root::IEnumerator<IName::Ptr>>>(
            std::make_exception_ptr(std::invalid_argument("no address points")));
    }
    AddressPointNameVisitor visitor;
    std::vector<int32_t> offsets;
    // Starting over gives labels for all points, even when the caller has already taken some from
    // the enumerator.
    points->Reset();
    while (const IAddressPoint::Ptr point = points->GetNext())
    {
        // The one visitor is reused and each visit overwrites its offset, so the value is stored
        // before the next point.
        point->Accept(visitor);
        offsets.push_back(visitor.GetNameOffset());
    }
    return Name::MultiReadGlobalMultilangName(m_pServices, m_iso, offsets, /*wide=*/true)
        .Then([](Library::CFuture<Names> names) -> std::unique_ptr<Root::IEnumerator<IName::Ptr>>
              { return std::make_unique<Root::CContainerEnumerator<Names>>(names.GetValue()); },
              Library::InlineExecutor());
}
}  // namespace MapReader
