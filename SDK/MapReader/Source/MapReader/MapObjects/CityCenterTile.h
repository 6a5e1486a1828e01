#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/IMapServices.h"
#include "MapReader/Source/MapReader/MapFileType.h"
#include "MapReader/Source/MapReader/MapObjects/CityCenter.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"
#include "Root/Source/Containers/IEnumerator.h"

#include <cstdint>
#include <memory>

namespace MapReader
{
// The city centres of one map rectangle.
class ICityCenterTile
{
public:
    using Ptr = std::shared_ptr<ICityCenterTile>;
    using Enumerator = std::unique_ptr<Root::IEnumerator<ICityCenter::Ptr>>;

    virtual ~ICityCenterTile() = default;

    virtual const Library::LONGRECT& GetArea() const = 0;
    virtual const Library::CIso& GetIso() const = 0;
    virtual Library::CFuture<Enumerator> GetData() const = 0;
    virtual const CObjectId& GetId() const = 0;
};

// A city-centre block of a map file at a legacy country level, read anew on every GetData.
//
//   MapReader::CCityCenterTile tile(Library::CIso("deu"), MfpArea2File, rect, /*level=*/2, blockOffset, blockSize);
//   tile.GetData().Then([](auto centres) { ... centres.GetValue()->GetNext()->GetName() ... },
//   Library::InlineExecutor());
class CCityCenterTile final : public ICityCenterTile
{
public:
    // Throws std::out_of_range for a level other than 0, 1, 2 or 9.
    CCityCenterTile(MapServicesPtr services, const Library::CIso& iso, EMapFileType fileType,
                    const Library::LONGRECT& area, int level, int offset, int size);

    const Library::LONGRECT& GetArea() const override { return m_area; }
    const Library::CIso& GetIso() const override { return m_iso; }
    const CObjectId& GetId() const override { return m_id; }
    // The named city centres of the block, parsed on the map reader's pool. On a map without united rectangles a
    // block at offset 0 of level 0 or 9 starts at 4, its length in the word that the area header's bytes 44-47
    // point at. Fails with MapReader::no_map (logged at Error) without the map or its file, with
    // Library::CFile::read_error when the block or its length word cannot be read whole, and with the failures of
    // CityCenterDataWrapper::GetCityCenters.
    Library::CFuture<Enumerator> GetData() const override;

private:
    MapServicesPtr m_pServices;
    Library::LONGRECT m_area;
    Library::CIso m_iso;
    int m_nLevel;
    int m_nOffset;
    int m_nSize;
    EMapFileType m_fileType;
    CObjectId m_id;
};
}  // namespace MapReader
