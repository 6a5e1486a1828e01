#pragma once

#include "Position/Source/Position/MapMatching/Facade/IDataFacade.h"

#include "Search/Source/Search/ReverseGeocoder/IReverseSearchResult.h"

#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace PositionTest
{
// A data facade whose network distances come from a table keyed by the two candidates' roads; a pair that is
// not in the table has no path. It counts the distances asked. Candidate searches are not for it.
class TableFacade
    : public Position::MapMatching::IDataFacade<std::shared_ptr<Search::IReverseSearchResult>, MapReader::CObjectId>
{
public:
    using Node = std::shared_ptr<Search::IReverseSearchResult>;

    void Connect(const MapReader::CObjectId& from, const MapReader::CObjectId& to, Distance distance)
    {
        m_table[{from, to}] = std::move(distance);
    }
    size_t Asked() const
    {
        const std::lock_guard lock(m_mutex);
        return m_nAsked;
    }

    Library::CFuture<Candidates> GetCandidatesInRange(const std::vector<Library::DOUBLEPOSITION>&,
                                                      const std::vector<units::length::meter_t>&) override
    {
        return {};
    }
    using IDataFacade::GetNetworkDistance;
    Distance GetNetworkDistance(const Node& from, const Node& to, units::length::meter_t) override
    {
        const std::lock_guard lock(m_mutex);
        ++m_nAsked;
        const auto found = m_table.find({from->GetRoadData()->GetId(), to->GetRoadData()->GetId()});
        return found == m_table.end() ? Distance{} : found->second;
    }
    Library::Heading GetSnapCourse(const Node&, const Node&, Library::Heading measured) const override
    {
        return measured;
    }
    double GetMapMatchingMaxSpeed() const override { return 350.0 / 3.6; }
    double GetWeightMultiplier() const override { return 10.0; }

private:
    std::map<std::pair<MapReader::CObjectId, MapReader::CObjectId>, Distance> m_table;
    mutable std::mutex m_mutex;
    size_t m_nAsked = 0;
};
}  // namespace PositionTest
