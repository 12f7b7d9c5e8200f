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
// Sections: names - member kinds - Schema - building a graph - reading a graph - entry points.
#pragma once

#include <array>
#include <cstring>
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
#include "platform/nrbf/FormatError.h"
#include "platform/nrbf/Graph.h"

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

class Builder;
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

    // Fills `first`.. with the member values of r.
    void Write(Builder& b, const R& r, std::uint32_t first) const {
        WriteAll(b, r, first, std::index_sequence_for<T...>{});
    }
    // Reads the value of member i (schema order) into r.
    void Read(std::size_t i, ReadContext& c, const Value& v, R& r, std::uint32_t offset) const {
        static constexpr auto table = MakeReaders(std::index_sequence_for<T...>{});
        table[i](*this, c, v, r, offset);
    }

private:
    using ReadFn = void (*)(const Schema&, ReadContext&, const Value&, R&, std::uint32_t);

    template <std::size_t... I>
    void WriteAll(Builder& b, const R& r, std::uint32_t first, std::index_sequence<I...>) const;

    template <std::size_t I>
    static void ReadOne(const Schema& s, ReadContext& c, const Value& v, R& r, std::uint32_t offset);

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

// ---------------------------------------------------------------- building a graph

class Builder {
public:
    Builder() { g.libraries.push_back({std::string(kLibraryName)}); }
    Graph g;

    std::uint32_t AddText(const Text& t) {
        g.texts.push_back(t);
        return static_cast<std::uint32_t>(g.texts.size() - 1);
    }
    std::uint32_t AddObject(const Object& o) {
        g.objects.push_back(o);
        return static_cast<std::uint32_t>(g.objects.size() - 1);
    }
    // The graph's class entry for a schema or a list class, made on first use.
    std::uint32_t ClassIndex(const void* key, const ClassInfo& info) {
        for (const auto& [k, index] : classCache_)
            if (k == key) return index;
        g.classes.push_back(info);
        classCache_.emplace_back(key, static_cast<std::uint32_t>(g.classes.size() - 1));
        return classCache_.back().second;
    }
    std::uint32_t ElementType(const MemberType& t) {
        for (std::uint32_t i = 0; i < g.elementTypes.size(); ++i)
            if (g.elementTypes[i] == t) return i;
        g.elementTypes.push_back(t);
        return static_cast<std::uint32_t>(g.elementTypes.size() - 1);
    }
    std::uint32_t ListClass(const std::string& name, MemberType items) {
        for (std::uint32_t i = 0; i < g.classes.size(); ++i)
            if (g.classes[i].name == name) return i;
        ClassInfo info;
        info.name = name;
        info.library = kNoLibrary;
        info.memberNames = {"_items", "_size", "_version"};
        MemberType size;
        size.type = BinaryType::Primitive;
        size.primitive = PrimitiveType::Int32;
        info.memberTypes = {std::move(items), size, size};
        g.classes.push_back(std::move(info));
        return static_cast<std::uint32_t>(g.classes.size() - 1);
    }

private:
    std::vector<std::pair<const void*, std::uint32_t>> classCache_;
};

template <Record R>
std::uint32_t BuildRecord(Builder& b, const R& r);

template <PrimitiveField T>
Value ToValue(Builder&, const T& v) { return Value::Prim(Primitive<T>::type, ToBits(v)); }

inline Value ToValue(Builder& b, const Text& t) { return t.IsNull() ? Value::Null() : Value::OfText(b.AddText(t)); }

template <Record R>
Value ToValue(Builder& b, const std::optional<R>& r) {
    return r ? Value::OfObject(BuildRecord(b, *r)) : Value::Null();
}

template <class E>
Value ToValue(Builder& b, const Array<E>& a) {
    if (a.IsNull()) return Value::Null();
    const auto& v = a.Vec();
    Object o;
    o.length = static_cast<std::uint32_t>(v.size());
    if constexpr (PrimitiveField<E>) {
        o.kind = Object::Kind::PrimitiveArray;
        o.primitive = Primitive<E>::type;
        o.raw = true;
        auto& bytes = b.g.OwnedBytes();
        const std::size_t size = PrimitiveSize(o.primitive);
        o.first = static_cast<std::uint32_t>(bytes.size());
        o.count = static_cast<std::uint32_t>(v.size() * size);
        bytes.resize(bytes.size() + o.count);
        std::uint8_t* out = bytes.data() + o.first;
        for (const E& e : v) {
            const std::uint64_t bits = ToBits(e);
            std::memcpy(out, &bits, size);  // little-endian: the low bytes come first
            out += size;
        }
    } else if constexpr (std::is_same_v<E, Text>) {
        o.kind = Object::Kind::StringArray;
        o.first = static_cast<std::uint32_t>(b.g.values.size());
        for (const Text& t : v) b.g.values.push_back(ToValue(b, t));
        o.count = o.length;
    } else {
        std::vector<Value> elements;
        elements.reserve(v.size());
        for (const E& e : v) elements.push_back(Value::OfObject(BuildRecord(b, e)));
        MemberType t;
        t.type = BinaryType::Class;
        t.className = ClassNameOf<E>();
        t.library = 0;
        o.kind = Object::Kind::ObjectArray;
        o.type = b.ElementType(t);
        o.first = static_cast<std::uint32_t>(b.g.values.size());
        o.count = o.length;
        b.g.values.insert(b.g.values.end(), elements.begin(), elements.end());
    }
    return Value::OfObject(b.AddObject(o));
}

template <class E>
Value ToValue(Builder& b, const List<E>& l) {
    if (l.IsNull()) return Value::Null();
    std::vector<Value> elements;
    elements.reserve(static_cast<std::size_t>(l.Count()));
    for (const E& e : l) {
        if constexpr (std::is_same_v<E, Text>) elements.push_back(ToValue(b, e));
        else elements.push_back(Value::OfObject(BuildRecord(b, e)));
    }
    const auto size = static_cast<std::uint32_t>(elements.size());
    const auto capacity = static_cast<std::uint32_t>(std::max<std::int32_t>(l.Capacity(), l.Count()));
    if (capacity > size) elements.push_back(Value::NullRun(capacity - size));

    Object items;
    items.length = capacity;
    MemberType itemsType;
    std::string listName;
    if constexpr (std::is_same_v<E, Text>) {
        items.kind = Object::Kind::StringArray;
        itemsType.type = BinaryType::StringArray;
        listName = std::string(kTextListClass);
    } else {
        MemberType t;
        t.type = BinaryType::Class;
        t.className = ClassNameOf<E>();
        t.library = 0;
        items.kind = Object::Kind::ObjectArray;
        items.type = b.ElementType(t);
        itemsType.type = BinaryType::Class;
        itemsType.className = ClassNameOf<E>() + "[]";
        itemsType.library = 0;
        listName = ListClassName(ClassNameOf<E>());
    }
    items.first = static_cast<std::uint32_t>(b.g.values.size());
    items.count = static_cast<std::uint32_t>(elements.size());
    b.g.values.insert(b.g.values.end(), elements.begin(), elements.end());
    const std::uint32_t itemsIndex = b.AddObject(items);

    Object list;
    list.kind = Object::Kind::Class;
    list.type = b.ListClass(listName, itemsType);
    list.first = static_cast<std::uint32_t>(b.g.values.size());
    list.count = 3;
    b.g.values.push_back(Value::OfObject(itemsIndex));
    b.g.values.push_back(Value::Int32(static_cast<std::int32_t>(size)));
    b.g.values.push_back(Value::Int32(l.Version()));
    return Value::OfObject(b.AddObject(list));
}

template <class R, class... T>
template <std::size_t... I>
void Schema<R, T...>::WriteAll(Builder& b, const R& r, std::uint32_t first, std::index_sequence<I...>) const {
    (
        [&] {
            Value v = ToValue(b, r.*(std::get<I>(members_).ptr));
            b.g.values[first + I] = v;
        }(),
        ...);
}

template <Record R>
std::uint32_t BuildRecord(Builder& b, const R& r) {
    const auto& s = SchemaOf(Tag<R>{});
    Object o;
    o.kind = Object::Kind::Class;
    o.type = b.ClassIndex(&s, s.Info());
    o.first = static_cast<std::uint32_t>(b.g.values.size());
    o.count = static_cast<std::uint32_t>(s.kCount);
    b.g.values.resize(b.g.values.size() + s.kCount);
    const std::uint32_t index = b.AddObject(o);
    s.Write(b, r, o.first);
    return index;
}

// ---------------------------------------------------------------- reading a graph

class ReadContext {
public:
    ReadContext(const Graph& graph, std::uint64_t budget) : g(graph), budget_(budget) {}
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

    // For each member of a class in the file, the schema member of that name (-1: dropped).
    const std::vector<int>& Map(const void* schema, const std::vector<std::string>& names, std::uint32_t cls) {
        std::size_t si = 0;
        while (si < schemas_.size() && schemas_[si] != schema) ++si;
        if (si == schemas_.size()) schemas_.push_back(schema);
        const std::uint64_t key = (static_cast<std::uint64_t>(si) << 32) | cls;
        auto [it, isNew] = maps_.try_emplace(key);
        if (isNew) {
            for (const auto& fileName : g.classes[cls].memberNames) {
                int found = -1;
                for (std::size_t j = 0; j < names.size(); ++j)
                    if (names[j] == fileName) { found = static_cast<int>(j); break; }
                it->second.push_back(found);
            }
        }
        return it->second;
    }

    const Object* ObjectOf(const Value& v) const { return v.kind == Value::Kind::Object ? &g.objects[v.index] : nullptr; }

private:
    std::uint64_t budget_;
    std::vector<const void*> schemas_;
    // Node-based: references to a map stay valid while nested records add more.
    std::unordered_map<std::uint64_t, std::vector<int>> maps_;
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
    else if (v.kind == Value::Kind::Text) out = c.g.texts[v.index];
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

// The elements of an array object as values, null runs expanded, passed to `each`.
template <class F>
void ForEachElement(const Graph& g, const Object& o, F&& each) {
    for (const Value& v : g.MemberValues(o)) {
        if (v.kind == Value::Kind::NullRun) {
            for (std::uint32_t i = 0; i < v.index; ++i) each(Value::Null());
        } else {
            each(v);
        }
    }
}

template <class E>
void ReadElements(ReadContext& c, const Object& o, std::uint32_t count, std::vector<E>& out, const Where& w) {
    c.Take(count, o.offset);
    // A run of nulls is one value for any length: records (which are never null) reserve
    // only what the file can hold, not what it claims.
    out.reserve(Record<E> ? std::min<std::uint32_t>(count, o.count) : count);
    std::uint32_t n = 0;
    if constexpr (PrimitiveField<E>) {
        if (o.kind != Object::Kind::PrimitiveArray || o.primitive != Primitive<E>::type)
            c.Invalid(w, std::string("expected an array of ") + PrimitiveName(Primitive<E>::type));
        if (o.raw) {
            const std::size_t size = PrimitiveSize(o.primitive);
            const std::uint8_t* p = c.g.Bytes().data() + o.first;
            if constexpr (std::is_arithmetic_v<E> && !std::is_same_v<E, bool>) {
                static_assert(sizeof(E) <= 8);
                if (size == sizeof(E)) {
                    out.resize(count);
                    // An empty vector may have no storage at all; memcpy must not see it.
                    if (count > 0) std::memcpy(out.data(), p, static_cast<std::size_t>(count) * sizeof(E));
                    return;
                }
            }
            for (; n < count; ++n, p += size) {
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
        ForEachElement(c.g, o, [&](const Value& v) {
            if (n++ < count) {
                E e{};
                FromValue(c, v, e, w);
                out.push_back(e);
            }
        });
    } else if constexpr (std::is_same_v<E, Text>) {
        if (o.kind != Object::Kind::StringArray && o.kind != Object::Kind::ObjectArray)
            c.Invalid(w, "expected an array of texts");
        ForEachElement(c.g, o, [&](const Value& v) {
            if (n++ < count) {
                Text t;
                FromValue(c, v, t, w);
                out.push_back(std::move(t));
            }
        });
    } else {
        if (o.kind != Object::Kind::ObjectArray) c.Invalid(w, "expected an array of " + ClassNameOf<E>());
        ForEachElement(c.g, o, [&](const Value& v) {
            if (n++ < count) {
                if (v.kind != Value::Kind::Object)
                    c.Invalid(w.offset, "element " + std::to_string(n - 1) + " of an array of " + ClassNameOf<E>() + " is " + KindName(v));
                out.emplace_back();
                ReadRecord(c, v, out.back(), o.offset);
            }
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
    const auto values = c.g.MemberValues(*o);
    const Value* items = nullptr;
    std::int32_t size = 0, version = 0;
    bool hasSize = false;
    for (std::size_t i = 0; i < info.memberNames.size(); ++i) {
        const Value& m = values[i];
        const bool isInt = m.kind == Value::Kind::Primitive && m.primitive == PrimitiveType::Int32;
        if (info.memberNames[i] == "_items") items = &m;
        else if (info.memberNames[i] == "_size" && isInt) { size = static_cast<std::int32_t>(m.bits.i); hasSize = true; }
        else if (info.memberNames[i] == "_version" && isInt) version = static_cast<std::int32_t>(m.bits.i);
    }
    if (!hasSize || size < 0) c.Invalid(o->offset, "a list without a valid _size");
    std::vector<E> elements;
    std::uint32_t capacity = 0;
    if (items && items->kind != Value::Kind::Null) {
        const Object* a = c.ObjectOf(*items);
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

template <Record R>
void ReadRecord(ReadContext& c, const Value& v, R& out, std::uint32_t offset) {
    const auto& s = SchemaOf(Tag<R>{});
    const Object* o = c.ObjectOf(v);
    if (!o || o->kind != Object::Kind::Class) c.Invalid(offset, "expected a " + s.Name() + " record, found " + KindName(v));
    const ClassInfo& info = c.g.ClassOf(*o);
    if (info.name != s.Name()) c.Invalid(o->offset, "expected a " + s.Name() + " record, found " + info.name);
    c.Take(1, o->offset);
    const auto& map = c.Map(&s, s.RecordedNames(), o->type);
    const auto values = c.g.MemberValues(*o);
    for (std::size_t i = 0; i < values.size(); ++i)
        if (map[i] >= 0) s.Read(static_cast<std::size_t>(map[i]), c, values[i], out, o->offset);
}

// ---------------------------------------------------------------- entry points

// One record as the root of a file.
template <Record R>
std::vector<std::uint8_t> EncodeRecord(const R& r) {
    Builder b;
    b.g.root = Value::OfObject(BuildRecord(b, r));
    return Encode(b.g);
}

// An array of records, of numbers or of texts as the root of a file.
template <class E>
std::vector<std::uint8_t> EncodeArray(const Array<E>& a) {
    Builder b;
    if (a.IsNull()) throw std::logic_error("a table cannot be a null array");
    b.g.root = ToValue(b, a);
    return Encode(b.g);
}

// A list as the root of a file.
template <class E>
std::vector<std::uint8_t> EncodeList(const List<E>& l) {
    Builder b;
    if (l.IsNull()) throw std::logic_error("a table cannot be a null list");
    b.g.root = ToValue(b, l);
    return Encode(b.g);
}

template <Record R>
R DecodeRecord(std::span<const std::uint8_t> bytes, const ReadLimits& limits = {}) {
    const Graph g = Decode(bytes, limits);
    ReadContext c(g, limits.ElementBudget(bytes.size()));
    R out{};
    ReadRecord(c, g.root, out, 0);
    return out;
}

template <class E>
Array<E> DecodeArray(std::span<const std::uint8_t> bytes, const ReadLimits& limits = {}) {
    const Graph g = Decode(bytes, limits);
    ReadContext c(g, limits.ElementBudget(bytes.size()));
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

template <class E>
List<E> DecodeList(std::span<const std::uint8_t> bytes, const ReadLimits& limits = {}) {
    const Graph g = Decode(bytes, limits);
    ReadContext c(g, limits.ElementBudget(bytes.size()));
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
