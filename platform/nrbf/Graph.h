// Graph: the object graph of one save file, as Decode makes it for the tools and Encode writes
// it. The game's own tables are read and written without one, straight from their records
// (Schema.h); a graph holds every value apart, which only the tools need.
//
// Objects, member values and texts live in flat vectors; a value refers to a text or an
// object by index. A text that several values refer to is one entry, so sharing survives
// a read and a write. Number arrays keep their bytes (little-endian, as in the file).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/Text.h"

namespace nrbf {

enum class PrimitiveType : std::uint8_t {
    Boolean = 1, Byte = 2, Char = 3, Decimal = 5, Double = 6, Int16 = 7, Int32 = 8, Int64 = 9,
    SByte = 10, Single = 11, TimeSpan = 12, DateTime = 13, UInt16 = 14, UInt32 = 15, UInt64 = 16,
};
// Bytes of a fixed-size primitive; 0 for Char and Decimal, whose size varies.
std::size_t PrimitiveSize(PrimitiveType t);
bool IsValidPrimitive(std::uint8_t code);
const char* PrimitiveName(PrimitiveType t);

enum class BinaryType : std::uint8_t {
    Primitive = 0, String = 1, Object = 2, SystemClass = 3, Class = 4, ObjectArray = 5, StringArray = 6, PrimitiveArray = 7,
};

constexpr std::uint32_t kNoLibrary = 0xFFFFFFFFu;

// The declared type of a member or of an array's elements.
struct MemberType {
    BinaryType type = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Int32;  // Primitive and PrimitiveArray
    std::string className;                           // SystemClass and Class
    std::uint32_t library = kNoLibrary;              // Class: index into Graph::libraries
    friend bool operator==(const MemberType&, const MemberType&) = default;
};

struct ClassInfo {
    std::string name;
    std::vector<std::string> memberNames;
    std::vector<MemberType> memberTypes;  // empty when the record carried no types
    std::uint32_t library = kNoLibrary;   // kNoLibrary: a system class
    bool hasTypes = true;
};

struct Library {
    std::string name;
};

struct Value {
    enum class Kind : std::uint8_t { Null, NullRun, Primitive, Text, Object, Ref };
    Kind kind = Kind::Null;
    PrimitiveType primitive = PrimitiveType::Int32;
    std::uint32_t index = 0;  // Text: text index; Object: object index; NullRun: count; Ref: the file id
    union {
        std::int64_t i;
        std::uint64_t u;
        double d;
        float f;
    } bits{};

    static Value Null() { return {}; }
    static Value NullRun(std::uint32_t n) { Value v; v.kind = Kind::NullRun; v.index = n; return v; }
    static Value OfText(std::uint32_t t) { Value v; v.kind = Kind::Text; v.index = t; return v; }
    static Value OfObject(std::uint32_t o) { Value v; v.kind = Kind::Object; v.index = o; return v; }
    static Value Prim(PrimitiveType t, std::uint64_t raw) { Value v; v.kind = Kind::Primitive; v.primitive = t; v.bits.u = raw; return v; }
    static Value Int32(std::int32_t x) { return Prim(PrimitiveType::Int32, static_cast<std::uint64_t>(static_cast<std::int64_t>(x))); }
    static Value Int64(std::int64_t x) { return Prim(PrimitiveType::Int64, static_cast<std::uint64_t>(x)); }
    static Value Single(float x) { Value v = Prim(PrimitiveType::Single, 0); v.bits.f = x; return v; }
    static Value Double(double x) { Value v = Prim(PrimitiveType::Double, 0); v.bits.d = x; return v; }
    bool IsNullLike() const { return kind == Kind::Null || kind == Kind::NullRun; }
};

struct Object {
    enum class Kind : std::uint8_t {
        Class,           // values: one per member of classes[type]
        PrimitiveArray,  // raw: `length` elements of `primitive` at bytes[first..]; else values
        StringArray,     // values: texts and nulls
        ObjectArray,     // values of elements typed by elementTypes[type] (kNoType: object[])
    };
    Kind kind = Kind::Class;
    PrimitiveType primitive = PrimitiveType::Int32;
    bool raw = false;            // a number array held as bytes
    std::uint32_t type = 0;      // Class: index into classes; ObjectArray: into elementTypes, or kNoType
    std::uint32_t first = 0;     // into values (or bytes, when raw)
    std::uint32_t count = 0;     // values used (or bytes, when raw)
    std::uint32_t length = 0;    // arrays: element count, null runs expanded
    std::uint32_t offset = 0;    // where its record starts in the file it was read from
};

constexpr std::uint32_t kNoType = 0xFFFFFFFFu;

class Graph {
public:
    std::vector<Library> libraries;
    std::vector<ClassInfo> classes;
    std::vector<MemberType> elementTypes;
    std::vector<Object> objects;
    std::vector<Value> values;
    std::vector<Text> texts;
    Value root;

    // The bytes that raw number arrays point into: the file that was read, or our own.
    std::span<const std::uint8_t> Bytes() const {
        return external_.data() ? external_ : std::span<const std::uint8_t>(owned_.data(), owned_.size());
    }
    void UseExternalBytes(std::span<const std::uint8_t> bytes) { external_ = bytes; }
    std::vector<std::uint8_t>& OwnedBytes() { return owned_; }

    std::span<const Value> MemberValues(const Object& o) const { return {values.data() + o.first, o.count}; }
    const ClassInfo& ClassOf(const Object& o) const { return classes[o.type]; }

private:
    std::span<const std::uint8_t> external_;
    std::vector<std::uint8_t> owned_;
};

// Limits of the reader; the defaults are safe for any file.
struct ReadLimits {
    std::uint32_t maxDepth = 64;  // inline objects nested in one another
    // Array elements in all (null runs expanded); 0 means 16 per byte of the file plus 65,536.
    std::uint64_t maxElements = 0;
    std::uint64_t ElementBudget(std::size_t fileSize) const {
        return maxElements ? maxElements : 16ull * fileSize + 65536ull;
    }
};

// Reads one stream; throws FormatError. The graph refers to `bytes`, which must outlive it.
Graph Decode(std::span<const std::uint8_t> bytes, const ReadLimits& limits = {});

// Writes the graph in the reference writer's order: breadth first from the root, ids in
// the order objects are first met, one library record before its first use, a class's
// member list once, texts written once per text object, null runs.
std::vector<std::uint8_t> Encode(const Graph& graph);

}  // namespace nrbf
