// The save-file writer: a graph to bytes, in the order the reference serializer uses.
//
// The root gets id 1. Objects other than texts are written once each, breadth first; a
// referring member carries a reference and the object gets its id when first met. Texts
// are written in place the first time a text object is met and referred to afterwards.
// Each library is written just before the first record that needs it; the first object
// of a class carries the member list, later ones point to it; nulls in arrays are runs.
#include <cstring>
#include <deque>
#include <stdexcept>
#include <unordered_map>

#include "Graph.h"

namespace nrbf {
namespace {

class Writer {
public:
    explicit Writer(const Graph& g) : g_(g), objectIds_(g.objects.size(), 0), libraryIds_(g.libraries.size(), 0),
                                      classFirst_(g.classes.size(), 0) {
        out_.reserve(g.Bytes().size() + g.values.size() * 6 + 256);
        textIds_.reserve(g.texts.size());
    }

    std::vector<std::uint8_t> Run() {
        U8(0);
        I32(1);   // root id
        I32(-1);  // header id
        I32(1);
        I32(0);
        if (g_.root.kind == Value::Kind::Object) {
            objectIds_[g_.root.index] = NextId();
            previous_ = &g_.objects[g_.root.index];
            queue_.push_back(g_.root.index);
        } else if (g_.root.kind == Value::Kind::Text) {
            U8(6);
            I32(NextId());
            previous_ = g_.texts[g_.root.index].Identity();
            String(g_.texts[g_.root.index].View());
        } else {
            throw std::logic_error("a save file needs a root object");
        }
        while (!queue_.empty()) {
            const std::uint32_t o = queue_.front();
            queue_.pop_front();
            WriteObject(o);
        }
        U8(11);
        return std::move(out_);
    }

private:
    std::int32_t NextId() { return nextId_++; }

    // The reference writer draws an id number for every object it looks up, new or not,
    // unless it is the very one it looked up last; ids of repeats are used up unseen.
    void Met(const void* key, bool isNew) {
        if (!isNew && key != previous_) NextId();
        previous_ = key;
    }

    void U8(std::uint8_t v) { out_.push_back(v); }
    void I32(std::int32_t v) { Raw(&v, 4); }
    void Raw(const void* p, std::size_t n) {
        const auto* b = static_cast<const std::uint8_t*>(p);
        out_.insert(out_.end(), b, b + n);
    }
    void String(std::string_view s) {
        auto n = static_cast<std::uint32_t>(s.size());
        while (n >= 0x80) {
            U8(static_cast<std::uint8_t>(n | 0x80));
            n >>= 7;
        }
        U8(static_cast<std::uint8_t>(n));
        Raw(s.data(), s.size());
    }

    std::int32_t LibraryId(std::uint32_t lib) {
        if (lib == kNoLibrary) return 0;
        if (!libraryIds_[lib]) {
            libraryIds_[lib] = NextId();
            previous_ = &g_.libraries[lib];
            U8(12);
            I32(libraryIds_[lib]);
            String(g_.libraries[lib].name);
        }
        return libraryIds_[lib];
    }

    void AdditionalInfo(const MemberType& t) {
        switch (t.type) {
            case BinaryType::Primitive: case BinaryType::PrimitiveArray:
                U8(static_cast<std::uint8_t>(t.primitive));
                break;
            case BinaryType::SystemClass:
                String(t.className);
                break;
            case BinaryType::Class:
                String(t.className);
                I32(libraryIds_[t.library]);
                break;
            default:
                break;
        }
    }

    void Primitive(const Value& v) {
        switch (v.primitive) {
            case PrimitiveType::Boolean: case PrimitiveType::Byte: case PrimitiveType::SByte:
                U8(static_cast<std::uint8_t>(v.bits.u));
                break;
            case PrimitiveType::Int16: case PrimitiveType::UInt16: {
                auto x = static_cast<std::uint16_t>(v.bits.u);
                Raw(&x, 2);
                break;
            }
            case PrimitiveType::Int32: case PrimitiveType::UInt32: {
                auto x = static_cast<std::uint32_t>(v.bits.u);
                Raw(&x, 4);
                break;
            }
            case PrimitiveType::Single:
                Raw(&v.bits.f, 4);
                break;
            case PrimitiveType::Int64: case PrimitiveType::UInt64: case PrimitiveType::Double:
            case PrimitiveType::TimeSpan: case PrimitiveType::DateTime:
                Raw(&v.bits.u, 8);
                break;
            case PrimitiveType::Char: {
                const auto cp = static_cast<std::uint32_t>(v.bits.u);
                if (cp < 0x80) {
                    U8(static_cast<std::uint8_t>(cp));
                } else if (cp < 0x800) {
                    U8(static_cast<std::uint8_t>(0xC0 | (cp >> 6)));
                    U8(static_cast<std::uint8_t>(0x80 | (cp & 0x3F)));
                } else {
                    U8(static_cast<std::uint8_t>(0xE0 | (cp >> 12)));
                    U8(static_cast<std::uint8_t>(0x80 | ((cp >> 6) & 0x3F)));
                    U8(static_cast<std::uint8_t>(0x80 | (cp & 0x3F)));
                }
                break;
            }
            case PrimitiveType::Decimal:
                String(g_.texts[v.index].View());
                break;
        }
    }

    // A value written as a record: null, a text in place or by reference, a reference to
    // an object (queued on first meeting), or a typed primitive.
    void RecordValue(const Value& v) {
        switch (v.kind) {
            case Value::Kind::Null:
                U8(10);
                return;
            case Value::Kind::Text: {
                const Text& t = g_.texts[v.index];
                auto [it, isNew] = textIds_.try_emplace(t.Identity(), 0);
                if (!isNew) {
                    Met(t.Identity(), false);
                    U8(9);
                    I32(it->second);
                    return;
                }
                it->second = NextId();
                previous_ = t.Identity();
                U8(6);
                I32(it->second);
                String(t.View());
                return;
            }
            case Value::Kind::Object: {
                std::int32_t& id = objectIds_[v.index];
                if (!id) {
                    id = NextId();
                    previous_ = &g_.objects[v.index];
                    queue_.push_back(v.index);
                } else {
                    Met(&g_.objects[v.index], false);
                }
                U8(9);
                I32(id);
                return;
            }
            case Value::Kind::Primitive:
                U8(8);
                U8(static_cast<std::uint8_t>(v.primitive));
                Primitive(v);
                return;
            case Value::Kind::NullRun: case Value::Kind::Ref:
                break;
        }
        throw std::logic_error("a member value cannot be a run of nulls or an unresolved reference");
    }

    void FlushNulls(std::uint64_t& nulls) {
        while (nulls > 0) {
            if (nulls == 1) {
                U8(10);
                nulls = 0;
            } else if (nulls < 256) {
                U8(13);
                U8(static_cast<std::uint8_t>(nulls));
                nulls = 0;
            } else {
                const auto n = static_cast<std::uint32_t>(std::min<std::uint64_t>(nulls, 0x7FFFFFFF));
                U8(14);
                I32(static_cast<std::int32_t>(n));
                nulls -= n;
            }
        }
    }

    void Elements(const Object& o) {
        std::uint64_t nulls = 0;
        for (const Value& v : g_.MemberValues(o)) {
            if (v.kind == Value::Kind::Null) { ++nulls; continue; }
            if (v.kind == Value::Kind::NullRun) { nulls += v.index; continue; }
            FlushNulls(nulls);
            if (v.kind == Value::Kind::Primitive && o.kind == Object::Kind::PrimitiveArray) Primitive(v);
            else RecordValue(v);
        }
        FlushNulls(nulls);
    }

    void WriteObject(std::uint32_t index) {
        const Object& o = g_.objects[index];
        const std::int32_t id = objectIds_[index];
        switch (o.kind) {
            case Object::Kind::Class: WriteClass(o, id); return;
            case Object::Kind::PrimitiveArray:
                U8(15);
                I32(id);
                I32(static_cast<std::int32_t>(o.length));
                U8(static_cast<std::uint8_t>(o.primitive));
                if (o.raw) Raw(g_.Bytes().data() + o.first, o.count);
                else Elements(o);
                return;
            case Object::Kind::StringArray:
                U8(17);
                I32(id);
                I32(static_cast<std::int32_t>(o.length));
                Elements(o);
                return;
            case Object::Kind::ObjectArray:
                if (o.type == kNoType) {
                    U8(16);
                    I32(id);
                    I32(static_cast<std::int32_t>(o.length));
                } else {
                    const MemberType& t = g_.elementTypes[o.type];
                    if (t.type == BinaryType::Class) LibraryId(t.library);
                    U8(7);
                    I32(id);
                    U8(0);  // one dimension
                    I32(1);
                    I32(static_cast<std::int32_t>(o.length));
                    U8(static_cast<std::uint8_t>(t.type));
                    AdditionalInfo(t);
                }
                Elements(o);
                return;
        }
    }

    void WriteClass(const Object& o, std::int32_t id) {
        const ClassInfo& info = g_.ClassOf(o);
        std::int32_t& first = classFirst_[o.type];
        if (first) {
            U8(1);
            I32(id);
            I32(first);
        } else {
            first = id;
            const std::int32_t lib = LibraryId(info.library);
            if (info.hasTypes)
                for (const MemberType& t : info.memberTypes)
                    if (t.type == BinaryType::Class) LibraryId(t.library);
            const bool system = info.library == kNoLibrary;
            U8(info.hasTypes ? (system ? 4 : 5) : (system ? 2 : 3));
            I32(id);
            String(info.name);
            I32(static_cast<std::int32_t>(info.memberNames.size()));
            for (const auto& n : info.memberNames) String(n);
            if (info.hasTypes) {
                for (const MemberType& t : info.memberTypes) U8(static_cast<std::uint8_t>(t.type));
                for (const MemberType& t : info.memberTypes) AdditionalInfo(t);
            }
            if (!system) I32(lib);
        }
        const auto values = g_.MemberValues(o);
        for (std::size_t i = 0; i < values.size(); ++i) {
            const Value& v = values[i];
            if (info.hasTypes && info.memberTypes[i].type == BinaryType::Primitive) {
                if (v.kind != Value::Kind::Primitive || v.primitive != info.memberTypes[i].primitive)
                    throw std::logic_error("member " + info.memberNames[i] + " of " + info.name + " needs a " +
                                           PrimitiveName(info.memberTypes[i].primitive));
                Primitive(v);
            } else {
                RecordValue(v);
            }
        }
    }

    const Graph& g_;
    std::vector<std::uint8_t> out_;
    std::vector<std::int32_t> objectIds_;
    std::vector<std::int32_t> libraryIds_;
    std::vector<std::int32_t> classFirst_;
    std::unordered_map<const void*, std::int32_t> textIds_;
    std::deque<std::uint32_t> queue_;
    std::int32_t nextId_ = 1;
    const void* previous_ = nullptr;
};

}  // namespace

std::vector<std::uint8_t> Encode(const Graph& graph) { return Writer(graph).Run(); }

}  // namespace nrbf
