#pragma once

#include "Position/Source/Position/MapMatching/Facade/IDataFacade.h"

#include "Library/Source/Async/CFuture.h"

#include <cmath>
#include <functional>
#include <map>
#include <vector>

// A road network that is one straight road along the meridian: a candidate is an int naming a place on it (metres
// from its start), and the network distance is the difference of the two places unless a test says otherwise.
class LineFacade : public Position::MapMatching::IDataFacade<int, int>
{
public:
    Library::CFuture<Candidates> GetCandidatesInRange(const std::vector<Library::DOUBLEPOSITION>&,
                                                      const std::vector<units::length::meter_t>&) override
    {
        return {};
    }

    using IDataFacade::GetNetworkDistance;
    Distance GetNetworkDistance(const int& from, const int& to, units::length::meter_t limit) override
    {
        ++calls;
        limits.push_back(limit.value());
        if (distance)
            return {distance(from, to), {}};
        return {std::fabs(double(to) - double(from)), {}};
    }

    Library::Heading GetSnapCourse(const int&, const int&, Library::Heading measured) const override
    {
        return measured;
    }

    double GetMapMatchingMaxSpeed() const override { return 97.22222222222221; }
    double GetWeightMultiplier() const override { return 10.0; }

    std::function<double(int, int)> distance;
    int calls = 0;
    std::vector<double> limits;
};
