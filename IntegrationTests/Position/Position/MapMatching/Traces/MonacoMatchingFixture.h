#pragma once

#include "Position/Position/MapMatching/MonacoFacadeFixture.h"
#include "Support/Traces/DijkstraDistances.h"
#include "Support/Traffic/MonacoReferences.h"

#include <memory>
#include <utility>

// The built Monaco with its search module, a data facade of its own that the snap step may share, and the
// reference's Dijkstra distances over the map's level-0 graph.
class MonacoMatchingFixture : public PositionTest::MonacoFacadeFixture
{
protected:
    explicit MonacoMatchingFixture(Context::EngineOptions options = {.modules = {Context::EModule::Search}})
        : MonacoFacadeFixture(std::move(options))
    {
    }

    void SetUp() override
    {
        PositionTest::MonacoFacadeFixture::SetUp();
        if (HasFatalFailure())
            return;
        m_shared = std::make_shared<Position::MapMatching::FacadeImpl>(MonacoAccess());
        m_distances = std::make_unique<MorvaTest::Traces::DijkstraDistances>(
            m_graph, MorvaTest::Monaco().network, MorvaTest::Monaco().build, Library::CIso("mco"));
    }

    void TearDown() override
    {
        m_distances.reset();
        m_shared.reset();
        PositionTest::MonacoFacadeFixture::TearDown();
    }

    std::shared_ptr<Position::MapMatching::FacadeImpl> m_shared;
    std::unique_ptr<MorvaTest::Traces::DijkstraDistances> m_distances;
};
