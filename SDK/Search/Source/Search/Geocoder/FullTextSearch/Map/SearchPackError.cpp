/*
 * Composes the message for a refused search index, logs it and throws it as an exception.
 */
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/SearchPackError.h"

#include "Root/Source/Log/Log.h"

#include <sstream>

namespace Search
{
namespace
{
std::string Describe(const Library::CIso& iso, const std::string& reason)
{
    std::ostringstream text;
    text << "search index of " << iso << " refused: " << reason;
    return text.str();
}
}  // namespace

// The base class is initialised before m_iso and m_reason, so the message is built from the
// parameters, not from the members.
pack_error::pack_error(const Library::CIso& iso, const std::string& reason)
    : std::runtime_error(Describe(iso, reason)), m_iso(iso), m_reason(reason)
{
}

void RefusePack(const Library::CIso& iso, const std::string& reason)
{
    pack_error error(iso, reason);
    MORVA_LOG(Error) << error.what();
    throw error;
}
}  // namespace Search
