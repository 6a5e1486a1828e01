#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/IMapServices.h"
#include "MapReader/Source/MapReader/MapFileType.h"
#include "MapReader/Source/MapReader/MapObjects/Brunnel.h"
#include "Root/Source/Containers/IEnumerator.h"

#include <cstdint>
#include <memory>

namespace MapReader
{
// The bridges and tunnels of one map rectangle.
class IBrunnelTile
{
public:
    using Ptr = std::shared_ptr<IBrunnelTile>;
    using Enumerator = std::unique_ptr<Root::IEnumerator<IBrunnel::Ptr>>;

    virtual ~IBrunnelTile() = default;

    virtual const Library::LONGRECT& GetArea() const = 0;
    virtual const Library::CIso& GetIso() const = 0;
    virtual const CObjectId& GetId() const = 0;
    virtual Library::CFuture<Enumerator> GetData() const = 0;
};

// A brunnel block of a map file, read anew on every GetData.
//
//   MapReader::CBrunnelRectangle tile(rect, Library::CIso("deu"), MfpLevel2File, blockOffset, blockSize);
//   tile.GetData().Then([](auto brunnels) { ... brunnels.GetValue()->GetNext() ... }, Library::InlineExecutor());
class CBrunnelRectangle final : public IBrunnelTile
{
public:
    // The id takes the version of the loaded map (0 when it is not loaded).
    CBrunnelRectangle(MapServicesPtr services, const Library::LONGRECT& area, const Library::CIso& iso,
                      EMapFileType fileType, int32_t offset, int32_t size);

    const Library::LONGRECT& GetArea() const override { return m_area; }
    const Library::CIso& GetIso() const override { return m_iso; }
    const CObjectId& GetId() const override { return m_id; }
    // The brunnels whose bounds meet the area, parsed on the map reader's pool. Fails with
    // MapReader::no_map or no_file_handle (logged at Info) when the map or its file is missing, and with
    // Library::CFile::read_error when the block cannot be read or is not whole.
    Library::CFuture<Enumerator> GetData() const override;

private:
    MapServicesPtr m_pServices;
    Library::LONGRECT m_area;
    Library::CIso m_iso;
    EMapFileType m_fileType;
    int32_t m_nOffset;
    int32_t m_nSize;
    CObjectId m_id;
};
}  // namespace MapReader
