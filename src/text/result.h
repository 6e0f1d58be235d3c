#pragma once
/// \file result.h
/// The one way a core operation says that it did not work: a `Result<T>` holding either the
/// value or an `Error` with its kind, its message and, for an input the user must correct,
/// the field it concerns. The core never shows it; the window or the command line does:
/// - the design page by the kind: `input` as a plain message, then the focus moves to the
///   control of `field`; every other kind in the general error box;
/// - an edit of the general scheme: the general error box (the page checks its own fields
///   first, with boxes of its own);
/// - a scheme file that does not load, whatever the kind: the one load-failure message;
/// - saving and the reports: the general error box;
/// - the command line: the message on stderr and a failed exit status.
///
/// Two outcomes of a solve look like failures but are no Error, and stay plain fields of
/// their solutions:
/// - `GeneralSolution::refused` (generalscheme.h): spans and supports that are never solved
///   still make a scheme the page draws, lists and writes into its controls, only without
///   diagrams and maxima. It is a solution with a flag; nothing is shown.
/// - `SimpleOutcome` (simplescheme.h): the simplified page solves on every key press and never
///   shows a box. Each outcome is a state of its lists and two labels (empty, the refusal
///   text, the maxima), written on every run; an Error would carry a message nobody shows.

#include <string>
#include <utility>
#include <variant>

namespace plankora {

/// What kind of failure an Error is; the design page chooses its box by it.
enum class ErrorKind {
    input,  ///< a value the user gave is missing or not accepted ("больше нуля", a range)
    number, ///< a text is not a number
    refused, ///< a scheme the program does not compute (too long a span, too many points)
    range,   ///< the arithmetic leaves the range of numbers or yields no number
    file,    ///< a file cannot be read or written, a document cannot be made
};

/// The input field an `input` error concerns. Declared here without its values, which the
/// layer of the form lists: the design page's in designvalues.h. The value 0 is "no field".
enum class InputField : int;

/// A failure the user reads: one Russian sentence, ready for a message box.
struct Error {
    ErrorKind kind;
    std::string message;
    InputField field{}; ///< for ErrorKind::input: the field to correct; 0 for none
};

/// Either a value of type T or an Error; never both, never neither. A Result that is dropped
/// unread is a failure nobody hears of: the compiler warns.
template <typename T> class [[nodiscard]] Result {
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
