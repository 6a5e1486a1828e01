#pragma once

#include "Root/Source/String/CString.h"

#include <tinyxml2.h>

// How the XML serializer reaches its files. Until the engine's file layer is in place, paths are used as
// given; this is the one place that changes when it arrives.
namespace Library::Details::XmlFiles
{

bool Exists(Root::CString const& path);
// Creates the folder and every missing folder above it.
bool CreateFolders(Root::CString const& path);
// Not XML_SUCCESS when the file is missing or not well-formed; the document then holds the error.
tinyxml2::XMLError Load(tinyxml2::XMLDocument& document, Root::CString const& path);
// Indented. The old file is replaced only once the new one is complete.
bool Save(tinyxml2::XMLDocument& document, Root::CString const& path);

}  // namespace Library::Details::XmlFiles
