#pragma once

#include "Library/Source/Codes/CIso.h"

// The codes of the maps the tests write, load and name objects by, one constant per country (and the world map)
// so that test files compiled in one unit share them instead of each defining its own.
namespace MorvaTest
{
inline const Library::CIso kAustria("aut");
inline const Library::CIso kCzechia("cze");
inline const Library::CIso kFrance("fra");
inline const Library::CIso kGermany("deu");
inline const Library::CIso kMonaco("mco");
inline const Library::CIso kSlovakia("svk");
// The world map beneath the country maps.
inline const Library::CIso kWorld("wcl");
}  // namespace MorvaTest
