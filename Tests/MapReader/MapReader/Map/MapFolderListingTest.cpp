/*
 * Checks how a listing of one map folder, taken once and kept for a scope, answers whether files
 * exist. The fixture spreads a small folder over several storage roots. The tests then hold a
 * CScopedMapFolderListing and compare its Find with what the file layer finds, and MapFileExists
 * and KnownAbsentWhileBinding with the answers due inside and after the scope. The free functions
 * take no listing argument: they depend on the scoped object currently alive, so the place where a
 * listing is constructed and destroyed is part of each test.
 */
#include "MapReader/Source/MapReader/Map/MapFolderListing.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/MMFMapFile.h"
#include "Support/Roots/ScopedMorvaRoots.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace
{
using EListed = Library::CStorageFolderNames::EListed;

// maps/deu holds a file in each root, and a link in the writable root that leads nowhere.
class MapFolderListingTest : public ::testing::Test
{
protected:
    MapFolderListingTest()
    {
        // Each root gets a different extension, so a listing that missed one root would report
        // that root's file as Absent.
        roots.Folder().WriteFile("override/maps/deu/deu.nam", "n");
        roots.Folder().WriteFile("data/maps/deu/deu.lv0", "0");
        roots.Folder().WriteFile("bundle/maps/deu/deu.g0", "g");
        // The name is in the folder but its target is not, so a listing by names alone cannot
        // settle whether the file opens. create_symlink makes no parent folders and throws on
        // failure, so maps/deu must already exist in the writable root here.
        std::filesystem::create_symlink(roots.Writable("maps/deu/gone"), roots.Writable("maps/deu/deu.lv1"));
    }

    MorvaTest::ScopedMorvaRoots roots;
};

TEST_F(MapFolderListingTest, AnswersAsTheFileLayerDoes)
{
    // Absent is a firm answer, Unknown sends the caller to the system. No deu.pak is listed, so
    // deu.pak/deu.nam is Absent without a look inside, while a path through the plain subfolder
    // sub, or in another map folder, stays Unknown.
    const struct
    {
        const char* path;
        EListed listed;
    } cases[] = {
        {"maps/deu/deu.nam", EListed::Present},     {"maps/deu/deu.lv0", EListed::Present},
        {"maps/deu/deu.g0", EListed::Present},      {"maps/deu/deu.sig", EListed::Absent},
        {"maps/deu/deu.lv1", EListed::Unknown},     {"maps/deu/deu.pak/deu.nam", EListed::Absent},
        {"maps/deu/sub/deu.nam", EListed::Unknown}, {"maps/fra/fra.nam", EListed::Unknown},
    };
    const MapReader::CScopedMapFolderListing listing("maps/deu/");
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(listing.Find(c.path), c.listed);
        EXPECT_EQ(MapReader::MapFileExists(c.path), Library::CFile::Exists(c.path));
    }
}

TEST_F(MapFolderListingTest, AStemAndAnExtensionAnswerAsTheJoinedPath)
{
    // The joins fall at awkward places: after the folder's slash, before it, inside ".pak", and
    // with ".PAK" in capitals. The split must not change the answer, except where the extension
    // itself brings a slash.
    const struct
    {
        const char* stem;
        const char* extension;
    } cases[] = {
        {"maps/deu/deu", ".nam"},         {"maps/deu/deu", ".sig"}, {"maps/deu/deu", ".lv1"},
        {"maps/deu/deu.pak/deu", ".nam"}, {"maps/deu/", "deu.lv0"}, {"maps/deu/deu", ""},
        {"maps/deu/sub/deu", ".nam"},     {"maps/deu", "/deu.g0"},  {"maps/deu/deu", ".pak/deu.nam"},
        {"maps/deu/deu.", "nam"},         {"maps/deu/deu.pa", "k"}, {"maps/deu/deu.P", "AK"},
    };
    const MapReader::CScopedMapFolderListing listing("maps/deu");
    for (const auto& c : cases)
    {
        const std::string joined = std::string(c.stem) + c.extension;
        SCOPED_TRACE(joined);
        // An extension that holds a folder is left to the system.
        const bool folderInExtension = std::string_view(c.extension).find('/') != std::string_view::npos;
        EXPECT_EQ(listing.Find(c.stem, c.extension),
                  folderInExtension ? EListed::Unknown : listing.Find(joined.c_str()));
        EXPECT_EQ(MapReader::MapFileExists(c.stem, c.extension), Library::CFile::Exists(joined.c_str()));
        // A folder in the extension leaves the answer Unknown, and Unknown must never be reported
        // as known absent.
        EXPECT_EQ(MapReader::KnownAbsentWhileBinding(c.stem, c.extension),
                  !folderInExtension && MapReader::KnownAbsentWhileBinding(joined.c_str()));
    }
}

TEST_F(MapFolderListingTest, AFileCopiedInAfterTheListingIsFoundOnceItsScopeHasEnded)
{
    {
        const MapReader::CScopedMapFolderListing listing("maps/deu");
        roots.Folder().WriteFile("data/maps/deu/deu.sig", "s");
        // The file is on disk by now, but the listing was taken before the copy and still answers
        // for its folder.
        EXPECT_FALSE(MapReader::MapFileExists("maps/deu/deu.sig"));
        {
            // The inner listing takes the outer one's place while it lives. It does not cover
            // maps/deu, so the question goes to the disk and finds the new file; when it ends, the
            // outer listing and its older answer are back.
            const MapReader::CScopedMapFolderListing inner("maps/fra");
            EXPECT_TRUE(MapReader::MapFileExists("maps/deu/deu.sig"));
        }
        EXPECT_TRUE(MapReader::KnownAbsentWhileBinding("maps/deu/deu.sig"));
    }
    EXPECT_FALSE(MapReader::KnownAbsentWhileBinding("maps/deu/deu.sig"));
    EXPECT_TRUE(MapReader::MapFileExists("maps/deu/deu.sig"));
}

TEST_F(MapFolderListingTest, TheStemsOfASlotAnswerAsItsTwoPathsDo)
{
    roots.Folder().WriteFile("data/maps/deu/fra.lv0", "0");
    const auto stems = [](const char* code)
    {
        const std::string loose = std::string("maps/deu/") + code;
        return std::make_shared<const TMapFileStems>(TMapFileStems{loose.c_str(), (loose + ".pak/" + code).c_str()});
    };
    // Two separate objects with equal stems stand around a different one, so an answer carried
    // over from the neighbouring slot would show: for ".nam" the right answers are true, false,
    // true. The null entry must answer as a pair of empty stems does.
    const std::shared_ptr<const TMapFileStems> maps[] = {stems("deu"), stems("fra"), stems("deu"), nullptr};
    const MapReader::CScopedMapFolderListing listing("maps/deu");
    for (const char* extension : {".nam", ".lv0", ".sig", ".lv1", ".g0", ".pak/deu.nam", ""})
    {
        for (const std::shared_ptr<const TMapFileStems>& map : maps)
        {
            const TMapFileStems paths = map ? *map : TMapFileStems{};
            SCOPED_TRACE(std::string(paths.loose.GetBuffer()) + extension);
            EXPECT_EQ(MapReader::MapFileExists(map, extension), MapReader::MapFileExists(paths.packaged, extension) ||
                                                                    MapReader::MapFileExists(paths.loose, extension));
        }
    }
}

TEST_F(MapFolderListingTest, AListingMadeBeforeIsAskedAsItWasMade)
{
    // The names are collected before deu.sig is written, and the listing is given them afterwards.
    // Absent for deu.sig therefore proves that the folder is not read again when the scope opens.
    const auto names = std::make_shared<const Library::CStorageFolderNames>("maps/deu");
    roots.Folder().WriteFile("data/maps/deu/deu.sig", "s");
    const MapReader::CScopedMapFolderListing listing("maps/deu", names);
    EXPECT_EQ(listing.Find("maps/deu/deu.sig"), EListed::Absent);
    EXPECT_EQ(listing.Find("maps/deu/deu", ".lv0"), EListed::Present);
}

TEST_F(MapFolderListingTest, AFolderNamingAPackageIsNotListed)
{
    const MapReader::CScopedMapFolderListing listing("maps/deu.pak");
    EXPECT_EQ(listing.Find("maps/deu.pak/deu.nam"), EListed::Unknown);
}
}  // namespace
