#pragma once

#include "Root/Source/Containers/CArray.h"
#include "Root/Source/String/CString.h"

#include <cjson/cJSON.h>

namespace Root
{
// A parsed cJSON item read through the engine's typed getters. It adds no field, so a cJSON* from
// cJSON_Parse is used as a CJson* directly.
//
//   Root::CJson* reply = static_cast<Root::CJson*>(cJSON_Parse(text));
//   Root::CArray<Root::CJson*, Root::CJson* const&> urls;
//   Root::CJsonGetNodeByXPath(reply, "$.result.tiles[*].url", urls);
//   for (int i = 0; i < urls.GetSize(); ++i)
//       Fetch(urls[i]->GetValueString());
//   cJSON_Delete(reply);
struct CJson : public cJSON
{
    CJson() = delete;

    // The string; else a non-zero number, whole ones in decimal and others with six decimals; else "".
    CString GetValueString() const;
    // The non-zero integer; else the string read as an integer; else the double cut toward zero.
    int GetValueInt() const;
    // The non-zero double; else the integer when there is no string; else the string read as a number.
    double GetValueDouble() const;
    // cJSON stores 1 in the integer of true.
    bool GetValueBool() const;
};

// Appends to results every item that path reaches from node, depth first in document order. Names match keys
// regardless of ASCII case; "[" and "]" are read as "." ("a.b[2].c" is "a.b.2.c"); "*" takes every child; a
// leading "$" stands for node. A token after an array's name picks elements: an index, or "*" for all.
// Returns 0.
int CJsonGetNodeByXPath(CJson* node, const CString& path, CArray<CJson*, CJson* const&>& results);
}  // namespace Root
