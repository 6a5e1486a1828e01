/*
 * Checks how SearchHierarchy turns the bytes of a pack's hierarchy section into linked type nodes.
 * The section is read in type order: a count of parents followed by that many type numbers, or 255
 * for an absent type. Tests write such bytes into a pack, build the hierarchy from it and then
 * look at the links, at isValid for combinations of types, or at the reason a malformed section is
 * refused.
 */
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/SearchHierarchy.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/SearchPackError.h"

#include "MapWriter/Search/SearchHierarchy.h"
#include "Support/Search/SearchPackFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Search::SearchHierarchy;
namespace Type = Search::SearchData;

std::vector<uint32_t> TypesOf(const std::vector<Search::CSearchHierarchyNode*>& nodes)
{
    std::vector<uint32_t> types;
    for (const Search::CSearchHierarchyNode* node : nodes)
        types.push_back(node->type);
    return types;
}

class SearchHierarchyTest : public MorvaTest::SearchPackFixture
{
protected:
    std::unique_ptr<Search::CSearchPack> Pack(const MapWriter::Bytes& section)
    {
        MapWriter::SearchPackFile pack;
        pack.sections[MapWriter::kSearchHierarchySection] = section;
        return OpenPack(pack);
    }

    // Returns the exact reason of a pack_error, or "accepted" when the constructor finishes. An
    // exception of another type is not caught here and fails the test.
    std::string Refusal(const MapWriter::Bytes& section)
    {
        auto pack = Pack(section);
        try
        {
            SearchHierarchy hierarchy(*pack);
            return "accepted";
        }
        catch (const Search::pack_error& error)
        {
            return error.GetReason();
        }
    }
};

TEST_F(SearchHierarchyTest, TypesAreLinkedToTheParentsTheyName)
{
    // Country absent, Postal without parents, City below Postal, Street naming City, Street (itself) and Poi (not
    // read yet), the others absent.
    auto pack = Pack({255, 0, 1, 1, 3, 2, 3, 8, 255, 255, 255, 255, 255});
    const SearchHierarchy hierarchy(*pack);
    EXPECT_EQ(hierarchy.node(Type::Country), nullptr);
    ASSERT_NE(hierarchy.node(Type::City), nullptr);
    EXPECT_EQ(TypesOf(hierarchy.node(Type::City)->parents), std::vector<uint32_t>{1});
    EXPECT_EQ(TypesOf(hierarchy.node(Type::Postal)->children), std::vector<uint32_t>{2});
    // The bytes 3, 2, 3, 8 give Street three names but two links: 2 is already read, 3 is its own
    // node, and 8 is dropped because its entry comes later.
    EXPECT_EQ(TypesOf(hierarchy.node(Type::Street)->parents), (std::vector<uint32_t>{2, 3}));
    EXPECT_EQ(TypesOf(hierarchy.node(Type::Street)->children), std::vector<uint32_t>{3});
    EXPECT_EQ(hierarchy.node(Type::Poi), nullptr);
}

TEST_F(SearchHierarchyTest, CombinationsMustEndInOneMostSpecificType)
{
    // Street below City, AddressPoint below Street, Country alone.
    auto pack = Pack({0, 255, 0, 1, 2, 1, 3, 255, 255, 255, 255});
    const SearchHierarchy hierarchy(*pack);
    // Repeating a type matters only at the specific end: City twice around Street still ends in
    // Street, while AddressPoint twice leaves two ends. Country and Street fail because no chain
    // joins them.
    const struct
    {
        std::vector<Type::Type> types;
        bool valid;
    } cases[] = {
        {{Type::City}, true},
        {{}, false},
        {{Type::AddressPoint, Type::AddressPoint}, false},
        {{Type::Street, Type::AddressPoint}, true},
        {{Type::City, Type::Street, Type::City}, true},
        {{Type::Country, Type::Street}, false},
        {{Type::Poi}, true},  // a type the index lacks counts for nothing
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.types));
        EXPECT_EQ(hierarchy.isValid(c.types), c.valid);
    }
}

TEST_F(SearchHierarchyTest, AnUnloadedPackOrAnEmptySectionHasNoTypes)
{
    auto pack = Pack({});
    const SearchHierarchy empty(*pack);
    // The order matters: the first hierarchy is built while the pack is loaded with an empty
    // section, the second only after the unload.
    pack->Unload();
    const SearchHierarchy unloaded(*pack);
    for (const SearchHierarchy* hierarchy : {&empty, &unloaded})
    {
        EXPECT_EQ(hierarchy->node(Type::City), nullptr);
        EXPECT_TRUE(hierarchy->isValid({Type::Country, Type::Poi}));
        // AddressPoint is refused even with no nodes at all, unlike the other absent types tried
        // above.
        EXPECT_FALSE(hierarchy->isValid({Type::AddressPoint}));
    }
}

TEST_F(SearchHierarchyTest, ASectionThatLiesRefusesThePack)
{
    // Three counts cover types 0 to 2, so reading stops at type 3. In the next case type 2
    // announces three parents but two bytes remain.
    EXPECT_EQ(Refusal({0, 0, 0}), "the hierarchy ends before type 3");
    EXPECT_EQ(Refusal({0, 0, 3, 0, 1}), "the hierarchy ends inside the parents of type 2");
    EXPECT_EQ(Refusal({0, 0, 0, 0, 5, 0, 1, 2, 3, 3, 255, 255, 255, 255}), "type 4 has more than 4 parent types");
    // Names that are dropped take no link slot.
    EXPECT_EQ(Refusal({0, 0, 0, 0, 6, 0, 1, 2, 3, 9, 7, 255, 255, 255, 255}), "accepted");
}
}  // namespace
