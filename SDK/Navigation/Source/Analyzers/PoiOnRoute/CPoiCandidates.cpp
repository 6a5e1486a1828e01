/*
 * Holds the distance arithmetic, ordering and name reads of a POI candidate, and turns the walk
 * along the road ahead into a list of squares. A candidate's total distance is fixed by
 * SetDistance and serves both as sort key and as the base from which UpdateDistance derives the
 * remaining metres. The squares are made in one pool job that drives the shared walk until it
 * yields no more.
 */
#include "Navigation/Source/Analyzers/PoiOnRoute/CPoiCandidates.h"

#include "Navigation/Source/Analyzers/GeometrySearch/CLinearSearch.h"
#include "Navigation/Source/Analyzers/PoiOnRoute/PoiTileReads.h"

#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/Poi/IPoi.h"
#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"
#include "Position/Source/Position/Location/CLocation.h"

#include "Library/Source/Async/Async.h"
#include "Library/Source/Async/CFuture.h"

#include <stdexcept>
#include <utility>

namespace Navigation
{
CPoiQuickInfo::CPoiQuickInfo(const Library::LONGPOSITION& position, MapReader::EPoiType category,
                             MapReader::EPoiGroup group, const Library::CIso& iso, const MapReader::CObjectId& poiId)
    : m_position(position), m_eCategory(category), m_eGroup(group), m_iso(iso), m_poiId(poiId)
{
}

void CPoiQuickInfo::SetDistance(double split, double detour)
{
    // Changes the sort key, so it must not be called on a candidate that already sits in a PoiSet.
    m_dSplitDistance = split;
    m_dTotalDistance = split + detour;
}

double CPoiQuickInfo::UpdateDistance(double current)
{
    // Clamped at 0 once the vehicle is past the total: a split of 5000 m and a detour of 420 m
    // leave 1420 m at 4000 m, and 0 at 6000 m.
    m_dDistance = current <= m_dTotalDistance ? m_dTotalDistance - current : 0.0;
    return m_dDistance;
}

bool CPoiQuickInfo::operator()(const std::shared_ptr<CPoiQuickInfo>& a, const std::shared_ptr<CPoiQuickInfo>& b) const
{
    // Exact comparison on purpose of a strict order: a tolerance could make a equal to b and b
    // equal to c while a and c differ, which std::set cannot handle.
    if (a->m_dTotalDistance != b->m_dTotalDistance)
        return a->m_dTotalDistance < b->m_dTotalDistance;
    if (!(a->m_iso == b->m_iso))
        return a->m_iso < b->m_iso;
    // CObjectId refuses to order a candidate's default, invalid id: those come first.
    if (!a->m_poiId.IsValid() || !b->m_poiId.IsValid())
        return !a->m_poiId.IsValid() && b->m_poiId.IsValid();
    return a->m_poiId < b->m_poiId;
}

Library::CFuture<Root::CString> CPoiQuickInfo::ReadName(MapReader::ISDKMapReader& reader,
                                                        Library::IExecutor& pool) const
{
    return Read(reader, pool, /*brand=*/false);
}

Library::CFuture<Root::CString> CPoiQuickInfo::ReadBrandName(MapReader::ISDKMapReader& reader,
                                                             Library::IExecutor& pool) const
{
    return Read(reader, pool, /*brand=*/true);
}

Library::CFuture<Root::CString> CPoiQuickInfo::Read(MapReader::ISDKMapReader& reader, Library::IExecutor& pool,
                                                    bool brand) const
{
    Library::CFuture<MapReader::IName::Ptr> name = reader.GetPoi(m_poiId).Then(
        "PoiNameRead",
        [brand](Library::CFuture<std::shared_ptr<MapReader::IPoi>> found)
        {
            // Rethrows a failed read, so that error and the missing POI below both end up in the
            // returned future.
            const std::shared_ptr<MapReader::IPoi> poi = found.GetValue();
            if (!poi)
                throw std::runtime_error("the POI is no longer in the maps");
            return brand ? poi->GetBrandName() : poi->GetName();
        },
        pool);
    return NameText(std::move(name), pool);
}

Library::CFuture<CPreparePoiRectTask::Rects>
CPreparePoiRectTask::CreateTask(std::shared_ptr<CLinearSearch> search, const Position::CLocation& location,
                                std::shared_ptr<Position::ITrajectory> trajectory, Library::IExecutor& pool)
{
    // Validity is evaluated here, before the job is queued, so the location reference need not
    // outlive the call; the walk and the trajectory are kept alive by the job.
    return Library::Async("PoiRects", pool,
                          [search = std::move(search), valid = location.IsValid(), trajectory = std::move(trajectory)]
                          {
                              Rects rects;
                              if (!trajectory || !valid)
                                  return rects;
                              // A null rect ends the loop, so the list holds no null entries and
                              // keeps the order of the walk.
                              while (std::shared_ptr<CPoiRect> rect = GetNextRect(*search, *trajectory))
                                  rects.push_back(std::move(rect));
                              return rects;
                          });
}

std::shared_ptr<CPoiRect> CPreparePoiRectTask::GetNextRect(CLinearSearch& search, Position::ITrajectory& trajectory)
{
    Library::LONGRECT square(1, -1, -1, 1);
    if (!search.GetNextRect(square))
        return nullptr;
    auto rect = std::make_shared<CPoiRect>();
    // Read right after the walk yielded its square, before the next step, so that distance and
    // square belong together.
    rect->m_dFromStartDistance = trajectory.DistanceFromStart().value();
    rect->m_rect = square;
    return rect;
}
}  // namespace Navigation
