#include "OnlineServices/OnlineServices/Source/OnlineStructures.h"

#include "Library/Source/Base/CSerializeXml.h"
#include "Support/Log/CLogCapture.h"
#include "Support/Roots/RegistryEnvironment.h"
#include "Support/Roots/ScopedMorvaRoots.h"

#include <gtest/gtest.h>

#include <string>

using Library::CSerializeXml;
using Online::DownloadableFile;
using Online::MapPackage;

namespace
{
const CSerializeXml::ElementPath kSection{Root::CString("Packages")};

// A country in two regions, with a file larger than 4 GiB.
MapPackage Country()
{
    MapPackage country;
    country.mId = "usa";
    country.mTitle = "United States";
    country.mIso = Library::CIso("usa");
    for (const char* code : {"usa05", "usa33"})
    {
        MapPackage& region = country.mSubPackages.emplace_back();
        region.mId = code;
        region.mTitle = code;
        region.mIso = country.mIso;
        region.mRegionIso = Library::CIso(code);
        region.mFiles.emplace_back(Root::CFilePath(std::string(code) + "/" + code + ".map"), 5000000000, 0xcafe0001u,
                                   std::vector<Root::CString>{"https://cdn.example.org/a", "https://cdn.example.org/b"});
        country.mFiles.push_back(region.mFiles.back());
    }
    return country;
}

class OnlineStructuresTest : public testing::Test
{
protected:
    bool Load(const std::string& members, MapPackage& package) const
    {
        m_roots.Folder().WriteFile("data/packages.xml",
                                   "<Root><Packages><object>" + members + "</object></Packages></Root>");
        return CSerializeXml::SimpleLoad(Root::CFilePath("packages.xml"), kSection, package);
    }

    MorvaTest::ScopedMorvaRoots m_roots;
};

TEST_F(OnlineStructuresTest, MapPackageSurvivesARoundTrip)
{
    MapPackage saved = Country();
    ASSERT_TRUE(CSerializeXml::SimpleSave(Root::CFilePath("packages.xml"), kSection, saved));
    MapPackage loaded;
    ASSERT_TRUE(CSerializeXml::SimpleLoad(Root::CFilePath("packages.xml"), kSection, loaded));
    EXPECT_EQ(loaded.mId, "usa");
    EXPECT_STREQ(loaded.mIso.GetText(), "usa");
    EXPECT_TRUE(loaded.mRegionIso.IsEmpty());
    ASSERT_EQ(loaded.mSubPackages.size(), 2u);
    EXPECT_STREQ(loaded.mSubPackages[1].mRegionIso.GetText(), "usa33");
    ASSERT_EQ(loaded.mFiles.size(), 2u);
    EXPECT_EQ(loaded.mFiles[1].mFile, Root::CFilePath("usa33/usa33.map"));
    EXPECT_EQ(loaded.mFiles[1].mFileSize, 5000000000u);
    EXPECT_EQ(loaded.mFiles[1].mChecksum, 0xcafe0001u);
    EXPECT_EQ(loaded.mFiles[1].mUrls, saved.mFiles[1].mUrls);
}

TEST_F(OnlineStructuresTest, StoredRecordsReadByTheElementRules)
{
    const std::string head = R"(<id value="aut"/><title value="Austria"/><iso value="aut"/>)";
    const std::string file = R"(<data><file value="aut/aut.map"/><size value="10"/><checksum value="0xdeadbeef"/>)"
                             R"(<urls size="0"/></data>)";
    const struct
    {
        const char* name;
        std::string members;
        bool loads;
    } cases[] = {
        {"optional members missing, hexadecimal checksum", head + R"(<files size="1">)" + file + "</files>", true},
        {"list element of another name", head + R"(<files size="1"><other>)" + file.substr(6, file.size() - 13) +
                                              "</other></files>", true},
        {"empty region", head + R"(<regioniso value=""/><files size="0"/>)", true},
        {"size disagrees with the elements", head + R"(<files size="2">)" + file + "</files>", false},
        {"title missing", R"(<id value="aut"/><iso value="aut"/><files size="0"/>)", false},
        {"code too long", R"(<id value="aut"/><title value="A"/><iso value="austria"/><files size="0"/>)", false},
        {"code of other characters", R"(<id value="aut"/><title value="A"/><iso value="a-t"/><files size="0"/>)", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        MapPackage package;
        const bool loaded = Load(c.members, package);
        EXPECT_EQ(loaded, c.loads);
        if (loaded && !package.mFiles.empty())
        {
            EXPECT_EQ(package.mFiles[0].mChecksum, 0xdeadbeefu);
        }
    }
}

TEST(DownloadableFile, OnlyPlainRelativePathsStayInTheirFolder)
{
    for (const char* path : {"aut.map", "aut/aut.map", "a b/c.d.e", "usa05/.hidden", "x/..y"})
        EXPECT_TRUE(DownloadableFile::IsPlainRelativePath(path)) << path;
    for (const char* path : {"", "/aut.map", "aut/", "aut//aut.map", ".", "..", "../aut.map", "aut/../..", "aut/.",
                             "aut\\..\\x", "C:\\x", "aut\n.map", "aut\x7f"})
        EXPECT_FALSE(DownloadableFile::IsPlainRelativePath(path)) << path;
}
}  // namespace
