#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Root/Source/Log/Log.h"

#include <exception>
#include <stdexcept>

namespace Morva::Position
{
// The request's answer, or none once it failed, the failure logged: a completion whose signature has no error
// still comes, so that an application waiting for it goes on.
template <class T>
Library::CFuture<T> NoneOnFailure(const Library::CFuture<T>& answer, const char* request, Library::IExecutor& pool)
{
    return answer.OnFailure(
        request,
        [request](std::exception_ptr failure)
        {
            try
            {
                std::rethrow_exception(failure);
            }
            catch (const std::exception& error)
            {
                MORVA_LOG(Error) << request << " failed, answered with none: " << error.what();
            }
            catch (...)
            {
                MORVA_LOG(Error) << request << " failed, answered with none";
            }
            return T();
        },
        pool);
}
}  // namespace Morva::Position
