#pragma once

#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"
#include "Traffic/Source/OpenLR/Data/StatusCode.h"
#include "Traffic/Source/OpenLR/Map/RoadClasses.h"
#include "Traffic/Source/Struct/TrafficEntry.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace OpenLR
{
// A location reference point: where the location passes, and the line that leaves it (for the last point, the
// line that reaches it).
class CAbstractLocationReferencePoint
{
public:
    using Ptr = std::shared_ptr<CAbstractLocationReferencePoint>;
    virtual ~CAbstractLocationReferencePoint() = default;

    virtual const Library::LONGPOSITION& GetPosition() const = 0;
    virtual double GetDistanceToNextPoint() const = 0;  // metres; 0 for the last point
    virtual CFunctionalRoadClass GetLowestFRCToNextPoint() const = 0;
    virtual double GetBearing() const = 0;  // degrees clockwise from north
    virtual CFormOfWay GetFOW() const = 0;
    virtual CFunctionalRoadClass GetFRC() const = 0;
    virtual bool IsLastLRP() const = 0;
    virtual int GetSequenceNumber() const = 0;  // 0, 1, 2, ... in order
};

class CLocationReferencePointBinary : public CAbstractLocationReferencePoint
{
public:
    struct Fields
    {
        double bearing = 0;
        double distanceToNext = 0;
        CFunctionalRoadClass frc;
        CFormOfWay fow;
        CFunctionalRoadClass lowestFrcToNext;
        bool last = false;
        Library::LONGPOSITION position;
        int sequence = 0;
    };
    explicit CLocationReferencePointBinary(const Fields& fields) : m_fields(fields) {}

    const Library::LONGPOSITION& GetPosition() const override { return m_fields.position; }
    double GetDistanceToNextPoint() const override { return m_fields.distanceToNext; }
    CFunctionalRoadClass GetLowestFRCToNextPoint() const override { return m_fields.lowestFrcToNext; }
    double GetBearing() const override { return m_fields.bearing; }
    CFormOfWay GetFOW() const override { return m_fields.fow; }
    CFunctionalRoadClass GetFRC() const override { return m_fields.frc; }
    bool IsLastLRP() const override { return m_fields.last; }
    int GetSequenceNumber() const override { return m_fields.sequence; }

private:
    Fields m_fields;
};

// The offsets of a reference: how far into its first and last leg the location starts and ends.
class CAbstractOffsets
{
public:
    virtual ~CAbstractOffsets() = default;
    // Metres, for a leg of the given length; 0 without an offset.
    virtual double GetPositiveOffset(double length) const = 0;
    virtual double GetNegativeOffset(double length) const = 0;
    virtual bool HasPositiveOffset() const = 0;
    virtual bool HasNegativeOffset() const = 0;
};

class COffsetsBinary : public CAbstractOffsets
{
public:
    // version 3: the values are percent of the leg; 2: metres; any other: no offsets.
    COffsetsBinary(double positive, double negative, int version)
        : m_dPositive(positive), m_dNegative(negative), m_nVersion(version)
    {
    }

    double GetPositiveOffset(double length) const override { return Scale(m_dPositive, length); }
    double GetNegativeOffset(double length) const override { return Scale(m_dNegative, length); }
    bool HasPositiveOffset() const override { return m_dPositive > 0; }
    bool HasNegativeOffset() const override { return m_dNegative > 0; }
    int GetVersion() const { return m_nVersion; }

private:
    double Scale(double value, double length) const
    {
        if (value <= 0)
            return 0;
        return m_nVersion == 3 ? length * value / kPercentageBase : m_nVersion == 2 ? value : 0;
    }

    static constexpr double kPercentageBase = 100;
    double m_dPositive;
    double m_dNegative;
    int m_nVersion;
};

// What a traffic record says of its location, before it is placed on the map.
class CRawLocationReference
{
public:
    using Points = std::vector<CAbstractLocationReferencePoint::Ptr>;

    CRawLocationReference(CLocationType type, uint32_t id, const CStatusCode* code, Points points)
        : m_eType(type), m_nId(id), m_pCode(code), m_points(std::move(points))
    {
    }
    virtual ~CRawLocationReference() = default;

    CLocationType GetLocationType() const { return m_eType; }
    uint32_t GetID() const { return m_nId; }
    const CStatusCode* GetReturnCode() const { return m_pCode; }
    const Points& GetLocationReferencePoints() const { return m_points; }
    virtual std::shared_ptr<CAbstractOffsets> GetOffsets() const { return nullptr; }
    // LONGRECT::Invalid without points.
    virtual const Library::LONGRECT& GetBoundaries() const { return Library::LONGRECT::Invalid; }

private:
    CLocationType m_eType;
    uint32_t m_nId;
    const CStatusCode* m_pCode;
    Points m_points;
};

class CRawLineLocRef : public CRawLocationReference
{
public:
    CRawLineLocRef(uint32_t id, Points points, std::shared_ptr<CAbstractOffsets> offsets);

    std::shared_ptr<CAbstractOffsets> GetOffsets() const override { return m_pOffsets; }
    const Library::LONGRECT& GetBoundaries() const override { return m_rcBoundaries; }

private:
    std::shared_ptr<CAbstractOffsets> m_pOffsets;
    Library::LONGRECT m_rcBoundaries = Library::LONGRECT::Invalid;
};

// A line reference with the polyline and style the server sent with it.
class CRawLineLocExtendedRef : public CRawLineLocRef
{
public:
    // Takes the base's id, points and offsets, whatever its return code.
    explicit CRawLineLocExtendedRef(const std::shared_ptr<CRawLocationReference>& base)
        : CRawLineLocRef(base->GetID(), base->GetLocationReferencePoints(), base->GetOffsets())
    {
    }

    void SetFullGeometry(const std::vector<Library::LONGPOSITION>& geometry) { m_vecGeometry = geometry; }
    const std::vector<Library::LONGPOSITION>& GetFullGeometry() const { return m_vecGeometry; }
    void SetStyle(const Traffic::CTrafficEntry::TrafficVisualStyle& style) { m_style = style; }
    const Traffic::CTrafficEntry::TrafficVisualStyle& GetStyle() const { return m_style; }

private:
    std::vector<Library::LONGPOSITION> m_vecGeometry;
    Traffic::CTrafficEntry::TrafficVisualStyle m_style;
};

// The binary decoder's answer to bytes it refuses.
class CRawInvalidLocRef : public CRawLocationReference
{
public:
    CRawInvalidLocRef(uint32_t id, const CStatusCode& code) : CRawLocationReference(CLocationType::Unknown, id, &code, {})
    {
    }
};
}  // namespace OpenLR
