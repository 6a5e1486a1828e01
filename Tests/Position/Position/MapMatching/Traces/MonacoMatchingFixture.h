/*
 * Sets up map matching over a real map together with independent distances to compare it with. The
 * base fixture provides the map and its graph; the search module is started on that map, and the
 * data facade reaches both through two callbacks. Teardown runs in the opposite order, because the
 * facade's callbacks depend on the search module.
 */
#pragma once

#include "Position/Source/Position/MapMatching/Facade/FacadeImpl.h"
#include "Search/Source/Search/Module/CSDKSearch.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Threading/CThreadPoolManager.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "Support/RoutingGraph/MonacoGraphFixture.h"
#include "Support/Traces/DijkstraDistances.h"
#include "Support/Traffic/MonacoReferences.h"

#include <gtest/gtest.h>

#include <memory>

// The built Monaco loaded as "mco", the search module's reverse geocoder over it, a data facade reading through them,
// and the reference's Dijkstra distances over the map's level-0 graph.
class MonacoMatchingFixture : public MorvaTest::MonacoGraphFixture
{
protected:
    void SetUp() override
    {
        MorvaTest::MonacoGraphFixture::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the code below would go on without a loaded map.
        if (HasFatalFailure())
            return;
        Library::CThreadPoolManager::Initialize();
        m_search = std::make_unique<Search::CSDKSearch>(*m_manager);
        m_search->Initialize();
        Search::ISDKReverseGeocoder* reverse = m_search->GetReverseGeocoder();
        // The first callback holds a plain pointer obtained from m_search, so the facade must not
        // be used after m_search is gone.
        m_facade = std::make_shared<Position::MapMatching::FacadeImpl>(Position::MapMatching::FacadeMapAccess{
            [reverse](const Library::LONGPOSITION& position, const Search::ISDKReverseGeocoder::SelectionsQuery& query)
            { return reverse->GetSelectionsAsync(position, query); },
            [](const MapReader::CAdjacentBufferStart& start)
            { return MapReader::ISDKMapReader::SharedInstance()->GetAdjacentElements(start); }});
        m_distances = std::make_unique<MorvaTest::Traces::DijkstraDistances>(
            m_graph, MorvaTest::Monaco().network, MorvaTest::Monaco().build, Library::CIso("mco"));
    }

    void TearDown() override
    {
        m_distances.reset();
        m_facade.reset();
        // Null when SetUp stopped early; GoogleTest calls TearDown even then.
        if (m_search)
            m_search->Deinitialize();
        m_search.reset();
        MorvaTest::MonacoGraphFixture::TearDown();
    }

    std::unique_ptr<Search::CSDKSearch> m_search;
    std::shared_ptr<Position::MapMatching::FacadeImpl> m_facade;
    std::unique_ptr<MorvaTest::Traces::DijkstraDistances> m_distances;
};
