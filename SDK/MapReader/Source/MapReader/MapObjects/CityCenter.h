#pragma once

#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongPosition.h"
#include "MapReader/Source/MapReader/Lod.h"
#include "MapReader/Source/MapReader/MapObjects/CityCenterObjectImpl.h"
#include "MapReader/Source/MapReader/MapObjects/CityCenterType.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"
#include "Root/Source/String/CString.h"

#include <cstdint>
#include <memory>

namespace MapReader
{
// A labelled point of a country map: a settlement, or the centre of a water body, woodland, building, bridge or
// tunnel, country or province.
class ICityCenter
{
public:
    using Ptr = std::shared_ptr<ICityCenter>;

    virtual ~ICityCenter() = default;

    // Empty when the record has no name.
    virtual const Root::CString& GetName() const = 0;
    virtual const Library::LONGPOSITION& GetPosition() const = 0;
    virtual ECityCentersType GetCityType() const = 0;
    virtual const CObjectId& GetId() const = 0;
};

class CCityCenter final : public ICityCenter
{
public:
    // recordPosition, the file position of the record, makes the id with iso, lod and type.
    CCityCenter(const Root::CString& name, const Library::LONGPOSITION& position, ECityCentersType type,
                const Library::CIso& iso, const Lod& lod, uint32_t recordPosition)
        : m_name(name), m_position(position), m_type(type), m_iso(iso), m_lod(lod),
          m_id(CCityCenterIdImpl::Create(iso, lod, type, recordPosition))
    {
    }

    const Root::CString& GetName() const override { return m_name; }
    const Library::LONGPOSITION& GetPosition() const override { return m_position; }
    ECityCentersType GetCityType() const override { return m_type; }
    const CObjectId& GetId() const override { return m_id; }

    // For objects not yet shared.
    void SetName(const Root::CString& name) { m_name = name; }

private:
    Root::CString m_name;
    Library::LONGPOSITION m_position;
    ECityCentersType m_type;
    Library::CIso m_iso;
    Lod m_lod;
    CObjectId m_id;
};
}  // namespace MapReader
