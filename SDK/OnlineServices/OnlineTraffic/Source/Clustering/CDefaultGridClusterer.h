#pragma once

#include "OnlineServices/OnlineTraffic/Source/Clustering/CGridClustererBase.h"

namespace Online
{
// The grid of the traffic service, made there with name "1", cell size 1.0 and step 1: cells of one degree
// aligned on whole degrees.
class CDefaultGridClusterer : public CGridClustererBase
{
public:
    using CGridClustererBase::CGridClustererBase;
    ~CDefaultGridClusterer() override = default;
};
}  // namespace Online
