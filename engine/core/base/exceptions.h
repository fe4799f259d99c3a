/*
 * Defines one exception hierarchy rooted in std::exception, plus message templates and a helper
 * that names the kind of a caught exception. Most kinds come from a macro that derives a class and
 * overrides TypeName, so the base chosen there decides which catch clauses match. Messages are
 * stored by value and reach callers through what() or Message().
 */
#pragma once
// Exception kinds named after the platform's, so callers and tests can check kind and exact text.
#include <exception>
#include <string>
#include <utility>

namespace Engine {

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : _message(std::move(message)) {}
    // The pointer refers to the stored string, so it is valid only while this exception object
    // lives.
    const char* what() const noexcept override { return _message.c_str(); }
    const std::string& Message() const noexcept { return _message; }
    // Short kind name as the platform spells it ("InvalidOperationException").
    virtual const char* TypeName() const noexcept { return "Exception"; }

private:
    std::string _message;
};

// Inheriting the constructors gives each kind its base's signature: those based on
// ArgumentException also accept a parameter name. #Name turns the class name into the TypeName
// text, so renaming a class changes what logs show. The closing semicolon is left to each use.
#define ENGINE_EXCEPTION_KIND(Name, Base)                                \
    class Name : public Base {                                           \
    public:                                                              \
        using Base::Base;                                                \
        const char* TypeName() const noexcept override { return #Name; } \
    }

class ArgumentException : public Exception {
public:
    // paramName is kept apart and never joined to the message, so what() returns exactly the text
    // passed in.
    explicit ArgumentException(std::string message, std::string paramName = {})
        : Exception(std::move(message)), _paramName(std::move(paramName)) {}
    const std::string& ParamName() const noexcept { return _paramName; }
    const char* TypeName() const noexcept override { return "ArgumentException"; }

private:
    std::string _paramName;
};

ENGINE_EXCEPTION_KIND(ArgumentNullException, ArgumentException);
ENGINE_EXCEPTION_KIND(ArgumentOutOfRangeException, ArgumentException);
ENGINE_EXCEPTION_KIND(DuplicateKeyException, ArgumentException);
// From here on the kinds derive straight from Exception, so a handler for ArgumentException does
// not catch them.
ENGINE_EXCEPTION_KIND(InvalidOperationException, Exception);
ENGINE_EXCEPTION_KIND(InvalidCastException, Exception);
ENGINE_EXCEPTION_KIND(NullReferenceException, Exception);
ENGINE_EXCEPTION_KIND(MissingReferenceException, Exception);
ENGINE_EXCEPTION_KIND(KeyNotFoundException, Exception);
ENGINE_EXCEPTION_KIND(NotSupportedException, Exception);
ENGINE_EXCEPTION_KIND(NotImplementedException, Exception);
ENGINE_EXCEPTION_KIND(FormatException, Exception);
ENGINE_EXCEPTION_KIND(OverflowException, Exception);
ENGINE_EXCEPTION_KIND(IndexOutOfRangeException, Exception);
ENGINE_EXCEPTION_KIND(OperationCanceledException, Exception);
ENGINE_EXCEPTION_KIND(TimeoutException, Exception);
ENGINE_EXCEPTION_KIND(IOException, Exception);
ENGINE_EXCEPTION_KIND(SerializationException, Exception);
ENGINE_EXCEPTION_KIND(JsonException, Exception);

#undef ENGINE_EXCEPTION_KIND

// Default texts where the callers leave them open.
namespace ExceptionText {
inline constexpr const char* CollectionModified =
    "Collection was modified; enumeration operation may not execute.";
inline constexpr const char* NoMatch = "Sequence contains no matching element";
// {0} and {1} are placeholders: callers must format the text before throwing, since Exception
// stores it as given.
inline constexpr const char* DuplicateKey = "An item with the same key has already been added. Key: {0}";
inline constexpr const char* InvalidSwitch = "Unexpected value {0} of {1}";
}  // namespace ExceptionText

// Kind name of any exception, for logs ("Exception" for foreign ones).
inline const char* ExceptionTypeName(const std::exception& e) noexcept {
    // The pointer form of dynamic_cast yields null on a mismatch instead of throwing, which this
    // noexcept function needs. A std::runtime_error therefore reports "Exception".
    if (auto* ours = dynamic_cast<const Exception*>(&e)) return ours->TypeName();
    return "Exception";
}

}  // namespace Engine
