#pragma once

#include "Root/Source/Base/CBaseObject.h"
#include "Root/Source/String/CString.h"

namespace Library
{
// One configuration item of a whitelisted device in the compatibility table, filled from the text of its
// element in "compatibility_table.xml". Which class serves which item kind is named by the file itself.
class CCompatibilityItem : public Root::CBaseObject
{
    DECLARE_CLASS(Library::CCompatibilityItem)

public:
    virtual void Parse(const Root::CString& text) = 0;
};

// An on/off item: "1", "true" or "yes" (any case, blanks around ignored) switch it on, anything else off.
class CFeatureItem : public CCompatibilityItem
{
    DECLARE_CLASS(Library::CFeatureItem)

public:
    void Parse(const Root::CString& text) override;

    bool m_bValue = false;
};
}  // namespace Library
