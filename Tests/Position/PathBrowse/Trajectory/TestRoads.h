/*
 * Supplies the trajectory tests with roads, matched records and an appender that run without map
 * data. EastRoad and RoadOfLength make roads, Whole turns one into a record, and Chain joins such
 * records into a batch without gaps. HeldAppender numbers the requests it receives from 0 and
 * leaves each open until the test settles it under that number. The lengths come from the
 * geometry, so tests should compare with GetRoadLength() or the record's length, not with the
 * metres they asked for.
 */
#pragma once

#include "Position/Source/PathBrowse/Trajectory/IAppender.h"
#include "Position/Source/PathBrowse/Trajectory/MatchedInfo.h"

#include "Library/Source/Async/CPromise.h"
#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/Geometry.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

namespace TrajectoryTest
{
// A road of the test: an id, its geometry and the great-circle length of that geometry; nothing else is read.
class TestRoad final : public MapReader::IRoadSimple
{
public:
    // Members are initialised in the order of their declaration. m_geometry must stay declared
    // before m_length, which measures it; the parameter has been moved from by then.
    TestRoad(uint32_t offset, MapReader::RoadGeometry geometry)
        : m_id(MapReader::CRoadIdImpl::Create(Library::CIso("mco"), offset, MapReader::Lod(0))),
          m_geometry(std::make_shared<const MapReader::RoadGeometry>(std::move(geometry))),
          m_length(Library::Geometry::PolylineLen(m_geometry->begin(), m_geometry->end()))
    {
    }

    uint32_t GetOldId() const override { return 0; }
    const Library::CIso& GetIso() const override { return m_iso; }
    const MapReader::CObjectId& GetId() const override { return m_id; }
    const Library::LONGRECT& GetArea() const override { return m_area; }
    const MapReader::Lod& GetLod() const override { return m_lod; }
    // Shares the one immutable geometry, so a holder of the pointer can outlive the road.
    std::shared_ptr<const MapReader::RoadGeometry> GetGeometry() const override { return m_geometry; }
    MapReader::TElementType::EType GetElementType() const override { return MapReader::TElementType::EType(); }
    MapReader::ERoadType GetRoadType() const override { return MapReader::LocalRoad; }
    uint8_t GetZLast() const override { return 0; }
    uint8_t GetZFirst() const override { return 0; }
    MapReader::ERoadDirection GetDirectionOfTraffic() const override { return MapReader::BothWays; }
    double GetTimeZone() const override { return 0.0; }
    bool UseDST() const override { return false; }
    uint32_t GetFromPointOffset() const override { return 0; }
    uint32_t GetToPointOffset() const override { return 0; }
    // Needs at least one point; front() and back() of an empty geometry are undefined.
    Library::LONGPOSITION_XYZ GetXYZFirstPosition() const override { return {m_geometry->front(), 0}; }
    Library::LONGPOSITION_XYZ GetXYZLastPosition() const override { return {m_geometry->back(), 0}; }
    const MapReader::CRoadFerryAttribute& GetAttribute() const override { return m_attribute; }
    const int32_t& GetComplexOffset() const override { return m_complexOffset; }
    double GetRoadLength() const override { return m_length; }
    int32_t GetSpeedProfileIndex(bool) const override { return -1; }

private:
    // This and the other constant members exist because their getters return references, which
    // need an object that lives as long as the road.
    Library::CIso m_iso{"mco"};
    MapReader::CObjectId m_id;
    std::shared_ptr<const MapReader::RoadGeometry> m_geometry;
    double m_length;
    Library::LONGRECT m_area;
    MapReader::Lod m_lod{0};
    MapReader::CRoadFerryAttribute m_attribute;
    int32_t m_complexOffset = 0;
};

// A straight road running east from (x, y), one geometry point every step units (1e-5 degree).
inline std::shared_ptr<TestRoad> EastRoad(uint32_t offset, int32_t x, int32_t y, int points, int32_t step = 100)
{
    MapReader::RoadGeometry geometry;
    for (int i = 0; i < points; ++i)
    {
        // With x = 742000, four points and the default step: 742000, 742100, 742200, 742300.
        geometry.emplace_back(x + i * step, y);
    }
    return std::make_shared<TestRoad>(offset, std::move(geometry));
}

// A road of the given length (metres), two points; only its id and length matter.
inline std::shared_ptr<TestRoad> RoadOfLength(uint32_t offset, double metres)
{
    // About 0.80 m per unit of longitude at Monaco's latitude; the length is what the geometry gives.
    const int32_t units = static_cast<int32_t>(metres / 0.8) + 1;
    // For 10 m: 10 / 0.8 = 12.5, cut to 12, plus 1 gives 13 units. The added unit keeps the two
    // points apart even for a length of 0. All these roads start at the same place, so they don't
    // join on the map.
    return EastRoad(offset, 742000, 4373000, 2, units);
}

// A record that travels the road from end to end. The entry and exit offsets keep the defaults of
// MatchedInfo; a caller who needs a part of the road changes them afterwards.
inline std::shared_ptr<Position::MatchedInfo> Whole(std::shared_ptr<MapReader::IRoadSimple> road, double from,
                                                    Position::Orientation orientation = Position::Orientation::Forward)
{
    auto info = std::make_shared<Position::MatchedInfo>();
    // Must come before the next line, which moves the road pointer away.
    info->length = road->GetRoadLength();
    info->road = std::move(road);
    info->distanceFromStart = from;
    info->orientation = orientation;
    return info;
}

// Whole roads of about the given lengths, continuing from `from`; road offsets count up from firstOffset.
inline Position::IAppender::Batch Chain(uint32_t firstOffset, double from, const std::vector<double>& lengths)
{
    Position::IAppender::Batch batch;
    for (const double length : lengths)
    {
        auto info = Whole(RoadOfLength(firstOffset++, length), from);
        // Advances by the measured length, not the requested one, so that the next record begins
        // exactly where this one ends. It is read before the record is moved into the batch.
        from += info->length;
        batch.push_back(std::move(info));
    }
    return batch;
}

// An appender whose every batch the test settles by hand: each request leaves a promise and the `last` it was given.
class HeldAppender final : public Position::IAppender
{
public:
    Library::CFuture<Batch> GetNextMatch(std::shared_ptr<Position::MatchedInfo> last) override
    {
        std::lock_guard lock(m_mutex);
        // Throws before anything is stored, so a refused request isn't counted and has no number.
        if (m_bThrow)
        {
            throw std::runtime_error("appender refuses");
        }
        // Both vectors grow together under the lock: entry n of each belongs to request n.
        m_lasts.push_back(std::move(last));
        // Held by pointer so that a promise stays where it is when the vector grows. Promise()
        // hands out a reference that is used after the lock is released.
        m_promises.emplace_back(std::make_unique<Library::CPromise<Batch>>());
        return m_promises.back()->GetFuture();
    }
    bool Finished() const override { return m_bFinished; }
    uint32_t GetId() const override { return 77; }

    size_t Requests()
    {
        std::lock_guard lock(m_mutex);
        return m_promises.size();
    }
    // Throws std::out_of_range for a request that was not sent, as do Deliver and Fail through
    // Promise().
    std::shared_ptr<Position::MatchedInfo> LastOf(size_t request)
    {
        std::lock_guard lock(m_mutex);
        return m_lasts.at(request);
    }
    // The lock is already released when the value is set, so code that reacts to it on this thread
    // can send the next request without locking the mutex a second time. A request can be settled
    // once.
    void Deliver(size_t request, Batch batch) { Promise(request).SetValue(std::move(batch)); }
    void Fail(size_t request)
    {
        Promise(request).SetException(std::make_exception_ptr(std::runtime_error("no roads here")));
    }

    // Atomic because reader threads may ask Finished() while the test changes it.
    std::atomic<bool> m_bFinished{false};
    // A plain flag, so set it before other threads use the appender.
    bool m_bThrow = false;

private:
    Library::CPromise<Batch>& Promise(size_t request)
    {
        std::lock_guard lock(m_mutex);
        return *m_promises.at(request);
    }

    // Guards m_lasts and m_promises, but not the settling of a promise.
    std::mutex m_mutex;
    std::vector<std::shared_ptr<Position::MatchedInfo>> m_lasts;
    std::vector<std::unique_ptr<Library::CPromise<Batch>>> m_promises;
};
}  // namespace TrajectoryTest
