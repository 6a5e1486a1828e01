#pragma once

#include "Library/Source/Async/CFutureFwd.h"
#include "Library/Source/Geo/LongPosition.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"
#include "Traffic/Source/OpenLR/Map/RoadClasses.h"

#include <memory>
#include <vector>

namespace OpenLR
{
class MapDatabase;

// A line of the OpenLR network: one road of the map taken in one direction.
class CAbstractOpenLRLine
{
public:
    using Ptr = std::shared_ptr<CAbstractOpenLRLine>;
    enum EOrientation
    {
        AlongRoad = 0,    // from the road's first geometry point to its last
        AgainstRoad = 1,
    };

    virtual ~CAbstractOpenLRLine() = default;

    virtual const Library::LONGPOSITION& GetStartNode() const = 0;
    virtual const Library::LONGPOSITION& GetEndNode() const = 0;
    virtual CFormOfWay GetFOW() const = 0;
    virtual CFunctionalRoadClass GetFRC() const = 0;
    // The point metres from the start node along the line; the start or end node beyond the line's ends.
    virtual Library::LONGPOSITION GetGeoCoordinateAlongLine(double metres) const = 0;
    virtual double GetLineLength() const = 0;  // metres
    virtual const MapReader::CObjectId& GetID() const = 0;
    // The lines that can follow this one at its end node, read from the map.
    virtual Library::CFuture<std::vector<Ptr>> GetNextLines(bool minorRoadFilter) const = 0;
    // Metres from the point to its projection on the line; the largest double without one.
    virtual double DistanceToPoint(const Library::LONGPOSITION& point) const = 0;
    // Metres from the start node to the point's projection; -1 without one.
    virtual double MeasureAlongLine(const Library::LONGPOSITION& point) const = 0;
    virtual std::shared_ptr<MapReader::IRoadExtended> GetRoadData() const = 0;
    virtual EOrientation GetOrientation() const = 0;
};

class COpenLRLine : public CAbstractOpenLRLine
{
public:
    // database: where GetNextLines reads; may be null for a line that is never continued.
    COpenLRLine(CFormOfWay fow, CFunctionalRoadClass frc, std::shared_ptr<MapReader::IRoadExtended> road,
                EOrientation orientation, std::shared_ptr<const MapDatabase> database = nullptr);

    const Library::LONGPOSITION& GetStartNode() const override { return m_start; }
    const Library::LONGPOSITION& GetEndNode() const override { return m_end; }
    CFormOfWay GetFOW() const override { return m_fow; }
    CFunctionalRoadClass GetFRC() const override { return m_frc; }
    Library::LONGPOSITION GetGeoCoordinateAlongLine(double metres) const override;
    double GetLineLength() const override { return m_dLength; }
    const MapReader::CObjectId& GetID() const override { return m_id; }
    Library::CFuture<std::vector<Ptr>> GetNextLines(bool minorRoadFilter) const override;
    double DistanceToPoint(const Library::LONGPOSITION& point) const override;
    double MeasureAlongLine(const Library::LONGPOSITION& point) const override;
    std::shared_ptr<MapReader::IRoadExtended> GetRoadData() const override { return m_pRoad; }
    EOrientation GetOrientation() const override { return m_eOrientation; }

private:
    // The segment (stored order) nearest to the point in the plane of 1e-5 degree units, the first of equals; -1
    // with fewer than two points.
    int NearestSegment(const Library::LONGPOSITION& point) const;
    Library::LONGPOSITION ProjectionPoint(const Library::LONGPOSITION& point) const;

    Library::LONGPOSITION m_start;
    Library::LONGPOSITION m_end;
    CFormOfWay m_fow;
    CFunctionalRoadClass m_frc;
    double m_dLength = 0;
    MapReader::CObjectId m_id;
    std::shared_ptr<MapReader::IRoadExtended> m_pRoad;
    std::shared_ptr<const MapReader::RoadGeometry> m_pGeometry;
    EOrientation m_eOrientation;
    std::shared_ptr<const MapDatabase> m_pDatabase;
};
}  // namespace OpenLR
