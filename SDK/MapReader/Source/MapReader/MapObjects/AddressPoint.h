#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongPosition.h"
#include "MapReader/Source/MapReader/IMapServices.h"
#include "MapReader/Source/MapReader/MapObjects/Name.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace MapReader
{
class CAddressPoint;

class IAddressPointVisitor
{
public:
    virtual ~IAddressPointVisitor() = default;
    virtual void Visit(const CAddressPoint& point) = 0;
};

// A house-number point of a country map: its position, the entry point it is placed from, and its label.
class IAddressPoint
{
public:
    using Ptr = std::shared_ptr<IAddressPoint>;

    virtual ~IAddressPoint() = default;

    virtual const Library::LONGPOSITION& GetPosition() const = 0;
    virtual const Library::LONGPOSITION& GetEntryPoint() const = 0;
    virtual void Accept(IAddressPointVisitor& visitor) const = 0;
    // The label, through the map's multilingual table; fails with MapReader::no_map (logged at Error) once the
    // map is unloaded.
    virtual Library::CFuture<IName::Ptr> GetName() const = 0;
};

class CAddressPoint final : public IAddressPoint
{
public:
    // The position is the entry point moved by offset, wrapping in 32 bits as the stored values may.
    CAddressPoint(MapServicesPtr services, const Library::LONGPOSITION& entryPoint, const Library::LONGPOSITION& offset,
                  const Library::CIso& iso, int32_t nameOffset)
        : m_pServices(std::move(services)), m_position(static_cast<int32_t>(int64_t{entryPoint.lX} + offset.lX),
                                                       static_cast<int32_t>(int64_t{entryPoint.lY} + offset.lY)),
          m_entryPoint(entryPoint), m_iso(iso), m_nNameOffset(nameOffset)
    {
    }

    const Library::LONGPOSITION& GetPosition() const override { return m_position; }
    const Library::LONGPOSITION& GetEntryPoint() const override { return m_entryPoint; }
    void Accept(IAddressPointVisitor& visitor) const override { visitor.Visit(*this); }
    Library::CFuture<IName::Ptr> GetName() const override;

    const Library::CIso& GetIso() const { return m_iso; }
    // Where the multilingual name reader finds the label.
    int32_t GetNameOffset() const { return m_nNameOffset; }

private:
    MapServicesPtr m_pServices;
    Library::LONGPOSITION m_position;
    Library::LONGPOSITION m_entryPoint;
    Library::CIso m_iso;
    int32_t m_nNameOffset;
};

// Takes the name offset of the point it visits.
class AddressPointNameVisitor final : public IAddressPointVisitor
{
public:
    void Visit(const CAddressPoint& point) override { m_nNameOffset = point.GetNameOffset(); }
    int32_t GetNameOffset() const { return m_nNameOffset; }

private:
    int32_t m_nNameOffset = -1;
};
}  // namespace MapReader
