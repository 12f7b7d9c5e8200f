// List<T>: a nullable growable list with a managed list's capacity and change counter.
//
// The save format records a list's storage array (as long as its capacity) and its
// change counter, so both follow the managed rules: capacity 0 when new, 4 after the
// first add, doubling when full; every change bumps the counter.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "Errors.h"

template <class T>
class List {
public:
    List() = default;  // null
    List(std::nullptr_t) {}
    // A new, empty list.
    static List New() { List l; l.s_.emplace(); return l; }
    List(std::initializer_list<T> values) : s_(std::in_place) {
        for (const auto& v : values) Add(v);
    }
    // A list copied from a collection: capacity equal to the count, counter 0.
    static List FromVector(std::vector<T> items) {
        auto cap = static_cast<std::int32_t>(items.size());
        return FromStorage(std::move(items), cap, 0);
    }
    // A list read back from storage: its recorded capacity and counter are kept.
    static List FromStorage(std::vector<T> items, std::int32_t capacity, std::int32_t version) {
        List l;
        l.s_.emplace();
        l.s_->capacity = std::max<std::int32_t>(capacity, static_cast<std::int32_t>(items.size()));
        l.s_->version = version;
        l.s_->items = std::move(items);
        return l;
    }

    bool IsNull() const noexcept { return !s_.has_value(); }
    int Count() const { return static_cast<int>(S().items.size()); }
    std::int32_t Capacity() const { return S().capacity; }
    std::int32_t Version() const { return S().version; }

    // Element access; changing an element's fields in place is not a change of the list.
    T& operator[](std::size_t i) {
        auto& s = S();
        if (i >= s.items.size()) throw IndexOutOfRangeError("Index was out of range. Must be non-negative and less than the size of the collection.");
        return s.items[i];
    }
    // Replacing an element counts as a change.
    void Set(std::size_t i, T value) {
        (*this)[i] = std::move(value);
        ++S().version;
    }
    const T& operator[](std::size_t i) const {
        const auto& s = S();
        if (i >= s.items.size()) throw IndexOutOfRangeError("Index was out of range. Must be non-negative and less than the size of the collection.");
        return s.items[i];
    }

    void Add(T value) {
        auto& s = S();
        Grow(s, s.items.size() + 1);
        s.items.push_back(std::move(value));
        ++s.version;
    }
    void Insert(std::size_t index, T value) {
        auto& s = S();
        if (index > s.items.size()) throw IndexOutOfRangeError("Index must be within the bounds of the List.");
        Grow(s, s.items.size() + 1);
        s.items.insert(s.items.begin() + static_cast<std::ptrdiff_t>(index), std::move(value));
        ++s.version;
    }
    void RemoveAt(std::size_t index) {
        auto& s = S();
        if (index >= s.items.size()) throw IndexOutOfRangeError("Index was out of range. Must be non-negative and less than the size of the collection.");
        s.items.erase(s.items.begin() + static_cast<std::ptrdiff_t>(index));
        ++s.version;
    }
    // Removes the first element equal to value; true when one was removed.
    bool Remove(const T& value) {
        auto& s = S();
        auto it = std::find(s.items.begin(), s.items.end(), value);
        if (it == s.items.end()) return false;
        s.items.erase(it);
        ++s.version;
        return true;
    }
    // Removes every element the predicate accepts; returns how many.
    template <class Pred>
    int RemoveAll(Pred pred) {
        auto& s = S();
        auto it = std::remove_if(s.items.begin(), s.items.end(), pred);
        int n = static_cast<int>(s.items.end() - it);
        s.items.erase(it, s.items.end());
        ++s.version;
        return n;
    }
    void Clear() {
        auto& s = S();
        s.items.clear();
        ++s.version;
    }
    bool Contains(const T& value) const {
        const auto& s = S();
        return std::find(s.items.begin(), s.items.end(), value) != s.items.end();
    }

    // Read access to the elements for algorithms (changes go through the methods above).
    const std::vector<T>& Items() const { return S().items; }
    auto begin() { return S().items.begin(); }
    auto end() { return S().items.end(); }
    auto begin() const { return S().items.begin(); }
    auto end() const { return S().items.end(); }

    friend bool operator==(const List& a, const List& b) {
        if (a.IsNull() || b.IsNull()) return a.IsNull() == b.IsNull();
        return a.s_->items == b.s_->items;
    }

private:
    struct Storage {
        std::vector<T> items;
        std::int32_t capacity = 0;
        std::int32_t version = 0;
    };
    static void Grow(Storage& s, std::size_t needed) {
        if (needed <= static_cast<std::size_t>(s.capacity)) return;
        std::int64_t cap = s.capacity == 0 ? 4 : static_cast<std::int64_t>(s.capacity) * 2;
        if (cap < static_cast<std::int64_t>(needed)) cap = static_cast<std::int64_t>(needed);
        if (cap > 0x7FEFFFFF) cap = std::max<std::int64_t>(0x7FEFFFFF, static_cast<std::int64_t>(needed));
        s.capacity = static_cast<std::int32_t>(cap);
    }
    Storage& S() {
        if (!s_) throw NullReferenceError();
        return *s_;
    }
    const Storage& S() const {
        if (!s_) throw NullReferenceError();
        return *s_;
    }
    std::optional<Storage> s_;
};
