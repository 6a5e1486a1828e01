#include "PAL/Network/Internal/DownloadValidator.h"

#include "PAL/Network/Internal/HttpText.h"

#include <filesystem>
#include <fstream>

namespace PalInternal
{
namespace
{
// Far above any real ETag or date: a longer field is no validator worth keeping.
constexpr size_t kMaxValidatorBytes = 1024;

bool IsUsable(const std::string& validator)
{
    return !validator.empty() && validator.size() <= kMaxValidatorBytes && IsHeaderValue(validator);
}
}  // namespace

std::string ValidatorOf(const std::string& etag, const std::string& lastModified)
{
    const bool bStrongEtag = etag.size() >= 2 && etag.front() == '"' && etag.back() == '"';
    const std::string& validator = bStrongEtag ? etag : lastModified;
    return IsUsable(validator) ? validator : std::string();
}

std::string LoadValidator(const std::string& file)
{
    std::ifstream stream(file, std::ios::binary);
    std::string validator(kMaxValidatorBytes + 1, '\0');
    stream.read(validator.data(), static_cast<std::streamsize>(validator.size()));
    validator.resize(static_cast<size_t>(stream.gcount()));
    return IsUsable(validator) ? validator : std::string();
}

bool StoreValidator(const std::string& file, const std::string& validator)
{
    // The old one goes first: it must never stand beside bytes of another version.
    std::error_code error;
    std::filesystem::remove(file, error);
    if (error)
        return false;
    if (validator.empty())
        return true;
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream << validator;
    stream.close();
    if (stream)
        return true;
    std::filesystem::remove(file, error);
    return false;
}
}  // namespace PalInternal
