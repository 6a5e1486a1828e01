/*
 * Feeds side-data records, made of tagged words, to DecodeRoadOffsets and compares the whole table
 * of entries it returns. The tag picks the entry or run of entries a word goes to, and a base word
 * is added to entries already set. Tags must not go down within a record, so the order of the
 * words in each case matters. Expected builds the other side of the comparison, with entries it is
 * not given left unset.
 */
#include "MapReader/Source/MapReader/Road/RoadOffsetsDecoder.h"

#include "MapWriter/Roads/SideData.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace
{
using MapReader::RoadFerryOffsets;
using MapReader::RoadReader::DecodeRoadOffsets;
using MapWriter::SideDataWord;

constexpr uint32_t kUnset = RoadFerryOffsets::kUnset;

RoadFerryOffsets Decode(const MapWriter::Bytes& bytes)
{
    return DecodeRoadOffsets(bytes.data(), bytes.size());
}

// The entries given set, every other one unset.
RoadFerryOffsets Expected(const std::map<int, uint32_t>& entries)
{
    RoadFerryOffsets offsets;
    for (const auto& [entry, value] : entries)
    {
        offsets.m_arrEntries[entry] = value;
    }
    // Set even when no entry is: an empty record still counts as loaded.
    offsets.m_bLoaded = true;
    return offsets;
}

// Values count up from 10, so a result shows which words were kept: of five words with tag 7, 10
// to 13 stay and 14 is dropped.
std::vector<SideDataWord> Repeat(uint8_t tag, int count)
{
    std::vector<SideDataWord> words;
    for (int i = 0; i < count; ++i)
    {
        words.push_back({tag, static_cast<uint32_t>(10 + i)});
    }
    return words;
}

struct SCase
{
    const char* name;
    std::vector<SideDataWord> words;
    std::map<int, uint32_t> entries;
};

TEST(RoadOffsetsDecoderTest, DecodesTaggedWordsIntoEntries)
{
    // Tag 0 fills entries 0 to 5, tag 1 entries 6 and 7, tags 2 to 6 entries 8 to 12, tag 7
    // entries 13 to 16 and tag 8 entries 17 to 24. Tag 11 is the base: 1000 turns 100, 200 and 50
    // into 1100, 1200 and 1050. It reaches entries up to 11. In the case of the lower tag, the
    // word with tag 3 is lost too, since reading stopped at tag 2.
    const SCase cases[] = {
        {"base added to set names and signposts", {{0, 100}, {0, 200}, {3, 50}, {11, 1000}}, {{0, 1100}, {1, 1200}, {9, 1050}}},
        {"a third further name replaces the second", {{1, 5}, {1, 6}, {1, 7}}, {{6, 5}, {7, 7}}},
        {"a lower tag ends the record", {{5, 40}, {2, 30}, {3, 20}}, {{11, 40}}},
        {"a fifth speed restriction is dropped", Repeat(7, 5), {{13, 10}, {14, 11}, {15, 12}, {16, 13}}},
        {"a ninth direction in time is dropped", Repeat(8, 9),
         {{17, 10}, {18, 11}, {19, 12}, {20, 13}, {21, 14}, {22, 15}, {23, 16}, {24, 17}}},
        {"a seventh street name is dropped", Repeat(0, 7), {{0, 10}, {1, 11}, {2, 12}, {3, 13}, {4, 14}, {5, 15}}},
        {"the base leaves the unset names alone", {{0, 7}, {11, 3}}, {{0, 10}}},
        {"the base reaches entries 6 to 11 but not logistic or timed entries",
         {{1, 1}, {1, 2}, {2, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {11, 100}},
         {{6, 101}, {7, 102}, {8, 103}, {10, 104}, {11, 105}, {12, 6}, {13, 7}, {17, 8}}},
        {"every base word adds again", {{0, 1}, {11, 10}, {11, 10}}, {{0, 21}}},
        {"tags 9, 10 and 12 are skipped but count as the previous tag", {{9, 1}, {10, 2}, {12, 3}, {11, 4}}, {}},
        {"each of tags 2 to 6 fills its own entry", {{2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}},
         {{8, 1}, {9, 2}, {10, 3}, {11, 4}, {12, 5}}},
        {"an empty record", {}, {}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Decode(MapWriter::EncodeSideDataRecord(c.words)), Expected(c.entries));
    }
}

TEST(RoadOffsetsDecoderTest, StopsAtTheEndOfTheBytesRead)
{
    // A record at the end of the file, read short: no closing word, and a last word cut in half.
    MapWriter::Bytes bytes = MapWriter::EncodeSideDataRecord({{0, 100}, {3, 50}, {5, 9}}, /*closed=*/false);
    // Three words of 4 bytes make 12; with 10 left, the word with tag 5 is incomplete and must not
    // set entry 11.
    bytes.resize(bytes.size() - 2);
    EXPECT_EQ(Decode(bytes), Expected({{0, 100}, {9, 50}}));
    EXPECT_EQ(DecodeRoadOffsets(nullptr, 0), Expected({}));
}

TEST(RoadOffsetsDecoderTest, LongestRecordFitsTheReadLength)
{
    // Each tag is used as often as it has entries, in rising order: 6 + 7 + 4 + 8 = 25 words fill
    // 25 entries.
    std::vector<SideDataWord> words = Repeat(0, 6);
    for (const uint8_t tag : {1, 1, 2, 3, 4, 5, 6})
    {
        words.push_back({tag, 1});
    }
    for (const auto& more : {Repeat(7, 4), Repeat(8, 8)})
    {
        words.insert(words.end(), more.begin(), more.end());
    }
    // A base of 0 changes no value but makes the record one word longer.
    words.push_back({11, 0});
    const MapWriter::Bytes bytes = MapWriter::EncodeSideDataRecord(words);
    ASSERT_LE(bytes.size(), MapReader::RoadReader::kRoadOffsetsReadLength);
    const RoadFerryOffsets offsets = Decode(bytes);
    for (const uint32_t entry : offsets.m_arrEntries)
    {
        EXPECT_NE(entry, kUnset);
    }
}
}  // namespace
