#include "Library/Source/Base/Internal/XmlFiles.h"

#include "Library/Source/File/CFile.h"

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

}  // namespace

tinyxml2::XMLError Load(tinyxml2::XMLDocument& document, Root::CFilePath const& path)
{
    CFile file;
    if (!file.Open(path, CFile::EAccessMode::Read).IsSuccess())
        return tinyxml2::XML_ERROR_FILE_NOT_FOUND;
    std::vector<char> text;
    if (!ReadAll(file, text))
        return tinyxml2::XML_ERROR_FILE_READ_ERROR;
    return document.Parse(text.data(), text.size());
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
