#pragma once

#include "Support/BuiltMaps/MapPicture.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace RoutingTest
{
// A map picture with its road classes, the other legend entries left empty. Made member by member: g++ 12 warns
// about the members a designated initializer leaves out.
inline MorvaTest::BuiltMaps::MapPicture ClassedPicture(std::string drawing, std::map<std::string, uint8_t> classes = {})
{
    MorvaTest::BuiltMaps::MapPicture picture;
    picture.picture = std::move(drawing);
    picture.classes = std::move(classes);
    return picture;
}
}  // namespace RoutingTest
