#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongPosition.h"
#include "MapReader/Source/MapReader/IMapServices.h"
#include "MapReader/Source/MapReader/MapObjects/ExitObjectImpl.h"
#include "MapReader/Source/MapReader/MapObjects/Name.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace MapReader
{
// A motorway exit: its point, flags and the offsets of its name and number texts.
class IExit
{
public:
    using Ptr = std::shared_ptr<IExit>;

    virtual ~IExit() = default;

    virtual const Library::LONGPOSITION& GetPosition() const = 0;
    virtual const CObjectId& GetId() const = 0;
    virtual const Library::CIso& GetMapIso() const = 0;
    // The stored byte, sign-extended.
    virtual int GetFlags() const = 0;
    // Where the name readers find the texts.
    virtual int32_t GetNameOffset() const = 0;
    virtual int32_t GetNumberOffset() const = 0;
    // The texts, read anew on each call: from the level-2 file on a map of united rectangles, else through the
    // map's multilingual table. Fail with MapReader::no_map (logged at Warn) once the map is unloaded.
    virtual Library::CFuture<IName::Ptr> GetName() const = 0;
    virtual Library::CFuture<IName::Ptr> GetNumber() const = 0;
};

class CExit final : public IExit
{
public:
    // offset and iso make the id; the texts are read through the services.
    CExit(MapServicesPtr services, const Library::LONGPOSITION& position, int32_t offset, int8_t flags,
          int32_t nameOffset, int32_t numberOffset, const Library::CIso& iso)
        : m_pServices(std::move(services)), m_position(position), m_nFlags(flags), m_nNameOffset(nameOffset),
          m_nNumberOffset(numberOffset), m_iso(iso), m_id(CExitIdImpl::Create(iso, offset))
    {
    }

    const Library::LONGPOSITION& GetPosition() const override { return m_position; }
    const CObjectId& GetId() const override { return m_id; }
    const Library::CIso& GetMapIso() const override { return m_iso; }
    int GetFlags() const override { return m_nFlags; }
    int32_t GetNameOffset() const override { return m_nNameOffset; }
    int32_t GetNumberOffset() const override { return m_nNumberOffset; }
    Library::CFuture<IName::Ptr> GetName() const override { return ReadText(m_nNameOffset); }
    Library::CFuture<IName::Ptr> GetNumber() const override { return ReadText(m_nNumberOffset); }

private:
    Library::CFuture<IName::Ptr> ReadText(int32_t offset) const;

    MapServicesPtr m_pServices;
    Library::LONGPOSITION m_position;
    int8_t m_nFlags;
    int32_t m_nNameOffset;
    int32_t m_nNumberOffset;
    Library::CIso m_iso;
    CObjectId m_id;
};
}  // namespace MapReader
