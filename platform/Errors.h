// Exceptions the game's rules raise the way a managed runtime would; the dispatcher logs them.
#pragma once

#include <stdexcept>
#include <string>

// Reading through a missing text, array, list or record.
class NullReferenceError : public std::logic_error {
public:
    NullReferenceError() : std::logic_error("Object reference not set to an instance of an object.") {}
    explicit NullReferenceError(const std::string& what) : std::logic_error(what) {}
};

// An index outside an array or list.
class IndexOutOfRangeError : public std::out_of_range {
public:
    IndexOutOfRangeError() : std::out_of_range("Index was outside the bounds of the array.") {}
    explicit IndexOutOfRangeError(const std::string& what) : std::out_of_range(what) {}
};

// A value outside what an operation accepts (a date past year 9999, a bad format).
class ArgumentError : public std::invalid_argument {
public:
    explicit ArgumentError(const std::string& what) : std::invalid_argument(what) {}
};
