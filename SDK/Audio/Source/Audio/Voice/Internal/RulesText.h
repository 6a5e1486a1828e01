#pragma once

#include "Routing/Source/Routing/Track/Junctions/CJunctionBaseData.h"

#include <string>
#include <vector>

// Small text helpers of the rules file, over UTF-8 bytes: the rules' digits and letters are ASCII.
namespace Audio::Rules
{
bool IsDigit(char c);
bool IsLetter(char c);
// ASCII letters lower-cased, everything else kept.
std::string Lower(std::string text);
// The pieces between separators, an empty piece between two in a row included; one empty piece for "".
std::vector<std::string> Split(const std::string& text, char separator);
std::string TrimLeft(const std::string& text);
// The word a rules file names a junction by: "Left", "keepRight", "roundabout" ...; empty for none.
const char* JunctionWord(Routing::CJunctionBaseData::EJunctionType type, Routing::CJunctionBaseData::EJunctionInfo info);
}  // namespace Audio::Rules
