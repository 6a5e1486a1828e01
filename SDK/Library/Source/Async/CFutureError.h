#pragma once

#include <exception>

namespace Library
{
// The codes keep the numbering the rest of the engine logs and compares.
enum class EFutureError
{
    BrokenPromise = 0,
    FutureAlreadyRetrieved = 1,
    PromiseAlreadySatisfied = 2,
    NoState = 3,
};

// Misuse of a future or promise, or a promise abandoned before it was fulfilled. what() is the code's
// name in lower_snake_case ("broken_promise", "no_state", ...).
class CFutureError : public std::exception
{
public:
    explicit CFutureError(EFutureError code) : m_eCode(code) {}

    EFutureError Code() const { return m_eCode; }
    const char* what() const noexcept override;

private:
    EFutureError m_eCode;
};
}  // namespace Library
