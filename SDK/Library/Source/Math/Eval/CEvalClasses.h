#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Library
{
class CEvalTools
{
};

// Types of the expression evaluator: operands, tokens of an operator table and variables.
class CEvalClasses
{
public:
    enum EOperandType : uint32_t
    {
        OtLong = 0,      // unsigned 64-bit integer
        OtFloat = 1,     // single-precision float
        OtString = 2,    // text of a quoted string
        OtName = 4,      // text of a name that is no token
        OtToken = 5,     // operator, function, variable name or comma of a table
        OtError = 6,     // the result of a failed step
        OtNone = 7,      // default, and the result of an assignment
        OtVariable = 9,  // a variable, not owned
        OtEnd = 11,      // closes a compiled expression
    };

    class CEvalOperand;
    class CEvalVariable;
    struct CEvalToken;
    template <class T> using CEvalArray = std::vector<T>;
    // Takes its arguments from the top of the evaluation stack and removes them; returns the result, or
    // OtError with the stack left as it was.
    using TOperation = CEvalOperand (*)(CEvalArray<CEvalOperand>& stack);
};

class CEvalClasses::CEvalOperand
{
public:
    CEvalOperand() = default;
    CEvalOperand(const CEvalOperand& other);
    CEvalOperand(CEvalOperand&& other) noexcept;
    CEvalOperand& operator=(CEvalOperand other) noexcept;
    ~CEvalOperand();

    static CEvalOperand FromLong(uint64_t value);
    static CEvalOperand FromFloat(float value);
    // type is OtString or OtName; the operand keeps its own copy of text.
    static CEvalOperand FromText(EOperandType type, std::string_view text);
    static CEvalOperand FromToken(const CEvalToken& token);
    static CEvalOperand FromVariable(CEvalVariable& variable);
    // A kind without a value: OtError, OtNone or OtEnd.
    static CEvalOperand OfType(EOperandType type);

    EOperandType GetType() const { return m_eType; }
    // An integer or a float, also as the value of a variable.
    bool IsNumber() const;
    // Null unless the operand is of that kind.
    const char* GetText() const;
    const CEvalToken* GetToken() const;
    CEvalVariable* GetVariable() const;

    // Both follow a variable to its value first. An integer reads as float from its unsigned value, a float
    // as integer truncated toward zero (from 2^63 up as unsigned; negative values wrap as int64 would,
    // values beyond uint64 saturate and NaN reads as 0); every other kind reads as 0.
    float GetFloat() const;
    uint64_t GetLong() const;

private:
    friend void swap(CEvalOperand& a, CEvalOperand& b) noexcept;
    bool OwnsText() const { return m_eType == OtString || m_eType == OtName; }
    // The value behind a chain of variables; a chain that does not end soon reads as OtNone.
    CEvalOperand Resolved() const;

    // One 64-bit slot; which member holds the value depends on the kind.
    union TValue
    {
        uint64_t m_lValue;
        float m_fValue;
        char* m_pszValue;  // owned by OtString and OtName
        const CEvalToken* m_pToken;
        CEvalVariable* m_pVariable;
    };

    EOperandType m_eType = OtNone;
    TValue m_value{};
};

class CEvalClasses::CEvalVariable
{
public:
    virtual ~CEvalVariable() = default;
    virtual void Set(CEvalOperand& value) = 0;
    virtual CEvalOperand Get() = 0;
};

// One entry of an operator table. A table ends with an entry of length 0.
//
// Priorities: -1 structure tokens "(", ")", ",", ";", "=" (told apart by identity); 20 and 5 prefix
// functions; 30 and 31 operands (named variables or constants); any other value an infix operator binding
// the tighter the larger it is.
struct CEvalClasses::CEvalToken
{
    char m_szName[40];
    int32_t m_nLength;
    int32_t m_nPriority;
    TOperation m_pfnOperation;  // null for structure tokens
};
}  // namespace Library
