/*
 * Checks an expression evaluator that converts text to reverse Polish form and runs it on a stack
 * of operands. Eval goes from text to result, ConvertToRpn and EvalRpn split the work in two, and
 * GetNext gives the text behind a semicolon. CEvalCompiler keeps converted expressions behind
 * handles so that they can run again. Failures come back as operands of type OtError, not as
 * exceptions. The variable x is static and so shared by the evaluators, which is why the fixture
 * resets it.
 */
#include "Library/Source/Math/Eval/CEval.h"
#include "Library/Source/Math/Eval/CEvalCompiler.h"

#include "Root/Source/String/CString.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

using Library::CEval;
using Library::CEvalClasses;
using Library::CEvalCompiler;
using CEvalOperand = CEvalClasses::CEvalOperand;

namespace
{
// Puts x back after each test.
class CEvalTest : public ::testing::Test
{
protected:
    void TearDown() override { CEval::x() = 0.0f; }

    CEval m_eval;
};

struct TFloatCase
{
    const char* expression;
    float value;
};

// Requires OtFloat before it compares values. A bare integer evaluates to OtLong and would fail
// here, so the rows end in an operator or a function, as in ((((7)))) * 1. The ASSERT leaves only
// this helper, not the calling test.
void ExpectFloats(CEval& eval, std::initializer_list<TFloatCase> cases)
{
    for (const TFloatCase& c : cases)
    {
        SCOPED_TRACE(c.expression);
        const CEvalOperand result = eval.Eval(c.expression);
        ASSERT_EQ(result.GetType(), CEvalClasses::OtFloat);
        EXPECT_FLOAT_EQ(result.GetFloat(), c.value);
    }
}

// A variable whose value is itself.
class CSelfVariable : public CEvalClasses::CEvalVariable
{
public:
    void Set(CEvalOperand& /*value*/) override {}
    CEvalOperand Get() override { return CEvalOperand::FromVariable(*this); }
};

// Holds one float that an assignment in an expression writes through Set. An operand made with
// FromVariable reaches the object itself, so the object must outlive such operands.
class CFloatVariable : public CEvalClasses::CEvalVariable
{
public:
    explicit CFloatVariable(float value) : m_fValue(value) {}
    void Set(CEvalOperand& value) override { m_fValue = value.GetFloat(); }
    CEvalOperand Get() override { return CEvalOperand::FromFloat(m_fValue); }

private:
    float m_fValue;
};
// Extends the language with "%", the variable v and the functions d (doubles) and dd (quadruples).
class CExtendedEval : public CEval
{
public:
    const CEvalToken* isOperator(const char* text) override
    {
        // The own table is asked first, and a null answer hands the text on to the built-in
        // operators.
        const CEvalToken* token = CEval::isOperator(text, Table());
        return token != nullptr ? token : CEval::isOperator(text);
    }

    // Static because the table holds plain function pointers, which get the stack but no evaluator
    // object. Its value therefore carries over from one CExtendedEval to the next.
    static CFloatVariable ms_v;

private:
    static const CEvalToken* Table()
    {
        // A row holds the text, its length, a priority and the function to run. No size is passed
        // along, so the last row, with length 0 and a null function, marks the end.
        static const CEvalToken table[] = {
            {"d", 1, 20, Scale<2>}, {"dd", 2, 20, Scale<4>}, {"v", 1, 31, V}, {"%", 1, 9, Mod}, {"", 0, -1, nullptr},
        };
        return table;
    }

    template <int factor> static CEvalOperand Scale(CEvalArray<CEvalOperand>& stack)
    {
        // A function written without an argument can arrive here with nothing on the stack, and
        // back() needs an entry.
        if (stack.empty())
            return CEvalOperand::OfType(CEvalClasses::OtError);
        const float value = stack.back().GetFloat() * factor;
        stack.pop_back();
        return CEvalOperand::FromFloat(value);
    }

    static CEvalOperand V(CEvalArray<CEvalOperand>& /*stack*/) { return CEvalOperand::FromVariable(ms_v); }

    static CEvalOperand Mod(CEvalArray<CEvalOperand>& stack)
    {
        if (stack.size() < 2)
            return CEvalOperand::OfType(CEvalClasses::OtError);
        // The left operand lies below the right one: for 7 % 4 the top is 4 and the entry beneath
        // it is 7, which gives 3. Both are read before the resize removes them.
        const float value = std::fmod(stack[stack.size() - 2].GetFloat(), stack.back().GetFloat());
        stack.resize(stack.size() - 2);
        return CEvalOperand::FromFloat(value);
    }
};

CFloatVariable CExtendedEval::ms_v(0.0f);
}  // namespace

TEST_F(CEvalTest, PrecedenceAndAssociativity)
{
    // A minus without a left operand gets a 0 in front and keeps the priority of subtraction. So
    // -5 + 2 runs as 0 - 5 + 2 = -3, and 2 * -3 as 2 * 0 - 3 = -3, not -6. Equal priorities group
    // from the left: 10 - 4 - 3 is 6 - 3.
    ExpectFloats(m_eval, {
                             {"2 + 3 * 4", 14.0f},
                             {"(2 + 3) * 4", 20.0f},
                             {"10 - 4 - 3", 3.0f},
                             {"8 / 2 / 2", 2.0f},
                             {"-5 + 2", -3.0f},
                             {"2 * -3", -3.0f},  // the inserted 0 binds the minus to the product before it
                             {"2 - -3", -1.0f},
                             {"1 / 0.5", 2.0f},
                             {"y + 1", 1.0f},  // a name counts as 0
                             {"'text' + 1", 1.0f},
                             {"((((7)))) * 1", 7.0f},
                         });
}

TEST_F(CEvalTest, Functions)
{
    ExpectFloats(m_eval, {
                             {"abs(-3)", 3.0f},
                             {"abs(2.5)", 2.5f},
                             {"min(4, 2.5)", 2.5f},
                             {"max(4, 2.5)", 4.0f},
                             {"max(min(1, 2), 3)", 3.0f},
                             {"min(max(1, 2), max(0, -1))", 0.0f},
                         });
    // Functions are stricter than operators: a name or a quoted text is an error as an argument,
    // although 'text' + 1 counts it as 0. Too many or too few arguments fail too.
    for (const char* failing : {"abs 'a'", "abs(y)", "max(1, 2, 3)", "min(1)", "min(1, 'a')", "max 1"})
    {
        SCOPED_TRACE(failing);
        EXPECT_EQ(m_eval.Eval(failing).GetType(), CEvalClasses::OtError);
    }
}

TEST_F(CEvalTest, Literals)
{
    struct Case
    {
        const char* text;
        CEvalClasses::EOperandType type;
        uint64_t integer;
        float real;
    };
    // A literal alone keeps its own type. A leading 0 does not mean octal, so 012 is 12. The long
    // literal is 2^64 + 1, which leaves 1. A decimal point makes a float, even with no digits
    // around it, and a missing closing quote lets the text run to the end.
    const Case cases[] = {
        {"0x1F", CEvalClasses::OtLong, 31, 31.0f},
        {"0xff", CEvalClasses::OtLong, 255, 255.0f},
        {"0x", CEvalClasses::OtLong, 0, 0.0f},
        {"012", CEvalClasses::OtLong, 12, 12.0f},
        {"18446744073709551617", CEvalClasses::OtLong, 1, 1.0f},  // wraps in 64 bits
        {"1.25", CEvalClasses::OtFloat, 1, 1.25f},
        {".5", CEvalClasses::OtFloat, 0, 0.5f},
        {"5.", CEvalClasses::OtFloat, 5, 5.0f},
        {".", CEvalClasses::OtFloat, 0, 0.0f},
        {"'quoted'", CEvalClasses::OtString, 0, 0.0f},
        {"'open", CEvalClasses::OtString, 0, 0.0f},
        {"name_1.a", CEvalClasses::OtName, 0, 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        const CEvalOperand result = m_eval.Eval(c.text);
        EXPECT_EQ(result.GetType(), c.type);
        EXPECT_EQ(result.GetLong(), c.integer);
        EXPECT_FLOAT_EQ(result.GetFloat(), c.real);
    }
    EXPECT_STREQ(m_eval.Eval("'quoted'").GetText(), "quoted");
    EXPECT_STREQ(m_eval.Eval("'open").GetText(), "open");
}

TEST_F(CEvalTest, TheVariableX)
{
    CEval::x() = 1.5f;
    // Functions take it as the number it holds.
    ExpectFloats(m_eval, {{"x * 2", 3.0f}, {"max(x, 1)", 1.5f}, {"min(2, x)", 1.5f}, {"abs(x)", 1.5f}});

    // Assignment is accepted and has no effect.
    EXPECT_EQ(m_eval.Eval("x = 3").GetType(), CEvalClasses::OtNone);
    EXPECT_EQ(CEval::x(), 1.5f);
    // The closing parenthesis drops the assignment; the opening one stays open.
    EXPECT_EQ(m_eval.Eval("(x = 3)").GetType(), CEvalClasses::OtError);
    // Only a variable can be assigned.
    EXPECT_EQ(m_eval.Eval("y = 3").GetType(), CEvalClasses::OtError);

    // Tokens match as prefixes: "xyz" is x and the name yz; "maxi" is max and the name i.
    EXPECT_EQ(m_eval.Eval("xyz").GetType(), CEvalClasses::OtError);
    EXPECT_EQ(m_eval.Eval("maxi").GetType(), CEvalClasses::OtError);
}

TEST(CEval, DerivedTableComesFirst)
{
    CExtendedEval eval;
    // For dd(3) the row d also matches as a prefix, but the longer name is taken: 3 * 4 = 12. In 1
    // + 7 % 4 * 2 the remainder 3 is doubled before 1 is added, which gives 7.
    ExpectFloats(eval, {
                           {"d(3)", 6.0f},
                           {"dd(3)", 12.0f},  // the longest function name wins
                           {"1 + 7 % 4 * 2", 7.0f},
                           {"max(d(1), 1)", 2.0f},
                       });
    // Unlike x, this variable keeps what is assigned: Set stores 9, so v % 4 gives 1 in the next
    // expressions.
    EXPECT_EQ(eval.Eval("v = 9").GetType(), CEvalClasses::OtNone);
    ExpectFloats(eval, {{"v % 4", 1.0f}, {"abs(v)", 9.0f}});
}

TEST_F(CEvalTest, MalformedExpressionsFail)
{
    // Two operands in a row fail, as do unmatched parentheses, missing operands and a division by
    // zero, even a computed one. A tab is not skipped the way a space is. The bytes C3 A9 lie
    // outside ASCII, where a plain char may be negative.
    for (const char* text :
         {"",      "   ",         "2x", "1 2", "(1 2)", "1 # 2", "1\t+ 2", "(1 + 2", "1 + 2)",   ")",          ",",
          "1 / 0", "1 / (2 - 2)", "+",  "*",   "1 +",   "abs",   "min(,)", "max(1,", "\xC3\xA9", "min(1, 2) 3"})
    {
        SCOPED_TRACE(text);
        EXPECT_EQ(m_eval.Eval(text).GetType(), CEvalClasses::OtError);
    }
}

TEST_F(CEvalTest, DeeplyNestedInputStaysIterative)
{
    // A parser that called itself for each parenthesis would risk running out of call stack at
    // this depth.
    const int depth = 200000;
    const std::string nested = std::string(depth, '(') + "1" + std::string(depth, ')');
    const CEvalOperand value = m_eval.Eval(nested.c_str());
    EXPECT_EQ(value.GetType(), CEvalClasses::OtLong);
    EXPECT_EQ(value.GetLong(), 1u);

    EXPECT_EQ(m_eval.Eval((std::string(depth, '(') + "1").c_str()).GetType(), CEvalClasses::OtError);
    // Each sign gets its own 0, and 0 - 0 - ... - 1 worked from the left stays at -1. Real
    // negation would give +1 here, since the number of signs is even.
    EXPECT_EQ(m_eval.Eval((std::string(depth, '-') + "1").c_str()).GetFloat(), 0.0f - 1.0f);
    std::string calls;
    for (int i = 0; i < depth / 10; ++i)
        calls += "abs(";
    calls += "-2" + std::string(depth / 10, ')');
    EXPECT_FLOAT_EQ(m_eval.Eval(calls.c_str()).GetFloat(), 2.0f);
}

TEST_F(CEvalTest, SemicolonEndsTheExpression)
{
    const char* text = "1 + 2; 3 * 4";
    EXPECT_TRUE(m_eval.ConvertToRpn(text));
    const CEvalOperand first = m_eval.EvalRpn();
    EXPECT_FLOAT_EQ(first.GetFloat(), 3.0f);
    // GetNext points into the caller's text, just behind the semicolon at offset 5, so that text
    // must stay alive while the pointer is used.
    ASSERT_EQ(m_eval.GetNext(), text + 6);
    EXPECT_FLOAT_EQ(m_eval.Eval(m_eval.GetNext()).GetFloat(), 12.0f);
    // No semicolon followed, so the result is null, which is where a loop over several expressions
    // can stop.
    EXPECT_EQ(m_eval.GetNext(), nullptr);

    // Hexadecimal digits are 0-9, a-f and A-F only, so a ";" right after them still ends the expression.
    const Root::CString hex = "0x1F;0x1G";
    EXPECT_EQ(m_eval.Eval(hex).GetLong(), 31u);
    EXPECT_STREQ(m_eval.GetNext(), "0x1G");
    // The number ends after 0x1 and G starts a name, so two operands stand side by side without an
    // operator.
    EXPECT_EQ(m_eval.Eval(m_eval.GetNext()).GetType(), CEvalClasses::OtError);
}

TEST_F(CEvalTest, FailedConversionLeavesTheConvertedExpression)
{
    ASSERT_TRUE(m_eval.ConvertToRpn("2 * 3"));
    // The missing parenthesis makes this return false while 2 * 3 stays in place. A caller that
    // ignores the result would take the old value 6 for the new one.
    EXPECT_FALSE(m_eval.ConvertToRpn("4 + (5"));
    EXPECT_FLOAT_EQ(m_eval.EvalRpn().GetFloat(), 6.0f);
}

TEST(CEvalCompiler, HandlesRunRepeatedlyAndIndependently)
{
    CEvalCompiler compiler;
    void* handle = compiler.Compile("'abc' + 1");
    ASSERT_NE(handle, nullptr);
    EXPECT_FLOAT_EQ(compiler.Run(handle).GetFloat(), 1.0f);
    // An Eval and a second Compile come between the two runs of the first handle, and neither may
    // disturb the expression behind it.
    EXPECT_EQ(compiler.Eval("7 * 6").GetFloat(), 42.0f);
    void* other = compiler.Compile("max(2, 5)");
    EXPECT_FLOAT_EQ(compiler.Run(handle).GetFloat(), 1.0f);
    EXPECT_FLOAT_EQ(compiler.Run(other).GetFloat(), 5.0f);
    compiler.Delete(handle);
    compiler.Delete(other);

    // Empty text still yields a handle and fails only when run, whereas an open parenthesis gives
    // null at once. A handle that is not null therefore does not promise a result.
    void* empty = compiler.Compile("");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(compiler.Run(empty).GetType(), CEvalClasses::OtError);
    compiler.Delete(empty);

    EXPECT_EQ(compiler.Compile("(1"), nullptr);
    EXPECT_EQ(compiler.Run(nullptr).GetType(), CEvalClasses::OtError);
    compiler.Delete(nullptr);
}

TEST(CEvalOperand, GetLong)
{
    EXPECT_EQ(CEvalOperand::FromFloat(3.9f).GetLong(), 3u);
    EXPECT_EQ(CEvalOperand::FromLong(7).GetLong(), 7u);
    // Floats of this size are 2^40 apart, so 1.5e19 is stored as 15000000520515485696. A signed
    // 64-bit integer could not hold it.
    EXPECT_EQ(CEvalOperand::FromFloat(1.5e19f).GetLong(), 15000000520515485696u);  // above 2^63, as unsigned
    // Text is not parsed as a number, so even "12" counts as 0.
    EXPECT_EQ(CEvalOperand::FromText(CEvalClasses::OtString, "12").GetLong(), 0u);
    EXPECT_EQ(CEvalOperand::FromText(CEvalClasses::OtName, "12").GetLong(), 0u);
    EXPECT_EQ(CEvalOperand::OfType(CEvalClasses::OtNone).GetLong(), 0u);

    CFloatVariable variable(2.5f);
    EXPECT_EQ(CEvalOperand::FromVariable(variable).GetLong(), 2u);
    EXPECT_FLOAT_EQ(CEvalOperand::FromVariable(variable).GetFloat(), 2.5f);

    // Out of the defined range: no undefined conversion, a fixed answer.
    EXPECT_EQ(CEvalOperand::FromFloat(-1.0f).GetLong(), UINT64_MAX);
    EXPECT_EQ(CEvalOperand::FromFloat(1e30f).GetLong(), UINT64_MAX);
    EXPECT_EQ(CEvalOperand::FromFloat(NAN).GetLong(), 0u);

    // A variable whose value is a variable again is followed only so far.
    CSelfVariable self;
    EXPECT_EQ(CEvalOperand::FromVariable(self).GetLong(), 0u);
    EXPECT_EQ(CEvalOperand::FromVariable(self).GetFloat(), 0.0f);
}

TEST(CEvalOperand, CopiesOwnTheirText)
{
    CEvalOperand original = CEvalOperand::FromText(CEvalClasses::OtString, "abc");
    CEvalOperand copy = original;
    // Different pointers show that the copy has its own characters. With a shared buffer,
    // assigning to the original below could leave the copy pointing at released memory.
    EXPECT_NE(copy.GetText(), original.GetText());
    EXPECT_STREQ(copy.GetText(), "abc");
    original = CEvalOperand::FromLong(1);
    EXPECT_STREQ(copy.GetText(), "abc");
    EXPECT_EQ(CEvalOperand::FromLong(4).GetText(), nullptr);
}
