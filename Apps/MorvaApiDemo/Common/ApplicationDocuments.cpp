#include "MorvaApiDemo/Common/ApplicationDocuments.h"

#include "PAL/Filesystem/CMorvaWritable.h"

#include <system_error>

namespace MorvaApiDemo
{
std::filesystem::path ApplicationDocuments(const std::filesystem::path& applicationFolder)
{
    return applicationFolder / "Documents";
}

std::string OpenDocumentsAsOnFirstRun(const std::filesystem::path& applicationFolder)
{
    std::error_code error;
    std::filesystem::remove_all(ApplicationDocuments(applicationFolder), error);
    if (error)
        return "the application's folder " + ApplicationDocuments(applicationFolder).string() +
               " could not be emptied: " + error.message();
    return OpenDocumentsAsLeft(applicationFolder);
}

std::string OpenDocumentsAsLeft(const std::filesystem::path& applicationFolder)
{
    const std::filesystem::path documents = ApplicationDocuments(applicationFolder);
    std::error_code error;
    std::filesystem::create_directories(documents, error);
    if (error)
        return "the application's folder " + documents.string() + " could not be made: " + error.message();
    CMorvaWritable::setupMorvaPaths({.bundle = "", .writable = documents.string(), .override = ""});
    return {};
}
}  // namespace MorvaApiDemo
