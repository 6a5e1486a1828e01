#pragma once

#include <cstdint>

namespace Library
{
enum class EReadState : uint32_t
{
    Error = 0,
    Success = 1,
    Pending = 2,  // streamed map data still on its way
};

// The result of opening or reading a file. Several reads fold into one state with |=:
//
//   CReadState state = file.Read(&header, sizeof(header), nullptr);
//   state |= file.Read(table.data(), tableSize, nullptr);  // Error beats Pending beats Success
class CReadState
{
public:
    CReadState(EReadState state) : m_eState(state) {}
    // From a plain success flag.
    CReadState(bool success) : m_eState(success ? EReadState::Success : EReadState::Error) {}

    bool IsError() const { return m_eState == EReadState::Error; }
    bool IsSuccess() const { return m_eState == EReadState::Success; }
    bool IsPending() const { return m_eState == EReadState::Pending; }
    bool CheckSuccess() const { return IsSuccess(); }
    CReadState& AssertSuccess() { return *this; }
    CReadState& AssertNotError() { return *this; }
    EReadState Get() const { return m_eState; }

    // True exactly when both states were Success.
    bool operator|=(const CReadState& other);
    bool operator==(const CReadState& other) const { return m_eState == other.m_eState; }

private:
    EReadState m_eState;
};
}  // namespace Library
