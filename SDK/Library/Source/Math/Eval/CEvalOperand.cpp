/*
 * Implements a tagged value whose kind decides which union member is valid and whether the
 * destructor frees it. Text is owned: copies duplicate it, while moves and swaps hand it over.
 * Tokens and variables are only pointed to, so they must outlive the operand. Numeric reads first
 * follow a variable to its value.
 */
#include "Library/Source/Math/Eval/CEvalClasses.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace Library
{
namespace
{
// Variables whose value is another variable are followed this far; a longer chain is taken for a cycle.
constexpr int kMaxVariableHops = 16;

// Takes a length because a string_view need not end in a null; the terminator is added because the
// copy constructor measures the text with strlen.
char* Duplicate(const char* text, size_t length)
{
    char* copy = new char[length + 1];
    std::memcpy(copy, text, length);
    copy[length] = 0;
    return copy;
}

// Truncation toward zero; outside the range of uint64 the result saturates (NaN reads as 0) and negative
// values wrap as int64 would.
uint64_t TruncateToUnsigned(float value)
{
    constexpr float kTwoTo63 = 9223372036854775808.0f;
    if (std::isnan(value))
        return 0;
    if (value >= 2.0f * kTwoTo63)
        return UINT64_MAX;
    // int64 cannot hold values from 2^63 up, so that part is taken off before the conversion and
    // added back as an integer.
    if (value >= kTwoTo63)
        return static_cast<uint64_t>(value - kTwoTo63) + (uint64_t(1) << 63);
    // Converting a value below the int64 range would be undefined, so it stops at the bit pattern
    // of the lowest int64.
    if (value <= -kTwoTo63)
        return uint64_t(1) << 63;
    // Going through int64 defines the negative case: -1.5 becomes -1, which reads as 2^64 - 1.
    return static_cast<uint64_t>(static_cast<int64_t>(value));
}
}  // namespace

using CEvalOperand = CEvalClasses::CEvalOperand;

CEvalOperand::CEvalOperand(const CEvalOperand& other) : m_eType(other.m_eType), m_value(other.m_value)
{
    // The initialiser copied only the pointer; without a duplicate both destructors would free the
    // same text.
    if (OwnsText())
        m_value.m_pszValue = Duplicate(other.m_value.m_pszValue, std::strlen(other.m_value.m_pszValue));
}

CEvalOperand::CEvalOperand(CEvalOperand&& other) noexcept : m_eType(other.m_eType), m_value(other.m_value)
{
    // With the kind reset, the source no longer owns the text and its destructor leaves it alone.
    other.m_eType = OtNone;
}

// The parameter is already a copy or a moved value, so the swap cannot fail, self-assignment
// works, and the old text is freed with the parameter.
CEvalOperand& CEvalOperand::operator=(CEvalOperand other) noexcept
{
    swap(*this, other);
    return *this;
}

CEvalOperand::~CEvalOperand()
{
    if (OwnsText())
        delete[] m_value.m_pszValue;
}

void swap(CEvalOperand& a, CEvalOperand& b) noexcept
{
    std::swap(a.m_eType, b.m_eType);
    std::swap(a.m_value, b.m_value);
}

CEvalOperand CEvalOperand::FromLong(uint64_t value)
{
    CEvalOperand operand = OfType(OtLong);
    operand.m_value.m_lValue = value;
    return operand;
}

CEvalOperand CEvalOperand::FromFloat(float value)
{
    CEvalOperand operand = OfType(OtFloat);
    operand.m_value.m_fValue = value;
    return operand;
}

CEvalOperand CEvalOperand::FromText(EOperandType type, std::string_view text)
{
    CEvalOperand operand;
    // The kind is set only after the allocation: if that throws, the operand is still OtNone and
    // frees nothing.
    operand.m_value.m_pszValue = Duplicate(text.data(), text.size());
    operand.m_eType = type;
    return operand;
}

CEvalOperand CEvalOperand::FromToken(const CEvalToken& token)
{
    CEvalOperand operand = OfType(OtToken);
    operand.m_value.m_pToken = &token;
    return operand;
}

CEvalOperand CEvalOperand::FromVariable(CEvalVariable& variable)
{
    CEvalOperand operand = OfType(OtVariable);
    operand.m_value.m_pVariable = &variable;
    return operand;
}

CEvalOperand CEvalOperand::OfType(EOperandType type)
{
    // Text kinds need a real, if empty, buffer, since copying one reads through the pointer.
    if (type == OtString || type == OtName)
        return FromText(type, {});
    CEvalOperand operand;
    operand.m_eType = type;
    return operand;
}

const char* CEvalOperand::GetText() const
{
    return OwnsText() ? m_value.m_pszValue : nullptr;
}

const CEvalClasses::CEvalToken* CEvalOperand::GetToken() const
{
    return m_eType == OtToken ? m_value.m_pToken : nullptr;
}

CEvalClasses::CEvalVariable* CEvalOperand::GetVariable() const
{
    return m_eType == OtVariable ? m_value.m_pVariable : nullptr;
}

CEvalOperand CEvalOperand::Resolved() const
{
    CEvalOperand value = *this;
    for (int hop = 0; value.m_eType == OtVariable; ++hop)
    {
        // Up to 16 calls of Get are made; a variable that yields itself therefore ends as OtNone
        // and reads as 0.
        if (hop == kMaxVariableHops)
            return CEvalOperand();
        value = value.m_value.m_pVariable->Get();
    }
    return value;
}

bool CEvalOperand::IsNumber() const
{
    // Resolved never returns a variable, so this recursion goes one level deep.
    if (m_eType == OtVariable)
        return Resolved().IsNumber();
    return m_eType == OtLong || m_eType == OtFloat;
}

float CEvalOperand::GetFloat() const
{
    switch (m_eType)
    {
    case OtFloat:
        return m_value.m_fValue;
    case OtLong:
        // Integers beyond 24 significant bits are rounded: 16777217 reads as 16777216.
        return static_cast<float>(m_value.m_lValue);
    case OtVariable:
        return Resolved().GetFloat();
    default:
        return 0.0f;
    }
}

uint64_t CEvalOperand::GetLong() const
{
    switch (m_eType)
    {
    case OtLong:
        return m_value.m_lValue;
    case OtFloat:
        return TruncateToUnsigned(m_value.m_fValue);
    case OtVariable:
        return Resolved().GetLong();
    default:
        return 0;
    }
}
}  // namespace Library
