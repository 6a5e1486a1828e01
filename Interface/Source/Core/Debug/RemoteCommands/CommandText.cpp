#include "Core/Debug/RemoteCommands/CommandText.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace Morva::Debug
{
namespace
{
constexpr std::string_view kOpen = "(";
constexpr std::string_view kClose = ");";

bool HasLineBreak(std::string_view text)
{
    return text.find_first_of("\n\r") != std::string_view::npos;
}

bool IsWordCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsNumberCharacter(char c)
{
    return c == '+' || c == '-' || c == '.' || (c >= '0' && c <= '9');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// An element "WORDS"TEXT"": TEXT; nothing for any other piece.
std::optional<std::string> QuotedElement(std::string_view piece)
{
    size_t quote = 0;
    while (quote < piece.size() && IsWordCharacter(piece[quote]))
        ++quote;
    if (quote + 2 > piece.size() || piece[quote] != '"' || piece.back() != '"')
        return std::nullopt;
    return std::string(piece.substr(quote + 1, piece.size() - quote - 2));
}

bool IsBraced(std::string_view piece)
{
    return piece.size() >= 2 && piece.front() == '{' && piece.back() == '}';
}

// The decimal number at the text's start, after white space, without a leading "+" (which from_chars refuses);
// empty when there is none.
std::string_view LeadingNumber(std::string_view text, bool& negative)
{
    size_t at = 0;
    while (at < text.size() && IsSpace(text[at]))
        ++at;
    negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
    {
        negative = text[at] == '-';
        ++at;
    }
    const size_t start = at;
    size_t digits = 0;
    for (; at < text.size() && IsDigit(text[at]); ++at)
        ++digits;
    if (at < text.size() && text[at] == '.')
        for (++at; at < text.size() && IsDigit(text[at]); ++at)
            ++digits;
    if (digits == 0)
        return {};
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E'))
    {
        size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        if (exponent < text.size() && IsDigit(text[exponent]))
        {
            at = exponent;
            while (at < text.size() && IsDigit(text[at]))
                ++at;
        }
    }
    return text.substr(start, at - start);
}

template <typename T> std::optional<T> NumberArgument(std::string_view text)
{
    bool negative = false;
    const std::string_view number = LeadingNumber(text, negative);
    if (number.empty())
        return std::nullopt;
    T value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}
}  // namespace

std::optional<std::vector<std::string>> MatchCommand(std::string_view text, const CommandForm& form)
{
    const size_t prefix = form.area.size() + 1 + form.operation.size() + kOpen.size();
    if (text.size() < prefix + kClose.size() || HasLineBreak(text) || !text.starts_with(form.area) ||
        text.substr(form.area.size() + 1, form.operation.size()) != form.operation ||
        text.substr(prefix - kOpen.size(), kOpen.size()) != kOpen || !text.ends_with(kClose))
        return std::nullopt;
    const std::string_view inside = text.substr(prefix, text.size() - prefix - kClose.size());
    switch (form.arguments)
    {
    case EArguments::None:
        if (!inside.empty())
            return std::nullopt;
        return std::vector<std::string>();
    case EArguments::One:
        return std::vector<std::string>{std::string(inside)};
    case EArguments::Quoted:
        if (inside.size() < 2 || inside.front() != '"' || inside.back() != '"')
            return std::nullopt;
        return std::vector<std::string>{std::string(inside.substr(1, inside.size() - 2))};
    case EArguments::Two:
    {
        const size_t comma = inside.rfind(',');
        if (comma == std::string_view::npos)
            return std::nullopt;
        return std::vector<std::string>{std::string(inside.substr(0, comma)), std::string(inside.substr(comma + 1))};
    }
    }
    return std::nullopt;
}

std::vector<std::string> ListArgument(std::string_view value)
{
    std::vector<std::string> elements;
    if (value.size() < 2 || value.front() != '[' || value.back() != ']' || HasLineBreak(value))
        return elements;
    std::string_view rest = value.substr(1, value.size() - 2);
    while (!rest.empty())
    {
        const size_t comma = rest.find(',');
        const std::string_view piece = rest.substr(0, comma);
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        if (std::optional<std::string> quoted = QuotedElement(piece))
            elements.push_back(std::move(*quoted));
        else if (IsBraced(piece))
            elements.emplace_back(piece);
    }
    return elements;
}

std::optional<std::string> CoordinateAfter(std::string_view element, std::string_view key)
{
    if (key.empty())
        return std::nullopt;
    for (size_t at = element.rfind(key); at != std::string_view::npos;
         at = at == 0 ? std::string_view::npos : element.rfind(key, at - 1))
    {
        size_t number = at + key.size();
        while (number < element.size() && IsSpace(element[number]))
            ++number;
        size_t end = number;
        while (end < element.size() && IsNumberCharacter(element[end]))
            ++end;
        // The white space may hold line breaks; what comes before the key and after the number may not.
        if (end > number && !HasLineBreak(element.substr(0, at)) && !HasLineBreak(element.substr(end)))
            return std::string(element.substr(number, end - number));
    }
    return std::nullopt;
}

std::optional<float> SingleArgument(std::string_view text)
{
    return NumberArgument<float>(text);
}

std::optional<double> DoubleArgument(std::string_view text)
{
    return NumberArgument<double>(text);
}
}  // namespace Morva::Debug
