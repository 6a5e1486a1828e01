#include "Core/Private/CountryCodes/IsoConversion.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"

#include "MapWriter/Folder/MapFolder.h"
#include "Support/Log/CLogCapture.h"
#include "Support/Roots/ScopedMorvaRoots.h"
#include "Support/WriterFixtures/CountryMapFolder.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using ToIso = Morva::TypeLinkerTempl<Library::CIso, std::string>;
using ToEngine = Morva::TypeLinkerTempl<std::string, Library::CIso>;

std::string EngineText(const std::string& iso)
{
    return ToEngine()(iso).GetText();
}

std::vector<std::string> Logged(CLogCapture& log, const std::string& prefix)
{
    std::vector<std::string> lines;
    for (const std::string& line : log.Lines())
        if (line.rfind(prefix, 0) == 0)
            lines.push_back(line);
    return lines;
}

// Each direction has one answer: 362 pairs, their keys and their values unique, every key leading to its value and
// every value back to its key, but the world overview map's empty value, which is no code.
TEST(IsoConversionTest, TheTableLinksEachCodeToOneCode)
{
    const Morva::IsoConvertMap& table = Morva::GetConvertMap();
    ASSERT_EQ(table.size(), 362u);
    std::set<std::string> values;
    for (const auto& [key, value] : table)
    {
        SCOPED_TRACE(key.GetText());
        EXPECT_EQ(table.count(key), 1u);
        EXPECT_TRUE(values.insert(value).second) << value;
        EXPECT_EQ(ToIso()(key), value);
        if (!value.empty())
            EXPECT_EQ(ToEngine()(value), key);
    }
}

// ISO codes in any letter case, with the keys that are not the alpha-3 codes.
TEST(IsoConversionTest, IsoCodesBecomeEngineCodes)
{
    const std::pair<const char*, const char*> cases[] = {
        {"de", "deu"},    {"DE", "deu"},  {"De", "deu"},    {"US-CA", "uca"}, {"ca-on", "cot"},
        {"gb-sct", "sco"}, {"xk", "kos"}, {"ug", "ugg"},    {"us-ga", "uga"}, {"um", "uoi"},
        {"us-um", "uum"}, {"in-ch", "i05"}, {"IN-TG", "i36"}, {"gb-sb", "sba"},
    };
    for (const auto& [iso, engine] : cases)
        EXPECT_EQ(EngineText(iso), engine) << iso;
    // The empty text is no code, also not that of the world overview map whose value it is.
    EXPECT_TRUE(ToEngine()("").IsEmpty());
}

// A code that the table does not hold is an error: logged, then thrown; the empty text is none.
TEST(IsoConversionTest, AnUnknownIsoCodeIsRefused)
{
    for (const std::string iso : {"deu", " de", "de ", "us-zz", "gb-eng", "d\xC3\xA9"})
    {
        SCOPED_TRACE(iso);
        CLogCapture log;
        try
        {
            ToEngine()(iso);
            ADD_FAILURE() << "no exception";
        }
        catch (const std::invalid_argument& error)
        {
            EXPECT_STREQ(error.what(), "Unknown 3166-2 iso code");
        }
        EXPECT_EQ(Logged(log, "E "), std::vector<std::string>{"E Unknown 3166-2 iso code to convert: " + iso});
    }
    CLogCapture log;
    EXPECT_NO_THROW(ToEngine()(""));
    EXPECT_TRUE(log.Lines().empty());
}

// Engine codes to ISO codes; one the table does not know passes through as its own text, with a warning every time.
TEST(IsoConversionTest, EngineCodesBecomeIsoCodes)
{
    const std::pair<const char*, const char*> cases[] = {
        {"uga", "us-ga"}, {"ugg", "ug"}, {"i05", "in-ch"}, {"wcl", ""},   {"vir", "vi"},
        {"uvi", "us-vi"}, {"umi", "us-mi"}, {"uoi", "um"}, {"cot", "ca-on"}, {"noi", "gb-nir"},
    };
    for (const auto& [engine, iso] : cases)
        EXPECT_EQ(ToIso()(Library::CIso(engine)), iso) << engine;

    CLogCapture log;
    for (const char* unknown : {"xyz", "xyz", "deu05"})
        EXPECT_EQ(ToIso()(Library::CIso(unknown)), unknown);
    EXPECT_EQ(Logged(log, "W "), (std::vector<std::string>{"W Unknown morva country iso code to convert: xyz",
                                                            "W Unknown morva country iso code to convert: xyz",
                                                            "W Unknown morva country iso code to convert: deu05"}));
}

// A region of a country map, loaded in the running engine, converts as the country whose map files hold it.
TEST(IsoConversionTest, ALoadedRegionConvertsAsItsCountry)
{
    const MorvaTest::ScopedMorvaRoots roots;
    MapWriter::MapFolder germany;
    germany.code = "deu";
    germany.regions = {MorvaTest::CountryMapFolder("deu05")};
    MapWriter::WriteMapFolder(roots.Writable("maps"), germany);
    Context::CEngineContext engine({.modules = {}});
    ASSERT_TRUE(engine.Maps().LoadMaps({Library::CIso("deu05")}));
    EXPECT_EQ(ToIso()(Library::CIso("deu05")), "de");
}
}  // namespace
