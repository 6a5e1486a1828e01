#pragma once

#include "Library/Source/Codes/CIso.h"

#include <stdexcept>
#include <string>

namespace Search
{
// Why the search index of a map was refused: its footer, section table, info, counts or offsets lie. The message
// names the map and the reason: "search index of [iso=mco] refused: footer count 0 outside 1 to 30".
class pack_error : public std::runtime_error
{
public:
    pack_error(const Library::CIso& iso, const std::string& reason);

    const Library::CIso& GetIso() const { return m_iso; }
    const std::string& GetReason() const { return m_reason; }

private:
    Library::CIso m_iso;
    std::string m_reason;
};

// Logs the refusal (level Error) and throws it as a pack_error.
[[noreturn]] void RefusePack(const Library::CIso& iso, const std::string& reason);
}  // namespace Search
