#pragma once

#include "Root/Source/Base/CBaseObject.h"
#include "Root/Source/Base/CSingleton.h"

namespace Library
{

// The settings store's own section, "GlobalSettings". Reached through Root::CSingleton<CGlobalSettings>.
class CGlobalSettings : public Root::CBaseObject
{
    DECLARE_CLASS(Library::CGlobalSettings)

public:
    // Loads the section; the defaults stay when it cannot be read.
    CGlobalSettings();

    // The engine runs on a server: full-text search index files are read as plain files.
    bool m_isOnServer = false;
};

}  // namespace Library
