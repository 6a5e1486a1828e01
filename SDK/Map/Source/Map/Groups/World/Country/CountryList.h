#pragma once

#include "Map/Source/Map/Groups/World/Country/CCountryIso.h"

#include "Root/Source/String/CString.h"

#include <map>
#include <vector>

// The built-in places that get a name on the globe, in the order the country-name layer makes their label views,
// and their English names. Constant data built at program start-up and only read afterwards; nothing of it comes
// from the maps, the skins or the network.
//
//   for (const CCountryIso& place : gCountryNames) views.emplace_back(layer, place);
//   const Root::CString& name = gLangNamesEng.at(place.m_strIso);     // std::out_of_range for an unknown code

// Countries, Canadian provinces and US states: 187 records from "AND" to "NZL".
extern const std::vector<CCountryIso> gCountryNames;
// Seas and oceans: 20 records from "OME" to "OAR".
extern const std::vector<CCountryIso> gOceanNames;
// Code to English name (UTF-8), matched exactly: every code of the two lists, and 132 codes that no record uses.
extern const std::map<Root::CString, Root::CString> gLangNamesEng;
