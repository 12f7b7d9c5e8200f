// Array<T>: a nullable, fixed-length array with checked indexing, like a managed array.
//
// An array of numbers keeps up to 32 bytes of them in itself, with no allocation of their
// own: the tables' number arrays are mostly a few figures per platform, and a table of
// thousands of records would otherwise make and free several blocks for every record.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "Errors.h"
#include "Rooms.h"

template <class T>
class Array {
public:
    Array() = default;  // null
    Array(std::nullptr_t) {}
    Array(std::initializer_list<T> values) : v_(std::in_place, values) {}
    explicit Array(std::vector<T> values) : v_(std::move(values)) {}
    // A big table's records take their room from the rooms kept for their kind, and leave it
    // there when they go (see rooms::RecordRooms).
    Array(const Array& o) {
        if (!o.v_) return;
        v_.emplace(rooms::RecordRooms<T>::Take(o.v_->size()));
        v_->insert(v_->end(), o.v_->begin(), o.v_->end());
    }
    Array(Array&&) noexcept = default;
    Array& operator=(const Array&) = default;
    Array& operator=(Array&& o) noexcept {
        if (this != &o) {
            KeepRoom();
            v_ = std::move(o.v_);
        }
        return *this;
    }
    ~Array() { KeepRoom(); }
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
    void KeepRoom() noexcept {
        if (v_) rooms::RecordRooms<T>::Give(std::move(*v_));
    }

    std::optional<std::vector<T>> v_;
};

template <class T>
    requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
class Array<T> {
public:
    static constexpr std::size_t kInline = sizeof(T) >= 32 ? 1 : 32 / sizeof(T);

    Array() noexcept {}  // null
    Array(std::nullptr_t) noexcept {}
    Array(std::initializer_list<T> values) { Assign(values.begin(), values.size()); }
    explicit Array(const std::vector<T>& values) { Assign(values.data(), values.size()); }
    // A new array of n zeros.
    static Array OfLength(std::size_t n) {
        Array a;
        a.Make(n);
        std::fill_n(a.data(), n, T{});
        return a;
    }

    // n elements from bytes that hold them as a save file does (little-endian, any alignment).
    static Array FromBytes(const void* bytes, std::size_t n) {
        Array a;
        a.Assign(bytes, n);
        return a;
    }
    // This array made n elements from such bytes, in place.
    void SetFromBytes(const void* bytes, std::size_t n) {
        Free();
        Assign(bytes, n);
    }

    Array(const Array& o) {
        if (!o.null_) Assign(o.data(), o.size_);
    }
    Array(Array&& o) noexcept { Take(o); }
    Array& operator=(const Array& o) {
        if (this == &o) return *this;
        if (o.null_) {
            Free();
        } else if (!null_ && (o.size_ <= kInline ? size_ <= kInline : size_ == o.size_)) {
            // Room enough where it is: a table copied over another keeps its records' storage.
            size_ = o.size_;
            std::copy_n(o.data(), o.size_, data());
        } else {
            Free();
            Assign(o.data(), o.size_);
        }
        return *this;
    }
    Array& operator=(Array&& o) noexcept {
        if (this != &o) {
            Free();
            Take(o);
        }
        return *this;
    }
    ~Array() { Free(); }

    bool IsNull() const noexcept { return null_; }
    std::size_t Length() const { return Checked().size_; }
    int Count() const { return static_cast<int>(Length()); }

    T& operator[](std::size_t i) {
        if (i >= Length()) throw IndexOutOfRangeError();
        return data()[i];
    }
    const T& operator[](std::size_t i) const {
        if (i >= Length()) throw IndexOutOfRangeError();
        return data()[i];
    }

    // The elements; each throws NullReferenceError on a null array.
    std::span<T> Span() { return {Checked().data(), size_}; }
    std::span<const T> Span() const { return {Checked().data(), size_}; }
    std::vector<T> ToVector() const { return std::vector<T>(Span().begin(), Span().end()); }
    // The first n elements as they are, zeros after them.
    void Resize(std::size_t n) {
        Checked();
        if (n == size_) return;
        Array grown;
        grown.Make(n);
        const std::size_t kept = std::min<std::size_t>(n, size_);
        std::copy_n(data(), kept, grown.data());
        std::fill_n(grown.data() + kept, n - kept, T{});
        *this = std::move(grown);
    }

    T* begin() { return Span().data(); }
    T* end() { return begin() + size_; }
    const T* begin() const { return Span().data(); }
    const T* end() const { return begin() + size_; }

    friend bool operator==(const Array& a, const Array& b) {
        if (a.null_ || b.null_) return a.null_ == b.null_;
        return a.size_ == b.size_ && std::equal(a.data(), a.data() + a.size_, b.data());
    }

private:
    T* data() noexcept { return size_ <= kInline ? inline_ : heap_; }
    const T* data() const noexcept { return size_ <= kInline ? inline_ : heap_; }
    const Array& Checked() const {
        if (null_) throw NullReferenceError();
        return *this;
    }
    Array& Checked() {
        if (null_) throw NullReferenceError();
        return *this;
    }
    // Room for n elements (their values unset); the array must be null or empty of storage.
    void Make(std::size_t n) {
        if (n > UINT32_MAX) throw std::length_error("array too long");
        if (n > kInline) heap_ = new T[n];
        size_ = static_cast<std::uint32_t>(n);
        null_ = false;
    }
    void Assign(const void* from, std::size_t n) {
        Make(n);
        if (n) std::memcpy(data(), from, n * sizeof(T));
    }
    void Take(Array& o) noexcept {
        null_ = o.null_;
        size_ = o.size_;
        if (size_ <= kInline) std::copy_n(o.inline_, size_, inline_);
        else heap_ = o.heap_;
        o.null_ = true;
        o.size_ = 0;
    }
    void Free() noexcept {
        if (size_ > kInline) delete[] heap_;
        size_ = 0;
        null_ = true;
    }

    union {
        T inline_[kInline];
        T* heap_;
    };
    std::uint32_t size_ = 0;  // up to kInline: in inline_; more: in heap_
    bool null_ = true;
};
