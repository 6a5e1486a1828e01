/*
 * Gives snapping tests straight north-south roads, candidates placed on them and a facade whose
 * search results the test dictates. A test sets the facade's script fields first; each search then
 * notes its arguments and ends in a failure, a pending future or an immediate answer. Searches may
 * run on another thread than the test, so the script and the notes share one mutex.
 */
#pragma once

#include "Position/Source/Position/Modifiers/SnapPoint/SnapPoint.h"

#include "Library/Source/Async/CPromise.h"
#include "Library/Source/Geo/Geometry.h"
#include "Search/Source/Search/ReverseGeocoder/CReverseSearchResult.h"

#include "MapReader/Source/MapReader/Road/Road.h"

#include <mutex>

// A road along the meridian of "mco" with that id offset.
inline std::shared_ptr<MapReader::CRoad> MeridianRoad(int32_t offset, double x)
{
    MapReader::RoadReader::RoadRecord record;
    record.m_nOffset = offset;
    record.m_geometry = {{int32_t(x), 0}, {int32_t(x), 100000}};
    return std::make_shared<MapReader::CRoad>(nullptr, Library::CIso("mco"), MapReader::Lod(0), std::move(record), 0,
                                              MapReader::CityNameOffsets{});
}

// The point of the road nearest to the position, `distance` metres from it.
inline Position::MapMatching::SnapCandidate OnRoad(const std::shared_ptr<MapReader::CRoad>& road,
                                                   const Library::DOUBLEPOSITION& position, double distance)
{
    // Taking the first point's lX is right only for a road of constant lX, and lY is not clamped
    // to the road's ends. An lY of 449.6 becomes 450.
    const Library::LONGPOSITION snapped(road->GetGeometry()->front().lX, int32_t(std::lround(position.lY)));
    return std::make_shared<Search::CReverseSearchResult>(road, distance, snapped, 1, nullptr, nullptr);
}

// Candidates as the test hands them over (at once, or later through the promise), network distances straight from
// one candidate to the other, and what was asked for.
class ScriptedSnapFacade : public Position::MapMatching::SnapFacade
{
public:
    Library::CFuture<Candidates> GetCandidatesInRange(const std::vector<Library::DOUBLEPOSITION>& positions,
                                                      const std::vector<units::length::meter_t>& radii) override
    {
        // Held while answer runs too, so that function must not lock m_mutex itself.
        std::lock_guard lock(m_mutex);
        // Noted before the outcome is chosen, so failed and pending searches are seen as well.
        askedPositions = positions;
        askedRadii = radii;
        // A set failure wins over answerLater and stays in force until cleared to nullptr.
        if (failure)
            return Library::MakeExceptionalFuture<Candidates>(failure);
        if (answerLater)
            return later.GetFuture();
        return Library::MakeReadyFuture(answer(positions));
    }

    using IDataFacade::GetNetworkDistance;
    Distance GetNetworkDistance(const Position::MapMatching::SnapCandidate& from,
                                const Position::MapMatching::SnapCandidate& to, units::length::meter_t) override
    {
        // The distance limit is ignored: far candidates still get a distance.
        return {Library::Geometry::HaversineDistance(from->GetPosition(), to->GetPosition()), {}};
    }

    Library::Heading GetSnapCourse(const Position::MapMatching::SnapCandidate&,
                                   const Position::MapMatching::SnapCandidate&,
                                   Library::Heading measured) const override
    {
        return measured;
    }

    double GetMapMatchingMaxSpeed() const override { return 97.22222222222221; }
    double GetWeightMultiplier() const override { return 10.0; }

    // Must be set before a search that neither fails nor waits; calling an empty std::function
    // throws.
    std::function<Candidates(const std::vector<Library::DOUBLEPOSITION>&)> answer;
    std::exception_ptr failure;
    bool answerLater = false;
    Library::CPromise<Candidates> later;

    std::mutex m_mutex;
    // Replaced by each search, so its size counts the last search's positions, not a running
    // total.
    std::vector<Library::DOUBLEPOSITION> askedPositions;
    std::vector<units::length::meter_t> askedRadii;
};
