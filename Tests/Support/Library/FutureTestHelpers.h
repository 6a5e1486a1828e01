#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/CFutureError.h"

#include <chrono>
#include <exception>
#include <stdexcept>
#include <string>

// The failure the future tests send through their chains.
struct read_error : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

inline std::exception_ptr ReadError(const std::string& message)
{
    return std::make_exception_ptr(read_error(message));
}

// what() of the stored exception.
inline std::string MessageOf(std::exception_ptr exception)
{
    try
    {
        std::rethrow_exception(exception);
    }
    catch (const std::exception& error)
    {
        return error.what();
    }
}

// Whether the future resolved in time; tests check it before they take a value that another thread
// provides, so that a future that never resolves fails the test instead of hanging it.
template <class T>
bool ResolvesInTime(const Library::CFuture<T>& future, std::chrono::milliseconds timeout = std::chrono::seconds(20))
{
    return future.WaitFor(timeout) == Library::EFutureStatus::Ready;
}

// Waits for a future that another thread provides. One that does not resolve in time throws, which fails the test
// (GoogleTest reports the exception) instead of leaving it hanging in a later GetValue.
template <class T>
void AwaitInTime(const Library::CFuture<T>& future, std::chrono::milliseconds timeout = std::chrono::seconds(20))
{
    if (!ResolvesInTime(future, timeout))
        throw std::runtime_error("the future did not resolve within " + std::to_string(timeout.count()) + " ms");
}

// The value of a future that another thread provides, within the time of AwaitInTime.
template <class T>
T TakeInTime(Library::CFuture<T> future, std::chrono::milliseconds timeout = std::chrono::seconds(20))
{
    AwaitInTime(future, timeout);
    return future.GetValue();
}
