// Dump: the savetool commands (JSON dump, decode-encode copy) and their JSON formatting.
#include "tools/savetool/Dump.h"

#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/DateTime.h"
#include "platform/Files.h"
#include "platform/nrbf/FormatError.h"

namespace savetool {

using nlohmann::ordered_json;
using nrbf::PrimitiveType;

namespace {

// Decodes a save table into a graph of values, then either shows it as JSON text or encodes it
// again. Run picks the command and each command loads the whole file first. A dump passes through
// nrbf::Decode, ToJson and ToText before anything is printed, so a file that fails part way leaves
// no partial JSON. JsonBuilder walks the graph recursively from its root, sharing one count of
// values across the walk, and Write lays out the result. Failures travel as exceptions and end in
// Fail, as one line and status 1.
template <class F>
std::string Shortest(F value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    // The shortest text of a double takes at most 24 characters, as in -2.2250738585072014e-308,
    // so the conversion cannot run out of room.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

// OfPrimitive reads these types as signed 64-bit integers, so narrower raw elements must be
// sign-extended before they reach it.
bool IsSigned(PrimitiveType t) {
    return t == PrimitiveType::SByte || t == PrimitiveType::Int16 || t == PrimitiveType::Int32 ||
           t == PrimitiveType::Int64 || t == PrimitiveType::TimeSpan;
}

// Encodes one 16-bit code unit as one to three bytes: 0xE9 becomes C3 A9. A lone surrogate also
// takes the three-byte path, which is not valid UTF-8; Quote replaces it when the text is written.
std::string Utf8(std::uint32_t cp) {
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

class JsonBuilder {
public:
    JsonBuilder(const nrbf::Graph& g, const DumpLimits& limits)
        : g_(g), maxDepth_(limits.maxDepth),
          maxValues_(limits.maxValues ? limits.maxValues : 2 * nrbf::ReadLimits{}.ElementBudget(g.Bytes().size())) {}

    // A shared object is expanded again each time it is met, and a cycle runs on until the depth
    // bound stops it. `at` is the file offset to report if this value passes the count.
    ordered_json Of(const nrbf::Value& v, std::uint32_t depth, std::uint32_t at) {
        using Kind = nrbf::Value::Kind;
        Count(at);
        switch (v.kind) {
            // Runs inside arrays are expanded in OfObject and do not get here.
            case Kind::Null: case Kind::NullRun: return nullptr;
            case Kind::Text: return std::string(g_.texts[v.index].View());
            case Kind::Primitive: return OfPrimitive(v.primitive, v.bits.u, v.index);
            case Kind::Object: return OfObject(v.index, depth);
            case Kind::Ref: break;
        }
        throw std::invalid_argument("the graph holds an unresolved reference");
    }

private:
    void Count(std::uint32_t at) {
        // The bound itself is still allowed: with maxValues 3, the fourth value throws.
        if (++values_ > maxValues_)
            throw nrbf::FormatError(nrbf::ErrorKind::Unsupported, at,
                                    "the objects are shared so often that the dump would hold more than " +
                                        std::to_string(maxValues_) + " values");
    }

    ordered_json OfPrimitive(PrimitiveType t, std::uint64_t bits, std::uint32_t text) const {
        switch (t) {
            case PrimitiveType::Boolean: return bits != 0;
            case PrimitiveType::Byte: case PrimitiveType::UInt16: case PrimitiveType::UInt32: case PrimitiveType::UInt64:
                return bits;
            case PrimitiveType::SByte: case PrimitiveType::Int16: case PrimitiveType::Int32: case PrimitiveType::Int64:
            case PrimitiveType::TimeSpan:
                // The bits must already fill all 64 places: only FFFFFFFFFFFFFFFF reads as -1, not
                // a bare FFFF.
                return static_cast<std::int64_t>(bits);
            case PrimitiveType::Single: {
                const auto f = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
                // Widening 0.1f directly would show 0.10000000149011612; going through its own
                // text "0.1" gives the double that prints as 0.1.
                const std::string s = Shortest(f);
                if (!std::isfinite(f)) return s;
                // The double nearest the float's shortest text prints as that same text.
                double d = 0;
                std::from_chars(s.data(), s.data() + s.size(), d);
                return d;
            }
            case PrimitiveType::Double: {
                const auto d = std::bit_cast<double>(bits);
                if (!std::isfinite(d)) return Shortest(d);
                return d;
            }
            case PrimitiveType::DateTime: return DateTime::FromBinaryRaw(bits).ToString("yyyy-MM-ddTHH:mm:ss.fffffff");
            case PrimitiveType::Char: return Utf8(static_cast<std::uint32_t>(bits));
            case PrimitiveType::Decimal: return std::string(g_.texts[text].View());
        }
        return nullptr;
    }

    ordered_json OfObject(std::uint32_t index, std::uint32_t depth) {
        const nrbf::Object& o = g_.objects[index];
        // The root is at depth 0, so maxDepth 1 admits the root object but nothing nested in it.
        // Write recurses as deep as the JSON built here, so this bounds its stack as well.
        if (depth >= maxDepth_)
            throw nrbf::FormatError(nrbf::ErrorKind::Unsupported, o.offset,
                                    "the objects refer to one another more than " + std::to_string(maxDepth_) + " deep");
        if (o.kind == nrbf::Object::Kind::Class) {
            const nrbf::ClassInfo& info = g_.ClassOf(o);
            ordered_json j = ordered_json::object();
            // ordered_json keeps insertion order, so the class name comes first and the members
            // follow as recorded.
            j["$class"] = info.name;
            const auto values = g_.MemberValues(o);
            for (std::size_t i = 0; i < values.size(); ++i) j[info.memberNames[i]] = Of(values[i], depth + 1, o.offset);
            return j;
        }
        ordered_json j = ordered_json::array();
        // Raw elements lie packed in the file's own bytes from offset o.first, and are read there
        // without passing through Of; hence the separate Count.
        if (o.raw) {
            const std::size_t size = nrbf::PrimitiveSize(o.primitive);
            const std::uint8_t* p = g_.Bytes().data() + o.first;
            for (std::uint32_t i = 0; i < o.length; ++i, p += size) {
                Count(o.offset);
                // Cleared for each element, because the copy fills only the low `size` bytes and
                // the unsigned types need zeros above them.
                std::uint64_t bits = 0;
                std::memcpy(&bits, p, size);  // little-endian, as the file
                if (IsSigned(o.primitive) && size < 8) {
                    // Moves the sign bit to the top and back down: an Int16 read as FFFE has shift
                    // 48, becomes FFFE000000000000 and returns as -2.
                    const int shift = static_cast<int>(64 - 8 * size);
                    bits = static_cast<std::uint64_t>(static_cast<std::int64_t>(bits << shift) >> shift);
                }
                j.push_back(OfPrimitive(o.primitive, bits, 0));
            }
            return j;
        }
        for (const nrbf::Value& v : g_.MemberValues(o)) {
            if (v.kind == nrbf::Value::Kind::NullRun) {
                // For a run, index holds its length. Each null is counted, so a tiny record
                // claiming a huge run still meets the bound.
                for (std::uint32_t i = 0; i < v.index; ++i) {
                    Count(o.offset);
                    j.push_back(nullptr);
                }
            } else {
                j.push_back(Of(v, depth + 1, o.offset));
            }
        }
        return j;
    }

    // Held by reference: the graph must outlive the builder.
    const nrbf::Graph& g_;
    std::uint32_t maxDepth_;
    std::uint64_t maxValues_;
    // Never reset, so each conversion needs a builder of its own.
    std::uint64_t values_ = 0;
};

// Non-ASCII text stays as it is, and invalid UTF-8 becomes the replacement character where the
// default handler would throw.
std::string Quote(const std::string& s) {
    return ordered_json(s).dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

// The caller has already padded the line the value starts on; `indent` is that line's indentation.
// A value at indent 2 puts its children at 4 and its closing bracket at 2.
void Write(std::string& out, const ordered_json& j, std::size_t indent) {
    switch (j.type()) {
        case ordered_json::value_t::object: {
            if (j.empty()) {
                out += "{}";
                return;
            }
            out += "{\n";
            std::size_t n = 0;
            for (const auto& [key, value] : j.items()) {
                out.append(indent + 2, ' ');
                out += Quote(key);
                out += ": ";
                Write(out, value, indent + 2);
                out += ++n < j.size() ? ",\n" : "\n";
            }
            out.append(indent, ' ');
            out += '}';
            return;
        }
        case ordered_json::value_t::array: {
            if (j.empty()) {
                out += "[]";
                return;
            }
            out += "[\n";
            std::size_t n = 0;
            for (const auto& value : j) {
                out.append(indent + 2, ' ');
                Write(out, value, indent + 2);
                out += ++n < j.size() ? ",\n" : "\n";
            }
            out.append(indent, ' ');
            out += ']';
            return;
        }
        case ordered_json::value_t::number_float: {
            const auto d = j.get<double>();
            // Whole numbers lose their point: 5.0 prints as 5, where the library's own dump gives
            // 5.0.
            out += std::isfinite(d) ? Shortest(d) : Quote(Shortest(d));
            return;
        }
        case ordered_json::value_t::number_integer: out += std::to_string(j.get<std::int64_t>()); return;
        case ordered_json::value_t::number_unsigned: out += std::to_string(j.get<std::uint64_t>()); return;
        case ordered_json::value_t::string: out += Quote(j.get_ref<const std::string&>()); return;
        // Of what ToJson produces, only null and the booleans are left for this case.
        default: out += j.dump(); return;
    }
}

constexpr const char* kUsage = "usage: savetool dump FILE | savetool copy IN OUT | savetool --help";
constexpr const char* kHelp =
    "usage: savetool dump FILE | savetool copy IN OUT | savetool --help\n"
    "  dump FILE    print the save table FILE as JSON\n"
    "  copy IN OUT  decode IN and encode it again into OUT (written to OUT.tmp, then renamed)\n"
    "Exit status: 0 done, 1 a damaged or unreadable file, 2 wrong usage.\n";

// One line on `err`, control characters escaped so a name read from a file cannot break it.
int Fail(std::ostream& err, std::string_view message) {
    std::string line = "savetool: ";
    for (const char ch : message) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass for control
        // characters without this cast.
        const auto c = static_cast<unsigned char>(ch);
        if (c == '\n') line += "\\n";
        else if (c < 0x20 || c == 0x7F) {
            static constexpr char kHex[] = "0123456789abcdef";
            line += "\\x";
            line += kHex[c >> 4];
            line += kHex[c & 0xF];
        } else line += ch;
    }
    err << line << '\n';
    return 1;
}

// Every failure has been reported by the time this returns nullopt, so callers just return 1.
std::optional<std::vector<std::uint8_t>> Load(const std::string& path, std::ostream& err) {
    try {
        auto bytes = files::ReadAll(path);
        if (!bytes) {
            const int error = errno;  // still the failed open's
            Fail(err, path + ": cannot open: " + std::strerror(error));
        }
        return bytes;
    } catch (const std::exception& e) {
        Fail(err, e.what());  // the message names the file
        return std::nullopt;
    }
}

int Dump(const std::string& path, std::ostream& out, std::ostream& err) {
    const auto bytes = Load(path, err);
    if (!bytes) return 1;
    std::string text;
    try {
        text = ToText(ToJson(nrbf::Decode(*bytes)));
    } catch (const std::exception& e) {
        return Fail(err, path + ": " + e.what());
    }
    out << text;
    // Buffered output may fail only when it is flushed, for example on a full disk, so the stream
    // is tested after this.
    out.flush();
    if (!out) return Fail(err, "cannot write the output");
    return 0;
}

int Copy(const std::string& in, const std::string& outPath, std::ostream& err) {
    const auto bytes = Load(in, err);
    if (!bytes) return 1;
    std::vector<std::uint8_t> encoded;
    try {
        // Encoding finishes before OUT is touched, so a damaged IN leaves an existing OUT as it
        // was.
        encoded = nrbf::Encode(nrbf::Decode(*bytes));
    } catch (const std::exception& e) {
        return Fail(err, in + ": " + e.what());
    }
    try {
        files::WriteAtomic(outPath, encoded);
    } catch (const std::exception& e) {
        return Fail(err, e.what());  // the message names the file
    }
    return 0;
}

}  // namespace

// Kept apart from FormatDouble because the shortest text depends on the type: 0.1f gives 0.1 here,
// but 0.10000000149011612 once widened.
std::string FormatSingle(float value) { return Shortest(value); }
std::string FormatDouble(double value) { return Shortest(value); }

ordered_json ToJson(const nrbf::Graph& graph, const DumpLimits& limits) {
    return JsonBuilder(graph, limits).Of(graph.root, 0, 0);
}

std::string ToText(const ordered_json& json) {
    std::string out;
    Write(out, json, 0);
    out += '\n';
    return out;
}

int Run(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        out << kHelp;
        return 0;
    }
    // The argument count must match exactly; a missing or extra argument falls through to the
    // usage line and status 2.
    if (args.size() == 2 && args[0] == "dump") return Dump(std::string(args[1]), out, err);
    if (args.size() == 3 && args[0] == "copy") return Copy(std::string(args[1]), std::string(args[2]), err);
    err << kUsage << '\n';
    return 2;
}

}  // namespace savetool
