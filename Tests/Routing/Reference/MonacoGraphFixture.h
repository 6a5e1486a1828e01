#pragma once

#include "Support/RoutingGraph/MonacoGraphFixture.h"

namespace RoutingTest
{
using MonacoGraphFixture = MorvaTest::RoutingGraph::MonacoGraphFixture;
}  // namespace RoutingTest
