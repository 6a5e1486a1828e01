#pragma once

#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

#include <cstdint>
#include <string>
#include <vector>

// Lane, junction-view and sign-line values of the map data as short English words, for the road-element log. The
// words are that log's format, written as it has always written them ("Track", "Motocycle", "TollPaymanet").
//
//   TranslateVehicleTypes(5)              "[Car,Bus]"      a bit set: every set bit named, lowest first
//   TranslateLaneDirection(3)             "Closed"         a small number: the word at that place
//   TranslateJunctionRoadType(1002)       "Exit"           an enumeration value: its word
//   TranslateJunctionRoadType(0)          "UNKNOWN_ENUM"   any value without a word, indexed ones too
namespace Map
{
inline constexpr const char* kUnknownWord = "UNKNOWN_ENUM";

std::string TranslateVehicleTypes(uint16_t mask);
std::string TranslaneLaneDirectionSymbols(uint32_t mask);

std::string TranslateLaneDirection(uint8_t direction);
std::string TranslateLaneType(uint32_t type);
std::string TranslateMinVehicleOccupancy(uint32_t occupancy);
std::string TranslateSingleOccupancy(uint32_t code);
std::string TranslateFormingEnding(uint32_t state);

// The values the junction view and sign line getters give.
std::string TranslateJunctionBackground(int background);
std::string TranslateJunctionRoadType(int type);
std::string TranslateJunctionArrowType(int arrow);
std::string TranslateSignLineDirectional(int directional);
std::string TranslateSignLineElementType(int type);
std::string TranslateSignLinePictogramType(int type);

// "[" + each id's text, "," between them + "]"; an invalid id is "invalid".
std::string ObjectIdsToStr(const std::vector<MapReader::CObjectId>& ids);
}  // namespace Map
