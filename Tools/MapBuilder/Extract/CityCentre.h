#pragma once

#include "MapBuilder/Extract/GeoPoint.h"

#include <cstdint>
#include <string>

namespace MapBuilder
{
// The kinds of settlement the extract's place nodes name, biggest first.
enum class EPlace : uint8_t
{
    Capital,
    City,
    Town,
    Suburb,
    Village,
    Quarter,
};

// A named place node: the centre of a city, town or part of one.
struct CityCentre
{
    int64_t node = 0;
    GeoPoint position;
    EPlace place = EPlace::Town;
    std::string name;  // the extract's plain name
};
}  // namespace MapBuilder
