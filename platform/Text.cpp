// Text storage: one allocation per text, reference counted.
#include "Text.h"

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

void Text::Release() noexcept {
    if (rep_ && rep_->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        rep_->~Rep();
        std::free(rep_);
    }
    rep_ = nullptr;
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
