// Text: an immutable, nullable, shared string with identity, like a managed string.
//
// Null, empty and a value are three different things. Copies share the same object,
// and the save-file writer writes a shared object once; two equal texts built apart
// are distinct objects and are written twice.
#pragma once

#include <atomic>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <functional>
#include <span>
#include <string>
#include <string_view>

class Text {
public:
    Text() noexcept = default;                 // null
    Text(std::nullptr_t) noexcept {}           // null
    Text(const char* s) : rep_(s ? Rep::Make(s) : nullptr) {}
    Text(std::string_view s) : rep_(Rep::Make(s)) {}
    Text(const std::string& s) : Text(std::string_view(s)) {}

    Text(const Text& o) noexcept : rep_(o.rep_) { Retain(); }
    Text(Text&& o) noexcept : rep_(o.rep_) { o.rep_ = nullptr; }
    Text& operator=(const Text& o) noexcept {
        if (rep_ != o.rep_) { Text(o).Swap(*this); }
        return *this;
    }
    Text& operator=(Text&& o) noexcept { Text(std::move(o)).Swap(*this); return *this; }
    ~Text() { Release(); }

    // The interned empty text: every use shares one object, as a managed runtime's does.
    static const Text& Empty();

    bool IsNull() const noexcept { return rep_ == nullptr; }
    // Null or empty.
    bool IsNullOrEmpty() const noexcept { return rep_ == nullptr || rep_->size == 0; }

    // The characters; a null text reads as empty here. Use Str() where null is an error.
    std::string_view View() const noexcept { return rep_ ? std::string_view(rep_->data, rep_->size) : std::string_view(); }
    // The characters; throws NullReferenceError on a null text.
    std::string_view Str() const;
    std::string ToString() const { return std::string(View()); }
    std::size_t Length() const;   // in UTF-8 bytes; throws on null

    // Identity: the same object, not just the same characters.
    bool SameObject(const Text& o) const noexcept { return rep_ == o.rep_; }
    const void* Identity() const noexcept { return rep_; }

    void Swap(Text& o) noexcept { std::swap(rep_, o.rep_); }
    // Whether two runs of texts are the same objects, one by one (a text is its object's address).
    static bool SameObjects(std::span<const Text> a, std::span<const Text> b) noexcept {
        return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(Text)) == 0);
    }

    // Managed string equality: both null, or both set with the same characters.
    friend bool operator==(const Text& a, const Text& b) noexcept {
        if (a.rep_ == b.rep_) return true;
        if (!a.rep_ || !b.rep_) return false;
        return a.View() == b.View();
    }
    friend bool operator==(const Text& a, std::string_view b) noexcept { return a.rep_ && a.View() == b; }
    friend bool operator==(const Text& a, const char* b) noexcept { return b && a == std::string_view(b); }
    friend bool operator==(const Text& a, const std::string& b) noexcept { return a == std::string_view(b); }

private:
    friend class TextBlock;
    struct Rep {
        explicit Rep(std::uint32_t n, std::uint32_t fromBlock = 0) : refs(1), size(n), back(fromBlock) {}
        std::atomic<std::uint32_t> refs;  // a text of its own allocation: its holders
        std::uint32_t size;
        // 0 for a text of its own allocation; else how far back its TextBlock's header is.
        std::uint32_t back;
        char data[1];
        static Rep* Make(std::string_view s);
    };
    explicit Text(Rep* made) noexcept : rep_(made) {}
    // A text of a block counts its holders in the block's header, not in itself: one count
    // for the block is all its release needs to change.
    void Retain() const noexcept;
    void Release() noexcept;
    static void FreeOwn(Rep* r) noexcept;
    static void FreeBlock(void* header) noexcept;

    Rep* rep_ = nullptr;
};
static_assert(sizeof(Text) == sizeof(void*), "a text is its object's address and nothing more");

// Many texts made at once, as a table is read: one allocation for all of them instead of one
// each. The block is freed when the maker and the last of its texts are gone, so a text lives
// as long as anything holds it, as any other text does; one text kept keeps the whole block.
class TextBlock {
public:
    struct Header;
    TextBlock() = default;
    TextBlock(const TextBlock&) = delete;
    TextBlock& operator=(const TextBlock&) = delete;
    ~TextBlock() { Finish(); }

    // Room for up to `count` texts of `chars` bytes in all; ends any block begun before.
    void Begin(std::size_t count, std::size_t chars);
    // Room for texts of `bytes` in all, each text's own header included, however many they are.
    void BeginRoom(std::size_t bytes);
    bool Begun() const noexcept { return header_ != nullptr; }
    // Whether a text of `chars` bytes still fits the block.
    bool HasRoom(std::size_t chars) const noexcept {
        return header_ && made_ < planned_ && RoomFor(chars) <= static_cast<std::size_t>(end_ - next_);
    }
    // The room a text of `chars` bytes takes in a block.
    static std::size_t RoomFor(std::size_t chars) noexcept {
        const std::size_t n = offsetof(Text::Rep, data) + chars + 1;
        constexpr std::size_t a = alignof(Text::Rep);
        return (n + a - 1) / a * a;
    }
    // A text of these characters, from the block while it has room, else of its own.
    Text Make(std::string_view s) {
        if (!header_ || made_ == planned_ || s.size() > std::numeric_limits<std::uint32_t>::max() ||
            RoomFor(s.size()) > static_cast<std::size_t>(end_ - next_))
            return Text(s);
        const auto back = static_cast<std::uint32_t>(next_ - reinterpret_cast<char*>(header_));
        Text::Rep* r = new (next_) Text::Rep(static_cast<std::uint32_t>(s.size()), back);
        if (!s.empty()) std::memcpy(r->data, s.data(), s.size());
        r->data[s.size()] = '\0';
        next_ += RoomFor(s.size());
        ++made_;
        return Text(r);
    }
    // The maker lets go of the block: it goes with its last text.
    void Finish() noexcept;

private:
    void Allocate(std::size_t count, std::size_t bytes);
    Header* header_ = nullptr;
    char* next_ = nullptr;
    char* end_ = nullptr;
    std::size_t made_ = 0;
    std::size_t planned_ = 0;
};

// A block's header counts its maker and the holders of its texts (see TextBlock::Begin).
struct TextBlock::Header {
    std::atomic<std::size_t> live;
};

inline void Text::Retain() const noexcept {
    if (!rep_) return;
    if (rep_->back == 0) rep_->refs.fetch_add(1, std::memory_order_relaxed);
    else reinterpret_cast<TextBlock::Header*>(reinterpret_cast<char*>(rep_) - rep_->back)->live.fetch_add(1, std::memory_order_relaxed);
}

inline void Text::Release() noexcept {
    if (!rep_) return;
    if (rep_->back != 0) {
        auto* header = reinterpret_cast<TextBlock::Header*>(reinterpret_cast<char*>(rep_) - rep_->back);
        if (header->live.fetch_sub(1, std::memory_order_acq_rel) == 1) FreeBlock(header);
    }
    // The only holder: no other can take a copy meanwhile, so the count needs no change.
    else if (rep_->refs.load(std::memory_order_acquire) == 1 || rep_->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) FreeOwn(rep_);
    rep_ = nullptr;
}

// Concatenation gives a new text, as in the managed runtime (null reads as empty).
Text operator+(const Text& a, std::string_view b);
Text operator+(std::string_view a, const Text& b);
Text operator+(const Text& a, const Text& b);
inline Text operator+(const Text& a, const char* b) { return a + std::string_view(b ? b : ""); }
inline Text operator+(const char* a, const Text& b) { return std::string_view(a ? a : "") + b; }

// A literal that every use shares, as a managed runtime interns its literals:
// TextLiteral<"null">() is one object for the whole program.
template <std::size_t N>
struct FixedString {
    constexpr FixedString(const char (&s)[N]) { for (std::size_t i = 0; i < N; ++i) chars[i] = s[i]; }
    constexpr std::string_view View() const { return std::string_view(chars, N - 1); }
    char chars[N];
};
template <FixedString S>
const Text& TextLiteral() {
    static const Text t{S.View()};
    return t;
}

template <>
struct std::hash<Text> {
    std::size_t operator()(const Text& t) const noexcept { return std::hash<std::string_view>()(t.View()); }
};
