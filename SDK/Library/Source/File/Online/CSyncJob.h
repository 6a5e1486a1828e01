#pragma once

#include "Library/Source/File/Online/COnlineMapTaskBase.h"

#include <cstdint>

namespace Library
{
// One synchronisation step of the online map cache: writes the received chunks into the cache files.
class CSyncJob : public COnlineMapTaskBase
{
public:
    void Execute() override;
    const char* GetTag() const override { return "CSyncJob"; }
    unsigned long GetId() const override { return static_cast<unsigned long>(m_nId); }
    void Cancel() override {}

private:
    uint64_t m_nId = 0;
};
}  // namespace Library
