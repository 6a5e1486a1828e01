/*
 * Checks how JSON text becomes the POI list of CJSONPoiDataSource and how that list reaches the
 * map content. Countries() supplies the good document, and faults inside a country or POI are
 * placed behind its first country, so they turn up after a sound POI was read. A source is loaded
 * first and read by index afterwards, and a further Load replaces the earlier POIs even when it
 * fails. The last test carries a loaded source through a provider and a container into the content
 * manager and requests a POI by id.
 */
#include "MapReader/Source/MapReader/CustomContent/JSONPoiDataSource.h"

#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "MapReader/Source/MapReader/CustomContent/CustomSparsePoiContainer.h"
#include "MapReader/Source/MapReader/MapContent/MapContentManager.h"
#include "MapReader/Source/MapReader/MapObjects/CustomPoiObjectIdImpl.h"
#include "Support/Library/CountryCodes.h"
#include "Support/Log/CLogCapture.h"
#include "Support/Samples/CustomPoiJson.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using namespace MapReader;
using namespace MapReader::CustomSparsePoi;
using LoadResult = CJSONPoiDataSource::LoadResult;

using MorvaTest::kAustria;
using MorvaTest::kCzechia;
using MorvaTest::CustomPoiJson::Array;
using MorvaTest::CustomPoiJson::CObject;
using MorvaTest::CustomPoiJson::Country;
using MorvaTest::CustomPoiJson::Detail;
using MorvaTest::CustomPoiJson::Document;
using MorvaTest::CustomPoiJson::Poi;
using MorvaTest::CustomPoiJson::Text;

// Vienna with details, and two POIs in Czechia.
std::vector<CObject> Countries()
{
    // These coordinates tell truncation from rounding. In units of 1/100000 degree they are
    // 1712345.6 and -1.9, so truncation gives 1712345 and -1, while rounding would give 1712346
    // and -2.
    CObject sacher = Poi(7, "Sacher", 17.123456, -0.000019);
    // The detail types cover three paths: "phone" and "Phone" fall together in one attribute,
    // "GPS" has its own, and "Parking" matches no attribute name and ends up under Comments.
    sacher.Set("visibility", Text("0-2"))
        .Set("details", Array({Detail("phone", "+43 1"), Detail("GPS", "N48"), Detail("Phone", "+43 2"),
                               Detail("Parking", "yes")}));
    CObject slavia = Poi(15, "Slavia", 14.413, 50.081, "star");
    // The id is replaced by a JSON string, and the test below still expects the number 15, so ids
    // are accepted in both forms.
    slavia.Set("id", Text("15"));
    return {Country("aut", {sacher}), Country("CZE", {Poi(3, "Spolek", 16.608, 49.195), slavia})};
}

TEST(JSONPoiDataSourceTest, ADocumentLoadsEveryPoiWithItsCountryAndDetails)
{
    CJSONPoiDataSource source;
    // The JSON text is a temporary that dies at the end of this statement, so nothing read from
    // the source further down may point into it.
    ASSERT_EQ(source.Load(Document(Countries()).ToJson().c_str()), LoadResult::Loaded);

    EXPECT_EQ(source.GetIdentification(), (CProviderIdentificator{"cafes", "Morva", "1.0"}));
    ASSERT_EQ(source.Count(), 3u);
    const CCustomPoi sacher = source.GetPoiAt(0);
    EXPECT_EQ(sacher.id, 7);
    EXPECT_EQ(sacher.name, "Sacher");
    // Countries() passes no icon for this POI, so "cup" is the default of the sample builder, as
    // are the identification values above.
    EXPECT_EQ(sacher.icon, "cup");
    EXPECT_EQ(sacher.iso, kAustria);
    // The source hands on the visibility as written and does not turn it into ranges.
    EXPECT_EQ(sacher.visibility, "0-2");
    // Truncated toward zero; no entry point in the format.
    EXPECT_EQ(sacher.position, Library::LONGPOSITION(1712345, -1));
    EXPECT_FALSE(sacher.entryPoint);
    // Both values come back in document order, although the types were spelled in different letter
    // cases.
    EXPECT_EQ(sacher.detail.GetAttribute(EPoiAttribute::Phone), (std::vector<Root::CString>{"+43 1", "+43 2"}));
    EXPECT_EQ(sacher.detail.GetAttribute(EPoiAttribute::GPS), (std::vector<Root::CString>{"N48"}));
    EXPECT_EQ(sacher.detail.GetAttribute(EPoiAttribute::Comments), (std::vector<Root::CString>{"yes"}));

    // The index runs on across countries in document order: Sacher is 0, Spolek is 1 and Slavia is
    // 2.
    const CCustomPoi slavia = source.GetPoiAt(2);
    EXPECT_EQ(slavia.id, 15);
    EXPECT_EQ(slavia.iso, kCzechia);
    EXPECT_EQ(slavia.visibility, "");
    EXPECT_TRUE(slavia.detail.IsEmpty());

    // Another document replaces the POIs; an empty "data" array leaves none.
    ASSERT_EQ(source.Load(Document({Country("aut", {Poi(1, "Demel", 16.367, 48.208)})}).ToJson().c_str()),
              LoadResult::Loaded);
    // Index 0 was Sacher before, so finding Demel here shows that the second load did not append
    // to the first.
    EXPECT_EQ(source.GetPoiAt(0).name, "Demel");
    EXPECT_EQ(source.Load(Document({}).ToJson().c_str()), LoadResult::Loaded);
    EXPECT_EQ(source.Count(), 0u);
}

TEST(JSONPoiDataSourceTest, TypeTextsTranslateInAnyLetterCase)
{
    // "gps" here and "GPS" in Countries() must both give EPoiAttribute::GPS, so a comparison that
    // minds letter case would fail one of the two tests.
    const struct
    {
        const char* type;
        EPoiAttribute attribute;
    } cases[] = {
        {"Name", EPoiAttribute::Name},     {"RELEVANTpois", EPoiAttribute::RelevantPOIS}, {"gps", EPoiAttribute::GPS},
        {"Rating", EPoiAttribute::Rating}, {"Comments", EPoiAttribute::Comments},         {"", EPoiAttribute::Comments},
    };
    for (const auto& [type, attribute] : cases)
    {
        SCOPED_TRACE(type);
        EXPECT_EQ(CJSONPoiDataSource::Translate(type), attribute);
    }
}

// A document whose first country is good and whose second is broken as given.
std::string WithBrokenCountry(const CObject& country)
{
    // The good country comes first, so a loader that kept what it had read before the error would
    // leave one POI instead of none.
    return Document({Countries().front(), country}).ToJson();
}

// Puts the given POI behind two good ones. The log then has to say "nr.3", which shows that
// numbering starts at 1 and begins anew in each country: counted through the document, with Sacher
// first, it would be 4.
CObject WithBrokenThirdPoi(const CObject& poi)
{
    return Country("cze", {Poi(3, "Spolek", 16.608, 49.195), Poi(4, "Louvre", 14.419, 50.082), poi});
}

TEST(JSONPoiDataSourceTest, ABrokenDocumentLeavesNoPoisAndSaysWhatIsWrong)
{
    // Set() takes a value as raw JSON while Text() makes it a JSON string. So "15.5" and "1e30"
    // arrive as numbers and fail for being fractional or out of range, while Text("east") fails
    // for not being a number.
    const struct
    {
        const char* what;
        std::string text;
        LoadResult result;
        // What must follow the common failure prefix in the log. Empty means that no failure line
        // is expected at all, as for a country with an empty "pois" array, which is refused
        // silently.
        std::string log;
    } cases[] = {
        {"not JSON", "{\"data\": [", LoadResult::NotJson, "corrupted json data"},
        {"no data", CObject().Set("name", Text("cafes")).ToJson(), LoadResult::MissingData, "missing \"data\" array"},
        {"data not an array", CObject().Set("data", Text("all")).ToJson(), LoadResult::MissingData,
         "missing \"data\" array"},
        {"bad iso", WithBrokenCountry(Country("us", {Poi(3, "Spolek", 16.6, 49.2)})), LoadResult::InvalidIso,
         "incorrect iso:us, reason: INVALID ISO 'us'"},
        {"no iso", WithBrokenCountry(Country("cze", {Poi(3, "Spolek", 16.6, 49.2)}).Drop("iso")),
         LoadResult::InvalidIso, "incorrect iso:missing, reason: "},
        {"no pois", WithBrokenCountry(CObject().Set("iso", Text("cze"))), LoadResult::MissingPois,
         "missing \"pois\" array for iso:[iso=cze]"},
        {"empty pois", WithBrokenCountry(Country("cze", {})), LoadResult::InvalidPoi, ""},
        {"no icon", WithBrokenCountry(WithBrokenThirdPoi(Poi(5, "Slavia", 14.4, 50.1).Drop("icon"))),
         LoadResult::InvalidPoi, "corrupted poi nr.3"},
        {"fractional id", WithBrokenCountry(WithBrokenThirdPoi(Poi(5, "Slavia", 14.4, 50.1).Set("id", "15.5"))),
         LoadResult::InvalidPoi, "poi nr.3- \"id\" is not an number"},
        {"lon no number", WithBrokenCountry(WithBrokenThirdPoi(Poi(5, "Slavia", 14.4, 50.1).Set("lon", Text("east")))),
         LoadResult::InvalidPoi, "poi nr.3- \"lon\" is not an number"},
        {"lat beyond a point", WithBrokenCountry(WithBrokenThirdPoi(Poi(5, "Slavia", 14.4, 50.1).Set("lat", "1e30"))),
         LoadResult::InvalidPoi, "poi nr.3- \"lat\" is outside -90 to 90"},
        {"lat past a pole", WithBrokenCountry(WithBrokenThirdPoi(Poi(5, "Slavia", 14.4, 95))), LoadResult::InvalidPoi,
         "poi nr.3- \"lat\" is outside -90 to 90"},
        {"lat past the south pole", WithBrokenCountry(WithBrokenThirdPoi(Poi(5, "Slavia", 14.4, -90.00001))),
         LoadResult::InvalidPoi, "poi nr.3- \"lat\" is outside -90 to 90"},
        {"lon past the date line", WithBrokenCountry(WithBrokenThirdPoi(Poi(5, "Slavia", 500, 50.1))),
         LoadResult::InvalidPoi, "poi nr.3- \"lon\" is outside -180 to 180"},
        {"lon past the date line westward", WithBrokenCountry(WithBrokenThirdPoi(Poi(5, "Slavia", -180.5, 50.1))),
         LoadResult::InvalidPoi, "poi nr.3- \"lon\" is outside -180 to 180"},
        {"empty icon", WithBrokenCountry(WithBrokenThirdPoi(Poi(5, "Slavia", 14.4, 50.1, ""))), LoadResult::InvalidPoi,
         "poi nr.3- \"icon\" is empty"},
        {"detail without type",
         WithBrokenCountry(WithBrokenThirdPoi(
             Poi(5, "Slavia", 14.4, 50.1).Set("details", Array({CObject().Set("value", Text("+420"))})))),
         LoadResult::InvalidPoi, "poi nr.3- a detail without \"type\" or \"value\""},
        {"detail without value",
         WithBrokenCountry(WithBrokenThirdPoi(
             Poi(5, "Slavia", 14.4, 50.1)
                 .Set("details", Array({Detail("Phone", "+420"), Detail("Url", "").Drop("value")})))),
         LoadResult::InvalidPoi, "poi nr.3- a detail without \"type\" or \"value\""},
    };
    for (const auto& [what, text, result, log] : cases)
    {
        SCOPED_TRACE(what);
        CLogCapture capture;
        CJSONPoiDataSource source;
        // A good load goes first, so the count of 0 further down also proves that a failed load
        // drops the POIs of the previous one.
        ASSERT_EQ(source.Load(Document(Countries()).ToJson().c_str()), LoadResult::Loaded);

        EXPECT_EQ(source.Load(text.c_str()), result);
        EXPECT_EQ(source.Count(), 0u);
        // With an empty log text the search is for the bare prefix, so a count of 0 rules out any
        // failure message, not just a particular one.
        EXPECT_EQ(capture.CountContaining("JSON sparse custom poi initialization failed: " + log),
                  log.empty() ? 0u : 1u);
    }
}

// The limits themselves are valid; only values beyond them are refused, as -90.00001 is in the
// table above.
TEST(JSONPoiDataSourceTest, CoordinatesAtTheEndsOfTheirRangesLoad)
{
    CJSONPoiDataSource source;
    ASSERT_EQ(source.Load(Document({Country("fji", {Poi(1, "North-east", 180, 90), Poi(2, "South-west", -180, -90)})})
                              .ToJson()
                              .c_str()),
              LoadResult::Loaded);
    ASSERT_EQ(source.Count(), 2u);
    // Degrees times 100000: 180 becomes 18000000 and 90 becomes 9000000, longitude first.
    EXPECT_EQ(source.GetPoiAt(0).position, Library::LONGPOSITION(18000000, 9000000));
    EXPECT_EQ(source.GetPoiAt(1).position, Library::LONGPOSITION(-18000000, -9000000));
}

TEST(JSONPoiDataSourceTest, ALoadedSetIsServedOnceRegistered)
{
    CJSONPoiDataSource source;
    ASSERT_EQ(source.Load(Document(Countries()).ToJson().c_str()), LoadResult::Loaded);
    auto provider =
        std::make_unique<CCustomSparsePoiProvider>(nullptr, Library::CThreadPoolManager::CommonThreadPool());
    // The data has to go in while the test still owns the provider, because the pointer is moved
    // into the container below and is null after that.
    provider->InsertData(source);
    CMapContentManager content;
    content.Init();
    // Register returns the id under which the container is known. It is needed to build object
    // ids, so no POI can be addressed before this call.
    const short id = content.Register(std::make_shared<CCustomSparsePoiContainer>(std::move(provider)));

    // An object id joins the id of the registered container with the POI's own id from the
    // document, here 7 for Sacher.
    const CObjectId sacher = CSparsePoiIdImpl::Create(id, 7);
    const IPoi::Ptr poi = content.GetPoiProvider(sacher)->RequestPoi(sacher).GetValue();
    // Stops the test on a null POI, since the checks that follow dereference it.
    ASSERT_TRUE(poi);
    EXPECT_EQ(poi->GetName().GetValue()->ToString(), "Sacher");
    // The format names no entry point: navigation ends at the POI, not at (0, 0).
    EXPECT_EQ(poi->GetEntryPoint(), Library::LONGPOSITION(1712345, -1));
    // Both phone numbers survive the way from the source through the provider to the served POI.
    EXPECT_EQ(poi->GetDetail().GetValue().GetAttribute(EPoiAttribute::Phone).size(), 2u);
    content.DeInit();
}
}  // namespace
