// Schema: a saved record described once, as data, and the one routine that reads and
// writes every record from its description.
//
// A record is a plain struct whose members are zero or null by default (a member that an
// older file lacks keeps that zero value). Beside it stands one table naming its class and
// its members in declaration order, each with the name the file records and a pointer to
// the member; the kind written to the file follows from the member's C++ type, so a kind
// that does not fit cannot compile:
//
//   inline const auto& SchemaOf(nrbf::Tag<PlayerData>) {
//       static const auto s = nrbf::MakeSchema<PlayerData>("PlayerData",
//           nrbf::Field("Money", &PlayerData::Money), nrbf::Prop("Energy", &PlayerData::Energy));
//       return s;
//   }
//
// Prop records a property's backing field ("<Energy>k__BackingField"); Field a plain field.
//
// Sections: names - member kinds - Schema - writing - reading - entry points.
#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>
#include <unordered_map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Array.h"
#include "platform/DateTime.h"
#include "platform/List.h"
#include "platform/Text.h"
#include "platform/nrbf/Direct.h"
#include "platform/nrbf/Emitter.h"
#include "platform/nrbf/FormatError.h"
#include "platform/nrbf/Graph.h"
#include "platform/nrbf/Layout.h"

namespace nrbf {

// ---------------------------------------------------------------- names

// The library every table names: a fixed text, the same in every file.
inline constexpr std::string_view kLibraryName = "Chartbound, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr std::string_view kTextListClass =
    "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]]";
inline constexpr std::string_view kListClassPrefix = "System.Collections.Generic.List`1[[";

inline std::string ListClassName(std::string_view elementClass) {
    std::string s(kListClassPrefix);
    s += elementClass;
    s += ", ";
    s += kLibraryName;
    s += "]]";
    return s;
}

template <class R>
struct Tag {};

template <class R>
concept Record = requires { SchemaOf(Tag<R>{}); };

template <class R, class T>
struct Member {
    const char* name;
    T R::*ptr;
    bool property;
    std::string Recorded() const { return property ? std::string("<") + name + ">k__BackingField" : std::string(name); }
};

template <class R, class T>
constexpr Member<R, T> Prop(const char* name, T R::*ptr) { return {name, ptr, true}; }
template <class R, class T>
constexpr Member<R, T> Field(const char* name, T R::*ptr) { return {name, ptr, false}; }

// ---------------------------------------------------------------- member kinds

template <class T>
struct Primitive;
template <> struct Primitive<bool> { static constexpr PrimitiveType type = PrimitiveType::Boolean; };
template <> struct Primitive<std::uint8_t> { static constexpr PrimitiveType type = PrimitiveType::Byte; };
template <> struct Primitive<std::int8_t> { static constexpr PrimitiveType type = PrimitiveType::SByte; };
template <> struct Primitive<std::int16_t> { static constexpr PrimitiveType type = PrimitiveType::Int16; };
template <> struct Primitive<std::uint16_t> { static constexpr PrimitiveType type = PrimitiveType::UInt16; };
template <> struct Primitive<std::int32_t> { static constexpr PrimitiveType type = PrimitiveType::Int32; };
template <> struct Primitive<std::uint32_t> { static constexpr PrimitiveType type = PrimitiveType::UInt32; };
template <> struct Primitive<std::int64_t> { static constexpr PrimitiveType type = PrimitiveType::Int64; };
template <> struct Primitive<std::uint64_t> { static constexpr PrimitiveType type = PrimitiveType::UInt64; };
template <> struct Primitive<float> { static constexpr PrimitiveType type = PrimitiveType::Single; };
template <> struct Primitive<double> { static constexpr PrimitiveType type = PrimitiveType::Double; };
template <> struct Primitive<DateTime> { static constexpr PrimitiveType type = PrimitiveType::DateTime; };

template <class T>
concept PrimitiveField = requires { Primitive<T>::type; };

template <PrimitiveField T>
std::uint64_t ToBits(const T& v) {
    if constexpr (std::is_same_v<T, DateTime>) return v.ToBinaryRaw();
    else if constexpr (std::is_same_v<T, bool>) return v ? 1u : 0u;
    else if constexpr (std::is_floating_point_v<T>) {
        Value x;
        if constexpr (std::is_same_v<T, float>) x.bits.f = v;
        else x.bits.d = v;
        return x.bits.u;
    } else if constexpr (std::is_signed_v<T>) return static_cast<std::uint64_t>(static_cast<std::int64_t>(v));
    else return static_cast<std::uint64_t>(v);
}

template <PrimitiveField T>
T FromBits(const Value& v) {
    if constexpr (std::is_same_v<T, DateTime>) return DateTime::FromBinaryRaw(v.bits.u);
    else if constexpr (std::is_same_v<T, bool>) return v.bits.u != 0;
    else if constexpr (std::is_same_v<T, float>) return v.bits.f;
    else if constexpr (std::is_same_v<T, double>) return v.bits.d;
    else if constexpr (std::is_signed_v<T>) return static_cast<T>(v.bits.i);
    else return static_cast<T>(v.bits.u);
}

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class R>
const std::string& ClassNameOf();

template <class E>
MemberType ContainerTypeOf(Array<E>*) {
    MemberType t;
    if constexpr (std::is_same_v<E, DateTime>) {
        // The reference writer declares a date array as a system class; the array itself is
        // still written as an array of one primitive type.
        t.type = BinaryType::SystemClass;
        t.className = "System.DateTime[]";
    } else if constexpr (PrimitiveField<E>) {
        t.type = BinaryType::PrimitiveArray;
        t.primitive = Primitive<E>::type;
    } else if constexpr (std::is_same_v<E, Text>) {
        t.type = BinaryType::StringArray;
    } else {
        static_assert(Record<E>, "an array member must hold numbers, texts or records");
        t.type = BinaryType::Class;
        t.className = ClassNameOf<E>() + "[]";
        t.library = 0;
    }
    return t;
}

template <class E>
MemberType ContainerTypeOf(List<E>*) {
    MemberType t;
    t.type = BinaryType::SystemClass;
    if constexpr (std::is_same_v<E, Text>) {
        t.className = std::string(kTextListClass);
    } else {
        static_assert(Record<E>, "a list member must hold texts or records");
        t.className = ListClassName(ClassNameOf<E>());
    }
    return t;
}

// How a member of C++ type T is declared in the file.
template <class T>
MemberType MemberTypeOf() {
    MemberType t;
    if constexpr (PrimitiveField<T>) {
        t.type = BinaryType::Primitive;
        t.primitive = Primitive<T>::type;
    } else if constexpr (std::is_same_v<T, Text>) {
        t.type = BinaryType::String;
    } else if constexpr (IsOptional<T>::value) {
        static_assert(Record<typename T::value_type>, "an optional member must hold a record");
        t.type = BinaryType::Class;
        t.className = ClassNameOf<typename T::value_type>();
        t.library = 0;
    } else {
        t = ContainerTypeOf(static_cast<T*>(nullptr));
    }
    return t;
}

// ---------------------------------------------------------------- Schema

class ReadContext;

// Where a value sits, for messages.
struct Where {
    const char* member;
    const std::string* className;
    std::uint32_t offset;
    std::string Describe() const { return std::string("member ") + member + " of " + *className; }
};

template <class R, class... T>
class Schema {
public:
    static constexpr std::size_t kCount = sizeof...(T);

    explicit Schema(const char* className, Member<R, T>... members) : members_(members...) {
        info_.name = className;
        info_.library = 0;
        info_.hasTypes = true;
        std::apply([&](const auto&... m) { (info_.memberNames.push_back(m.Recorded()), ...); }, members_);
        info_.memberTypes = {MemberTypeOf<T>()...};
    }

    const std::string& Name() const { return info_.name; }
    const ClassInfo& Info() const { return info_; }
    const std::vector<std::string>& RecordedNames() const { return info_.memberNames; }

    // Writes the member values of r, in order, after its class record's start.
    void Write(Emitter& e, const R& r) const { WriteAll(e, r, std::index_sequence_for<T...>{}); }
    // Reads the value of member i (schema order) into r.
    void Read(std::size_t i, ReadContext& c, const Value& v, R& r, std::uint32_t offset) const {
        static constexpr auto table = MakeReaders(std::index_sequence_for<T...>{});
        table[i](*this, c, v, r, offset);
    }
    // Reads every member in schema order from a class that is exactly this schema's.
    void ReadInOrder(ReadContext& c, ValueReader& values, R& r, std::uint32_t offset) const {
        ReadAll(c, values, r, offset, std::index_sequence_for<T...>{});
    }

    // Every member is of a kind the one-pass reader reads (Direct.h).
    static constexpr bool kDirect = (DirectMember<T> && ...);
    // Reads every member in schema order in one pass; false where the file leaves our layout.
    bool ReadDirect(DirectReader& d, R& r) const { return ReadDirectAll(d, r, std::index_sequence_for<T...>{}); }

private:
    using ReadFn = void (*)(const Schema&, ReadContext&, const Value&, R&, std::uint32_t);

    template <std::size_t... I>
    void WriteAll(Emitter& e, const R& r, std::index_sequence<I...>) const;

    template <std::size_t I>
    static void ReadOne(const Schema& s, ReadContext& c, const Value& v, R& r, std::uint32_t offset);
    template <std::size_t... I>
    void ReadAll(ReadContext& c, ValueReader& values, R& r, std::uint32_t offset, std::index_sequence<I...>) const;

    template <std::size_t... I>
    bool ReadDirectAll(DirectReader& d, R& r, std::index_sequence<I...>) const {
        return (d.Member(r.*(std::get<I>(members_).ptr)) && ...);
    }

    template <std::size_t... I>
    static constexpr std::array<ReadFn, kCount> MakeReaders(std::index_sequence<I...>) {
        return {&ReadOne<I>...};
    }

    std::tuple<Member<R, T>...> members_;
    ClassInfo info_;
};

template <class R, class... T>
Schema<R, T...> MakeSchema(const char* className, Member<R, T>... members) {
    return Schema<R, T...>(className, members...);
}

template <class R>
const std::string& ClassNameOf() {
    return SchemaOf(Tag<R>{}).Name();
}

// ---------------------------------------------------------------- writing

// A table is written straight from its records, in the order of the graph writer
// (Writer.cpp): an object gets its id when it is first met and is written when its turn
// in the queue comes; a text is written in place once and referred to after.

// The bytes of a primitive in the file.
template <PrimitiveField T>
inline constexpr std::size_t kSizeOf = std::is_same_v<T, DateTime> ? 8 : sizeof(T);

// The one library the game's records name: index 0 of their member types.
inline std::span<const Library> TableLibraries() {
    static const Library libraries[] = {{std::string(kLibraryName)}};
    return libraries;
}

template <Record R>
void WriteRecordObject(Emitter& e, const void* record, std::int32_t id);
template <class E>
void WriteArrayObject(Emitter& e, const void* array, std::int32_t id);
template <class E>
void WriteListObject(Emitter& e, const void* list, std::int32_t id);

// Before a record's members are written: the slots of its texts are asked for at once.
template <class T>
void WillWriteMember(const Emitter&, const T&) {}
inline void WillWriteMember(const Emitter& e, const Text& t) {
    if (!t.IsNull()) e.WillWrite(t.Identity());
}

template <PrimitiveField T>
void WriteMember(Emitter& e, const T& v) { e.Low(ToBits(v), kSizeOf<T>); }

inline void WriteMember(Emitter& e, const Text& t) {
    if (t.IsNull()) e.U8(10);
    else e.TextValue(t.Identity(), t.View());
}

template <Record R>
void WriteMember(Emitter& e, const std::optional<R>& r) {
    if (r) e.Reference(e.Queue(&WriteRecordObject<R>, &*r));
    else e.U8(10);
}

template <class E>
void WriteMember(Emitter& e, const Array<E>& a) {
    if (a.IsNull()) e.U8(10);
    else e.Reference(e.Queue(&WriteArrayObject<E>, &a));
}

template <class E>
void WriteMember(Emitter& e, const List<E>& l) {
    if (l.IsNull()) e.U8(10);
    else e.Reference(e.Queue(&WriteListObject<E>, &l));
}

// The texts of an array with its nulls as runs, and `more` nulls after them (a list's room).
inline void WriteTexts(Emitter& e, const std::vector<Text>& texts, std::uint64_t more) {
    std::uint64_t nulls = 0;
    for (const Text& t : texts) {
        if (t.IsNull()) {
            ++nulls;
            continue;
        }
        e.Nulls(nulls);
        nulls = 0;
        e.TextValue(t.Identity(), t.View());
    }
    e.Nulls(nulls + more);
}

// The record of an array of records, up to its elements; the library comes first if new.
template <Record E>
void WriteRecordArrayStart(Emitter& e, std::int32_t id, std::uint32_t length) {
    const std::int32_t library = e.LibraryId(0);
    e.U8(7);
    e.I32(id);
    e.U8(0);  // one dimension
    e.I32(1);
    e.I32(static_cast<std::int32_t>(length));
    e.U8(static_cast<std::uint8_t>(BinaryType::Class));
    e.String(ClassNameOf<E>());
    e.I32(library);
}

template <class E>
void WriteArrayObject(Emitter& e, const void* array, std::int32_t id) {
    const Array<E>& v = *static_cast<const Array<E>*>(array);
    const auto length = static_cast<std::uint32_t>(v.Length());
    if constexpr (PrimitiveField<E>) {
        e.U8(15);
        e.I32(id);
        e.I32(static_cast<std::int32_t>(length));
        e.U8(static_cast<std::uint8_t>(Primitive<E>::type));
        // Numbers are stored as the file holds them (little-endian), so they copy as they are.
        if constexpr (std::is_arithmetic_v<E> && !std::is_same_v<E, bool>) e.Raw(v.begin(), length * sizeof(E));
        else for (const E& x : v) e.Low(ToBits(x), kSizeOf<E>);
    } else if constexpr (std::is_same_v<E, Text>) {
        e.U8(17);
        e.I32(id);
        e.I32(static_cast<std::int32_t>(length));
        WriteTexts(e, v.Vec(), 0);
    } else {
        WriteRecordArrayStart<E>(e, id, length);
        for (const E& x : v) e.Reference(e.Queue(&WriteRecordObject<E>, &x));
    }
}

// The class of a list: its storage array, its count and its change counter.
template <class E>
const ClassInfo& ListClassInfo() {
    static const ClassInfo info = [] {
        ClassInfo c;
        MemberType items;
        if constexpr (std::is_same_v<E, Text>) {
            c.name = std::string(kTextListClass);
            items.type = BinaryType::StringArray;
        } else {
            static_assert(Record<E>, "a list member must hold texts or records");
            c.name = ListClassName(ClassNameOf<E>());
            items.type = BinaryType::Class;
            items.className = ClassNameOf<E>() + "[]";
            items.library = 0;
        }
        c.library = kNoLibrary;
        c.memberNames = {"_items", "_size", "_version"};
        MemberType size;
        size.type = BinaryType::Primitive;
        size.primitive = PrimitiveType::Int32;
        c.memberTypes = {items, size, size};
        return c;
    }();
    return info;
}

// A list's storage: as long as its capacity, the room past its count all nulls.
template <class E>
void WriteListItems(Emitter& e, const void* list, std::int32_t id) {
    const List<E>& l = *static_cast<const List<E>*>(list);
    const auto size = static_cast<std::uint32_t>(l.Count());
    const auto capacity = static_cast<std::uint32_t>(std::max<std::int32_t>(l.Capacity(), l.Count()));
    if constexpr (std::is_same_v<E, Text>) {
        e.U8(17);
        e.I32(id);
        e.I32(static_cast<std::int32_t>(capacity));
        WriteTexts(e, l.Items(), capacity - size);
    } else {
        WriteRecordArrayStart<E>(e, id, capacity);
        for (const E& x : l.Items()) e.Reference(e.Queue(&WriteRecordObject<E>, &x));
        e.Nulls(capacity - size);
    }
}

template <class E>
void WriteListObject(Emitter& e, const void* list, std::int32_t id) {
    const List<E>& l = *static_cast<const List<E>*>(list);
    const ClassInfo& info = ListClassInfo<E>();
    e.ClassRecord(&info, info, id);
    e.Reference(e.Queue(&WriteListItems<E>, list));
    e.I32(l.Count());
    e.I32(l.Version());
}

template <Record R>
void WriteRecordObject(Emitter& e, const void* record, std::int32_t id) {
    const auto& s = SchemaOf(Tag<R>{});
    e.ClassRecord(&s, s.Info(), id);
    s.Write(e, *static_cast<const R*>(record));
}

template <class R, class... T>
template <std::size_t... I>
void Schema<R, T...>::WriteAll(Emitter& e, const R& r, std::index_sequence<I...>) const {
    (WillWriteMember(e, r.*(std::get<I>(members_).ptr)), ...);
    (WriteMember(e, r.*(std::get<I>(members_).ptr)), ...);
}

// The whole stream of a table whose root is `root`, written by `write`.
inline std::vector<std::uint8_t> WriteTable(Emitter::WriteFn write, const void* root) {
    Emitter::Lease e;
    e->Begin(TableLibraries(), write);
    e->Queue(write, root);  // the root is id 1
    e->Drain();
    return e->Finish();
}

// ---------------------------------------------------------------- reading

// A table is read from the checked layout of its file (Layout.h): each object's values are
// read again from the file's bytes when its record is made, so no values are held apart.

class ReadContext {
public:
    ReadContext(Layout& layout, std::uint64_t budget) : l(layout), g(layout.g), budget_(budget) {}
    Layout& l;
    const Graph& g;

    // A valid stream that is not the table asked for.
    [[noreturn]] void Invalid(std::uint32_t offset, const std::string& what) const {
        throw FormatError(ErrorKind::Invalid, offset, what);
    }
    [[noreturn]] void Invalid(const Where& w, const std::string& what) const { Invalid(w.offset, w.Describe() + ": " + what); }
    // A table past the reader's limits.
    [[noreturn]] void Unsupported(std::uint32_t offset, const std::string& what) const {
        throw FormatError(ErrorKind::Unsupported, offset, what);
    }

    // Records made from one file may not outgrow it, even when objects are shared.
    void Take(std::uint64_t n, std::uint32_t offset) {
        if (n > budget_) Unsupported(offset, "the records hold more elements than a file of this size can justify");
        budget_ -= n;
    }

    // How the members of a class in the file are read into a schema's record.
    struct Match {
        std::vector<int> members;  // for each member in the file, the schema's of that name (-1: dropped)
        bool exact = false;        // the schema's own members, in its order, declared as it declares them
    };

    // The match of the class of object o with `schema`, whose class it must be. Worked out
    // once per class and schema.
    const Match& MatchOf(const void* schema, const ClassInfo& ours, const Object& o) {
        if (schema == lastSchema_ && o.type == lastClass_) return *lastMatch_;
        const ClassInfo& info = g.classes[o.type];
        if (info.name != ours.name) Invalid(o.offset, "expected a " + ours.name + " record, found " + info.name);
        std::size_t si = 0;
        while (si < schemas_.size() && schemas_[si] != schema) ++si;
        if (si == schemas_.size()) schemas_.push_back(schema);
        const std::uint64_t key = (static_cast<std::uint64_t>(si) << 32) | o.type;
        auto [it, isNew] = matches_.try_emplace(key);
        Match& m = it->second;
        if (isNew) {
            const auto& names = ours.memberNames;
            for (const auto& fileName : info.memberNames) {
                int found = -1;
                for (std::size_t j = 0; j < names.size(); ++j)
                    if (names[j] == fileName) { found = static_cast<int>(j); break; }
                m.members.push_back(found);
            }
            m.exact = info.hasTypes && info.memberNames == names;
            for (std::size_t i = 0; m.exact && i < names.size(); ++i) {
                // Which library a class is from does not change what its values are.
                const MemberType& a = info.memberTypes[i];
                const MemberType& b = ours.memberTypes[i];
                m.exact = a.type == b.type && a.primitive == b.primitive && a.className == b.className;
            }
        }
        lastSchema_ = schema;
        lastClass_ = o.type;
        lastMatch_ = &m;
        return m;
    }

    const Object* ObjectOf(const Value& v) const { return v.kind == Value::Kind::Object ? &g.objects[v.index] : nullptr; }

private:
    std::uint64_t budget_;
    std::vector<const void*> schemas_;
    // Node-based: references to a match stay valid while nested records add more.
    std::unordered_map<std::uint64_t, Match> matches_;
    const void* lastSchema_ = nullptr;
    std::uint32_t lastClass_ = 0;
    const Match* lastMatch_ = nullptr;
};

inline const char* KindName(const Value& v) {
    switch (v.kind) {
        case Value::Kind::Null: return "null";
        case Value::Kind::NullRun: return "a run of nulls";
        case Value::Kind::Primitive: return PrimitiveName(v.primitive);
        case Value::Kind::Text: return "a text";
        case Value::Kind::Object: return "an object";
        case Value::Kind::Ref: return "a reference";
    }
    return "?";
}

template <Record R>
void ReadRecord(ReadContext& c, const Value& v, R& out, std::uint32_t offset);

template <PrimitiveField T>
void FromValue(ReadContext& c, const Value& v, T& out, const Where& w) {
    if (v.kind != Value::Kind::Primitive || v.primitive != Primitive<T>::type)
        c.Invalid(w, std::string("expected ") + PrimitiveName(Primitive<T>::type) + ", found " + KindName(v));
    out = FromBits<T>(v);
}

inline void FromValue(ReadContext& c, const Value& v, Text& out, const Where& w) {
    if (v.kind == Value::Kind::Null) out = Text();
    else if (v.kind == Value::Kind::Text) c.l.TakeText(v.index, out);
    else c.Invalid(w, std::string("expected a text, found ") + KindName(v));
}

template <Record R>
void FromValue(ReadContext& c, const Value& v, std::optional<R>& out, const Where& w) {
    if (v.kind == Value::Kind::Null) {
        out.reset();
        return;
    }
    if (v.kind != Value::Kind::Object) c.Invalid(w, std::string("expected a record, found ") + KindName(v));
    out.emplace();
    ReadRecord(c, v, *out, w.offset);
}

// The first `count` elements of an array object as values, null runs expanded, passed to `each`.
template <class F>
void ForEachElement(const ReadContext& c, const Object& o, std::uint32_t count, F&& each) {
    ValueReader r(c.l, o);
    for (std::uint32_t n = 0; n < count;) {
        const Value v = r.Element(o);
        if (v.kind == Value::Kind::NullRun) {
            for (std::uint32_t i = 0; i < v.index && n < count; ++i, ++n) each(n, Value::Null());
        } else {
            each(n++, v);
        }
    }
}

template <class E>
void ReadElements(ReadContext& c, const Object& o, std::uint32_t count, std::vector<E>& out, const Where& w) {
    c.Take(count, o.offset);
    // A run of nulls is a few bytes for any length: records (which are never null) reserve
    // only what the file can hold, not what it claims.
    out.reserve(Record<E> ? std::min<std::uint32_t>(count, o.count) : count);
    if constexpr (PrimitiveField<E>) {
        if (o.kind != Object::Kind::PrimitiveArray || o.primitive != Primitive<E>::type)
            c.Invalid(w, std::string("expected an array of ") + PrimitiveName(Primitive<E>::type));
        if (o.raw) {
            constexpr std::size_t size = kSizeOf<E>;
            const std::uint8_t* p = c.g.Bytes().data() + o.first;
            if constexpr (std::is_arithmetic_v<E> && !std::is_same_v<E, bool>) {
                // Stored as the file holds them (little-endian): the bytes are the numbers.
                static_assert(sizeof(E) == size);
                if (count <= 16) {
                    // The usual few per platform or per chart: copied one by one, not zeroed first.
                    for (std::uint32_t n = 0; n < count; ++n, p += size) {
                        E e;
                        std::memcpy(&e, p, size);
                        out.push_back(e);
                    }
                    return;
                }
                out.resize(count);
                std::memcpy(out.data(), p, static_cast<std::size_t>(count) * sizeof(E));
                return;
            }
            for (std::uint32_t n = 0; n < count; ++n, p += size) {
                Value x = Value::Prim(o.primitive, 0);
                std::memcpy(&x.bits.u, p, size);
                if (std::is_signed_v<E> && std::is_integral_v<E> && size < 8) {
                    const int shift = static_cast<int>(64 - 8 * size);  // sign-extend
                    x.bits.i = static_cast<std::int64_t>(x.bits.u << shift) >> shift;
                }
                out.push_back(FromBits<E>(x));
            }
            return;
        }
        ForEachElement(c, o, count, [&](std::uint32_t, const Value& v) {
            E e{};
            FromValue(c, v, e, w);
            out.push_back(e);
        });
    } else if constexpr (std::is_same_v<E, Text>) {
        if (o.kind != Object::Kind::StringArray && o.kind != Object::Kind::ObjectArray)
            c.Invalid(w, "expected an array of texts");
        ForEachElement(c, o, count, [&](std::uint32_t, const Value& v) {
            Text t;
            FromValue(c, v, t, w);
            out.push_back(std::move(t));
        });
    } else {
        if (o.kind != Object::Kind::ObjectArray) c.Invalid(w, "expected an array of " + ClassNameOf<E>());
        ForEachElement(c, o, count, [&](std::uint32_t n, const Value& v) {
            if (v.kind != Value::Kind::Object)
                c.Invalid(w.offset, "element " + std::to_string(n) + " of an array of " + ClassNameOf<E>() + " is " + KindName(v));
            out.emplace_back();
            ReadRecord(c, v, out.back(), o.offset);
        });
    }
}

template <class E>
void FromValue(ReadContext& c, const Value& v, Array<E>& out, const Where& w) {
    if (v.kind == Value::Kind::Null) {
        out = Array<E>();
        return;
    }
    const Object* o = c.ObjectOf(v);
    if (!o || o->kind == Object::Kind::Class) c.Invalid(w, std::string("expected an array, found ") + KindName(v));
    if constexpr (std::is_arithmetic_v<E> && !std::is_same_v<E, bool>) {
        // Numbers held as the file's bytes go straight into the array, which keeps a few of
        // them in itself: no vector in between. Anything else is read, and checked, as below.
        if (o->raw && o->kind == Object::Kind::PrimitiveArray && o->primitive == Primitive<E>::type) {
            static_assert(sizeof(E) == kSizeOf<E>);
            c.Take(o->length, o->offset);
            out = Array<E>::FromBytes(c.g.Bytes().data() + o->first, o->length);
            return;
        }
    }
    std::vector<E> elements;
    ReadElements(c, *o, o->length, elements, w);
    out = Array<E>(std::move(elements));
}

template <class E>
void FromValue(ReadContext& c, const Value& v, List<E>& out, const Where& w) {
    if (v.kind == Value::Kind::Null) {
        out = List<E>();
        return;
    }
    const Object* o = c.ObjectOf(v);
    if (!o || o->kind != Object::Kind::Class || c.g.ClassOf(*o).name.rfind(kListClassPrefix, 0) != 0)
        c.Invalid(w, std::string("expected a list, found ") + (o && o->kind == Object::Kind::Class ? c.g.ClassOf(*o).name : KindName(v)));
    const ClassInfo& info = c.g.ClassOf(*o);
    const auto& bare = c.l.bare[o->type];
    ValueReader r(c.l, *o);
    Value items = Value::Null();
    std::int32_t size = 0, version = 0;
    bool hasSize = false;
    for (std::size_t i = 0; i < info.memberNames.size(); ++i) {
        const Value m = r.Member(bare, i);
        const bool isInt = m.kind == Value::Kind::Primitive && m.primitive == PrimitiveType::Int32;
        if (info.memberNames[i] == "_items") items = m;
        else if (info.memberNames[i] == "_size" && isInt) { size = static_cast<std::int32_t>(m.bits.i); hasSize = true; }
        else if (info.memberNames[i] == "_version" && isInt) version = static_cast<std::int32_t>(m.bits.i);
    }
    if (!hasSize || size < 0) c.Invalid(o->offset, "a list without a valid _size");
    std::vector<E> elements;
    std::uint32_t capacity = 0;
    if (items.kind != Value::Kind::Null) {
        const Object* a = c.ObjectOf(items);
        if (!a || a->kind == Object::Kind::Class) c.Invalid(o->offset, "the _items of a list is not an array");
        capacity = a->length;
        if (static_cast<std::uint32_t>(size) > capacity)
            c.Invalid(o->offset, "a list's _size " + std::to_string(size) + " exceeds its storage of " + std::to_string(capacity));
        ReadElements(c, *a, static_cast<std::uint32_t>(size), elements, w);
    } else if (size != 0) {
        c.Invalid(o->offset, "a list of " + std::to_string(size) + " elements has no storage");
    }
    out = List<E>::FromStorage(std::move(elements), static_cast<std::int32_t>(capacity), version);
}

template <class R, class... T>
template <std::size_t I>
void Schema<R, T...>::ReadOne(const Schema& s, ReadContext& c, const Value& v, R& r, std::uint32_t offset) {
    const auto& m = std::get<I>(s.members_);
    FromValue(c, v, r.*(m.ptr), Where{m.name, &s.info_.name, offset});
}

// A member of a class that is exactly its schema's: the checked file holds what the member
// declares, so numbers and texts need no asking.
template <PrimitiveField T>
void ReadAsDeclared(ReadContext&, ValueReader& values, T& out, const Where&) {
    if constexpr (std::is_same_v<T, DateTime>) out = DateTime::FromBinaryRaw(values.Raw<std::uint64_t>());
    else if constexpr (std::is_same_v<T, bool>) out = values.Raw<std::uint8_t>() != 0;
    else out = values.Raw<T>();
}

inline void ReadAsDeclared(ReadContext& c, ValueReader& values, Text& out, const Where&) {
    const std::uint32_t text = values.TextOrNull();
    if (text != ValueReader::kNull) c.l.TakeText(text, out);
    else if (!out.IsNull()) out = Text();
}

template <class T>
void ReadAsDeclared(ReadContext& c, ValueReader& values, T& out, const Where& w) {
    FromValue(c, values.Record(), out, w);
}

template <class R, class... T>
template <std::size_t... I>
void Schema<R, T...>::ReadAll(ReadContext& c, ValueReader& values, R& r, std::uint32_t offset, std::index_sequence<I...>) const {
    (ReadAsDeclared(c, values, r.*(std::get<I>(members_).ptr), Where{std::get<I>(members_).name, &info_.name, offset}), ...);
}

template <Record R>
void ReadRecord(ReadContext& c, const Value& v, R& out, std::uint32_t offset) {
    const auto& s = SchemaOf(Tag<R>{});
    const Object* o = c.ObjectOf(v);
    if (!o || o->kind != Object::Kind::Class) c.Invalid(offset, "expected a " + s.Name() + " record, found " + KindName(v));
    const ReadContext::Match& match = c.MatchOf(&s, s.Info(), *o);
    c.Take(1, o->offset);
    ValueReader r(c.l, *o);
    if (match.exact) return s.ReadInOrder(c, r, out, o->offset);
    const auto& bare = c.l.bare[o->type];
    for (std::size_t i = 0; i < match.members.size(); ++i) {
        // Dropped members are read too, to find the next one.
        const Value m = r.Member(bare, i);
        const int mine = match.members[i];
        if (mine >= 0) s.Read(static_cast<std::size_t>(mine), c, m, out, o->offset);
    }
}

// ---------------------------------------------------------------- entry points

// One record as the root of a file.
template <Record R>
std::vector<std::uint8_t> EncodeRecord(const R& r) {
    return WriteTable(&WriteRecordObject<R>, &r);
}

// An array of records, of numbers or of texts as the root of a file.
template <class E>
std::vector<std::uint8_t> EncodeArray(const Array<E>& a) {
    if (a.IsNull()) throw std::logic_error("a table cannot be a null array");
    return WriteTable(&WriteArrayObject<E>, &a);
}

// A list as the root of a file.
template <class E>
std::vector<std::uint8_t> EncodeList(const List<E>& l) {
    if (l.IsNull()) throw std::logic_error("a table cannot be a null list");
    return WriteTable(&WriteListObject<E>, &l);
}

template <Record R>
R DecodeRecord(std::span<const std::uint8_t> bytes, const ReadLimits& limits = {}) {
    const CheckedFile file(bytes, limits);
    ReadContext c(*file, limits.ElementBudget(bytes.size()));
    R out{};
    ReadRecord(c, file->g.root, out, 0);
    return out;
}

// An array table read by the checked reader alone, whatever its layout.
template <class E>
Array<E> DecodeArrayChecked(std::span<const std::uint8_t> bytes, const ReadLimits& limits = {}) {
    const CheckedFile file(bytes, limits);
    const Graph& g = file->g;
    ReadContext c(*file, limits.ElementBudget(bytes.size()));
    const Object* o = c.ObjectOf(g.root);
    if constexpr (Record<E>) {
        const bool typed = o && o->kind == Object::Kind::ObjectArray && o->type != kNoType;
        if (!typed || g.elementTypes[o->type].className != ClassNameOf<E>())
            c.Invalid(o ? o->offset : 0, "the table is not an array of " + ClassNameOf<E>());
    }
    static const std::string rootName = "the table";
    Array<E> out;
    FromValue(c, g.root, out, Where{"root", &rootName, o ? o->offset : 0});
    return out;
}

// An array of records in one pass, when the file is laid out as our writer lays it out and its
// records' members are all of the kinds that pass reads; nullopt for any other file.
template <Record E>
std::optional<Array<E>> DecodeArrayDirect(std::span<const std::uint8_t> bytes, const ReadLimits& limits = {}) {
    const auto& s = SchemaOf(Tag<E>{});
    if constexpr (!std::remove_cvref_t<decltype(s)>::kDirect) {
        return std::nullopt;
    } else {
        // A table is read again and again at about the same size: its texts get one block of
        // the room they took the last time, and a little more.
        thread_local std::size_t lastRoom = 0;
        DirectReader d(bytes, limits, lastRoom ? lastRoom + lastRoom / 32 + 256 : 0);
        std::uint32_t length = 0;
        if (!d.Start(s.Name(), length)) return std::nullopt;
        // Never more than the start let through: no record moves while later ones refer to it.
        std::vector<E> out = rooms::RecordRooms<E>::Take(length);
        for (std::uint32_t k = 0; k < length; ++k) {
            if (!d.Record(s.Info(), k)) return std::nullopt;
            if (!s.ReadDirect(d, out.emplace_back())) return std::nullopt;
        }
        if (!d.Finish()) return std::nullopt;
        lastRoom = d.TextRoom();
        return Array<E>(std::move(out));
    }
}

// An array table: in one pass when the game wrote it, else by the checked reader, which reads
// any valid layout and names what is wrong with any other file.
template <class E>
Array<E> DecodeArray(std::span<const std::uint8_t> bytes, const ReadLimits& limits = {}) {
    if constexpr (Record<E>) {
        if (auto direct = DecodeArrayDirect<E>(bytes, limits)) return std::move(*direct);
    }
    return DecodeArrayChecked<E>(bytes, limits);
}

template <class E>
List<E> DecodeList(std::span<const std::uint8_t> bytes, const ReadLimits& limits = {}) {
    const CheckedFile file(bytes, limits);
    const Graph& g = file->g;
    ReadContext c(*file, limits.ElementBudget(bytes.size()));
    const Object* o = c.ObjectOf(g.root);
    std::string expected;
    if constexpr (std::is_same_v<E, Text>) expected = std::string(kTextListClass);
    else expected = ListClassName(ClassNameOf<E>());
    // The element's name decides, whatever library version the list names.
    const std::string prefix = std::string(kListClassPrefix) + (std::is_same_v<E, Text> ? std::string("System.String") : ClassNameOf<E>()) + ",";
    if (!o || o->kind != Object::Kind::Class || g.ClassOf(*o).name.rfind(prefix, 0) != 0)
        c.Invalid(o ? o->offset : 0, "the table is not a " + expected);
    static const std::string rootName = "the table";
    List<E> out;
    FromValue(c, g.root, out, Where{"root", &rootName, o->offset});
    return out;
}

}  // namespace nrbf
