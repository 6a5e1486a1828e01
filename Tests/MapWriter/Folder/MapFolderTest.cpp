/*
 * Writes maps into a temporary folder and reads the results back, to pin down the folder names,
 * file names and storage forms of a map folder. MapFolder is the description that goes in: code,
 * provider, date, files by kind, dictionaries and regions. MapFolderName and ExtensionOf give the
 * names, and WriteMapFolder lays the content out as loose files or as one package. The dictionary
 * test goes furthest: it trains a dictionary, packs a file with it and decodes the stored block
 * directly with zstd.
 */
#include "MapWriter/Folder/MapFolder.h"
#include "MapWriter/Codecs/BlockCodecs.h"
#include "MapWriter/Container/MapFileWriter.h"
#include "MapWriter/Package/PakWriter.h"

#include "Support/Environment/TempFolder.h"
#include "Support/WriterFixtures/ByteReading.h"

#include <gtest/gtest.h>
#include <zstd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace
{
using MapWriter::Bytes;
using MapWriter::EMapFileKind;
using MapWriter::MapFolder;

// Copies the characters without a terminating NUL, so the stored files compare equal to the plain
// literals.
Bytes Text(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

TEST(MapFolderTest, ExtensionsFollowTheFileKinds)
{
    struct
    {
        EMapFileKind kind;
        const char* extension;
    } const cases[] = {
        {EMapFileKind::Name, ".nam"},   {EMapFileKind::Level2, ".l2g"},    {EMapFileKind::Traffic, ".traffic0"},
        {EMapFileKind::City2D, ".2dc"}, {EMapFileKind::City3D, ".3dc"},    {EMapFileKind::Level9, ".lv9"},
        {EMapFileKind::Area8, ".ar8"},  {EMapFileKind::Header, ".header"}, {EMapFileKind::Heightmap, ".hmp"},
        {EMapFileKind::Graph0, ".g0"},  {EMapFileKind::Graph4, ".g4"},     {EMapFileKind::Overlay, ".ovl"},
    };
    for (const auto& testCase : cases)
        EXPECT_EQ(MapWriter::ExtensionOf(testCase.kind), testCase.extension);
    // Images is a named kind without an extension, while the next value comes from a cast; both
    // must throw rather than yield an empty or made-up extension.
    EXPECT_THROW(MapWriter::ExtensionOf(EMapFileKind::Images), std::invalid_argument);
    EXPECT_THROW(MapWriter::ExtensionOf(static_cast<EMapFileKind>(50)), std::invalid_argument);
}

// The name is code, provider, year and month joined by dots, with the month padded to two digits:
// 9 becomes "09".
TEST(MapFolderTest, FolderNamesCarryCodeProviderAndVersion)
{
    MapFolder folder;
    folder.code = "deu";
    folder.provider = "os";
    folder.year = 2018;
    folder.month = 9;
    EXPECT_EQ(MapWriter::MapFolderName(folder), "deu.os.2018.09");
    // The code keeps its case, in contrast to a name forced to lower case.
    folder.code = "MCO";
    EXPECT_EQ(MapWriter::MapFolderName(folder), "MCO.os.2018.09");
    // A set folderName replaces the whole composed name, including provider and date.
    folder.folderName = "wcl";
    EXPECT_EQ(MapWriter::MapFolderName(folder), "wcl");
}

TEST(MapFolderTest, LooseFilesRegionsAndPublicTransportFilesAreSiblings)
{
    const MorvaTest::TempFolder storage;
    MapFolder germany;
    germany.code = "MCO";
    germany.files.files = {{EMapFileKind::Level2, Text("l2g")}, {EMapFileKind::Header, Text("hdr")}};
    germany.files.publicTransport = {{"bus", Text("pt")}};
    MapFolder region;
    region.code = "deu01";
    // The region's folder takes this name as it stands; without it a provider and date would be
    // added to the nested folder.
    region.folderName = "deu01";
    region.files.files = {{EMapFileKind::Level2, Text("region")}};
    germany.regions = {region};

    const std::filesystem::path path = MapWriter::WriteMapFolder(storage.Path(), germany);

    // Neither provider nor date was set above, so "x", 2018 and 06 are the defaults of MapFolder.
    // The other tests' paths rest on the same defaults.
    EXPECT_EQ(path, std::filesystem::path(storage.Path("MCO.x.2018.06")));
    EXPECT_EQ(storage.ReadFile("MCO.x.2018.06/MCO.l2g"), "l2g");
    EXPECT_EQ(storage.ReadFile("MCO.x.2018.06/MCO.header"), "hdr");
    // A public transport file is named by its own name, not by the map's code.
    EXPECT_EQ(storage.ReadFile("MCO.x.2018.06/bus.pt"), "pt");
    EXPECT_EQ(storage.ReadFile("MCO.x.2018.06/deu01/deu01.l2g"), "region");
    EXPECT_FALSE(storage.Exists("MCO.x.2018.06/mco.l2g"));
}

TEST(MapFolderTest, PackageHoldsTheFilesAsEntriesNamedByCode)
{
    const MorvaTest::TempFolder storage;
    MapFolder map;
    map.code = "aut";
    map.storage = MapWriter::EMapStorage::Package;
    map.files.files = {{EMapFileKind::Level2, Text("l2g")}, {EMapFileKind::Name, Text("names")}};

    MapWriter::WriteMapFolder(storage.Path(), map);

    // Entries in kind order: ".nam" (1) before ".l2g" (4).
    MapWriter::PakWriter expected(MapWriter::PakWriter::EFormat::ByteNames);
    // The expected package is built with the same PakWriter, so the comparison covers entry names,
    // content and order but not the package format itself.
    expected.Add("aut.nam", "names");
    expected.Add("aut.l2g", "l2g");
    EXPECT_EQ(storage.ReadFile("aut.x.2018.06/aut.pak"), expected.Build());
    // In package storage the files must not also lie loose beside the package.
    EXPECT_FALSE(storage.Exists("aut.x.2018.06/aut.l2g"));
}

TEST(MapFolderTest, DictionaryLiesBesideTheFileItDecodes)
{
    const MorvaTest::TempFolder storage;
    std::vector<Bytes> samples;
    // Training needs many similar samples; the shared words recur in each, while the numbers vary.
    for (int i = 0; i < 200; ++i)
        samples.push_back(Text("road " + std::to_string(i % 17) + " street north exit lane " + std::to_string(i)));
    const Bytes dictionary = MapWriter::ZstdTrainDictionary(samples, 2048);
    const Bytes content = Text("road 5 street north exit lane 42");
    MapFolder map;
    map.code = "che";
    // The dictionary is used twice: here to compress the content, and below as the file to be
    // stored beside it. Both must be the same bytes for the block to decode.
    map.files.files[EMapFileKind::Level2] = MapWriter::MapFileWriter(MapWriter::EMapFileTag::Map5, 4096)
                                                .SetContent(content)
                                                .SetDictionary(dictionary)
                                                .Build();
    map.files.dictionaries[EMapFileKind::Level2] = dictionary;

    MapWriter::WriteMapFolder(storage.Path(), map);

    EXPECT_EQ(MapWriter::DictionaryFileName("che.l2g"), "che.l2g.dict");
    const std::string stored = storage.ReadFile("che.x.2018.06/che.l2g.dict");
    ASSERT_EQ(stored, std::string(dictionary.begin(), dictionary.end()));
    EXPECT_EQ(MorvaTest::U32At(dictionary, 0), 0xEC30A437u);  // a trained dictionary, with its id

    // Block 0 of the file decodes with the dictionary beside it, and not without.
    const std::string file = storage.ReadFile("che.x.2018.06/che.l2g");
    const Bytes bytes(file.begin(), file.end());
    // The word at offset 4 gives the position of a table whose first entry is the position of
    // block 0's record.
    const uint32_t record = MorvaTest::U32At(bytes, MorvaTest::U32At(bytes, 4));
    // The record starts with the packed size as two bytes, low byte first; the compressed data
    // follows at record + 2.
    const size_t packedSize = bytes[record] | bytes[record + 1] << 8;
    std::string plain(content.size(), '\0');
    ZSTD_DCtx* context = ZSTD_createDCtx();
    const size_t withDictionary = ZSTD_decompress_usingDict(context, plain.data(), plain.size(), &bytes[record + 2],
                                                            packedSize, dictionary.data(), dictionary.size());
    const size_t without = ZSTD_decompressDCtx(context, plain.data(), plain.size(), &bytes[record + 2], packedSize);
    // The context is freed before the assertions, since a failing ASSERT leaves the function at
    // once.
    ZSTD_freeDCtx(context);
    // zstd reports errors as very large size_t values, so this comparison also catches a failed
    // decode.
    ASSERT_EQ(withDictionary, content.size());
    EXPECT_EQ(plain, std::string(content.begin(), content.end()));
    EXPECT_TRUE(ZSTD_isError(without));
}
}  // namespace
