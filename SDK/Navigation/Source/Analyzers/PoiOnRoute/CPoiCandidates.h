#pragma once

#include "Library/Source/Async/CFutureFwd.h"
#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"
#include "MapReader/Source/PoiTypes.h"
#include "Root/Source/String/CString.h"

#include <memory>
#include <set>
#include <vector>

namespace Library
{
class IExecutor;
}  // namespace Library

namespace MapReader
{
class ISDKMapReader;
}  // namespace MapReader

namespace Position
{
class CLocation;
class ITrajectory;
}  // namespace Position

namespace Navigation
{
class CLinearSearch;

// One square of the walk along the road ahead, with how far along the trajectory the walk had come when it made it.
struct CPoiRect
{
    double m_dFromStartDistance = 0.0;       // metres
    Library::LONGRECT m_rect{1, -1, -1, 1};  // empty until the walk sets it
};

// A map POI found in a square ahead: where it is, what it is, and once its reachability from the route is known
// (CAnalyzePoisTask), the metres to it. Filled by one task at a time; read once that task has finished.
//
//   auto candidate = std::make_shared<CPoiQuickInfo>(poi->GetPosition(), poi->GetCategory(), poi->GetGroup(),
//                                                    poi->GetMapIso(), poi->GetId());
//   candidate->SetDistance(split, detour);
//   candidate->UpdateDistance(vehicle);
class CPoiQuickInfo
{
public:
    CPoiQuickInfo() = default;
    CPoiQuickInfo(const Library::LONGPOSITION& position, MapReader::EPoiType category, MapReader::EPoiGroup group,
                  const Library::CIso& iso, const MapReader::CObjectId& poiId);

    const Root::CString& GetName() const { return m_strName; }
    const Root::CString& GetBrandName() const { return m_strBrandName; }
    void SetName(const Root::CString& name) { m_strName = name; }
    void SetBrandName(const Root::CString& name) { m_strBrandName = name; }
    const Library::LONGPOSITION& GetPosition() const { return m_position; }
    MapReader::EPoiType GetCategory() const { return m_eCategory; }
    MapReader::EPoiGroup GetGroup() const { return m_eGroup; }
    const Library::CIso& GetMapIso() const { return m_iso; }
    const MapReader::CObjectId& GetPoiId() const { return m_poiId; }

    // Metres from the trajectory start: to where the way to the POI leaves the route, and that way's length.
    void SetDistance(double split, double detour);
    // The metres still to drive from current (metres from the trajectory start), never below 0.
    double UpdateDistance(double current);
    double GetDistance() const { return m_dDistance; }
    double GetSplitDistance() const { return m_dSplitDistance; }

    // Nearest first, then by map and POI id: places on one road are as far, and only the same place met again is
    // equal. By total distance, which UpdateDistance leaves alone, so that a kept set stays ordered; every place's
    // remaining distance is its total less the same metres.
    bool operator()(const std::shared_ptr<CPoiQuickInfo>& a, const std::shared_ptr<CPoiQuickInfo>& b) const;

    // The POI's name or brand name as the map has it, read through the reader and converted on pool; a POI the
    // reader no longer knows fails with std::runtime_error.
    Library::CFuture<Root::CString> ReadName(MapReader::ISDKMapReader& reader, Library::IExecutor& pool) const;
    Library::CFuture<Root::CString> ReadBrandName(MapReader::ISDKMapReader& reader, Library::IExecutor& pool) const;

private:
    Library::CFuture<Root::CString> Read(MapReader::ISDKMapReader& reader, Library::IExecutor& pool, bool brand) const;

    Root::CString m_strName;
    Library::LONGPOSITION m_position;
    MapReader::EPoiType m_eCategory = MapReader::EPoiType::Unknown;
    MapReader::EPoiGroup m_eGroup = MapReader::EPoiGroup::Unknown;
    Root::CString m_strBrandName;
    double m_dTotalDistance = 0.0;  // split plus detour
    double m_dSplitDistance = 0.0;
    double m_dDistance = 0.0;  // still to drive
    Library::CIso m_iso;
    MapReader::CObjectId m_poiId;
};

// The places kept along the route, nearest first.
using PoiSet = std::set<std::shared_ptr<CPoiQuickInfo>, CPoiQuickInfo>;

// Turns the walk along the road ahead into its squares.
class CPreparePoiRectTask
{
public:
    using Rects = std::vector<std::shared_ptr<CPoiRect>>;

    // Every square the walk still yields, made on pool; none without a trajectory or with an invalid location (the
    // walk is then left alone). The walk must be shaped; one task at a time per walk.
    static Library::CFuture<Rects> CreateTask(std::shared_ptr<CLinearSearch> search,
                                              const Position::CLocation& location,
                                              std::shared_ptr<Position::ITrajectory> trajectory,
                                              Library::IExecutor& pool);
    // The walk's next square; null when the walk yields none.
    static std::shared_ptr<CPoiRect> GetNextRect(CLinearSearch& search, Position::ITrajectory& trajectory);
};
}  // namespace Navigation
