#include "Support/BuiltMaps/PictureMap.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
// A lie about a junction the picture does not draw would change nothing and let its test pass for nothing.
TEST(PictureMapTest, AChangeToAJunctionThePictureDoesNotDrawIsRefused)
{
    MorvaTest::BuiltMaps::MapPicture picture;
    picture.picture = "A---B";
    const MorvaTest::BuiltMaps::JunctionRecordChanges changes{{'C', [](MapWriter::JunctionRecord&) {}}};
    EXPECT_THROW(MorvaTest::BuiltMaps::BuildPictureMap(picture, "deu", MapBuilder::EFileBlocks::Plain, changes),
                 std::invalid_argument);
}
}  // namespace
