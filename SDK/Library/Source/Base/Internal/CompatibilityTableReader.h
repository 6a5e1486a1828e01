#pragma once

#include "Root/Source/String/CFilePath.h"

namespace tinyxml2
{
class XMLElement;
}  // namespace tinyxml2

namespace Library
{
class CCompatibility;
}  // namespace Library

namespace Library::Details
{
// Fills an empty table from the root element of "compatibility_table.xml" for the device model (compared
// exactly). A section missing, or a kind without an item class, leaves the table empty; path only names the
// file in messages.
void ReadCompatibilityTable(const tinyxml2::XMLElement& root, const Root::CFilePath& path, const Root::CString& model,
                            CCompatibility& table);
}  // namespace Library::Details
