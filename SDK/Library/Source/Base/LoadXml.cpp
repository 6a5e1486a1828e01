/*
 * Reads a file into memory in one go and hands the bytes to tinyxml2, logging and returning null
 * at the first step that fails. The returned element belongs to the caller's document, so it stays
 * valid only until that document is destroyed, cleared or parsed into again.
 */
#include "Library/Source/Base/LoadXml.h"

#include "Library/Source/Base/Internal/CompatibilityLog.h"
#include "Library/Source/File/CFile.h"

#include <tinyxml2.h>

#include <vector>

namespace Library
{
tinyxml2::XMLElement* LoadXml(const Root::CFilePath& path, tinyxml2::XMLDocument& document)
{
    CFile file;
    if (!file.Open(path, CFile::EAccessMode::Read).IsSuccess())
    {
        Details::CompatibilityLog(Root::CString("CCompatibility: error opening ") + path + "\r\n");
        return nullptr;
    }
    std::vector<char> buffer(file.GetLength());
    unsigned int got = 0;
    // A short read would leave part of the buffer unwritten: treat it as text that does not parse.
    const bool read =
        buffer.empty() || (file.Read(buffer.data(), buffer.size(), &got).IsSuccess() && got == buffer.size());
    // An empty file skips the read but still ends here, because tinyxml2 reports zero bytes as an
    // empty document.
    if (!read || document.Parse(buffer.data(), buffer.size()) != tinyxml2::XML_SUCCESS)
    {
        Details::CompatibilityLog(Root::CString("CCompatibility: error parsing ") + path + "\r\n");
        return nullptr;
    }
    tinyxml2::XMLElement* root = document.FirstChildElement();
    if (!root)
        Details::CompatibilityLog("CCompatibility: root element not found\r\n");
    return root;
}
}  // namespace Library
