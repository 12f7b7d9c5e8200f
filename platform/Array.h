// Array<T>: a nullable, fixed-length array with checked indexing, like a managed array.
#pragma once

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "Errors.h"

template <class T>
class Array {
public:
    Array() = default;  // null
    Array(std::nullptr_t) {}
    Array(std::initializer_list<T> values) : v_(std::in_place, values) {}
    explicit Array(std::vector<T> values) : v_(std::move(values)) {}
    // A new array of n default values (zeros, null texts).
    static Array OfLength(std::size_t n) { return Array(std::vector<T>(n)); }

    bool IsNull() const noexcept { return !v_.has_value(); }
    std::size_t Length() const { return Vec().size(); }
    int Count() const { return static_cast<int>(Length()); }

    T& operator[](std::size_t i) {
        auto& v = Vec();
        if (i >= v.size()) throw IndexOutOfRangeError();
        return v[i];
    }
    const T& operator[](std::size_t i) const {
        const auto& v = Vec();
        if (i >= v.size()) throw IndexOutOfRangeError();
        return v[i];
    }

    // The elements; throws NullReferenceError on a null array.
    std::vector<T>& Vec() {
        if (!v_) throw NullReferenceError();
        return *v_;
    }
    const std::vector<T>& Vec() const {
        if (!v_) throw NullReferenceError();
        return *v_;
    }

    auto begin() { return Vec().begin(); }
    auto end() { return Vec().end(); }
    auto begin() const { return Vec().begin(); }
    auto end() const { return Vec().end(); }

    friend bool operator==(const Array& a, const Array& b) { return a.v_ == b.v_; }

private:
    std::optional<std::vector<T>> v_;
};
