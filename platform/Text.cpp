// Text storage: reference counted, one allocation per text or one per block of texts.
#include "Text.h"

#include <cstddef>
#include <cstdlib>
#include <limits>
#include <new>

#include "Errors.h"

Text::Rep* Text::Rep::Make(std::string_view s) {
    if (s.size() > std::numeric_limits<std::uint32_t>::max() - sizeof(Rep)) throw std::length_error("text too long");
    void* mem = std::malloc(sizeof(Rep) + s.size());
    if (!mem) throw std::bad_alloc();
    Rep* r = new (mem) Rep(static_cast<std::uint32_t>(s.size()));
    if (!s.empty()) std::memcpy(r->data, s.data(), s.size());
    r->data[s.size()] = '\0';
    return r;
}

// The maker counts all the texts it may make at once, so no release during the making can
// free the block under it, and settles the count when it finishes; from then on every holder
// of one of its texts counts there.
namespace {

void ReleaseBlock(std::atomic<std::size_t>& live, std::size_t n, void* header) noexcept {
    if (live.fetch_sub(n, std::memory_order_acq_rel) == n) std::free(header);
}

}  // namespace

void Text::FreeOwn(Rep* r) noexcept {
    r->~Rep();
    std::free(r);
}

void Text::FreeBlock(void* header) noexcept { std::free(header); }

void TextBlock::Begin(std::size_t count, std::size_t chars) {
    Finish();
    // Each text's room rounded up: at most one alignment's worth more per text.
    Allocate(count, count * RoomFor(0) + chars + count * alignof(Text::Rep));
}

void TextBlock::BeginRoom(std::size_t bytes) {
    Finish();
    // Each text takes at least an empty one's room: no more texts than that can fit.
    Allocate(bytes / RoomFor(0), bytes);
}

// Room of `bytes` for up to `count` texts, after the header.
void TextBlock::Allocate(std::size_t count, std::size_t bytes) {
    const std::size_t head = (sizeof(Header) + alignof(Text::Rep) - 1) / alignof(Text::Rep) * alignof(Text::Rep);
    bytes += head;
    // A text finds its header by a 32-bit distance; a bigger block is never made.
    if (count == 0 || bytes > std::numeric_limits<std::uint32_t>::max()) return;
    void* mem = std::malloc(bytes);
    if (!mem) throw std::bad_alloc();
    header_ = new (mem) Header{count + 1};
    next_ = static_cast<char*>(mem) + head;
    end_ = static_cast<char*>(mem) + bytes;
    made_ = 0;
    planned_ = count;
}

void TextBlock::Finish() noexcept {
    if (!header_) return;
    // The texts never made, and the maker's own count.
    ReleaseBlock(header_->live, planned_ - made_ + 1, header_);
    header_ = nullptr;
    next_ = end_ = nullptr;
    made_ = planned_ = 0;
}

const Text& Text::Empty() {
    static const Text empty{std::string_view()};
    return empty;
}

std::string_view Text::Str() const {
    if (!rep_) throw NullReferenceError();
    return View();
}

std::size_t Text::Length() const { return Str().size(); }

Text operator+(const Text& a, std::string_view b) {
    std::string s(a.View());
    s += b;
    return Text(s);
}
Text operator+(std::string_view a, const Text& b) {
    std::string s(a);
    s += b.View();
    return Text(s);
}
Text operator+(const Text& a, const Text& b) { return a + b.View(); }
