/*
 * Checks EntryOfType against dynamic_cast for each entry type the factory creates under six layout
 * versions. A record class that leaves the expected hierarchy in one layout shows up here as a
 * differing pointer.
 */
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/EntryOfType.h"

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CSearchDataFactory.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
namespace Type = Search::SearchData;

// The cast by type stands for a dynamic_cast only while every layout's city and street records are of those classes.
TEST(EntryOfTypeTest, EveryLayoutsEntriesAreCitiesAndStreetsExactlyAsDynamicCastSays)
{
    for (const uint32_t version : {0x1000000Bu, 0x10000009u, 0x40000005u, 0x40000007u, 0x0000000Bu, 0x00000003u})
    {
        SCOPED_TRACE(version);
        const Search::CSearchDataFactory factory(version);
        for (uint32_t type = 0; type < Type::kTypeCount; ++type)
        {
            SCOPED_TRACE(type);
            const std::shared_ptr<Search::CTrieSearchData> entry =
                factory.createSearchType(static_cast<Type::Type>(type));
            // Comparing pointers checks both whether the cast succeeds and which address it gives.
            // Should the factory give null for a type, both sides are null and agree.
            EXPECT_EQ(Search::EntryOfType<Search::CSearchCity>(entry.get()),
                      dynamic_cast<const Search::CSearchCity*>(entry.get()));
            EXPECT_EQ(Search::EntryOfType<Search::CSearchStreet>(entry.get()),
                      dynamic_cast<const Search::CSearchStreet*>(entry.get()));
            // The shared_ptr overload; equality here compares the stored pointers, not the
            // ownership.
            EXPECT_EQ(Search::EntryOfType<Search::CSearchStreet>(entry),
                      std::dynamic_pointer_cast<Search::CSearchStreet>(entry));
        }
    }
    // The null needs a typed pointer, as a bare nullptr would not tell which record type or
    // overload is meant.
    EXPECT_EQ(Search::EntryOfType<Search::CSearchCity>(static_cast<const Search::CTrieSearchData*>(nullptr)), nullptr);
    EXPECT_EQ(Search::EntryOfType<Search::CSearchCity>(std::shared_ptr<Search::CTrieSearchData>()), nullptr);
}
}  // namespace
