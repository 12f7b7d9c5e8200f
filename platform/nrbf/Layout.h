// Layout: a save file as the reader has checked it, before anything is made from it.
//
// The reader (Reader.cpp) checks a whole stream and keeps only where things are: every
// object with the byte range of its values, the classes, the texts and the ids. The game's
// records are then read straight from those bytes (Schema.h), and the tools' graph is built
// the same way (Decode), so no file is ever held twice over as values.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/nrbf/Graph.h"

namespace nrbf {

// What an id of the file stands for: an object, a text or a library, by index.
struct IdEntry {
    enum class Kind : std::uint8_t { Object, Text, Library } kind;
    std::uint32_t index;
};

// Ids are small and close together in any file the reference writer makes: a dense table
// for those, a map for the rest. The dense table may grow to an eighth of the file's size in
// entries, so a hostile id costs no more than half the file in memory.
class IdTable {
public:
    // False when the id is taken already. Which table an id goes to depends on the id alone.
    [[gnu::always_inline]] bool Insert(std::int32_t id, IdEntry e) {
        const std::uint32_t packed = (static_cast<std::uint32_t>(e.kind) << 30) | (e.index + 1);
        if (!Dense(id)) return far_.emplace(id, packed).second;
        const auto i = static_cast<std::size_t>(id);
        if (i >= dense_.size()) dense_.resize(std::max(i + 1, dense_.size() * 3 / 2), 0);
        if (dense_[i]) return false;
        dense_[i] = packed;
        if (i >= used_) used_ = i + 1;
        return true;
    }
    [[gnu::always_inline]] bool Find(std::int32_t id, IdEntry& out) const {
        std::uint32_t packed = 0;
        if (Dense(id)) {
            if (static_cast<std::size_t>(id) < dense_.size()) packed = dense_[static_cast<std::size_t>(id)];
        } else if (!far_.empty()) {
            const auto it = far_.find(id);
            if (it != far_.end()) packed = it->second;
        }
        if (!packed) return false;
        out = {static_cast<IdEntry::Kind>(packed >> 30), (packed & 0x3FFFFFFFu) - 1};
        return true;
    }

    // Empty again, for a file of `fileSize` bytes; the dense table keeps its room, zeroed as
    // far as it was used.
    void Clear(std::size_t fileSize) {
        std::fill(dense_.begin(), dense_.begin() + static_cast<std::ptrdiff_t>(used_), 0u);
        used_ = 0;
        far_.clear();
        denseLimit_ = fileSize / 8 + 4096;
    }

private:
    bool Dense(std::int32_t id) const { return id > 0 && static_cast<std::uint64_t>(id) <= denseLimit_; }

    std::vector<std::uint32_t> dense_;
    std::size_t used_ = 0;  // dense_ is zero from here on
    std::uint64_t denseLimit_ = 4096;
    std::unordered_map<std::int32_t, std::uint32_t> far_;
};

// A string record of the file. Its text is made when a record first takes it.
struct TextEntry {
    std::uint32_t offset;  // where its length comes, in the file
    std::uint32_t uses;    // the values that are it or refer to it
    Text text;
};

struct Layout {
    // No values: first and count of every object are the byte range of its values (members,
    // elements, or a number array's bytes) in the file. g.texts stays empty: see texts.
    Graph g;
    IdTable ids;
    // Per class: each member's primitive type code when it is written bare, else 0.
    std::vector<std::vector<std::uint8_t>> bare;
    // The file's texts, by the index a Value of kind Text carries.
    std::vector<TextEntry> texts;
    // Some object is referred to twice (or in place and by reference), so a record made
    // from it may be made twice, and use its texts more often than the file mentions them.
    bool shared = false;
    // The texts the records take, made in one block at the first one taken.
    TextBlock textBlock;
    bool textsPlanned = false;

    // Text i, for a value of a record. Where nothing is shared, every value is read once,
    // so the last value to use a text takes it from the table rather than share it.
    void TakeText(std::uint32_t i, Text& out);

    // Empty, for the file `bytes`; the tables keep their room.
    void Clear(std::span<const std::uint8_t> bytes) {
        g.libraries.clear();
        g.classes.clear();
        g.elementTypes.clear();
        g.objects.clear();
        g.values.clear();
        g.texts.clear();
        g.root = Value::Null();
        g.UseExternalBytes(bytes);
        ids.Clear(bytes.size());
        bare.clear();
        texts.clear();
        shared = false;
        EndTexts();
    }
    // The reader lets go of the block; it goes with the last text taken from it.
    void EndTexts() noexcept {
        textBlock.Finish();
        textsPlanned = false;
    }

private:
    void PlanTexts();
};

// One stream read and checked (throws FormatError), its layout in this thread's reader
// tables for as long as this lives; a read within a read gets tables of its own. The
// layout refers to `bytes`.
class CheckedFile {
public:
    struct Tables;

    CheckedFile(std::span<const std::uint8_t> bytes, const ReadLimits& limits);
    ~CheckedFile();
    CheckedFile(const CheckedFile&) = delete;
    CheckedFile& operator=(const CheckedFile&) = delete;

    Layout& operator*() const;
    Layout* operator->() const { return &**this; }

private:
    void Release();

    Tables* tables_;
    std::unique_ptr<Tables> own_;
};

// Reads the values of one object of a layout again, in order: only what the reader has
// checked already, so there is nothing left to refuse. Runs of nulls stay runs; a Decimal
// comes back with its text's byte offset as its index.
class ValueReader {
public:
    ValueReader(const Layout& l, const Object& o)
        : l_(l), base_(l.g.Bytes().data()), p_(base_ + o.first), end_(p_ + o.count) {}

    bool AtEnd() const { return p_ == end_; }

    // Member i of a class object; `bare` is its class's row of Layout::bare.
    Value Member(const std::vector<std::uint8_t>& bare, std::size_t i) {
        return bare[i] ? Bare(static_cast<PrimitiveType>(bare[i])) : Record();
    }
    // The next element (or run of nulls) of an array object.
    Value Element(const Object& o) {
        return o.kind == Object::Kind::PrimitiveArray ? Bare(o.primitive) : Record();
    }

    // The next bytes as a T, as the file holds it (little-endian).
    template <class T>
    T Raw() { return Fixed<T>(); }

    // A primitive as the file holds it, without a record around it.
    Value Bare(PrimitiveType t) {
        switch (t) {
            case PrimitiveType::Boolean: return Value::Prim(t, U8() != 0 ? 1 : 0);
            case PrimitiveType::Byte: return Value::Prim(t, U8());
            case PrimitiveType::SByte: return Value::Prim(t, Signed(static_cast<std::int8_t>(U8())));
            case PrimitiveType::Int16: return Value::Prim(t, Signed(Fixed<std::int16_t>()));
            case PrimitiveType::UInt16: return Value::Prim(t, Fixed<std::uint16_t>());
            case PrimitiveType::Int32: return Value::Prim(t, Signed(Fixed<std::int32_t>()));
            case PrimitiveType::UInt32: return Value::Prim(t, Fixed<std::uint32_t>());
            case PrimitiveType::Single: {
                Value v = Value::Prim(t, 0);
                v.bits.f = Fixed<float>();
                return v;
            }
            case PrimitiveType::Int64: case PrimitiveType::UInt64: case PrimitiveType::Double:
            case PrimitiveType::TimeSpan: case PrimitiveType::DateTime:
                return Value::Prim(t, Fixed<std::uint64_t>());
            case PrimitiveType::Char: {
                // One UTF-16 unit as one to three bytes of UTF-8, checked as it was read.
                const std::uint8_t b0 = U8();
                std::uint32_t cp = b0;
                if (b0 >= 0xE0) {
                    cp = b0 & 0x0Fu;
                    cp = (cp << 6) | (U8() & 0x3Fu);
                    cp = (cp << 6) | (U8() & 0x3Fu);
                } else if (b0 >= 0x80) {
                    cp = (b0 & 0x1Fu) << 6 | (U8() & 0x3Fu);
                }
                return Value::Prim(t, cp);
            }
            case PrimitiveType::Decimal: {
                Value v = Value::Prim(t, 0);
                v.index = static_cast<std::uint32_t>(p_ - base_);
                SkipString();
                return v;
            }
        }
        Lost();
    }

    // A value declared as a text: the index of its text, or kNull.
    static constexpr std::uint32_t kNull = 0xFFFFFFFFu;
    std::uint32_t TextOrNull() {
        const std::uint8_t rt = U8();
        if (rt == 10) return kNull;
        if (rt != 6 && rt != 9) Lost();
        const Value v = Target(Fixed<std::int32_t>());
        if (v.kind != Value::Kind::Text) Lost();
        if (rt == 6) SkipString();
        return v.index;
    }

    // Where the last value written as a record starts (past any library before it).
    std::uint32_t Start() const { return start_; }

    // A value written as a record; an object in place is passed over to its end.
    Value Record() {
        for (;;) {
            start_ = static_cast<std::uint32_t>(p_ - base_);
            const std::uint8_t rt = U8();
            switch (rt) {
                case 12:  // a library before the value
                    Need(4);
                    p_ += 4;
                    SkipString();
                    continue;
                case 10: return Value::Null();
                case 13: return Value::NullRun(U8());
                case 14: return Value::NullRun(Fixed<std::uint32_t>());
                case 9: return Target(Fixed<std::int32_t>());
                case 8: return Bare(static_cast<PrimitiveType>(U8()));
                case 6: {
                    const Value v = Target(Fixed<std::int32_t>());
                    SkipString();
                    return v;
                }
                default: {
                    // An object record, whose id comes first.
                    const Value v = Target(Fixed<std::int32_t>());
                    if (v.kind != Value::Kind::Object) Lost();
                    const Object& o = l_.g.objects[v.index];
                    const std::uint8_t* next = base_ + o.first + o.count;
                    if (next < p_ || next > end_) Lost();
                    p_ = next;
                    return v;
                }
            }
        }
    }

    // The string whose length comes at `offset` of the file.
    static std::string_view StringAt(const Layout& l, std::uint32_t offset) {
        const std::uint8_t* p = l.g.Bytes().data() + offset;
        std::uint32_t len = 0;
        for (int shift = 0;; shift += 7) {
            const std::uint8_t b = *p++;
            len |= static_cast<std::uint32_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) break;
        }
        return {reinterpret_cast<const char*>(p), len};
    }

private:
    // Past the checked bytes: the reader and this disagree, which is our fault, not the file's.
    [[noreturn]] static void Lost() { throw std::logic_error("the save-file reader lost its place in a checked file"); }

    [[gnu::always_inline]] void Need(std::size_t n) const {
        if (static_cast<std::size_t>(end_ - p_) < n) Lost();
    }
    [[gnu::always_inline]] std::uint8_t U8() {
        Need(1);
        return *p_++;
    }
    template <class T>
    [[gnu::always_inline]] T Fixed() {
        Need(sizeof(T));
        T v;
        std::memcpy(&v, p_, sizeof(T));
        p_ += sizeof(T);
        return v;
    }
    template <class T>
    static std::uint64_t Signed(T v) { return static_cast<std::uint64_t>(static_cast<std::int64_t>(v)); }

    void SkipString() {
        std::uint32_t len = 0;
        for (int shift = 0;; shift += 7) {
            const std::uint8_t b = U8();
            len |= static_cast<std::uint32_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) break;
        }
        Need(len);
        p_ += len;
    }

    [[gnu::always_inline]] Value Target(std::int32_t id) const {
        IdEntry e;
        if (!l_.ids.Find(id, e)) Lost();
        if (e.kind == IdEntry::Kind::Object) return Value::OfObject(e.index);
        if (e.kind == IdEntry::Kind::Text) return Value::OfText(e.index);
        Lost();
    }

    const Layout& l_;
    const std::uint8_t* base_;
    const std::uint8_t* p_;
    const std::uint8_t* end_;
    std::uint32_t start_ = 0;
};

inline void Layout::PlanTexts() {
    textsPlanned = true;
    std::size_t chars = 0;
    for (const TextEntry& t : texts) chars += ValueReader::StringAt(*this, t.offset).size();
    textBlock.Begin(texts.size(), chars);
}

inline void Layout::TakeText(std::uint32_t i, Text& out) {
    // Swaps, not assignments: a Text's release is a call, and what a record being made holds
    // is null, so nothing is there to release.
    TextEntry& t = texts[i];
    if (t.text.IsNull()) {
        if (!textsPlanned) PlanTexts();
        Text made = textBlock.Make(ValueReader::StringAt(*this, t.offset));
        if (!shared && t.uses == 1) {
            t.uses = 0;  // its one value: made straight into it
            out.Swap(made);
            return;
        }
        t.text.Swap(made);
    }
    if (!shared && --t.uses == 0) {
        out.Swap(t.text);
        if (!t.text.IsNull()) t.text = Text();  // what out held before
    } else {
        out = t.text;
    }
}

}  // namespace nrbf
