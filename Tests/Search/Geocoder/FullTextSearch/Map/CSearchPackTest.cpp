/*
 * Writes small search packs to files, opens them with CSearchPack::Open and checks what the pack
 * and its readers answer. Most tests take SmallPack, change the fields they are about and let the
 * fixture encode, store and open the result; Refusal turns a pack_error into the reason it
 * carries. Covered are section sizes, refused packs, and the limits and positions of readers and
 * ReadAt. The threaded tests rest on one rule: Unload waits while another thread holds a reader,
 * so the reader has to be given up before the unload can end.
 */
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CSearchPack.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/SearchPackError.h"

#include "MapWriter/Search/SearchPackFile.h"
#include "Support/Library/CountryCodes.h"
#include "Support/Log/CLogCapture.h"
#include "Support/Search/SearchPackFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

namespace
{
using Search::CSearchPack;
using Search::ESearchPackSection;

using MorvaTest::kMonaco;

// Copies the whole std::string, zero bytes included. A literal that holds a zero byte must come as
// a std::string with an explicit length, since the conversion from a plain literal stops at the
// first zero.
MapWriter::Bytes Bytes(const std::string& text)
{
    return MapWriter::Bytes(text.begin(), text.end());
}

// Names "ab" and "cde", a hierarchy of one byte, version 11 and the boundary of Monaco.
MapWriter::SearchPackFile SmallPack()
{
    // Fields not set here keep the writer's defaults, so a test changes only what it is about.
    MapWriter::SearchPackFile pack;
    pack.bounds = {740000, 4375500, 744000, 4372500};
    // Each name follows a byte with its length: offset 0 holds 2, 1-2 "ab", 3 holds 3, 4-6 "cde",
    // 7 bytes in all. The literals are split because a hex escape takes all hex digits after it:
    // "\x02ab" would be read as one escape.
    pack.sections[MapWriter::kSearchNamesSection] = Bytes("\x02"
                                                          "ab"
                                                          "\x03"
                                                          "cde");
    // This byte lies right behind the names, so a read that runs over their end would find data
    // there and not the end of the file.
    pack.sections[MapWriter::kSearchHierarchySection] = {255};
    return pack;
}

// The packs go through the encoder and a file, so the tests check the parsing of stored bytes. A
// pack is a local of its test and is therefore destroyed before the fixture's m_roots, where its
// file lives.
class CSearchPackTest : public ::testing::Test
{
protected:
    // Lets pack_error through; tests that expect a refusal catch it themselves or call Refusal.
    std::unique_ptr<CSearchPack> Open(const MapWriter::SearchPackFile& pack)
    {
        return CSearchPack::Open(MorvaTest::OpenWrittenFile(m_roots, "mco.fts", MapWriter::EncodeSearchPack(pack)),
                                 kMonaco);
    }

    // The reason the pack is refused for, or "accepted".
    std::string Refusal(const MapWriter::SearchPackFile& pack)
    {
        try
        {
            // The opened pack is dropped at once; only whether Open throws matters here.
            Open(pack);
            return "accepted";
        }
        catch (const Search::pack_error& error)
        {
            // Checked on each refusal, so the whole table of lies also proves that the error names
            // the right map.
            EXPECT_EQ(error.GetIso(), kMonaco);
            return error.GetReason();
        }
    }

    MorvaTest::ScopedMorvaRoots m_roots;
};

TEST_F(CSearchPackTest, ThePackReadsItsInfoAndSectionSizes)
{
    MapWriter::SearchPackFile written = SmallPack();
    written.version = 0x9000000B;  // OpenStreetMap data of the server layout, version 11
    // Positional: record size 14, target size 3, and near the end the parent type 2. The other
    // types keep the writer's defaults, which the City check below relies on.
    written.typeInfos[3] = {14, 3, 1, 1, 1, 0, 1, 2, 0};
    const auto pack = Open(written);

    // GetVersion gives the stored value with its high bits. The version check looks at the low
    // part only: 0x1000000C is refused below as version 12.
    EXPECT_EQ(pack->GetVersion(), 0x9000000Bu);
    EXPECT_EQ(pack->GetBoundary(), Library::LONGRECT(740000, 4375500, 744000, 4372500));
    const Search::SearchDataInfo& street = pack->GetTypeInfo(Search::SearchData::Street);
    EXPECT_EQ(street.m_tokenDataSize, 14);
    EXPECT_EQ(street.m_targetSize, 3);
    EXPECT_EQ(street.m_reduceFlag, 0);
    EXPECT_EQ(street.m_hasParentIndex, 1);
    EXPECT_EQ(street.m_parentType, 2u);
    EXPECT_EQ(street.m_hasMultilangNames, 0);
    EXPECT_EQ(pack->GetTypeInfo(Search::SearchData::City).m_tokenDataSize, 15);
    // In this layout a type info takes 12 bytes, so nine types make 108 and the section 136 bytes.
    EXPECT_EQ(pack->GetSectionSize(ESearchPackSection::Info), 20u + 8u + 9u * 12u);
    // One length byte and 2 letters, then one length byte and 3 letters.
    EXPECT_EQ(pack->GetSectionSize(ESearchPackSection::Names), 7u);
    EXPECT_EQ(pack->GetSectionSize(ESearchPackSection::StreetPostalAddresses), 0u);
}

TEST_F(CSearchPackTest, VersionTwoStoresShortTypeInfosAfterTheInfoValue)
{
    MapWriter::SearchPackFile written = SmallPack();
    written.version = 2;
    // The parent fields are written as 1 and 5, not as 0, so the zeros expected below can only
    // come from the reader's defaults.
    written.typeInfos[8] = {9, 4, 1, 0, 0, 1, 1, 5, 0};
    const auto pack = Open(written);

    // Seven bytes for each type here against twelve in version 11: 28 + 63 = 91 bytes.
    EXPECT_EQ(pack->GetSectionSize(ESearchPackSection::Info), 20u + 8u + 9u * 7u);
    const Search::SearchDataInfo& poi = pack->GetTypeInfo(Search::SearchData::Poi);
    EXPECT_EQ(poi.m_tokenDataSize, 9);
    EXPECT_EQ(poi.m_hasMultilangNames, 0);
    // The short form has neither: they keep their defaults.
    EXPECT_EQ(poi.m_hasParentIndex, 0);
    EXPECT_EQ(poi.m_parentType, 0u);
}

TEST_F(CSearchPackTest, AFooterOfThirtyStartsEndsTheLastSectionAtTheFooter)
{
    MapWriter::SearchPackFile written = SmallPack();
    // Section 29 is the last of the 30, so no next start bounds it and its size has to come from
    // where the footer begins. The text has 16 characters.
    written.sections[29] = Bytes("postal addresses");
    EXPECT_EQ(Open(written)->GetSectionSize(ESearchPackSection::StreetPostalAddresses), 16u);
}

TEST_F(CSearchPackTest, StartsLeftOutOfTheFooterRepeatTheLastStoredOne)
{
    MapWriter::SearchPackFile written = SmallPack();
    written.startsWritten = 29;  // section 28 starts at the footer: 28 and 29 are empty
    const auto pack = Open(written);
    EXPECT_EQ(pack->GetSectionSize(ESearchPackSection::SearchRank), 0u);
    EXPECT_EQ(pack->GetSectionSize(ESearchPackSection::StreetPostalAddresses), 0u);
    auto reader = pack->getReader();
    // A seek needs an offset below the section's size, so in an empty section even offset 0 is
    // refused.
    EXPECT_FALSE(reader->seek(ESearchPackSection::SearchRank, 0));
    EXPECT_FALSE(reader->seek(ESearchPackSection::StreetPostalAddresses, 0));
}

// Each lie of the footer or the info section refuses the pack, naming the lie; without the checks a count of 0 or
// starts that descend made section sizes wrap around, so that every seek passed the size test.
TEST_F(CSearchPackTest, APackWhoseFooterOrInfoLiesIsRefusedWithItsReason)
{
    // The lie is a plain function pointer, so its lambdas can't capture. The reason is a
    // std::string because one of them is put together at run time from footerStart.
    struct Case
    {
        const char* name;
        void (*lie)(MapWriter::SearchPackFile&);
        std::string reason;
    };
    // The footer is the last 122 bytes of the encoded pack. Its start is taken from the writer's
    // output, so the expected text still fits when the sections of SmallPack change size.
    const std::string footerStart = std::to_string(MapWriter::EncodeSearchPack(SmallPack()).size() - 122);
    // Some lies show up as another fault: a file cut to 60 bytes ends inside the info section, and
    // the bytes now at its end are read as a footer count of 0. In the descending case, 136 is the
    // size of the info section, 20 + 8 + 9 * 12.
    const Case cases[] = {
        {"count 0", [](MapWriter::SearchPackFile& p) { p.footerCount = 0; }, "footer count 0 outside 1 to 30"},
        {"count 31", [](MapWriter::SearchPackFile& p) { p.footerCount = 31; }, "footer count 31 outside 1 to 30"},
        {"count past the file", [](MapWriter::SearchPackFile& p) { p.footerCount = 30000; },
         "footer count 30000 outside 1 to 30"},
        {"descending start", [](MapWriter::SearchPackFile& p) { p.sectionStarts[21] = 0; },
         "section 21 starts at 0, before section 20 at 136"},
        {"start past the footer", [](MapWriter::SearchPackFile& p) { p.sectionStarts[25] = 0x7FFFFFF0; },
         "section 25 starts at 2147483632, past the footer at " + footerStart},
        {"no footer", [](MapWriter::SearchPackFile& p) { p.truncateTo = 1; }, "the file of 1 bytes has no footer"},
        {"cut footer", [](MapWriter::SearchPackFile& p) { p.truncateTo = 60; }, "footer count 0 outside 1 to 30"},
        {"version 1", [](MapWriter::SearchPackFile& p) { p.version = 1; }, "unsupported version 1"},
        {"version 12", [](MapWriter::SearchPackFile& p) { p.version = 12; }, "unsupported version 12"},
        {"server version 12", [](MapWriter::SearchPackFile& p) { p.version = 0x1000000C; }, "unsupported version 12"},
        {"info without type infos",
         [](MapWriter::SearchPackFile& p) { p.sections[MapWriter::kSearchInfoSection] = MapWriter::Bytes(40, 0); },
         "unsupported version 0"},
        {"short info",
         [](MapWriter::SearchPackFile& p)
         {
             // The info is encoded first so that its version is valid, then cut: 100 of the 136
             // bytes remain. The 40 zero bytes of the case before fail earlier, at the version.
             p.sections[MapWriter::kSearchInfoSection] = MapWriter::EncodeSearchInfo(p);
             p.sections[MapWriter::kSearchInfoSection].resize(100);
         },
         "the info section of 100 bytes is too short for its type infos"},
        {"target of 5 bytes",
         [](MapWriter::SearchPackFile& p) {
             // Targets are 1 to 4 bytes wide, so 5 is the first width above the range.
             p.typeInfos[2] = {15, 5, 1};
         },
         "type 2 has token targets of 5 bytes"},
        {"record too small",
         [](MapWriter::SearchPackFile& p) {
             // The announced fields add up to 9 bytes, 4 of them the target, and do not fit a
             // record of 6.
             p.typeInfos[3] = {6, 4, 1, 1};
         },
         "type 3 has token records of 6 bytes for fields of 9"},
        {"parent type 9", [](MapWriter::SearchPackFile& p) { p.typeInfos[4] = {15, 4, 0, 1, 0, 1, 1, 9}; },
         "type 4 names parent type 9"},
    };
    // The unchanged pack must open, or the refusals below could come from SmallPack and not from
    // the lie.
    EXPECT_EQ(Refusal(SmallPack()), "accepted");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A fresh pack for each case, so that one lie doesn't carry over into the next.
        MapWriter::SearchPackFile pack = SmallPack();
        c.lie(pack);
        EXPECT_EQ(Refusal(pack), c.reason);
    }
}

TEST_F(CSearchPackTest, TheRefusalIsLogged)
{
    // Has to exist before Open, which writes the line while it refuses the pack.
    CLogCapture log;
    MapWriter::SearchPackFile pack = SmallPack();
    pack.footerCount = 0;
    EXPECT_THROW(Open(pack), Search::pack_error);
    EXPECT_EQ(log.Count("E search index of [iso=mco] refused: footer count 0 outside 1 to 30"), 1u);
}

TEST_F(CSearchPackTest, SeeksStayInsideTheirSectionAndReadsNeverLeaveIt)
{
    const auto pack = Open(SmallPack());
    auto reader = pack->getReader();
    ASSERT_NE(reader, nullptr);
    // The names take 7 bytes, offsets 0 to 6, so 7 is already outside though the file goes on.
    EXPECT_FALSE(reader->seekNames(7));
    ASSERT_TRUE(reader->seekNames(6));
    char last = 0;
    EXPECT_TRUE(reader->read(&last, 1));
    EXPECT_EQ(last, 'e');
    EXPECT_FALSE(reader->read(&last, 1));  // the hierarchy byte follows, in its own section
    // Types run from 0 to 8; 9 is the first value without a section and must be refused rather
    // than looked up.
    EXPECT_FALSE(reader->seekSearchType(static_cast<Search::SearchData::Type>(9), 0));
    EXPECT_FALSE(reader->seekTokenType(static_cast<Search::SearchData::Type>(9), 0));

    ASSERT_TRUE(reader->seekNames(3));
    Root::CString name;
    EXPECT_TRUE(reader->readShortString(name));
    EXPECT_EQ(name, "cde");
    // Three bytes are left from offset 4 and the value needs four. The failed read takes none of
    // them, so remaining() still says 3.
    ASSERT_TRUE(reader->seekNames(4));
    uint32_t tooLong = 0;
    EXPECT_FALSE(reader->readValue(tooLong));
    EXPECT_EQ(reader->remaining(), 3u);
}

TEST_F(CSearchPackTest, ANestedReaderDoesNotMoveTheOuterReadersPosition)
{
    const auto pack = Open(SmallPack());
    auto outer = pack->getReader();
    // Offset 1 is the "a" of the first name. The inner reader moves to offset 4 and reads there
    // before this one goes on.
    ASSERT_TRUE(outer->seekNames(1));
    {
        auto inner = pack->getReader();
        ASSERT_TRUE(inner->seekNames(4));
        char c = 0;
        ASSERT_TRUE(inner->read(&c, 1));
        EXPECT_EQ(c, 'c');
    }
    char ab[2] = {};
    ASSERT_TRUE(outer->read(ab, 2));
    EXPECT_EQ(std::string(ab, 2), "ab");
}

TEST_F(CSearchPackTest, AReadAtStaysInsideItsSectionAndLeavesAReadersPosition)
{
    const auto pack = Open(SmallPack());
    auto reader = pack->getReader();
    ASSERT_TRUE(reader->seekNames(1));
    char cde[3] = {};
    // Comes between the reader's seek and its read on purpose: a position shared with ReadAt would
    // make the read below miss "ab".
    ASSERT_TRUE(pack->ReadAt(ESearchPackSection::Names, 4, cde, 3));
    EXPECT_EQ(std::string(cde, 3), "cde");
    char ab[2] = {};
    ASSERT_TRUE(reader->read(ab, 2));
    EXPECT_EQ(std::string(ab, 2), "ab");
    char c = 0;
    EXPECT_FALSE(pack->ReadAt(ESearchPackSection::Names, 6, &c, 2));  // the hierarchy byte follows
    // A read of no bytes may start right at the end, offset 7 of 7, but not behind it at 8. This
    // is looser than a seek, which refuses 7.
    EXPECT_TRUE(pack->ReadAt(ESearchPackSection::Names, 7, &c, 0));
    EXPECT_FALSE(pack->ReadAt(ESearchPackSection::Names, 8, &c, 0));
    EXPECT_FALSE(pack->ReadAt(static_cast<ESearchPackSection>(Search::SearchPackLayout::kSectionCount), 0, &c, 0));
    // An unload can wait for a reader still held, so this one ends before the call.
    reader.reset();
    pack->Unload();
    EXPECT_FALSE(pack->ReadAt(ESearchPackSection::Names, 0, &c, 1));
}

// Readers live in storage of the pack while a thread holds a few, and on the heap beyond: however many a thread
// holds, each reads from its own position, and the storage is taken again once they end.
TEST_F(CSearchPackTest, ManyReadersAtOnceEachKeepTheirPosition)
{
    const auto pack = Open(SmallPack());
    // The same bytes as the names section of SmallPack, so names[at] is what a reader placed at
    // that offset must read.
    const std::string names = "\x02"
                              "ab\x03"
                              "cde";
    // The readers of the first round end with their vector, so the second round has to take the
    // pack's storage again.
    for (int round = 0; round < 2; ++round)
    {
        std::vector<Search::CSearchBundle::ReaderPtr> readers;
        for (uint32_t at = 0; at < names.size(); ++at)
        {
            readers.push_back(pack->getReader());
            ASSERT_TRUE(readers.back()->seekNames(at));
        }
        // Reads only after all seven seeks, from the last reader to the first. With a shared
        // position the second read would start behind the last name and fail.
        for (size_t at = readers.size(); at-- > 0;)
        {
            char c = 0;
            ASSERT_TRUE(readers[at]->read(&c, 1));
            EXPECT_EQ(c, names[at]);
        }
    }
}

TEST_F(CSearchPackTest, ShortStringsAreCutAtInvalidUtf8)
{
    MapWriter::SearchPackFile written = SmallPack();
    // The length 6 is given because the first byte is zero. Offset 0 is an empty string; offset 1
    // announces 4 bytes, "ab", 0xC3 and "(". 0xC3 opens a two-byte character and "(" can't
    // continue it, so the string ends after "ab".
    written.sections[MapWriter::kSearchNamesSection] = Bytes(std::string("\x00\x04"
                                                                         "ab\xC3(",
                                                                         6));
    const auto pack = Open(written);
    CLogCapture log;
    auto reader = pack->getReader();
    // Starts with a text so that the empty string is seen to replace it.
    Root::CString name("x");
    ASSERT_TRUE(reader->seekNames(0));
    EXPECT_TRUE(reader->readShortString(name));
    EXPECT_EQ(name, "");
    ASSERT_TRUE(reader->seekNames(1));
    // A cut string still counts as read; only the log tells that something was dropped.
    EXPECT_TRUE(reader->readShortString(name));
    EXPECT_EQ(name, "ab");
    EXPECT_EQ(log.Count("E Invalid utf-8 string: \"ab\""), 1u);
}

TEST_F(CSearchPackTest, AnUnloadedPackGivesNoReaderAndWaitsForTheReadersOfOtherThreads)
{
    const auto pack = Open(SmallPack());
    auto reader = pack->getReader();
    ASSERT_TRUE(reader->seekNames(0));
    std::future<void> unload = std::async(std::launch::async, [&pack] { pack->Unload(); });
    // EXPECT and not ASSERT while the reader is held: leaving the test here would destroy the
    // future before the reader, and the destructor of a std::async future waits for its task,
    // which waits for that reader. A slow start of the thread also gives a timeout and does no
    // harm.
    EXPECT_EQ(unload.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    char length = 0;
    EXPECT_TRUE(reader->read(&length, 1));  // the reader taken before keeps reading
    EXPECT_EQ(length, 2);
    reader.reset();
    ASSERT_EQ(unload.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_TRUE(pack->IsUnloaded());
    EXPECT_EQ(pack->getReader(), nullptr);
}

// While an unload waits for a reader of another thread, the pack is not unloaded yet, and asking does not wait.
TEST_F(CSearchPackTest, APackIsUnloadedOnceItsUnloadEnds)
{
    const auto pack = Open(SmallPack());
    auto reader = pack->getReader();
    std::future<void> unload = std::async(std::launch::async, [&pack] { pack->Unload(); });
    EXPECT_EQ(unload.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    // Asked on a thread of its own, so that a call which blocks shows as a missing answer and does
    // not stop the test before it gives up the reader.
    std::future<bool> asked = std::async(std::launch::async, [&pack] { return pack->IsUnloaded(); });
    const bool answered = asked.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    // The answer is already noted, and the reader goes before the first ASSERT, since an early
    // return with the reader held would leave the unload waiting.
    reader.reset();
    ASSERT_TRUE(answered);
    EXPECT_FALSE(asked.get());
    ASSERT_EQ(unload.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_TRUE(pack->IsUnloaded());
}

// The next thread builds its reader where the last one lived as soon as the lock is given up: a reader that
// touched its storage after that would cancel the next one's hold, whose thread then ends holding the lock.
TEST_F(CSearchPackTest, ReadersTakenInTurnOnSeveralThreadsAllGiveTheLockBack)
{
    const auto pack = Open(SmallPack());
    // Returns nothing because ASSERT_TRUE needs a void function; a failure ends only this thread's
    // turns.
    const auto readInTurns = [&pack]()
    {
        for (int turn = 0; turn < 2000; ++turn)
        {
            // Built and destroyed in each turn, 8000 times over the four threads, so that the
            // storage often passes from one thread to the next.
            auto reader = pack->getReader();
            char length = 0;
            ASSERT_TRUE(reader->seekNames(0) && reader->read(&length, 1));
        }
    };
    std::vector<std::future<void>> threads;
    for (int thread = 0; thread < 4; ++thread)
        threads.push_back(std::async(std::launch::async, readInTurns));
    // The readers must be done before the unload, because getReader gives null once the pack is
    // unloaded.
    for (auto& thread : threads)
        ASSERT_EQ(thread.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    // The unload is the real check: a single hold that was not given back would keep it waiting
    // past the limit.
    std::future<void> unload = std::async(std::launch::async, [&pack] { pack->Unload(); });
    ASSERT_EQ(unload.wait_for(std::chrono::seconds(10)), std::future_status::ready);
}

TEST_F(CSearchPackTest, ANullFileIsRefused)
{
    try
    {
        CSearchPack::Open(nullptr, kMonaco);
        FAIL() << "accepted";
    }
    catch (const Search::pack_error& error)
    {
        // what() carries the whole sentence with the map, while GetReason gives only the part
        // after the colon.
        EXPECT_STREQ(error.what(), "search index of [iso=mco] refused: the map has no search index file");
    }
}
}  // namespace
