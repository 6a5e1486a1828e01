/*
 * Checks DictProviderImpl against real files: zstd dictionaries are trained from sample texts,
 * written into a map folder, requested by file name and recognised by their dictionary id. The
 * returned future is ready at once, and the caller owns the dictionary in it. A missing or empty
 * file gives null and a log line.
 */
#include "MapReader/Source/MapReader/DictionaryProviderImpl/DictProviderImpl.h"

#include "Support/Log/CLogCapture.h"
#include "Support/Roots/FileLayerFixture.h"
#include "Support/Samples/CompressedFixtures.h"

#include <gtest/gtest.h>
#include <zstd.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// A ZSTD_DDict comes from the zstd C API and must be released with ZSTD_freeDDict, not with
// delete.
struct DictionaryDeleter
{
    void operator()(ZSTD_DDict* dictionary) const { ZSTD_freeDDict(dictionary); }
};
using Dictionary = std::unique_ptr<ZSTD_DDict, DictionaryDeleter>;

// Trains on 200 samples seeded from firstSeed on. The tests pass 100 and 1000, giving seeds 100 to
// 299 and 1000 to 1199, so the two dictionaries share no seed.
MorvaTest::Bytes TrainedDictionary(uint32_t firstSeed)
{
    std::vector<MorvaTest::Bytes> samples;
    for (uint32_t seed = firstSeed; seed < firstSeed + 200; ++seed)
        samples.push_back(MorvaTest::SampleText(512, seed));
    return MorvaTest::ZstdTrainDictionary(samples);
}

class DictProviderTest : public MorvaTest::FileLayerFixture
{
protected:
    void Write(const std::string& path, const MorvaTest::Bytes& bytes) const
    {
        WriteWritable(path, std::string(bytes.begin(), bytes.end()));
    }
};

TEST_F(DictProviderTest, TheDictionaryOfAFileIsItsNameWithDictBesideIt)
{
    const MorvaTest::Bytes lv0 = TrainedDictionary(100);
    const MorvaTest::Bytes lv1 = TrainedDictionary(1000);
    Write("maps/abc/f.lv0.dict", lv0);
    Write("maps/abc/f.lv1.dict", lv1);
    // With equal ids the comparison below could not tell which of the two files was read.
    ASSERT_NE(ZSTD_getDictID_fromDict(lv0.data(), lv0.size()), ZSTD_getDictID_fromDict(lv1.data(), lv1.size()));

    // The folder must work with and without a closing slash.
    for (const char* folder : {"maps/abc", "maps/abc/"})
    {
        SCOPED_TRACE(folder);
        MapReader::DictProviderImpl provider{Root::CFilePath(folder)};
        for (const auto& [name, bytes] : {std::pair{"f.lv0", &lv0}, std::pair{"f.lv1", &lv1}})
        {
            Library::CFuture<ZSTD_DDict*> provided = provider.Provide(name);
            ASSERT_TRUE(provided.IsReady());
            const Dictionary dictionary(provided.GetValue());
            ASSERT_TRUE(dictionary) << name;
            EXPECT_EQ(ZSTD_getDictID_fromDDict(dictionary.get()), ZSTD_getDictID_fromDict(bytes->data(), bytes->size()));
        }
    }
}

TEST_F(DictProviderTest, AMissingOrEmptyDictionaryGivesNullAndSaysWhy)
{
    WriteWritable("maps/abc/empty.lv0.dict", "");
    MapReader::DictProviderImpl provider{Root::CFilePath("maps/abc/")};
    CLogCapture log;

    for (const char* name : {"none.lv0", "empty.lv0"})
    {
        Library::CFuture<ZSTD_DDict*> provided = provider.Provide(name);
        ASSERT_TRUE(provided.IsReady());
        EXPECT_EQ(provided.GetValue(), nullptr) << name;
    }
    // The whole log is compared, so the order of the requests matters and any further line would
    // fail the test.
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"E Dictionary file maps/abc/none.lv0.dict can not be opened",
                                                     "E Dictionary file maps/abc/empty.lv0.dict read error"}));
}
}  // namespace
