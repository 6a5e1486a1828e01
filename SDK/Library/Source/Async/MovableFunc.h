#pragma once

// A callable wrapper like std::function that also takes move-only function objects (a lambda owning a
// promise or a unique_ptr). It is itself move-only.
//
//   Library::MovableFunc<int(int)> twice = [owned = std::make_unique<int>(2)](int x) { return x * *owned; };
//   int four = twice(2);

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Library
{
template <class Signature>
class MovableFunc;

template <class R, class... Args>
class MovableFunc<R(Args...)>
{
public:
    MovableFunc() = default;
    MovableFunc(std::nullptr_t) {}

    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, MovableFunc> && std::is_invocable_r_v<R, std::decay_t<F>&, Args...>)
    MovableFunc(F&& function) : m_pCallable(std::make_unique<CCallable<std::decay_t<F>>>(std::forward<F>(function)))
    {
    }

    MovableFunc(MovableFunc&&) noexcept = default;
    MovableFunc& operator=(MovableFunc&&) noexcept = default;

    explicit operator bool() const { return m_pCallable != nullptr; }

    // Calling an empty wrapper throws std::bad_function_call, as std::function does.
    R operator()(Args... args)
    {
        if (!m_pCallable)
        {
            throw std::bad_function_call();
        }
        return m_pCallable->Call(std::forward<Args>(args)...);
    }

private:
    class ICallable
    {
    public:
        virtual ~ICallable() = default;
        virtual R Call(Args... args) = 0;
    };

    template <class F>
    class CCallable final : public ICallable
    {
    public:
        template <class G>
        explicit CCallable(G&& function) : m_function(std::forward<G>(function))
        {
        }

        R Call(Args... args) override
        {
            if constexpr (std::is_void_v<R>)
            {
                std::invoke(m_function, std::forward<Args>(args)...);
            }
            else
            {
                return std::invoke(m_function, std::forward<Args>(args)...);
            }
        }

    private:
        F m_function;
    };

    std::unique_ptr<ICallable> m_pCallable;
};
}  // namespace Library
