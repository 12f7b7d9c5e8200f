// The reader refuses what the reference writer can never produce: records out of place, a
// class naming a member twice, values that do not fit their declared type; and every refusal
// says which kind of fault it is.
//
// Payloads are written by hand, one field per call; record types and member types are the
// format's numbers (see the Record enum in platform/nrbf/Reader.cpp and BinaryType in Graph.h).
#include <gtest/gtest.h>

#include "StreamBytes.h"
#include "platform/nrbf/FormatError.h"
#include "platform/nrbf/Graph.h"
#include "platform/nrbf/Schema.h"

namespace {

using K = nrbf::ErrorKind;
constexpr std::string_view kLib = nrbf::kLibraryName;

// Member type bytes of a class record.
constexpr std::uint8_t kPrimitive = 0, kString = 1, kObject = 2, kSystemClass = 3, kClass = 4, kObjectArray = 5,
                       kStringArray = 6, kPrimitiveArray = 7;
// Primitive type bytes.
constexpr std::uint8_t kInt32 = 8, kInt64 = 9, kDouble = 6, kDateTime = 13;

// The start of a file whose root (id 1) is class Box, with one member "m" declared as `type`:
// the caller writes the type's additional info, the library id (2) and then the value.
StreamBytes Box(std::uint8_t type) {
    StreamBytes b;
    b.Header().Library(2, kLib);
    b.U8(5).I32(1).Str("Box")  // class with members and types, id 1, named Box
        .I32(1).Str("m")       // one member, "m"
        .U8(type);             // its member type
    return b;
}

struct Refusal {
    const char* what;
    std::vector<std::uint8_t> bytes;
    K kind;
    const char* message;  // a part of the error's text
};

void ExpectRefused(const std::vector<Refusal>& cases) {
    for (const Refusal& c : cases) {
        try {
            nrbf::Decode(c.bytes);
            ADD_FAILURE() << c.what << ": read without complaint";
        } catch (const nrbf::FormatError& e) {
            EXPECT_EQ(e.Kind(), c.kind) << c.what << ": " << nrbf::ErrorKindName(e.Kind()) << ", " << e.what();
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

// ---------------------------------------------------------------- kinds

TEST(NrbfReaderStrict, EachFaultHasItsKind) {
    std::vector<Refusal> cases;
    auto add = [&](const char* what, const StreamBytes& b, K kind, const char* message) {
        cases.push_back({what, b.bytes(), kind, message});
    };
    {
        StreamBytes b;
        b.Header().U8(16).I32(1).I32(1)  // an object array of one element
            .U8(9).U8(5);                // a reference, cut after the first byte of its id
        add("cut inside a reference", b, K::Truncated, "the file ends inside a reference");
    }
    {
        StreamBytes b;
        b.Header().U8(8);  // a typed value, cut after its record type: out of place before it is cut
        add("a typed value at the top level", b, K::Invalid, "record type 8 (a typed value) cannot stand at the top level");
    }
    {
        StreamBytes b;
        b.Header().U8(16).I32(1).I32(1)  // an object array of one element
            .U8(8).U8(3);                // a typed char, and the file ends before the char
        add("cut before a character", b, K::Truncated, "the file ends inside a character");
    }
    {
        StreamBytes b;
        b.Header().U8(16).I32(1).I32(1)  // an object array of one element
            .U8(8).U8(3).U8(0xF0).U8(0x9F).U8(0x8E).U8(0xB5).End();  // a typed char of four bytes
        add("a character beyond one UTF-16 unit", b, K::BadText, "a character is not valid UTF-8");
    }
    {
        StreamBytes b;
        b.Header().String(1, "\xED\xA0\x80").End();  // a lone surrogate, as three bytes
        add("a surrogate in a string", b, K::BadText, "a string is not valid UTF-8");
    }
    {
        StreamBytes b;
        b.Header().U8(6).I32(1)  // a string, id 1
            .U8(1).U8(0xC3)      // of one byte: the first of a two-byte character
            .End();
        add("a character cut by its string's length", b, K::BadText, "not valid UTF-8");
    }
    {
        StreamBytes b;
        b.Header().U8(4).I32(1).Str("Caf\xE9").I32(0).End();  // a class named in Latin-1
        add("a class name not in UTF-8", b, K::BadText, "a class name is not valid UTF-8");
    }
    {
        StreamBytes b;
        b.U8(0).I32(1).I32(-1).I32(1).I32(1).End();  // header: root 1, version 1.1
        add("a later format version", b, K::Unsupported, "unsupported format version 1.1");
    }
    {
        StreamBytes b;
        b.Header().U8(21);  // a method call
        add("a remoting record", b, K::Unsupported, "record type 21 (a method call) is not supported");
    }
    {
        StreamBytes b;
        b.Header().U8(18);  // cross-domain data
        add("cross-domain data", b, K::Unsupported, "record type 18 (cross-domain data) is not supported");
    }
    {
        StreamBytes b;
        b.Header().U8(7).I32(1)  // an array, id 1
            .U8(3).I32(1)        // single with lower bounds, rank 1
            .I32(1).I32(5)       // length 1, lower bound 5
            .U8(0).U8(kInt32).I32(0).End();
        add("an array with a lower bound", b, K::Unsupported, "array kind 3 is not supported");
    }
    {
        StreamBytes b;
        b.Header().U8(7).I32(1).U8(6).I32(1).I32(0).U8(0).U8(kInt32).End();  // array kind 6
        add("an unknown array kind", b, K::Invalid, "unknown array kind 6");
    }
    {
        StreamBytes b;
        b.Header().U8(7).I32(1).U8(0).I32(2).I32(0).U8(0).U8(kInt32).End();  // single, but rank 2
        add("a single array of two dimensions", b, K::Invalid, "a single-dimension array of rank 2");
    }
    {
        StreamBytes b;
        b.Header().U8(15).I32(1).I32(1).U8(4).End();  // a number array of primitive type 4, which does not exist
        add("an unknown primitive type", b, K::Invalid, "unknown primitive type 4");
    }
    {
        StreamBytes b;
        b.Header().U8(4).I32(1).Str("C").I32(1).Str("m").U8(8);  // member type 8, which does not exist
        add("an unknown member type", b, K::Invalid, "unknown member type 8");
    }
    {
        StreamBytes b;
        b.Header().U8(15).I32(1).I32(1).U8(kDateTime).I64(0x7FFFFFFFFFFFFFFF).End();  // ticks past the year 9999
        add("a date out of range", b, K::Invalid, "a date-time is out of range");
    }
    {
        StreamBytes b;
        b.Header().U8(16).I32(1).I32(1).Ref(2).Library(2, kLib).End();  // an element refers to a library
        add("a reference to a library", b, K::Invalid, "which is a library");
    }
    {
        StreamBytes b;
        b.Header(0).String(0, "x").End();  // id 0
        add("object id 0", b, K::Invalid, "object id 0 is not allowed");
    }
    ExpectRefused(cases);
}

TEST(NrbfReaderStrict, LimitsAreUnsupportedNotInvalid) {
    // An array of texts one element longer than the limit allows.
    nrbf::ReadLimits limits;
    limits.maxElements = 10;
    StreamBytes b;
    b.Header().U8(17).I32(1).I32(11)  // a text array of 11 elements
        .U8(13).U8(11).End();         // all of them null
    try {
        nrbf::Decode(b.bytes(), limits);
        FAIL() << "no error";
    } catch (const nrbf::FormatError& e) {
        EXPECT_EQ(e.Kind(), K::Unsupported) << e.what();
    }
}

// ---------------------------------------------------------------- records out of place

TEST(NrbfReaderStrict, RecordsOutOfPlaceAreRefused) {
    std::vector<Refusal> cases;
    auto add = [&](const char* what, const StreamBytes& b, const char* message) {
        cases.push_back({what, b.bytes(), K::Invalid, message});
    };
    {
        StreamBytes b;
        b.Header().String(1, "x").Header().End();
        add("a second header", b, "record type 0 (a header) cannot stand at the top level");
    }
    {
        StreamBytes b;
        b.Header().String(1, "x").Null().End();
        add("a null at the top level", b, "record type 10 (a null) cannot stand at the top level");
    }
    {
        StreamBytes b;
        b.Header().String(1, "x").U8(13).U8(2).End();
        add("a run of nulls at the top level", b, "record type 13 (a run of nulls) cannot stand at the top level");
    }
    {
        StreamBytes b = Box(kString);
        b.I32(2)                  // Box's library
            .U8(13).U8(1).End();  // m: a run of one null
        add("a run of nulls as a member", b, "member m of Box: a run of nulls outside an array");
    }
    {
        StreamBytes b = Box(kString);
        b.I32(2)                   // Box's library
            .Library(3, "Other")   // m: a library record, where only a text may follow
            .String(4, "x").End();
        add("a library before a text", b, "record type 12 (a library record) cannot stand for member m of Box");
    }
    {
        StreamBytes b;
        b.Header().U8(16).I32(1).I32(1)  // an object array of one element
            .Library(2, kLib)            // the element: a library record
            .Null().End();
        add("a library among the elements of an object array", b,
            "record type 12 (a library record) cannot stand for an element of an array of objects");
    }
    {
        StreamBytes b = Box(kObject);
        b.I32(2)      // Box's library
            .End();   // m: the end record
        add("the end record inside an object", b, "record type 11 (the end record) cannot stand for member m of Box");
    }
    {
        StreamBytes b;
        b.Header().U8(17).I32(1).I32(1)  // a text array of one element
            .Header().End();             // the element: a header
        add("a header inside an array", b, "record type 0 (a header) cannot stand for an element of an array of texts");
    }
    {
        StreamBytes b = Box(kString);
        b.I32(2)                       // Box's library
            .U8(8).U8(kInt32).I32(5)   // m: a typed Int32
            .End();
        add("a typed value for a text", b, "record type 8 (a typed value) cannot stand for member m of Box");
    }
    {
        StreamBytes b;
        b.Header().U8(17).I32(1).I32(1)  // a text array of one element
            .U8(8).U8(kInt32).I32(5)     // the element: a typed Int32
            .End();
        add("a typed value in a text array", b, "record type 8 (a typed value) cannot stand for an element of an array of texts");
    }
    {
        StreamBytes b = Box(kClass);
        b.Str("Box").I32(2).I32(2)     // m's class, Box in library 2; Box's library
            .U8(8).U8(kInt32).I32(5)   // m: a typed Int32, which none of our classes can hold
            .End();
        add("a typed value for one of our classes", b, "record type 8 (a typed value) cannot stand for member m of Box");
    }
    {
        StreamBytes b = Box(kClass);
        b.Str("Box").I32(2).I32(2)  // m's class, Box in library 2; Box's library
            .String(3, "x").End();  // m: a text
        add("a text for one of our classes", b, "record type 6 (a string) cannot stand for member m of Box");
    }
    {
        StreamBytes b = Box(kClass);
        b.Str("Box").I32(2).I32(2)                                  // m's class, Box in library 2; Box's library
            .U8(4).I32(3).Str("System.Version").I32(0).End();       // m: a system class in place
        add("a system class for one of ours", b, "record type 4 (a class record) cannot stand for member m of Box");
    }
    {
        StreamBytes b = Box(kClass);
        b.Str("Box[]").I32(2).I32(2)  // m's class, Box[] in library 2; Box's library
            .U8(7).I32(3).U8(0).I32(1).I32(0).U8(kClass).Str("Box").I32(2)  // m: an empty array of Box in place
            .End();
        add("an array in place of a member", b, "record type 7 (an array) cannot stand for member m of Box");
    }
    {
        StreamBytes b = Box(kStringArray);
        b.I32(2)                           // Box's library
            .U8(16).I32(3).I32(0).End();   // m: an empty object array in place
        add("an object array for a text array", b, "record type 16 (an array) cannot stand for member m of Box");
    }
    ExpectRefused(cases);
}

// ---------------------------------------------------------------- member names

TEST(NrbfReaderStrict, AClassMayNotNameAMemberTwice) {
    std::vector<Refusal> cases;
    {
        StreamBytes b;
        b.Header().Library(2, kLib);
        b.U8(5).I32(1).Str("Pair").I32(2).Str("a").Str("a")  // class Pair: members a and a
            .U8(kPrimitive).U8(kPrimitive).U8(kInt32).U8(kInt32).I32(2)
            .I32(1).I32(2).End();
        cases.push_back({"typed, side by side", b.bytes(), K::Invalid, "class Pair names its member a twice"});
    }
    {
        StreamBytes b;
        b.Header().Library(2, kLib);
        b.U8(3).I32(1).Str("Trio").I32(3).Str("b").Str("a").Str("b").I32(2)  // without types: b, a, b
            .Null().Null().Null().End();
        cases.push_back({"without types, apart", b.bytes(), K::Invalid, "class Trio names its member b twice"});
    }
    {
        StreamBytes b;
        b.Header().U8(4).I32(1).Str("System.Pair").I32(2).Str("<x>k__BackingField").Str("<x>k__BackingField")
            .U8(kString).U8(kString).Null().Null().End();
        cases.push_back({"a system class", b.bytes(), K::Invalid, "names its member <x>k__BackingField twice"});
    }
    ExpectRefused(cases);

    // Names are compared exactly: a different case is a different member.
    StreamBytes b;
    b.Header().Library(2, kLib);
    b.U8(5).I32(1).Str("Pair").I32(2).Str("a").Str("A").U8(kString).U8(kString).I32(2).Null().Null().End();
    EXPECT_NO_THROW(nrbf::Decode(b.bytes()));
}

// ---------------------------------------------------------------- values that do not fit

TEST(NrbfReaderStrict, AValueMustFitItsDeclaredType) {
    std::vector<Refusal> cases;
    auto add = [&](const char* what, const StreamBytes& b, const char* message) {
        cases.push_back({what, b.bytes(), K::Invalid, message});
    };
    {
        StreamBytes b = Box(kString);
        b.I32(2).Ref(3)                          // Box's library; m refers to 3
            .U8(15).I32(3).I32(0).U8(kInt32)     // 3: an empty Int32 array
            .End();
        add("a text referring to an array", b, "member m of Box: expected a text, found an array of Int32");
    }
    {
        StreamBytes b = Box(kPrimitiveArray);
        b.U8(kInt32).I32(2)                               // m: an Int32 array; Box's library
            .U8(15).I32(3).I32(1).U8(kInt64).I64(7)       // m: an Int64 array in place
            .End();
        add("an Int32 array holding Int64 in place", b, "member m of Box: expected an array of Int32, found an array of Int64");
    }
    {
        StreamBytes b = Box(kPrimitiveArray);
        b.U8(kInt32).I32(2).Ref(3)                        // m: an Int32 array; Box's library; m refers to 3
            .U8(15).I32(3).I32(1).U8(kInt64).I64(7)       // 3: an Int64 array
            .End();
        add("an Int32 array referring to Int64", b, "member m of Box: expected an array of Int32, found an array of Int64");
    }
    {
        StreamBytes b = Box(kPrimitiveArray);
        b.U8(kInt32).I32(2).Ref(3).String(3, "x").End();  // m: an Int32 array referring to a text
        add("a number array referring to a text", b, "member m of Box: expected an array of Int32, found a text");
    }
    {
        StreamBytes b = Box(kStringArray);
        b.I32(2).Ref(3).U8(16).I32(3).I32(0).End();  // m: a text array referring to an object array
        add("a text array referring to an object array", b, "expected an array of texts, found an array of objects");
    }
    {
        StreamBytes b = Box(kObjectArray);
        b.I32(2).Ref(3).U8(15).I32(3).I32(0).U8(kInt32).End();  // m: an object array referring to an Int32 array
        add("an object array referring to numbers", b, "expected an array of objects, found an array of Int32");
    }
    {
        StreamBytes b = Box(kClass);
        b.Str("Box").I32(2).I32(2).Ref(3).String(3, "x").End();  // m: a Box referring to a text
        add("one of our classes referring to a text", b, "member m of Box: expected a Box, found a text");
    }
    {
        StreamBytes b = Box(kClass);
        b.Str("Box").I32(2).I32(2).Ref(3).U8(15).I32(3).I32(0).U8(kInt32).End();  // m: a Box referring to numbers
        add("one of our classes referring to a number array", b, "expected a Box, found an array of Int32");
    }
    {
        StreamBytes b = Box(kClass);
        b.Str("Box[]").I32(2).I32(2).Ref(3)   // m: a Box[] referring to 3
            .U8(1).I32(3).I32(1)              // 3: another Box, by the member list of 1
            .Null().End();                    // its m: null
        add("an array of ours referring to a record", b, "member m of Box: expected a Box[], found a Box record");
    }
    {
        StreamBytes b = Box(kClass);
        b.Str("Box[]").I32(2).I32(2)   // m: a Box[]
            .U8(1).I32(3).I32(1)       // m: another Box in place
            .Null().End();
        add("an array of ours holding a record in place", b, "member m of Box: expected a Box[], found a Box record");
    }
    {
        StreamBytes b = Box(kSystemClass);
        b.Str("System.DateTime[]").I32(2).Ref(3).String(3, "x").End();  // m: a date array referring to a text
        add("a system array referring to a text", b, "member m of Box: expected a System.DateTime[], found a text");
    }
    {
        StreamBytes b;
        b.Header().Library(2, kLib);
        b.U8(7).I32(1).U8(0).I32(1).I32(1)  // an array, id 1, single, rank 1, length 1
            .U8(kClass).Str("Box").I32(2)   // of Box in library 2
            .Ref(3).String(3, "x").End();   // its element refers to a text
        add("an element of an array of ours", b, "an element of an array of Box: expected a Box, found a text");
    }
    {
        StreamBytes b;
        b.Header().U8(17).I32(1).I32(1).Ref(2)  // a text array whose element refers to 2
            .U8(16).I32(2).I32(0).End();         // 2: an empty object array
        add("an element of a text array", b, "an element of an array of texts: expected a text, found an array of objects");
    }
    {
        StreamBytes b;
        b.Header().U8(7).I32(1).U8(1).I32(1).I32(1)  // an array, id 1, jagged, rank 1, length 1
            .U8(kPrimitiveArray).U8(kInt32)           // of Int32 arrays
            .U8(15).I32(2).I32(1).U8(kDouble).I64(0)  // its element: a Double array in place
            .End();
        add("an element of a jagged array", b, "an element of an array of Int32 arrays: expected an array of Int32, found an array of Double");
    }
    ExpectRefused(cases);
}

TEST(NrbfReaderStrict, AMisfitByReferenceNamesTheReference) {
    StreamBytes b = Box(kString);
    b.I32(2);
    const std::size_t at = b.bytes().size();
    b.Ref(3).U8(16).I32(3).I32(0).End();
    try {
        nrbf::Decode(b.bytes());
        FAIL() << "no error";
    } catch (const nrbf::FormatError& e) {
        EXPECT_EQ(e.Offset(), at) << e.what();
    }
}

// What the reference writer does produce, and the strict reader must still take.
TEST(NrbfReaderStrict, WhatAVariableOfTheTypeCanHoldReads) {
    struct Accepted {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Accepted> cases;
    {
        StreamBytes b = Box(kObjectArray);
        b.I32(2).Ref(3).U8(17).I32(3).I32(1).String(4, "x").End();  // m: an object[] holding a string[]
        cases.push_back({"an object array holding a text array", b.bytes()});
    }
    {
        StreamBytes b = Box(kObjectArray);
        b.I32(2).Ref(3)
            .U8(7).I32(3).U8(0).I32(1).I32(0).U8(kClass).Str("Box").I32(2)  // 3: an empty array of Box
            .End();
        cases.push_back({"an object array holding an array of ours", b.bytes()});
    }
    {
        StreamBytes b;
        b.Header().Library(2, kLib);
        b.U8(5).I32(1).Str("Box").I32(3).Str("a").Str("b").Str("c")        // Box: members a, b, c
            .U8(kSystemClass).U8(kSystemClass).U8(kSystemClass)            // each an interface of the system
            .Str("System.IComparable").Str("System.IComparable").Str("System.Collections.IList").I32(2)
            .String(3, "x")                                                // a: a text in place
            .U8(8).U8(kInt32).I32(7)                                       // b: a boxed Int32
            .Ref(4)                                                        // c: refers to a number array
            .U8(15).I32(4).I32(1).U8(kInt32).I32(1).End();
        cases.push_back({"system interfaces holding texts, numbers and arrays", b.bytes()});
    }
    {
        StreamBytes b = Box(kSystemClass);
        b.Str("System.DateTime[]").I32(2).Ref(3)      // m: a date array, referring to 3
            .U8(15).I32(3).I32(1).U8(kDateTime).I64(0)  // 3: an array of one date
            .End();
        cases.push_back({"a date array declared as a system class", b.bytes()});
    }
    {
        StreamBytes b;
        b.Header().Library(2, kLib);
        b.U8(5).I32(1).Str("Box").I32(1).Str("m").U8(kClass).Str("Point").I32(2).I32(2)  // Box: m is a Point
            .Library(3, "Geometry, Version=1.0.0.0")                // m: the library of the struct that follows
            .U8(5).I32(-4).Str("Point").I32(1).Str("x")             // a struct in place, with a negative id
            .U8(kPrimitive).U8(kInt32).I32(3).I32(9).End();
        cases.push_back({"a library just before a struct in place", b.bytes()});
    }
    {
        StreamBytes b;
        b.Header().Library(2, kLib);
        b.U8(7).I32(1).U8(0).I32(1).I32(3).U8(kClass).Str("Point").I32(2)  // an array of three Point structs
            .U8(5).I32(-2).Str("Point").I32(1).Str("x").U8(kPrimitive).U8(kInt32).I32(2).I32(1)  // the first in place
            .U8(13).U8(1)                                                   // a run of one null
            .U8(1).I32(-3).I32(-2).I32(2).End();                            // the third by the first's member list
        cases.push_back({"structs in place in an array of structs", b.bytes()});
    }
    {
        StreamBytes b;
        b.Header().Library(2, kLib);
        b.U8(5).I32(1).Str("Box").I32(4).Str("a").Str("b").Str("c").Str("d")  // Box: a, b, c, d
            .U8(kString).U8(kClass).U8(kStringArray).U8(kPrimitiveArray).Str("Box").I32(2).U8(kInt32).I32(2)
            .Null().Null().Null().Null().End();  // null wherever an object may stand
        cases.push_back({"null wherever an object may stand", b.bytes()});
    }
    for (const Accepted& c : cases) {
        try {
            nrbf::Decode(c.bytes);
        } catch (const nrbf::FormatError& e) {
            ADD_FAILURE() << c.what << ": " << e.what();
        }
    }
}

}  // namespace
