#pragma once

#include "MapWriter/Bytes.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The type hierarchy of a search pack: for each of the nine types in type order a count byte (255: the type does
// not occur, nothing follows) and that many parent types, one byte each.
//
//   MapWriter::SearchHierarchy hierarchy;
//   hierarchy[3] = std::vector<uint8_t>{2, 1};  // streets: city, then postal code
namespace MapWriter
{
using SearchHierarchy = std::array<std::optional<std::vector<uint8_t>>, 9>;

Bytes EncodeSearchHierarchy(const SearchHierarchy& hierarchy);
}  // namespace MapWriter
