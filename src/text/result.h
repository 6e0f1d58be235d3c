#pragma once
/// \file result.h
/// A value or the user's error message, returned by every core operation that can fail.

#include <string>
#include <utility>
#include <variant>

namespace plankora {

/// A failure the user reads: one Russian sentence, ready for a message box.
struct Error {
    std::string message;
};

/// Either a value of type T or an Error; never both, never neither.
template <typename T> class Result {
public:
    Result(T value) : m_data(std::in_place_index<0>, std::move(value)) {}
    Result(Error error) : m_data(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return m_data.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() { return std::get<0>(m_data); }
    const T& value() const { return std::get<0>(m_data); }
    T& operator*() { return value(); }
    const T& operator*() const { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    const Error& error() const { return std::get<1>(m_data); }

private:
    std::variant<T, Error> m_data;
};

/// Result of an operation that yields nothing but may fail.
struct Done {};
using Status = Result<Done>;

} // namespace plankora
