#pragma once

#include "Root/Source/String/CFilePath.h"

#include <tinyxml2.h>

// How the XML serializer reaches its files: through the engine's file layer, so that a document is read from
// the override, the path as given, the writable root or the bundle, the first that has it, and written below
// the writable root.
namespace Library::Details::XmlFiles
{

// XML_ERROR_FILE_NOT_FOUND or XML_ERROR_FILE_READ_ERROR when the file cannot be read; otherwise the result
// of parsing it, the document holding the error. A document whose top level holds more than declarations,
// comments, "<!...>" nodes and one element is refused too, without an error text: XML_ERROR_PARSING_TEXT for
// text there, XML_ERROR_PARSING_ELEMENT for a second element.
tinyxml2::XMLError Load(tinyxml2::XMLDocument& document, Root::CFilePath const& path);
// Indented. The old file is replaced only once the new one is complete.
bool Save(tinyxml2::XMLDocument const& document, Root::CFilePath const& path);

}  // namespace Library::Details::XmlFiles
