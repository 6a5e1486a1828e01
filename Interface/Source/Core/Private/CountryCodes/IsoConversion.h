#pragma once

// The engine's country and region codes (Library::CIso: "deu", "uca", "i05") and the ISO 3166 codes of the public
// interface (ISO 3166-1 alpha-2 for a country, ISO 3166-2 for a subdivision, lower case: "de", "us-ca", "in-ch"),
// linked by one fixed table of 362 pairs whose keys and values are each unique; the world overview map "wcl" is the
// empty text. Both directions run on any thread.
//
//   Morva::TypeLinkerTempl<Library::CIso, std::string>()(Library::CIso("uga"));   // "us-ga"
//   Morva::TypeLinkerTempl<std::string, Library::CIso>()("CA-ON");                 // "cot"

#include "Core/Private/TypeLinker.h"

#include "Library/Source/Codes/CIso.h"

#include <string>
#include <unordered_map>

namespace Morva
{
using IsoConvertMap = std::unordered_multimap<Library::CIso, std::string>;

// The code in the table's letter case: "DE-BY" as "de-by".
std::string LowerCaseIsoCode(std::string iso);

const IsoConvertMap& GetConvertMap();

// Engine code to ISO code, after the running engine's map manager's normalisation (a code under which a map was loaded
// from map files of another code becomes that code). A code the table does not hold is passed through as its own text, with the
// warning "Unknown morva country iso code to convert: " and the code.
template <> struct TypeLinkerTempl<Library::CIso, std::string>
{
    std::string operator()(const Library::CIso& iso) const;
};

// ISO code to engine code, in any letter case; the empty text gives the invalid code. Besides the table's codes it
// reads the two Indian codes ISO gave since the maps were cut ("in-la", "in-dh") as the maps that hold their land
// ("i12", "i32"), which convert back to their own codes. A code of neither logs the error "Unknown 3166-2 iso code
// to convert: " and the text, and throws std::invalid_argument "Unknown 3166-2 iso code".
template <> struct TypeLinkerTempl<std::string, Library::CIso>
{
    Library::CIso operator()(const std::string& iso) const;
};
}  // namespace Morva
