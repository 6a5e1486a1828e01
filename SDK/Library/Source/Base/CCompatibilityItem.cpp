/*
 * Turns an on/off item's text into a bool through a trimmed, lower-cased copy, so " Yes " gives
 * true, and registers both item classes.
 */
#include "Library/Source/Base/CCompatibilityItem.h"

#include "Root/Source/Base/RTTIRegistration.h"

namespace Library
{
void CFeatureItem::Parse(const Root::CString& text)
{
    Root::CString word = text;
    word.Trim();
    word.MakeLower();
    m_bValue = word == "1" || word == "true" || word == "yes";
}
}  // namespace Library

BEGIN_REGISTER_CLASS(Library::CCompatibilityItem, Root::CBaseObject)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(Library::CFeatureItem, Library::CCompatibilityItem)
END_REGISTER_CLASS()
