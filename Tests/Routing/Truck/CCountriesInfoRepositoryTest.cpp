#include "Routing/Source/Routing/Truck/CCountriesInfoRepository.h"

#include "Library/Source/App/CStorageFolders.h"
#include "MapWriter/Settings/CountriesInfoXml.h"
#include "Support/Log/CLogCapture.h"
#include "Support/Roots/FileLayerFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace
{
using MapWriter::CountryTruckInfo;
using RouteCompute::Truck::CCountriesInfo;
using RouteCompute::Truck::CCountriesInfoRepository;

CountryTruckInfo Country(const std::string& key, int64_t groupId, const std::string& mapIso = "")
{
    CountryTruckInfo country;
    country.key = key;
    country.mapIso = mapIso.empty() ? key : mapIso;
    country.groupId = groupId;
    country.unpavedPenaltyStep = groupId + 1;
    country.heavyWeightTonnes = groupId + 2;
    country.tollWeightKilograms = groupId * 1000;
    return country;
}

// The file of the countries, with a "size" of their number unless given.
std::string Xml(std::vector<CountryTruckInfo> countries, std::optional<int64_t> size = std::nullopt)
{
    MapWriter::CountriesInfo info;
    info.countries = std::move(countries);
    info.size = size;
    return MapWriter::BuildCountriesInfoXml(info);
}

class CCountriesInfoRepositoryTest : public MorvaTest::FileLayerFixture
{
protected:
    // Writes "routing/CountriesInfo.xml" where the repository looks for it.
    void Ship(const std::string& xml) const
    {
        const Root::CFilePath path = Library::CStorageFolders::GetPath(Library::CStorageFolders::PathResources,
                                                                       Root::CFilePath("routing/CountriesInfo.xml"));
        WriteWritable(static_cast<const Root::CString&>(path).GetBuffer(), xml);
    }

    // The table as "code:group" words in code order, "-" for the empty code.
    static std::string Groups(const CCountriesInfoRepository& repository)
    {
        std::map<std::string, int> groups;
        for (const auto& [iso, info] : repository.m_infoMap)
            groups[iso.IsEmpty() ? "-" : iso.GetText()] = info.m_isoGroupID;
        std::string text;
        for (const auto& [code, group] : groups)
            text += (text.empty() ? "" : " ") + code + ":" + std::to_string(group);
        return text;
    }

    CLogCapture m_log;
};

// A record comes back whole under its own code and nothing else: a region is not its country, the empty code
// finds nothing even when the file lists it, and a record may name another map than its key.
TEST_F(CCountriesInfoRepositoryTest, LooksUpExactlyTheCodeOfAnEntry)
{
    Ship(Xml({Country("deu", 1), Country("deu05", 2), Country("", 3), Country("aut", 4, "che")}));
    CCountriesInfoRepository repository(/*withDefaults=*/false);
    ASSERT_TRUE(repository.LoadDefaults());
    EXPECT_EQ(Groups(repository), "-:3 aut:4 deu:1 deu05:2");

    EXPECT_EQ(repository.GetInfo(Library::CIso("deu")), CCountriesInfo(Library::CIso("deu"), 1, 2, 3, 1000));
    EXPECT_EQ(repository.GetInfo(Library::CIso("deu05")).m_isoGroupID, 2);
    EXPECT_EQ(repository.GetInfo(Library::CIso("aut")).m_mapIso, Library::CIso("che"));
    for (const char* missing : {"deu07", "fra", ""})
    {
        SCOPED_TRACE(missing);
        const Library::CIso iso = *missing ? Library::CIso(missing) : Library::CIso();
        EXPECT_EQ(repository.GetInfo(iso), CCountriesInfo());
    }
    EXPECT_EQ(CCountriesInfoRepository(/*withDefaults=*/false).GetInfo(Library::CIso("deu")), CCountriesInfo());
    EXPECT_EQ(m_log.CountContaining("CountriesInfo.xml"), 0u);
}

// Files that break the form: what they hold up to the break stays, with the lines that name the failure. A bad
// code or an incomplete record refuses that country alone; the countries after it still load.
TEST_F(CCountriesInfoRepositoryTest, BrokenFilesKeepWhatTheyCouldRead)
{
    CountryTruckInfo noGroup = Country("ita", 9);
    noGroup.missingMember = "iso_group_id";
    MapWriter::CountriesInfo withoutSection;
    withoutSection.countries = {Country("deu", 1)};
    withoutSection.section.clear();
    struct Case
    {
        const char* name;
        std::string xml;
        bool loaded;
        const char* table;
        const char* refused;  // the code a refusal line names, "" for none
    };
    const Case cases[] = {
        {"complete", Xml({Country("deu", 1), Country("fra", 2)}), true, "deu:1 fra:2", ""},
        {"without section", MapWriter::BuildCountriesInfoXml(withoutSection), true, "deu:1", ""},
        {"size above the count", Xml({Country("deu", 1), Country("fra", 2)}, 3), false, "deu:1 fra:2", ""},
        {"no size", Xml({Country("deu", 1)}, -1), true, "deu:1", ""},
        {"country twice", Xml({Country("deu", 1), Country("deu", 2)}), false, "deu:1", ""},
        {"code with a sign", Xml({Country("deu", 1), Country("x!z", 2), Country("fra", 3)}), false, "deu:1 fra:3",
         "'x!z'"},
        {"code too short", Xml({Country("us", 2), Country("fra", 3)}), false, "fra:3", "'us'"},
        {"region not in digits", Xml({Country("deuxx", 2), Country("fra", 3)}), false, "fra:3", "'deuxx'"},
        {"record without a member", Xml({noGroup, Country("fra", 3)}), false, "fra:3", "'ita'"},
        {"record with a bad code", Xml({Country("ita", 9, "i_a"), Country("fra", 3)}), false, "fra:3", "'ita'"},
        {"no table", "<Root><CountryInfo><object name=\"\"/></CountryInfo></Root>", false, "", ""},
        {"another object", "<Root><object name=\"Other\"><info_map/></object></Root>", false, "", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_log.Take();
        Ship(c.xml);
        CCountriesInfoRepository repository(/*withDefaults=*/false);
        EXPECT_EQ(repository.LoadDefaults(), c.loaded);
        EXPECT_EQ(Groups(repository), c.table);
        EXPECT_EQ(m_log.Count("E Unable to deserialize CountriesInfo.xml"), c.loaded ? 0u : 1u);
        EXPECT_EQ(m_log.CountContaining("refused the country"), *c.refused ? 1u : 0u);
        if (*c.refused)
        {
            EXPECT_EQ(m_log.CountContaining(c.refused), 1u);
        }
    }
}

TEST_F(CCountriesInfoRepositoryTest, AFileThatCannotBeReadLeavesTheTableAsItWas)
{
    EXPECT_FALSE(CCountriesInfoRepository(/*withDefaults=*/false).LoadDefaults());
    EXPECT_EQ(m_log.Count("E Unable to open CountriesInfo.xml"), 1u);
    for (const char* xml : {"", "<Root><CountryInfo>", "not xml at all"})
    {
        SCOPED_TRACE(xml);
        m_log.Take();
        Ship(xml);
        CCountriesInfoRepository repository(/*withDefaults=*/false);
        repository.m_infoMap[Library::CIso("deu")] = CCountriesInfo(Library::CIso("deu"), 1, 0, 0, 0);
        EXPECT_FALSE(repository.LoadDefaults());
        EXPECT_EQ(Groups(repository), "deu:1");
        EXPECT_EQ(m_log.Count("E Unable to open CountriesInfo.xml"), 1u);
    }
}

// The process-wide table is read once: a later file changes neither it nor the repositories copied from it. Any
// test that starts a routing module reads it, so the check runs in a process of its own, where this test comes
// first; the child writes what it found, and the parent matches it whole.
TEST_F(CCountriesInfoRepositoryTest, TheProcessWideTableIsReadOnce)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Ship(Xml({Country("deu", 1), Country("fra", 2)}));
            const CCountriesInfoRepository first = CCountriesInfoRepository::GetDefaultInfo();
            Ship(Xml({Country("ita", 3)}));
            const std::string again = Groups(CCountriesInfoRepository::GetDefaultInfo());
            CCountriesInfoRepository copy(/*withDefaults=*/true);
            const int fra = copy.GetInfo(Library::CIso("fra")).m_isoGroupID;
            copy.m_infoMap.clear();
            std::fprintf(stderr, "first=%s again=%s fra=%d after=%s\n", Groups(first).c_str(), again.c_str(), fra,
                         Groups(CCountriesInfoRepository::GetDefaultInfo()).c_str());
            std::exit(0);
        },
        testing::ExitedWithCode(0), "first=deu:1 fra:2 again=deu:1 fra:2 fra=2 after=deu:1 fra:2\n");
}
}  // namespace
