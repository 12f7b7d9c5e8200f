// The save-file writer: the emitter's bookkeeping, and a graph to bytes in the order the
// reference serializer uses.
//
// The root gets id 1. Objects other than texts are written once each, breadth first; a
// referring member carries a reference and the object gets its id when first met. Texts
// are written in place the first time a text object is met and referred to afterwards.
// Each library is written just before the first record that needs it; the first object
// of a class carries the member list, later ones point to it; nulls in arrays are runs.
// The tables' own writers in Schema.h follow the same order from the records themselves.
#include <algorithm>
#include <stdexcept>

#include "Emitter.h"
#include "Graph.h"
#include "platform/Files.h"
#include "platform/Rooms.h"

namespace nrbf {

// ---------------------------------------------------------------- Emitter

namespace {
// One per thread: a save on one thread never waits for, or writes into, another's.
thread_local Emitter scratch;
}  // namespace

Emitter::Lease::Lease() : e_(&scratch) {
    if (e_->leased_) {
        own_ = std::make_unique<Emitter>();
        e_ = own_.get();
    }
    e_->leased_ = true;
}

Emitter::Lease::~Lease() { e_->leased_ = false; }

void Emitter::Begin(std::span<const Library> libraries, WriteFn root) {
    size_ = 0;
    rootSize_ = nullptr;
    if (root) {
        auto known = std::find_if(lastSizes_.begin(), lastSizes_.end(), [root](const auto& w) { return w.first == root; });
        if (known == lastSizes_.end()) known = lastSizes_.insert(known, {root, 0});
        rootSize_ = &known->second;
        // A little more than last time: a table grows by a few rows from one save to the next.
        const std::size_t last = *rootSize_;
        if (buffer_.size() < last) {
            const std::size_t want = files::RoomFor(last);
            if (want >= rooms::kBig) {
                // A big table takes a kept room where there is one.
                std::vector<std::uint8_t> room = rooms::Take(want);
                room.resize(want);
                buffer_.swap(room);
                rooms::Give(std::move(room));
            } else {
                buffer_.resize(want);
            }
        }
    }
    nextId_ = 1;
    previous_ = nullptr;
    if (++epoch_ == 0) {
        // After four billion saves the old stamps would look live again.
        std::fill(slots_.begin(), slots_.end(), Slot{});
        epoch_ = 1;
    }
    texts_ = 0;
    libraries_ = libraries;
    libraryIds_.assign(libraries.size(), 0);
    classes_.clear();
    queue_.clear();
    head_ = 0;
    U8(0);
    I32(1);   // root id
    I32(-1);  // header id
    I32(1);   // format version 1.0
    I32(0);
}

std::vector<std::uint8_t> Emitter::Finish() {
    U8(11);
    if (rootSize_) *rootSize_ = size_;
    // A small table's bytes are copied out and the room kept for the next save; a big one's
    // room goes with its bytes, so that no copy of it is made and none stays behind.
    constexpr std::size_t kKeptRoom = 64 * 1024;
    if (buffer_.size() <= kKeptRoom) return std::vector<std::uint8_t>(buffer_.data(), buffer_.data() + size_);
    std::vector<std::uint8_t> out;
    if (size_ >= buffer_.size() / 2) {
        buffer_.resize(size_);
        out.swap(buffer_);
    } else {
        // Room far beyond the bytes (a table that shrank) is not handed on with them.
        out.assign(buffer_.data(), buffer_.data() + size_);
        rooms::Give(std::move(buffer_));
        buffer_ = {};
    }
    return out;
}

void Emitter::Grow(std::size_t n) {
    buffer_.resize(std::max({buffer_.size() * 2, size_ + n, std::size_t{4096}}));
}

void Emitter::Rehash() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    --shift_;
    for (const Slot& s : old)
        if (s.epoch == epoch_) Find(s.key) = s;
}

void Emitter::NullRuns(std::uint64_t n) {
    while (n > 0) {
        if (n == 1) {
            U8(10);
            return;
        }
        if (n < 256) {
            U8(13);
            U8(static_cast<std::uint8_t>(n));
            return;
        }
        const auto run = static_cast<std::uint32_t>(std::min<std::uint64_t>(n, 0x7FFFFFFF));
        U8(14);
        I32(static_cast<std::int32_t>(run));
        n -= run;
    }
}

std::int32_t Emitter::LibraryId(std::uint32_t index) {
    if (index == kNoLibrary) return 0;
    std::int32_t& id = libraryIds_[index];
    if (!id) {
        id = NextId();
        LookedUp(&libraries_[index]);
        U8(12);
        I32(id);
        String(libraries_[index].name);
    }
    return id;
}

void Emitter::AdditionalInfo(const MemberType& t) {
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

void Emitter::ClassRecord(const void* key, const ClassInfo& info, std::int32_t id) {
    for (const auto& [k, first] : classes_) {
        if (k != key) continue;
        U8(1);
        I32(id);
        I32(first);
        return;
    }
    classes_.emplace_back(key, id);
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

// ---------------------------------------------------------------- a graph

namespace {

class GraphWriter {
public:
    GraphWriter(Emitter& e, const Graph& g) : e_(e), g_(g), objectIds_(g.objects.size(), 0) {}

    std::vector<std::uint8_t> Run() {
        e_.Begin(g_.libraries);
        if (g_.root.kind == Value::Kind::Object) {
            objectIds_[g_.root.index] = e_.NextId();
            e_.LookedUp(&g_.objects[g_.root.index]);
            queue_.push_back(g_.root.index);
        } else if (g_.root.kind == Value::Kind::Text) {
            const Text& t = g_.texts[g_.root.index];
            e_.TextValue(t.Identity(), t.View());
        } else {
            throw std::logic_error("a save file needs a root object");
        }
        // Breadth first: the queue only grows at its end.
        for (std::size_t next = 0; next < queue_.size(); ++next) WriteObject(queue_[next]);
        return e_.Finish();
    }

private:
    void Primitive(const Value& v) {
        switch (v.primitive) {
            case PrimitiveType::Boolean: case PrimitiveType::Byte: case PrimitiveType::SByte:
                e_.Low(v.bits.u, 1);
                break;
            case PrimitiveType::Int16: case PrimitiveType::UInt16:
                e_.Low(v.bits.u, 2);
                break;
            case PrimitiveType::Int32: case PrimitiveType::UInt32:
                e_.Low(v.bits.u, 4);
                break;
            case PrimitiveType::Single:
                e_.Raw(&v.bits.f, 4);
                break;
            case PrimitiveType::Int64: case PrimitiveType::UInt64: case PrimitiveType::Double:
            case PrimitiveType::TimeSpan: case PrimitiveType::DateTime:
                e_.Low(v.bits.u, 8);
                break;
            case PrimitiveType::Char: {
                const auto cp = static_cast<std::uint32_t>(v.bits.u);
                if (cp < 0x80) {
                    e_.U8(static_cast<std::uint8_t>(cp));
                } else if (cp < 0x800) {
                    e_.U8(static_cast<std::uint8_t>(0xC0 | (cp >> 6)));
                    e_.U8(static_cast<std::uint8_t>(0x80 | (cp & 0x3F)));
                } else {
                    e_.U8(static_cast<std::uint8_t>(0xE0 | (cp >> 12)));
                    e_.U8(static_cast<std::uint8_t>(0x80 | ((cp >> 6) & 0x3F)));
                    e_.U8(static_cast<std::uint8_t>(0x80 | (cp & 0x3F)));
                }
                break;
            }
            case PrimitiveType::Decimal:
                e_.String(g_.texts[v.index].View());
                break;
        }
    }

    // A value written as a record: null, a text in place or by reference, a reference to
    // an object (queued on first meeting), or a typed primitive.
    void RecordValue(const Value& v) {
        switch (v.kind) {
            case Value::Kind::Null:
                e_.U8(10);
                return;
            case Value::Kind::Text: {
                const Text& t = g_.texts[v.index];
                e_.TextValue(t.Identity(), t.View());
                return;
            }
            case Value::Kind::Object: {
                std::int32_t& id = objectIds_[v.index];
                if (!id) {
                    id = e_.NextId();
                    e_.LookedUp(&g_.objects[v.index]);
                    queue_.push_back(v.index);
                } else {
                    e_.LookedUpAgain(&g_.objects[v.index]);
                }
                e_.U8(9);
                e_.I32(id);
                return;
            }
            case Value::Kind::Primitive:
                e_.U8(8);
                e_.U8(static_cast<std::uint8_t>(v.primitive));
                Primitive(v);
                return;
            case Value::Kind::NullRun: case Value::Kind::Ref:
                break;
        }
        throw std::logic_error("a member value cannot be a run of nulls or an unresolved reference");
    }

    void Elements(const Object& o) {
        std::uint64_t nulls = 0;
        for (const Value& v : g_.MemberValues(o)) {
            if (v.kind == Value::Kind::Null) { ++nulls; continue; }
            if (v.kind == Value::Kind::NullRun) { nulls += v.index; continue; }
            e_.Nulls(nulls);
            nulls = 0;
            if (v.kind == Value::Kind::Primitive && o.kind == Object::Kind::PrimitiveArray) Primitive(v);
            else RecordValue(v);
        }
        e_.Nulls(nulls);
    }

    void WriteObject(std::uint32_t index) {
        const Object& o = g_.objects[index];
        const std::int32_t id = objectIds_[index];
        switch (o.kind) {
            case Object::Kind::Class: WriteClass(o, id); return;
            case Object::Kind::PrimitiveArray:
                e_.U8(15);
                e_.I32(id);
                e_.I32(static_cast<std::int32_t>(o.length));
                e_.U8(static_cast<std::uint8_t>(o.primitive));
                if (o.raw) e_.Raw(g_.Bytes().data() + o.first, o.count);
                else Elements(o);
                return;
            case Object::Kind::StringArray:
                e_.U8(17);
                e_.I32(id);
                e_.I32(static_cast<std::int32_t>(o.length));
                Elements(o);
                return;
            case Object::Kind::ObjectArray:
                if (o.type == kNoType) {
                    e_.U8(16);
                    e_.I32(id);
                    e_.I32(static_cast<std::int32_t>(o.length));
                } else {
                    const MemberType& t = g_.elementTypes[o.type];
                    if (t.type == BinaryType::Class) e_.LibraryId(t.library);
                    e_.U8(7);
                    e_.I32(id);
                    e_.U8(0);  // one dimension
                    e_.I32(1);
                    e_.I32(static_cast<std::int32_t>(o.length));
                    e_.U8(static_cast<std::uint8_t>(t.type));
                    e_.AdditionalInfo(t);
                }
                Elements(o);
                return;
        }
    }

    void WriteClass(const Object& o, std::int32_t id) {
        const ClassInfo& info = g_.ClassOf(o);
        e_.ClassRecord(&info, info, id);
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

    Emitter& e_;
    const Graph& g_;
    std::vector<std::int32_t> objectIds_;
    std::vector<std::uint32_t> queue_;
};

}  // namespace

std::vector<std::uint8_t> Encode(const Graph& graph) {
    Emitter::Lease e;
    return GraphWriter(*e, graph).Run();
}

}  // namespace nrbf
