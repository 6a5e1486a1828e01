/*
 * Feeds JSON elements to the parsers that turn server answers into map, voice, group and
 * installation records, and checks both the fields they fill and the elements they refuse. The
 * first test reads whole sample answers; the others run mostly on tables of small elements, many
 * of them built by PackageWithFile around a single file entry. A parser reports refusal by
 * returning false, so the tables pair each element with the expected verdict or values. Paths get
 * the closest attention, since they name files to be written or deleted in the storage folder.
 */
#include "OnlineServices/OnlineServices/Source/ProductServer/CProductServerStructures.h"

#include "OnlineServices/OnlineServices/Source/OnlineService/JsonAnswer.h"
#include "Support/Log/CLogCapture.h"
#include "Support/Samples/OnlineAnswers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Online::CProductServerStructures;

namespace
{
// A text that doesn't load is reported together with its content, but the object is still
// returned, as an ASSERT can't be used in a function with a return value.
Root::JSONObject Json(const std::string& text)
{
    Root::JSONObject json;
    EXPECT_TRUE(json.Load(text.c_str(), text.size())) << text;
    return json;
}

// A package element with one file whose entry is given.
std::string PackageWithFile(const std::string& fileEntry, const std::string& more = "")
{
    // The extra members are spliced in between the title and the files, so they must begin with a
    // comma: ,"region":"aut" gives {"id":"aut","title":"Austria","region":"aut","files":[...]}.
    // The file entry is inserted as it is and may be any JSON value, even 17.
    return R"({"id":"aut","title":"Austria")" + more + R"(,"files":[)" + fileEntry + "]}";
}

// Keeps the order of the files, so a comparison checks the order as well as the names.
std::vector<std::string> Paths(const std::vector<Online::DownloadableFile>& files)
{
    std::vector<std::string> paths;
    for (const Online::DownloadableFile& file : files)
        paths.emplace_back(file.mFile.GetBuffer());
    return paths;
}

TEST(CProductServerStructures, ListAnswersParseIntoRecords)
{
    const Root::JSONObject maps = Json(MorvaTest::OnlineAnswers::MapList());
    const auto& elements = Online::JsonElements(Online::JsonMember(&maps, "list"));
    // Must be an ASSERT, because the lines below index both elements.
    ASSERT_EQ(elements.size(), 2u);

    Online::MapPackage germany;
    ASSERT_TRUE(CProductServerStructures::ParseMapPackage(elements[0].get(), germany));
    EXPECT_EQ(germany.mId, "deu");
    EXPECT_STREQ(germany.mIso.GetText(), "deu");
    ASSERT_EQ(germany.mFiles.size(), 2u);
    // 50 MiB, that is 50 * 1024 * 1024.
    EXPECT_EQ(germany.mFiles[0].mFileSize, 52428800u);
    EXPECT_EQ(germany.mFiles[0].mChecksum, 0x1a2b3c4du);
    EXPECT_EQ(germany.mFiles[1].mChecksum, 0x9f8e7d6cu);  // without "0x"

    Online::MapPackage usa;
    ASSERT_TRUE(CProductServerStructures::ParseMapPackage(elements[1].get(), usa));
    EXPECT_STREQ(usa.mIso.GetText(), "usa");
    ASSERT_EQ(usa.mSubPackages.size(), 2u);
    // The country's own list gathers the files of its regions in their order. Each region keeps
    // the country's code in mIso and its own, such as "usa33", in mRegionIso.
    EXPECT_EQ(Paths(usa.mFiles), (std::vector<std::string>{"usa05/usa05.map", "usa33/usa33.map"}));
    for (const Online::MapPackage& region : usa.mSubPackages)
        EXPECT_STREQ(region.mIso.GetText(), "usa");
    EXPECT_STREQ(usa.mSubPackages[1].mRegionIso.GetText(), "usa33");

    const Root::JSONObject voices = Json(MorvaTest::OnlineAnswers::VoiceList());
    Online::VoicePackage voice;
    ASSERT_TRUE(CProductServerStructures::ParseVoicePackage(
        Online::JsonElements(Online::JsonMember(&voices, "list")).front().get(), voice));
    EXPECT_EQ(voice.mLangCode, "en");
    EXPECT_EQ(voice.mGender, Online::VoicePackage::GenderFemale);
    EXPECT_TRUE(voice.mRequired);

    const Root::JSONObject groups = Json(MorvaTest::OnlineAnswers::MapGroups());
    Online::MapGroup group;
    ASSERT_TRUE(CProductServerStructures::ParseMapGroup(
        Online::JsonElements(Online::JsonMember(&groups, "list")).back().get(), group));
    EXPECT_EQ(group.mTitle, "North America");
}

TEST(CProductServerStructures, ValuesReadByTheWireRules)
{
    // Checksums are read as hexadecimal with or without "0x", so the number 1234 becomes 0x1234,
    // which is 4660. A size given as the string "0x10" is 16. The size 5000000000 lies above
    // 4294967295, the largest 32-bit value, so it would be cut short in anything narrower than 64
    // bits.
    const struct
    {
        const char* fileEntry;
        uint32_t checksum;
        uint64_t size;
    } cases[] = {
        {R"({"path":"a/aut.map","size":10,"crc":"0xDEADBEEF"})", 0xdeadbeef, 10},
        {R"({"path":"a/aut.map","size":10,"crc":"deadbeef"})", 0xdeadbeef, 10},
        // A number's decimal digits are read as hexadecimal ones.
        {R"({"path":"a/aut.map","size":10,"crc":1234})", 0x1234, 10},
        {R"({"path":"a/aut.map","size":"0x10","crc":"1"})", 1, 16},
        {R"({"path":"a/aut.map","size":5000000000,"crc":"1"})", 1, 5000000000u},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.fileEntry);
        const Root::JSONObject element = Json(PackageWithFile(c.fileEntry, R"(,"region":"aut")"));
        Online::MapPackage package;
        ASSERT_TRUE(CProductServerStructures::ParseMapPackage(&element, package));
        ASSERT_EQ(package.mFiles.size(), 1u);
        EXPECT_EQ(package.mFiles[0].mChecksum, c.checksum);
        EXPECT_EQ(package.mFiles[0].mFileSize, c.size);
    }
}

// Hostile and broken elements end in false, never in an exception, and no path that leaves its folder is taken.
TEST(CProductServerStructures, MapPackagesAcceptedOrRefused)
{
    const std::string file = R"({"path":"aut/aut.map","size":10,"crc":"1"})";
    // The code comes from "region" when that is a string: "deu05" wins over the file name aut.map.
    // A malformed string such as "a-b" or "de" refuses the package instead of falling back to the
    // file name, while a region that is no string, like {"x":1}, is passed over and the file name
    // gives "aut". A four-character name such as autx.map yields no code. The group type is
    // matched regardless of case, and a group holding the region "aut01" gets the country code
    // "aut".
    const struct
    {
        std::string element;
        const char* iso;  // null: refused
    } cases[] = {
        {PackageWithFile(file), "aut"},  // the code from a three-character file name
        {PackageWithFile(R"({"path":"x/autx.map","size":10,"crc":"1"})"), nullptr},
        {PackageWithFile(file, R"(,"region":"deu05")"), "deu05"},
        {PackageWithFile(file, R"(,"region":"a-b")"), nullptr},
        {PackageWithFile(file, R"(,"region":"de")"), nullptr},
        {PackageWithFile(file, R"(,"region":{"x":1})"), "aut"},
        {PackageWithFile(R"({"path":"aut/aut.map","size":0,"crc":"1"})"), nullptr},  // no file left, no code
        {PackageWithFile(R"({"path":"../aut.map","size":10,"crc":"1"})"), nullptr},
        {PackageWithFile(R"({"path":"/etc/aut.map","size":10,"crc":"1"})"), nullptr},
        {PackageWithFile(R"({"path":"aut/../../aut.map","size":10,"crc":"1"})"), nullptr},
        {PackageWithFile(R"({"path":"aut\\..\\..\\aut.map","size":10,"crc":"1"})"), nullptr},
        {PackageWithFile(R"({"path":"aut//aut.map","size":10,"crc":"1"})"), nullptr},
        {PackageWithFile(R"({"path":"aut/aut.map","size":-5,"crc":"1"})"), nullptr},
        {PackageWithFile(R"({"path":["aut.map"],"size":10,"crc":"1"})"), nullptr},
        {PackageWithFile("17"), nullptr},
        {R"({"id":"aut","title":"Austria","files":"aut.map"})", nullptr},
        {R"({"id":"aut","title":"Austria","files":{}})", nullptr},
        {R"({"id":"aut","title":{"de":"Österreich"},"files":[)" + file + "]}", nullptr},
        {R"({"id":"","title":"Austria","files":[)" + file + "]}", nullptr},
        {R"({"title":"Austria","files":[)" + file + "]}", nullptr},
        {R"({"type":"COMPONENTGROUP","id":"aut","title":"Austria","data":[)" + PackageWithFile(file, R"(,"region":"aut01")") + "]}",
         "aut"},
        {R"({"type":"componentGroup","id":"aut","title":"Austria"})", nullptr},
        {R"({"type":"componentGroup","id":"aut","title":"Austria","data":{}})", nullptr},
        {R"({"type":"componentGroup","data":[)" + PackageWithFile(file) + "," + PackageWithFile("{}") + "]}", nullptr},
        // A country in regions is listed, looked up and installed by its id, and shown by its title.
        {R"({"type":"componentGroup","title":"Austria","data":[)" + PackageWithFile(file) + "]}", nullptr},
        {R"({"type":"componentGroup","id":"aut","data":[)" + PackageWithFile(file) + "]}", nullptr},
        {"[]", nullptr},
        {"null", nullptr},
        {R"("aut")", nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.element);
        // Every element is well-formed JSON, even "null" and "[]", and Json() expects it to load;
        // the refusal therefore has to come from ParseMapPackage.
        const Root::JSONObject element = Json(c.element);
        Online::MapPackage package;
        const bool parsed = CProductServerStructures::ParseMapPackage(&element, package);
        EXPECT_EQ(parsed, c.iso != nullptr);
        // A refused case has a null iso, so there is no code to compare.
        if (parsed)
        {
            EXPECT_STREQ(package.mIso.GetText(), c.iso);
        }
        // Runs for refused packages too: whatever files a failed parse leaves in the record must
        // still have plain relative paths.
        for (const Online::DownloadableFile& parsedFile : package.mFiles)
            EXPECT_TRUE(Online::DownloadableFile::IsPlainRelativePath(parsedFile.mFile)) << parsedFile.mFile;
    }
}

TEST(CProductServerStructures, RegionsNestedWithoutEndAreRefused)
{
    std::string element = PackageWithFile(R"({"path":"a/aut.map","size":10,"crc":"1"})", R"(,"region":"aut01")");
    // Each round wraps the element in one more group, ending 200 levels deep. A group around a
    // single region is accepted in the table above, so the depth is what gets this one refused.
    for (int depth = 0; depth < 200; ++depth)
        element = R"({"type":"componentGroup","id":"g","title":"G","data":[)" + element + "]}";
    // Json() expects the deep text to load, so the limit checked here is the one in
    // ParseMapPackage, not one in the JSON reader.
    const Root::JSONObject json = Json(element);
    Online::MapPackage package;
    EXPECT_FALSE(CProductServerStructures::ParseMapPackage(&json, package));
}

TEST(CProductServerStructures, SkippedAndRefusedElementsAreLogged)
{
    // Has to exist before the parsers run. One capture serves all cases, but their lines differ,
    // so a count of 1 belongs to the case at hand.
    CLogCapture log;
    const struct
    {
        std::string element;
        const char* line;
    } cases[] = {
        {R"({"id":"europe","title":""})", R"(W Invalid data in maps group, id: europe, title: , json={"id" : "europe","title" : ""})"},
        {R"({"id":"aut","title":"Austria"})", "W No files data in map Austria"},
        {R"({"id":"aut","title":"Austria","files":[]})", "W Map files array is empty Austria"},
        {PackageWithFile(R"({"path":"aut.map","size":0,"crc":"1"})"), "W Wrong file data in map Austria"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.element);
        const Root::JSONObject element = Json(c.element);
        Online::MapGroup group;
        Online::VoicePackage voice;
        // Both parsers get each element and their results are ignored; whichever one warns, the
        // expected line must appear exactly once.
        CProductServerStructures::ParseMapGroup(&element, group);
        CProductServerStructures::ParseVoicePackage(&element, voice);
        EXPECT_EQ(log.Count(c.line), 1u);
    }
}

TEST(CProductServerStructures, VoiceDetailsAreOptional)
{
    const std::string file = R"({"path":"en/info2.ini","size":10,"crc":"1"})";
    // Gender is matched regardless of case: "FEMALE" gives 2, "Male" gives 1, and an unknown word
    // or a number gives 0. The language code is read only from an object with a "value", so
    // "langCode":"de" leaves it empty. Both 1 and true mark the voice as required, and a missing
    // member leaves it optional.
    const struct
    {
        std::string more;
        const char* langCode;
        uint32_t gender;
        bool required;
    } cases[] = {
        {R"(,"gender":"FEMALE","attributes":{"langCode":{"value":"de"}})", "de", 2, false},
        {R"(,"gender":"Male","required":1)", "", 1, true},
        {R"(,"gender":"robot","required":true,"attributes":{"langCode":"de"})", "", 0, false},
        {R"(,"gender":7,"attributes":[1,2])", "", 0, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.more);
        const Root::JSONObject element = Json(PackageWithFile(file, c.more));
        Online::VoicePackage voice;
        // A malformed detail costs only that detail: attributes given as an array still leave a
        // usable voice package.
        ASSERT_TRUE(CProductServerStructures::ParseVoicePackage(&element, voice));
        EXPECT_EQ(voice.mLangCode, c.langCode);
        EXPECT_EQ(voice.mGender, c.gender);
        EXPECT_EQ(voice.mRequired, c.required);
    }
}

TEST(CProductServerStructures, InstallationAnswers)
{
    const Root::JSONObject answer = Json(MorvaTest::OnlineAnswers::Installation());
    Online::CPackageInstallationData data;
    ASSERT_TRUE(CProductServerStructures::ParsePackageInstallData(
        Online::JsonElements(Online::JsonMember(&answer, "data")).front().get(), data));
    EXPECT_EQ(data.mId, "deu");
    ASSERT_EQ(data.mFiles.size(), 1u);
    EXPECT_EQ(data.mFiles[0].mUrls.size(), 2u);
    EXPECT_EQ(data.mFiles[0].mChecksum, 0x1a2b3c4du);
    EXPECT_EQ(Paths(data.mDeleteFiles), std::vector<std::string>{"deu/deu.old"});

    // A file entry needs its "urls", though the list may be empty: "urls":[] is accepted and a
    // missing one refuses the whole answer. The two lists are optional, and a "delete" that is a
    // string counts as no deletions, but one bad entry inside an array refuses everything. An
    // element without any of these members, even the array [1,2], parses into an empty record.
    const struct
    {
        const char* element;
        bool parsed;
        size_t files;
        // Deletions obey the same path rule as downloads: "deu/../../.." and "/" are refused, as
        // following them would lead out of the package's folder.
        size_t deletions;
    } cases[] = {
        {R"({"id":"deu"})", true, 0, 0},
        {R"({"id":"deu","files":[{"path":"deu/deu.map","size":5,"crc":"1","urls":[]}]})", true, 1, 0},
        {R"({"id":"deu","files":[{"path":"deu/deu.map","size":5,"crc":"1"}]})", false, 0, 0},
        {R"({"id":"deu","files":[{"path":"deu/deu.map","size":-1,"crc":"1","urls":[]}]})", false, 0, 0},
        {R"({"id":"deu","files":[{"path":"../deu.map","size":5,"crc":"1","urls":[]}]})", false, 0, 0},
        {R"({"id":"deu","delete":[{"path":"deu/../../.."}]})", false, 0, 0},
        {R"({"id":"deu","delete":[{"path":"/"}]})", false, 0, 0},
        {R"({"id":"deu","delete":[{"nopath":1}]})", false, 0, 0},
        {R"({"id":"deu","delete":"deu/deu.map"})", true, 0, 0},
        {R"([1,2])", true, 0, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.element);
        const Root::JSONObject element = Json(c.element);
        Online::CPackageInstallationData parsed;
        EXPECT_EQ(CProductServerStructures::ParsePackageInstallData(&element, parsed), c.parsed);
        // After a refusal the record's content is not looked at, so the zeros in those rows are
        // mere placeholders.
        if (!c.parsed)
            continue;
        EXPECT_EQ(parsed.mFiles.size(), c.files);
        EXPECT_EQ(parsed.mDeleteFiles.size(), c.deletions);
    }
    Online::CPackageInstallationData none;
    // A null element is refused like a broken one, so a caller may pass on the result of a failed
    // lookup.
    EXPECT_FALSE(CProductServerStructures::ParsePackageInstallData(nullptr, none));
}
}  // namespace
