/*
 * Checks lookups over a small fixed set of map packages: by id, by map code, from a region to its
 * country, and from a package to its map codes. Records builds the same nested set for each test,
 * and IdOf turns the pointer found into text, so that a hit and a miss can be compared alike.
 */
#include "OnlineServices/OnlineServices/Source/MapLoader/MapPackageLookup.h"

#include <gtest/gtest.h>

using Library::CIso;
using Online::MapPackage;

namespace
{
MapPackage Package(const char* id, const char* iso, const char* regionIso = "", std::vector<MapPackage> regions = {})
{
    MapPackage package;
    package.mId = id;
    package.mTitle = id;
    package.mIso = CIso(iso);
    // A region has its country's code in mIso and its own in mRegionIso; without a regionIso the
    // field stays as constructed.
    if (*regionIso != 0)
        package.mRegionIso = CIso(regionIso);
    package.mSubPackages = std::move(regions);
    return package;
}

// Monaco, the world map, and Germany in two regions.
Online::MapPackages Records()
{
    Online::MapPackages records;
    for (MapPackage package : {Package("mco", "mco"), Package("world", "wcl"),
                               Package("deu", "deu", "", {Package("deu-west", "deu", "deu01"),
                                                          Package("deu-east", "deu", "deu02")})})
        records.emplace(package.mId, package);
    return records;
}

std::string IdOf(const MapPackage* package)
{
    return package ? package->mId.GetBuffer() : "(none)";
}

TEST(MapPackageLookupTest, PackagesAndRegionsAreFoundByIdAndCode)
{
    const Online::MapPackages records = Records();
    const struct
    {
        const char* key;
        std::string byId;
        std::string byCode;
    } cases[] = {
        {"mco", "mco", "mco"},           {"deu", "deu", "deu"},        {"deu-east", "deu-east", "(none)"},
        {"deu02", "(none)", "deu-east"}, {"wcl", "(none)", "world"},    {"fra", "(none)", "(none)"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(IdOf(Online::FindMapPackage(records, c.key)), c.byId);
        // A key with a hyphen is an id only: deu-east skips the lookup by code, and its byCode is
        // not compared.
        const bool bCode = std::string(c.key).find('-') == std::string::npos;
        if (bCode)
            EXPECT_EQ(IdOf(Online::FindMapPackageOfCode(records, CIso(c.key))), c.byCode);
    }
}

TEST(MapPackageLookupTest, ARegionsParentIsItsCountryAnyOtherIdHasNone)
{
    const Online::MapPackages records = Records();
    EXPECT_EQ(Online::ParentMapPackageId(records, "deu-west"), Root::CString("deu"));
    // The first two are countries, the last two match no record; both kinds give the same empty
    // id.
    for (const char* id : {"deu", "mco", "", "fra"})
        EXPECT_EQ(Online::ParentMapPackageId(records, id), Root::CString()) << id;
    EXPECT_EQ(Online::ParentMapPackageId({}, "deu-west"), Root::CString());
}

TEST(MapPackageLookupTest, MapCodesAreTheRegionsOfACountryARegionsOwnOrTheCountrys)
{
    const Online::MapPackages records = Records();
    // The region codes stand in place of deu, in the order of mSubPackages.
    EXPECT_EQ(Online::MapCodesOf(records.at("deu")), (std::vector{CIso("deu01"), CIso("deu02")}));
    EXPECT_EQ(Online::MapCodesOf(records.at("deu").mSubPackages[1]), std::vector{CIso("deu02")});
    EXPECT_EQ(Online::MapCodesOf(records.at("world")), std::vector{CIso("wcl")});
    // Without regions or a code the list is empty, rather than holding one empty code.
    EXPECT_TRUE(Online::MapCodesOf(MapPackage()).empty());
}
}  // namespace
