/*
 * Checks that one visit of an extract feeds several visitors completely and in a fixed order:
 * relations, a signal that they are read, nodes, then ways. libosmium's own reader counts the same
 * file first, and those counts are the expected ones. Two visitors share the visit, so an object
 * handed to just one of them would show as a differing count.
 */
#include "MapBuilder/Osm/ExtractFile.h"

#include "Support/Samples/OsmBlobs.h"

#include <gtest/gtest.h>
#include <osmium/handler.hpp>
#include <osmium/io/pbf_input.hpp>
#include <osmium/osm/node.hpp>
#include <osmium/osm/relation.hpp>
#include <osmium/osm/way.hpp>
#include <osmium/visitor.hpp>

#include <cstdint>
#include <string>

namespace
{
struct Counts
{
    uint64_t nodes = 0;
    uint64_t ways = 0;
    uint64_t relations = 0;
};

// libosmium's own count of the extract, in one pass of its reader.
struct OsmiumCounts : osmium::handler::Handler
{
    // Starts from zero with each new handler, so the counts of one extract don't run into the
    // next.
    Counts counts;
    void node(const osmium::Node&) { ++counts.nodes; }
    void way(const osmium::Way&) { ++counts.ways; }
    void relation(const osmium::Relation&) { ++counts.relations; }
};

// What a visitor saw, and whether it came in the passes' order.
class OrderVisitor : public MapBuilder::ExtractVisitor
{
public:
    void relation(const osmium::Relation&) override
    {
        // Once false, the flag stays false, so a single object out of place is still seen after
        // the visit. A relation is late when the signal has already come.
        m_inOrder = m_inOrder && !m_relationsRead;
        ++m_counts.relations;
    }
    void relationsRead() override
    {
        // A second signal counts as out of order too.
        m_inOrder = m_inOrder && !m_relationsRead;
        m_relationsRead = true;
    }
    void node(const osmium::Node&) override
    {
        // A node must come after the signal and before the first way. The way count serves as the
        // mark that ways have begun, so it needs no flag of its own.
        m_inOrder = m_inOrder && m_relationsRead && m_counts.ways == 0;
        ++m_counts.nodes;
    }
    void way(const osmium::Way& way) override
    {
        m_inOrder = m_inOrder && m_relationsRead;
        // Every node of a way that the extract holds has its location.
        for (const osmium::NodeRef& node : way.nodes())
            m_locatedNodes += node.location().valid() ? 1 : 0;
        ++m_counts.ways;
    }

    const Counts& Seen() const { return m_counts; }
    bool InOrder() const { return m_inOrder; }
    uint64_t LocatedNodes() const { return m_locatedNodes; }

private:
    Counts m_counts;
    bool m_relationsRead = false;
    bool m_inOrder = true;
    uint64_t m_locatedNodes = 0;
};

TEST(ExtractPassesTest, EveryVisitorSeesEveryRelationThenEveryNodeThenEveryWay)
{
    for (const std::string name : {"monaco", "liechtenstein", "singapore-bayfront"})
    {
        SCOPED_TRACE(name);
        const std::string path = MorvaTest::OsmExtractPath(name);
        osmium::io::Reader reader(path);
        OsmiumCounts osmium;
        osmium::apply(reader, osmium);
        // Closing explicitly lets a read error surface as an exception, which the reader's
        // destructor would swallow.
        reader.close();

        OrderVisitor first;
        OrderVisitor second;
        MapBuilder::VisitExtract(path, {&first, &second});
        for (const OrderVisitor* visitor : {&first, &second})
        {
            EXPECT_TRUE(visitor->InOrder());
            EXPECT_EQ(visitor->Seen().nodes, osmium.counts.nodes);
            EXPECT_EQ(visitor->Seen().ways, osmium.counts.ways);
            EXPECT_EQ(visitor->Seen().relations, osmium.counts.relations);
            EXPECT_GT(visitor->LocatedNodes(), 0u);
        }
        EXPECT_EQ(first.LocatedNodes(), second.LocatedNodes());
    }
}
}  // namespace
