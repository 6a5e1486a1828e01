/*
 * Builds map packages from hand-made online records and checks what they take over, when two are
 * equal, how the engine's load states are read and which codes a package loads under. Record and
 * Germany make the records, Made turns them into packages without a map loader, and CodesOf asks
 * for the codes of a list of packages. Some tests change a package's members after it is made, to
 * reach cases that its record does not give.
 */
#include "Core/MapLoader/MapLoaderImpl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Morva::MapLoader::EMapLoadStatus;
using Morva::MapLoader::MapLoaderImp;
using Morva::MapLoader::MapPackage;
using Morva::MapLoader::MapPackageImpl;
using Morva::MapLoader::MapPackages;
using MapReader::EMapReaderLoadStatus;

// An empty code leaves the record's member untouched instead of building a code from an empty
// string. Each size adds one file.
Online::MapPackage Record(const char* id, const char* iso, const char* regionIso, std::vector<uint64_t> sizes)
{
    Online::MapPackage record;
    record.mId = id;
    record.mTitle = Root::CString("Title of ") + id;
    if (*iso)
        record.mIso = Library::CIso(iso);
    if (*regionIso)
        record.mRegionIso = Library::CIso(regionIso);
    for (uint64_t size : sizes)
        record.mFiles.emplace_back(Root::CFilePath("f"), size, 0u, std::vector<Root::CString>{});
    return record;
}

// The country has no files of its own; the 100 and 200 bytes belong to its two regions.
Online::MapPackage Germany()
{
    Online::MapPackage germany = Record("deu", "deu", "", {});
    germany.mSubPackages = {Record("deu-west", "deu", "deu01", {100}), Record("deu-east", "deu", "deu02", {200})};
    return germany;
}

std::shared_ptr<MapPackageImpl> Made(const Online::MapPackage& record)
{
    return MapPackageImpl::Create(record, {});
}

TEST(MapPackageTest, APackageTakesTheRecordsValuesAndItsRegions)
{
    const auto monaco = Made(Record("mco", "mco", "", {100, 250}));
    EXPECT_EQ(monaco->packageId, "mco");
    EXPECT_EQ(monaco->title, "Title of mco");
    // The record's three letters become the two-letter code, while region codes such as deu01 stay
    // as they are.
    EXPECT_EQ(monaco->countryIso, "mc");
    EXPECT_EQ(monaco->subregionId, "");
    // The sum of the files: 100 + 250.
    EXPECT_EQ(monaco->sizeOnDisk, 350u);
    EXPECT_FALSE(monaco->isGlobe);
    EXPECT_EQ(monaco->OnlineRecord().mFiles.size(), 2u);

    const auto globe = Made(Record("world", "", "", {}));
    EXPECT_TRUE(globe->isGlobe);
    EXPECT_EQ(globe->countryIso, "");
    EXPECT_EQ(globe->sizeOnDisk, 0u);

    const auto germany = Made(Germany());
    EXPECT_EQ(germany->countryIso, "de");
    ASSERT_EQ(germany->subregions.size(), 2u);
    EXPECT_EQ(germany->subregions[0]->packageId, "deu-west");
    EXPECT_EQ(germany->subregions[0]->subregionId, "deu01");
    EXPECT_EQ(germany->subregions[1]->subregionId, "deu02");
    EXPECT_EQ(germany->subregions[1]->sizeOnDisk, 200u);
}

TEST(MapPackageTest, PackagesAreEqualByTheirIdAlone)
{
    const auto first = Made(Record("mco", "mco", "", {1}));
    // Country, size and title differ; only the id is the same.
    auto renamed = Record("mco", "and", "", {5});
    renamed.mTitle = "Another title";
    // Taking both by the base type makes the comparison use the one declared for MapPackage.
    const auto same = [](const MapPackage& left, const MapPackage& right) { return left == right; };
    EXPECT_TRUE(same(*first, *Made(renamed)));
    // This id starts with the whole of the other, so comparing only the beginning would call them
    // equal.
    EXPECT_FALSE(same(*first, *Made(Record("mcox", "mco", "", {1}))));
    // Without the map loader nothing can be asked of the engine.
    EXPECT_EQ(first->status(), EMapLoadStatus::Unknown);
}

TEST(MapPackageTest, TheMapManagersLoadFailuresReadByPosition)
{
    // Positions 6 to 8 have no public counterpart and read as Unknown, just like 0.
    const std::vector<std::pair<uint32_t, EMapLoadStatus>> cases = {
        {0, EMapLoadStatus::Unknown},         {1, EMapLoadStatus::Loaded},      {2, EMapLoadStatus::NotInstalled},
        {3, EMapLoadStatus::UpdateAvailable}, {4, EMapLoadStatus::Downloading}, {5, EMapLoadStatus::Uninstalling},
        {6, EMapLoadStatus::Unknown},         {7, EMapLoadStatus::Unknown},     {8, EMapLoadStatus::Unknown},
    };
    for (const auto& [code, expected] : cases)
        EXPECT_EQ(Morva::MapLoader::ConvertMapReaderLoadStatus(static_cast<EMapReaderLoadStatus>(code)), expected)
            << code;
}

// The texts are copied into strings, since each code lives only as long as the list being walked.
std::vector<std::string> CodesOf(const MapPackages& packages)
{
    std::vector<std::string> codes;
    for (const Library::CIso& code : MapLoaderImp::GetLoadUnloadIsoForPackages(packages))
        codes.emplace_back(code.GetText());
    return codes;
}

TEST(MapPackageTest, EachPackageLoadsUnderTheCodesOfItsMaps)
{
    const auto monaco = Made(Record("mco", "mco", "", {}));
    const auto germany = Made(Germany());
    const auto globe = Made(Record("world", "", "", {}));
    const auto unknown = Made(Record("xyz", "", "", {}));
    // No longer a globe, so the package has only its country code zz to go by.
    unknown->isGlobe = false;
    unknown->countryIso = "zz";
    const auto malformed = Made(Record("bad", "", "", {}));
    malformed->isGlobe = false;
    malformed->subregionId = "d";
    struct Case
    {
        const char* name;
        MapPackages packages;
        std::vector<std::string> codes;
    };
    // A country in regions gives its regions' codes and not deu. Packages without a usable code
    // are skipped and do not stop the rest: the malformed one adds nothing, monaco after it still
    // gives mco.
    const std::vector<Case> cases = {
        {"a country", {monaco}, {"mco"}},
        {"the globe", {globe}, {"wcl"}},
        {"a country in regions", {germany}, {"deu01", "deu02"}},
        {"a region", {germany->subregions[1]}, {"deu02"}},
        {"in order, twice kept", {monaco, globe, monaco}, {"mco", "wcl", "mco"}},
        {"none", {}, {}},
        {"null", {nullptr, nullptr}, {}},
        {"a code the interface does not know", {unknown}, {}},
        {"a region code that is none", {malformed, monaco}, {"mco"}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(CodesOf(test.packages), test.codes) << test.name;
}
}  // namespace
