#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/IMapServices.h"
#include "MapReader/Source/MapReader/MapObjects/AddressPoint.h"
#include "MapReader/Source/MapReader/MapObjects/Name.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"
#include "Root/Source/Containers/IEnumerator.h"

#include <cstdint>
#include <memory>

namespace MapReader
{
// The address points of one map rectangle.
class IAddressPointTile
{
public:
    using Ptr = std::shared_ptr<IAddressPointTile>;
    using Enumerator = std::unique_ptr<Root::IEnumerator<IAddressPoint::Ptr>>;

    virtual ~IAddressPointTile() = default;

    virtual const Library::LONGRECT& GetArea() const = 0;
    virtual const Library::CIso& GetIso() const = 0;
    virtual const CObjectId& GetId() const = 0;
    virtual Library::CFuture<Enumerator> GetData() = 0;
    // One label per point of points, in its order, read in one batch; points is reset first and left at its
    // end. A null enumerator fails with std::invalid_argument.
    virtual Library::CFuture<std::unique_ptr<Root::IEnumerator<IName::Ptr>>> GetNameData(Enumerator& points) = 0;
};

// An address-point section of a map's ".ar2" file and the ".anh" blocks it names, read anew on every GetData.
//
//   MapReader::CAddressPointTile tile(rect, Library::CIso("deu"), sectionOffset, sectionSize);
//   tile.GetData().Then([](auto points) { if (auto all = points.GetValue()) ... }, Library::InlineExecutor());
class CAddressPointTile final : public IAddressPointTile
{
public:
    CAddressPointTile(MapServicesPtr services, const Library::LONGRECT& area, const Library::CIso& iso,
                      int32_t sectionOffset, int32_t sectionSize);

    const Library::LONGRECT& GetArea() const override { return m_area; }
    const Library::CIso& GetIso() const override { return m_iso; }
    const CObjectId& GetId() const override { return m_id; }
    // The points of the section; a null enumerator, at once, when the map or its ".ar2" file is missing. Fails
    // with MapReader::no_file_handle (after the Warn line "no ANH File") without the ".anh" file, and with the
    // failures of AddressPointsReader::ReadAddressPoints; Library::CFile::read_error when the section cannot be
    // read.
    Library::CFuture<Enumerator> GetData() override;
    Library::CFuture<std::unique_ptr<Root::IEnumerator<IName::Ptr>>> GetNameData(Enumerator& points) override;

private:
    MapServicesPtr m_pServices;
    CObjectId m_id;
    Library::LONGRECT m_area;
    Library::CIso m_iso;
    int32_t m_nOffset;
    int32_t m_nSize;
};
}  // namespace MapReader
