#pragma once

#include "engine/core/Assert.h"

#include <fmt/core.h>

#include <concepts>
#include <optional>
#include <string>
#include <utility>

namespace engine {

/// What went wrong, in words for the log.
struct Error {
    std::string message;
};

/// `return Fail("no scene named {}", name);` from any function that returns a Result or a Status.
template <class... Args>
Error Fail(fmt::format_string<Args...> format, Args&&... args)
{
    return {fmt::vformat(format, fmt::make_format_args(args...))};
}

/// A value, or the reason why there is none.
template <class T>
class [[nodiscard]] Result {
public:
    // A Result is no T, so the constraint leaves copies and moves to the implicit constructors.
    template <class U = T>
    requires std::convertible_to<U, T> Result(U&& from) // NOLINT(bugprone-forwarding-reference-overload)
        : value(std::forward<U>(from))
    {
    }
    Result(Error from) : error(std::move(from)) {}

    explicit operator bool() const { return value.has_value(); }
    T& operator*() { return *operator->(); }
    const T& operator*() const { return *operator->(); }
    T* operator->() { return const_cast<T*>(std::as_const(*this).operator->()); }
    const T* operator->() const
    {
        Assert(value.has_value(), error.message.c_str());
        return &*value;
    }
    T ValueOr(T fallback) const { return value.value_or(std::move(fallback)); }

    /// To hand a failure on: `return result.GetError();`
    const Error& GetError() const { return error; }
    const std::string& Message() const { return error.message; }

private:
    std::optional<T> value;
    Error error;
};

/// Success (`return {};`), or the reason for a failure.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(Error from) : error(std::move(from)), failed(true) {}

    explicit operator bool() const { return !failed; }
    const Error& GetError() const { return error; }
    const std::string& Message() const { return error.message; }

private:
    Error error;
    bool failed = false;
};

} // namespace engine
