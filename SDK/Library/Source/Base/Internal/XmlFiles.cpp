#include "Library/Source/Base/Internal/XmlFiles.h"

#include "Library/Source/File/CFile.h"

#include <utility>
#include <vector>

namespace Library::Details::XmlFiles
{

namespace
{

// False when the file ends early.
bool ReadAll(CFile& file, std::vector<char>& text)
{
    text.resize(file.GetLength());
    for (size_t done = 0; done < text.size();)
    {
        unsigned int got = 0;
        if (!file.Read(text.data() + done, static_cast<unsigned int>(text.size() - done), &got).IsSuccess())
            return false;
        done += got;
    }
    return true;
}

bool WriteAll(Root::CFilePath const& path, char const* text, unsigned int size)
{
    CFile file;
    if (!file.Create(path, CFile::EAccessMode::Write))
        return false;
    unsigned int written = 0;
    bool const complete = size == 0 || (file.Write(text, size, &written) && written == size);
    // On the disk before it replaces the old file.
    file.Flush();
    return complete;
}

// The serializer writes back what it read, so nothing may stand beside the root that would not read again the same:
// text there can end the saved file, where it does not parse, and a second element is never read.
tinyxml2::XMLError TopLevelError(tinyxml2::XMLDocument const& document)
{
    bool rootSeen = false;
    for (tinyxml2::XMLNode const* node = document.FirstChild(); node; node = node->NextSibling())
    {
        if (node->ToText())
            return tinyxml2::XML_ERROR_PARSING_TEXT;
        if (node->ToElement() && std::exchange(rootSeen, true))
            return tinyxml2::XML_ERROR_PARSING_ELEMENT;
    }
    return tinyxml2::XML_SUCCESS;
}

}  // namespace

tinyxml2::XMLError Load(tinyxml2::XMLDocument& document, Root::CFilePath const& path)
{
    CFile file;
    if (!file.Open(path, CFile::EAccessMode::Read).IsSuccess())
        return tinyxml2::XML_ERROR_FILE_NOT_FOUND;
    std::vector<char> text;
    if (!ReadAll(file, text))
        return tinyxml2::XML_ERROR_FILE_READ_ERROR;
    tinyxml2::XMLError const error = document.Parse(text.data(), text.size());
    return error == tinyxml2::XML_SUCCESS ? TopLevelError(document) : error;
}

bool Save(tinyxml2::XMLDocument const& document, Root::CFilePath const& path)
{
    tinyxml2::XMLPrinter printer(nullptr, /*compact=*/false);
    document.Print(&printer);
    // The printer counts the terminating zero.
    unsigned int const size = static_cast<unsigned int>(printer.CStrSize() - 1);
    Root::CFilePath const pending(path + ".saving");
    if (WriteAll(pending, printer.CStr(), size) && CFile::Replace(pending, path))
        return true;
    CFile::Remove(pending);
    return false;
}

}  // namespace Library::Details::XmlFiles
