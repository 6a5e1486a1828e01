#pragma once

#include "Root/Source/String/CString.h"

#include <list>

namespace Audio
{
// One spoken piece of a sentence: a text to speak, or the path of one recorded phrase file; its position in its
// sentence and the command section (the sentence kind) it belongs to.
struct CPlaySound
{
    Root::CString m_strSound;
    int m_nPosition = 0;
    Root::CString m_strSection;
};

using PlaySounds = std::list<CPlaySound>;
}  // namespace Audio
