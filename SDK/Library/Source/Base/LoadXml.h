#pragma once

#include "Root/Source/String/CFilePath.h"

namespace tinyxml2
{
class XMLDocument;
class XMLElement;
}  // namespace tinyxml2

namespace Library
{
// Reads the whole file through the file layer and parses it into the document. The document's first element,
// or null (with an Info message while the debug output is on) when the file cannot be opened or read whole,
// is not well-formed or has no element.
tinyxml2::XMLElement* LoadXml(const Root::CFilePath& path, tinyxml2::XMLDocument& document);
}  // namespace Library
