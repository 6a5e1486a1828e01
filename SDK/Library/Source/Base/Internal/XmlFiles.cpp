#include "Library/Source/Base/Internal/XmlFiles.h"

#include <tinyxml2.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace Library::Details::XmlFiles
{

namespace
{

std::filesystem::path ToPath(Root::CString const& path)
{
    return std::filesystem::path(path.GetBuffer());
}

}  // namespace

bool Exists(Root::CString const& path)
{
    std::error_code error;
    return !path.IsEmpty() && std::filesystem::exists(ToPath(path), error);
}

bool CreateFolders(Root::CString const& path)
{
    std::error_code error;
    std::filesystem::create_directories(ToPath(path), error);
    return std::filesystem::is_directory(ToPath(path), error);
}

tinyxml2::XMLError Load(tinyxml2::XMLDocument& document, Root::CString const& path)
{
    return document.LoadFile(path.GetBuffer());
}

bool Save(tinyxml2::XMLDocument& document, Root::CString const& path)
{
    Root::CString const pending = path + ".saving";
    if (document.SaveFile(pending.GetBuffer(), /*compact=*/false) != tinyxml2::XML_SUCCESS)
    {
        std::remove(pending.GetBuffer());
        return false;
    }
    std::error_code error;
    std::filesystem::rename(ToPath(pending), ToPath(path), error);
    if (error)
        std::remove(pending.GetBuffer());
    return !error;
}

}  // namespace Library::Details::XmlFiles
