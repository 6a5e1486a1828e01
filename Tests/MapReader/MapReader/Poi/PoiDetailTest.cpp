/*
 * Checks the container of POI texts: each attribute holds a list that SetAttribute appends to and
 * SetAttributes replaces. HasAttribute gives the number of texts rather than a flag, and an
 * attribute without texts yields an empty list instead of a failure.
 */
#include "MapReader/Source/MapReader/Poi/PoiDetail.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using MapReader::CPoiDetail;
using MapReader::EPoiAttribute;
using Texts = std::vector<Root::CString>;

TEST(PoiDetailTest, AnAbsentAttributeHasNoTexts)
{
    const CPoiDetail detail;
    EXPECT_TRUE(detail.IsEmpty());
    EXPECT_EQ(detail.HasAttribute(EPoiAttribute::Phone), 0u);
    EXPECT_TRUE(detail.GetAttribute(EPoiAttribute::Phone).empty());
    // One shared empty list, so a reference to it stays valid.
    EXPECT_EQ(&detail.GetAttribute(EPoiAttribute::Phone), &CPoiDetail().GetAttribute(EPoiAttribute::Url));
}

TEST(PoiDetailTest, TextsKeepTheOrderTheyWereAddedInPerAttribute)
{
    CPoiDetail detail;
    detail.SetAttribute(EPoiAttribute::Street, "Rue A");
    detail.SetAttribute(EPoiAttribute::Name, "Louvre");
    // Another attribute came in between, yet this text joins the first street's list.
    detail.SetAttribute(EPoiAttribute::Street, "Rue B");

    EXPECT_FALSE(detail.IsEmpty());
    EXPECT_EQ(detail.HasAttribute(EPoiAttribute::Street), 2u);
    EXPECT_EQ(detail.GetAttribute(EPoiAttribute::Street), (Texts{"Rue A", "Rue B"}));
    EXPECT_EQ(detail.GetAttribute(EPoiAttribute::Name), (Texts{"Louvre"}));
}

TEST(PoiDetailTest, SetAttributesReplacesTheListAndLaterTextsAppendToIt)
{
    CPoiDetail detail;
    detail.SetAttribute(EPoiAttribute::Phone, "1");
    detail.SetAttributes(EPoiAttribute::Phone, {"2", "3"});
    detail.SetAttribute(EPoiAttribute::Phone, "4");
    // SetAttributes dropped the "1", and "4" follows the new list.
    EXPECT_EQ(detail.GetAttribute(EPoiAttribute::Phone), (Texts{"2", "3", "4"}));

    // An attribute outside the named range is kept as it is.
    detail.SetAttributes(static_cast<EPoiAttribute>(200), {});
    // An attribute set to an empty list counts 0 texts, like one never set.
    EXPECT_EQ(detail.HasAttribute(static_cast<EPoiAttribute>(200)), 0u);
}
}  // namespace
