/*
 * Writes small .pt files into a map folder and checks which of them the map opens and which ids
 * their quadtrees return. Tests build a PublicTransportFile in memory, WritePt encodes it and
 * wraps it in a map container, and Files or Lookup reads it back through a bound map. The bound
 * map is kept in m_map across calls, so a test that rewrites a file it has already looked up
 * resets m_map first.
 */
#include "MapReader/Source/MapReader/PublicTransport/PTFiles.h"

#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "MapReader/Source/MapReader/PublicTransport/PTFile.h"
#include "MapReader/Source/MapReader/PublicTransport/PTFileReader.h"
#include "MapWriter/Container/MapFileWriter.h"
#include "MapWriter/Transit/PublicTransportFile.h"
#include "Support/MapFixtures/MapFolderFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using MapWriter::PublicTransportFile;
using MapWriter::PublicTransportNode;

PublicTransportNode Leaf(MapWriter::PtRectangle rectangle, std::vector<uint32_t> ids)
{
    PublicTransportNode node;
    node.rectangle = rectangle;
    node.ids = std::move(ids);
    return node;
}

PublicTransportFile File(PublicTransportNode root)
{
    PublicTransportFile file;
    file.rectangle = {0, 100, 100, 0};
    file.root = std::move(root);
    return file;
}

// Children 0 and 2: the west half (ids 1, 2) and the east half (ids 2, 3).
PublicTransportNode TwoHalves()
{
    PublicTransportNode root = Leaf({0, 100, 100, 0}, {});
    root.children = {Leaf({0, 100, 50, 0}, {1, 2}), Leaf({50, 100, 100, 0}, {2, 3})};
    // One bit per child slot: 0x05 has bits 0 and 2 set, which matches the two children written
    // above. The flags and the child list are set separately, so a test can make them disagree.
    root.childFlags = 0x05;
    return root;
}

class PublicTransportTest : public MorvaTest::MapFolderFixture
{
protected:
    void WritePt(const std::string& name, const PublicTransportFile& file)
    {
        const MapWriter::Bytes content = MapWriter::EncodePublicTransportFile(file);
        const MapWriter::Bytes bytes =
            MapWriter::MapFileWriter(MapWriter::EMapFileTag::Map5, 64).SetContent(content).Build();
        WriteMapFile(name, std::string(bytes.begin(), bytes.end()));
    }

    std::vector<std::shared_ptr<CPTFile>> Files()
    {
        // Binding waits for the first call, so a test can write its .pt files beforehand. Later
        // calls ask the same map again.
        if (!m_map)
        {
            WriteMapFile("deu.l2g", "level 2");
            m_map = Bind("deu.l2g");
        }
        return m_map->GetMapFileInfo()->GetPTFiles();
    }

    // The ids that a query meets in the only file of the map; "no tree" when it cannot be read.
    std::string Lookup(const Library::LONGRECT& query)
    {
        const std::vector<std::shared_ptr<CPTFile>> files = Files();
        if (files.size() != 1)
            return "files: " + std::to_string(files.size());
        const CPTQuadtree* tree = files[0]->GetQuadtree();
        if (!tree)
            return "no tree";
        std::vector<uint32_t> ids;
        tree->Lookup(query, ids);
        std::string text;
        for (uint32_t id : ids)
            text += std::to_string(id) + " ";
        return text;
    }

    std::shared_ptr<MapReader::CMMFMap> m_map;
};

TEST_F(PublicTransportTest, EveryPtFileWithMagicAndUprightRectangleOpens)
{
    PublicTransportFile inverted = File(Leaf({}, {}));
    inverted.rectangle = {10, 5, 5, 0};
    PublicTransportFile flat = File(Leaf({}, {}));
    // All four edges are equal, so the rectangle has no area but is not upside down or reversed;
    // this file is expected to open. The inverted one has left 10 beyond right 5 and is left out.
    flat.rectangle = {5, 5, 5, 5};
    PublicTransportFile otherMagic = File(Leaf({}, {}));
    otherMagic.magic = 0x50425432;
    WritePt("b.pt", File(Leaf({}, {})));
    WritePt("a.pt", File(Leaf({}, {})));
    WritePt("inverted.pt", inverted);
    WritePt("flat.pt", flat);
    WritePt("magic.pt", otherMagic);
    WritePt("c.txt", File(Leaf({}, {})));

    std::vector<std::string> names;
    for (const auto& file : Files())
        names.push_back(file->GetBaseFile()->GetFilename().GetFileName().GetBuffer());
    // The order is by name, not by writing: b.pt was written before a.pt. c.txt has valid content
    // and is missing only because of its extension.
    EXPECT_EQ(names, (std::vector<std::string>{"a.pt", "b.pt", "flat.pt"}));
}

TEST_F(PublicTransportTest, FolderWithoutFilesIsSearchedAgain)
{
    EXPECT_TRUE(Files().empty());
    WritePt("late.pt", File(Leaf({}, {})));
    // The second call uses the map bound by the first, so an empty result must not be remembered
    // as final.
    EXPECT_EQ(Files().size(), 1u);
}

TEST_F(PublicTransportTest, LookupFollowsTheChildrenTheQueryMeets)
{
    WritePt("halves.pt", File(TwoHalves()));
    // Id 2 lies in both halves and comes back twice: the lookup appends the ids of each child it
    // meets, in child order, without removing duplicates.
    EXPECT_EQ(Lookup({0, 100, 100, 0}), "1 2 2 3 ");
    EXPECT_EQ(Lookup({60, 10, 70, 5}), "2 3 ");
    EXPECT_EQ(Lookup({200, 300, 300, 200}), "");
}

TEST_F(PublicTransportTest, RootWithoutChildrenGivesItsIdsForAnyQuery)
{
    WritePt("root.pt", File(Leaf({0, 1, 1, 0}, {7, 8, 9})));
    // The query lies far outside the root's rectangle {0, 1, 1, 0}; a root without children is not
    // tested against it.
    EXPECT_EQ(Lookup({500, 600, 600, 500}), "7 8 9 ");
}

TEST_F(PublicTransportTest, TreesThatTheFileCannotHoldAreRefused)
{
    const struct
    {
        const char* name;
        void (*lie)(PublicTransportFile&);
    } cases[] = {
        {"flags promise children the file lacks", [](PublicTransportFile& f) { f.root.childFlags = 0x0F; }},
        {"more ids than the leaf holds", [](PublicTransportFile& f) { f.root.children[0].idCount = 200; }},
        {"root past the end", [](PublicTransportFile& f) { f.rootOffset = 1 << 20; }},
        {"deeper than any map", [](PublicTransportFile& f) { f.root.children[1].chainAbove = 40; }},
    };
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        PublicTransportFile file = File(TwoHalves());
        entry.lie(file);
        WritePt("lie.pt", file);
        // Without the reset, Files() would go on using the map bound for the previous case instead
        // of binding one to the rewritten lie.pt.
        m_map.reset();
        EXPECT_EQ(Lookup({0, 100, 100, 0}), "no tree");
    }
    PublicTransportFile deep = File(TwoHalves());
    // A chain of 20 is still read while 40 is refused above, so the depth limit must leave room
    // for this one.
    deep.root.children[1].chainAbove = 20;
    WritePt("lie.pt", deep);
    m_map.reset();
    EXPECT_EQ(Lookup({60, 10, 70, 5}), "2 3 ");
}
}  // namespace
