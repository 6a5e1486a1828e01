/*
 * Turns each header error code into a fixed sentence. The texts are string literals, so the
 * pointer stays valid for the whole run and must not be freed.
 */
#include "MapReader/Source/MapReader/Map/MapHeaderError.h"

const char* DescribeMapHeaderError(EMapHeaderError error)
{
    switch (error)
    {
    case EMapHeaderError::None:
        return "the map header was read";
    case EMapHeaderError::NoSource:
        return "the map has no header file and no level-2 file that opens";
    case EMapHeaderError::ReadFailed:
        return "the map header could not be read";
    case EMapHeaderError::TooShort:
        return "the map header is shorter than its record, level chunk header and attribute mask";
    case EMapHeaderError::Scrambled:
        return "the map header is scrambled";
    case EMapHeaderError::NotLevelChunk:
        return "the map header is not followed by the level chunk header";
    case EMapHeaderError::BadCountryCode:
        return "the map header's country code is invalid";
    case EMapHeaderError::OtherCountry:
        return "the map header names another country than its folder";
    }
    // Reached only by a value that is no enumerator, such as a number above 7 cast to the type.
    return "unknown map header error";
}
