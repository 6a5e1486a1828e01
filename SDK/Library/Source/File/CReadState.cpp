#include "Library/Source/File/CReadState.h"

namespace Library
{
bool CReadState::operator|=(const CReadState& other)
{
    if (m_eState == EReadState::Error || other.m_eState == EReadState::Error)
    {
        m_eState = EReadState::Error;
        return false;
    }
    if (m_eState == EReadState::Pending || other.m_eState == EReadState::Pending)
    {
        m_eState = EReadState::Pending;
        return false;
    }
    return true;
}
}  // namespace Library
